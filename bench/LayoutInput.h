#pragma once

#include "FormLayout.h"
#include "FormPaint.h"
#include "LayoutRules.h"
#include "RunProcedure.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// What the layout cases work on for a form of some number of objects (FormText::writeImportForm),
// made once a run: the form file, and each command's step already done once, so that every case
// times one step on the output of the ones before it.
struct LayoutInput {
    // One line of the procedure's body, for the floor that formats as many.
    struct Statement {
        QString target;
        QString owner;
        int64_t twips = 0;
    };
    // One box of a preview panel in the picture's pixels.
    struct Box {
        QRectF rect;
        QString label;
    };

    QString formPath;
    FormLayout layout;
    FormPaint paint;
    Plan plan;
    QString procedure;
    std::vector<Statement> statements;
    ClientSize client;
    std::vector<Placement> design;
    std::vector<Placement> resized;
    QSize pictureSize;
    QFont pictureFont;
    std::vector<Box> designBoxes;
    std::vector<Box> resizedBoxes;
};

const LayoutInput& layoutInput(int objects);

// The client size the preview cases give the form: larger than the design by a third or so.
ClientSize previewClient(const FormLayout& layout);
