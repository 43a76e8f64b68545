#pragma once

#include "FormObjects.h"

#include "ObjectRow.h"

#include <cstdint>

struct FormHeaderRow {
    ObjectRow row;
    // The line of the form's Begin item, from 1.
    int64_t beginLine = 0;
};

// Reads the form's own items up to the one that completes its header (FormItem::completesHeader): the form's
// Begin item and all four of ClientHeight, ClientLeft, ClientTop and ClientWidth, whatever their values. Then
// inserts the form's row and returns it: level 0, no index, no owner, the client area in twips,
// the caption as read (empty text when there is none). Items of property blocks set nothing.
// Throws Failure::InvalidFileFormat when the file does not begin as a form file does (a binary
// file, a project file), Failure naming the item for an item the rules reject, and
// Failure::InputPastEnd naming what the header still lacks when the file ends first.
// Each item read is shown to `see` first, when there is one.
FormHeaderRow ReadFormHeader(FormFileReader& file, const InsertRowAt& insert, const SeeItem* see = nullptr);
