#pragma once

#include <QString>

// Whether a control of that name (in any letter case) cannot appear in the procedure: a keyword of VB6,
// a word that begins a statement of its own syntax (Line, Print, Open, Load...), or a name the procedure
// itself uses (Screen, vbMinimized). VB saves such names for menus and lines, and some for controls.
bool takenByVb(const QString& name);
