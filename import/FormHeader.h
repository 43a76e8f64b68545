#pragma once

#include "FormObjects.h"

#include "ObjectRow.h"

// Reads the form's own items up to the one that completes its header: the form's Begin item and
// all four of ClientHeight, ClientLeft, ClientTop and ClientWidth, whatever their values. Then
// inserts the form's row and returns it: level 0, no index, no owner, the client area in twips,
// the caption as read (empty text when there is none). Items of property blocks set nothing.
// Throws Failure naming the item; a file that ends first gives Failure::InputPastEnd naming what
// the header still lacks.
ObjectRow ReadFormHeader(ItemReader& reader, const InsertRow& insert);
