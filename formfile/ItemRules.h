#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The rules that read one item of a form file, as ItemReader yields it (leading blanks dropped).
// Failures carry the bare VB message; the phase that read the item adds the file, line and item.

// The item's property name: the text before its first "=", blanks at both ends removed; empty for
// an item without "=".
QStringView itemKeyword(QStringView item);

// An object begins at an item that begins with "Begin " and ends at one that is "End" with any blanks
// after it. Property blocks open with "BeginProperty" and close with "EndProperty".
bool isBeginItem(QStringView item);
bool isEndItem(QStringView item);
bool isBeginPropertyItem(QStringView item);
bool isEndPropertyItem(QStringView item);
// The form's description ends at the first item after its header that begins with "Attribute".
bool isAttributeItem(QStringView item);
// The name a property block gives its property: "Font" for "BeginProperty Font {0BE35203-...}".
QStringView propertyBlockName(QStringView item);

// The form's client area, all four of which its header holds: their keywords, in ObjectRow's order of
// OBJHEIGHT, OBJLEFT, OBJTOP, OBJWIDTH, and which of them a keyword is (-1 for none).
inline constexpr QStringView ClientKeywords[] = {u"ClientHeight", u"ClientLeft", u"ClientTop", u"ClientWidth"};
int clientKeywordIndex(QStringView keyword);
// A form file begins (blank lines aside) with "VERSION", as VB writes it, or with the form's own
// "Begin VB.Form " or "Begin VB.MDIForm "; a project file with "Type=".
bool isFormFileStart(QStringView item);
bool isProjectFileStart(QStringView item);

// The value after the first "=" as a Long by VB's conversion (textToLong). A comment after the value
// (from an apostrophe on, as VB writes after enumerated values) is not part of it.
// Throws Failure::TypeMismatch or Failure::Overflow.
int32_t NumberRule(QStringView item);

// The caption of a Caption item: the text between the opening double quote of the value and the
// quote that closes it, each doubled quote "" standing for one ". A value whose closing quote is
// missing (a multi-byte character of another code page can swallow it) runs to the end.
// Throws Failure::InvalidArgument for a value of fewer than two characters or without a quote.
QString CaptionRule(QStringView item);

struct BeginNames {
    QString type;
    QString name;
};

// "Begin VB.Label Label1 " gives type VB.Label and name Label1: the word after "Begin " and all that
// follows its next blank, blanks at both ends removed.
// Throws Failure::InvalidArgument when the type or the name is missing.
BeginNames BeginRule(QStringView item);
