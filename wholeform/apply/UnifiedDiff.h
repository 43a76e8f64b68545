#pragma once

#include <QString>

// The change from before to after as a unified diff of one hunk, from the first line that differs to the last,
// with three lines of context, under "--- NAME" and "+++ NAME"; empty when the texts are equal. A last line
// without a line end is marked as diff marks it. Lines end at CR LF, LF or CR; the diff's lines end in LF.
QString unifiedDiff(const QString& name, const QString& before, const QString& after);
