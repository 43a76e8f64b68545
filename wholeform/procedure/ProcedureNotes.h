#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"
#include "MinimumClient.h"

#include <QString>
#include <QStringList>

// How long a comment line of the header grows before it wraps, from its apostrophe on.
inline constexpr qsizetype HeaderLineLength = 100;

// The comment header of the procedure: what the code assumes and, by kind, what it leaves out. A kind
// lists its names while they fit two lines, else its count by type, so that a form of many menus keeps a
// short header.
class ProcedureNotes {
public:
    // Notes what the object adds to the header.
    void take(const FormLayout& layout, size_t object, const Plan& plan);
    // Names the pairs of controls that the plan makes overlap.
    void setOverlaps(const QString& pairs) { m_overlaps = pairs; }
    // The comment lines, each starting with "'".
    QStringList header(const FormLayout& layout, const ClientSize& least) const;

private:
    struct LeftOut {
        QString title;
        QStringList names;
        QStringList types;
    };
    // Labels only what it leaves out: most objects are left in.
    void leave(LeftOut& kind, const FormLayout& layout, size_t object);

    LeftOut m_unsized{QStringLiteral("No size at run time, left out"), {}, {}};
    LeftOut m_unnamed{
        QStringLiteral("Not a VB name, a word VB keeps for itself or a label used twice, left out"), {}, {}};
    LeftOut m_aligned{QStringLiteral("Aligned by VB, left out"), {}, {}};
    LeftOut m_unscaled{QStringLiteral("Scaled in other units or with an origin; their children are left out"), {}, {}};
    LeftOut m_byWidth{QStringLiteral("No ScaleWidth in the form file, measured by Width and Height"), {}, {}};
    QString m_overlaps;
    bool m_pixels = false;
    bool m_tabs = false;
    bool m_untypedContainers = false;
    bool m_onBars = false;
    bool m_shares = false;
    bool m_lines = false;
};
