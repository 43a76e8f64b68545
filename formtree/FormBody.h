#pragma once

#include "FormHeader.h"
#include "FormObjects.h"

// Reads the objects that follow the form's header, to the item that ends the description (the first that begins
// with "Attribute", in a property block too) or to the end of the file, and inserts one row per object in file order.
// An object is stored at the Begin item of its first child (a container) or at its own End item; its owner is the
// object whose block encloses it (the form for the outermost ones) and its level one more than its owner's. Its values
// come from its own Height, Left, Top, Width, Caption and Index items (twips; index as decimal text, NoneMark when
// absent; caption NoneMark when empty); a value read since the last insert and not set again stays. Items of property
// blocks set nothing. Throws Failure naming the item: the rules' failures, Failure::SubscriptOutOfRange for an object
// or an End outside the form's block, and whatever insert throws. A file that ends, or reaches its
// "Attribute" items, inside a block (cut short) throws Failure::InputPastEnd naming the innermost
// open object and the line of its Begin.
// Each item read is shown to `see` first, when there is one.
void ReadFormBody(FormFileReader& file, const FormHeaderRow& form, const InsertRowAt& insert,
                  const SeeItem* see = nullptr);
