#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

// Small form files for the layout tests, written as VB writes them.

// The lines of one object: Begin, its geometry in twips, extra property lines, its children, End.
QStringList control(const QString& type, const QString& name, int left, int top, int width, int height,
                    const QStringList& inside = {});

// A command button, a text box and a frame: control() of that type.
QStringList button(const QString& name, int left, int top, int width, int height, const QStringList& inside = {});
QStringList text(const QString& name, int left, int top, int width, int height, const QStringList& inside = {});
QStringList frame(const QString& name, int left, int top, int width, int height, const QStringList& inside);

// A line as VB saves it: its ends, no Left, Top, Width or Height; an index or other properties first.
QStringList line(const QString& name, int x1, int y1, int x2, int y2, const QStringList& inside = {});

// A third-party control that VB saves with its place only, as it does for every control invisible at run time.
extern const QStringList InvisibleReport;

// The scale of a form measured in pixels, for formWith.
extern const QStringList PixelForm;

// Form1, 6000 x 4000 twips of client area, scaled as the given lines say (none: twips), with the body.
QStringList formWith(const QStringList& body, const QStringList& formProperties = {});

// The layout that readFormLayout reads from those lines, saved in CP932 with CR LF.
FormLayout layoutOf(const QStringList& lines);

// The plan "label word..." per line, as the plan command writes it; QFAIL-free: throws on a bad line.
Plan planOf(const FormLayout& layout, const QString& text);

// The position in layout.objects of the object with that label.
size_t objectLabelled(const FormLayout& layout, const QString& label);

// The words of the object's rules in the order of the rule table, as a plan line gives them.
QString wordsOf(const Plan& plan, size_t object);
