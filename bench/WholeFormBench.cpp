// One redraw of the whole-form window's preview of a form of 500 controls: running the procedure's text and
// painting, against painting the same controls at the same geometry; and that painting against a bare QPainter
// drawing their boxes and captions.
#include "BenchSupport.h"
#include "LayoutInput.h"

#include "FormPicture.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr double Scale = 1.0 / 15;

struct Canvas {
    QImage image;
    explicit Canvas(const LayoutInput& input)
        : image(int(double(input.client.width) * Scale) + 1, int(double(input.client.height) * Scale) + 1,
                QImage::Format_RGB32) {}
};

// Each redraw paints the placements of one run; with run set, it runs the text first.
void redraw(benchmark::State& state, bool run) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    FormPicture picture(input.layout, input.paint);
    picture.place(input.resized);
    Canvas canvas(input);
    for (auto _ : state) {
        if (run)
            picture.place(runProcedure(input.procedure, input.layout, input.client));
        QPainter painter(&canvas.image);
        picture.paint(painter, Scale);
    }
    state.counters["objects"] = double(state.range(0));
}

void redrawOurs(benchmark::State& state) {
    redraw(state, true);
}

void paintOnly(benchmark::State& state) {
    redraw(state, false);
}

void bareBoxes(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    FormPicture picture(input.layout, input.paint);
    picture.place(input.resized);
    Canvas canvas(input);
    QFont font(FormPicture::japaneseFamily());
    font.setPixelSize(12);
    for (auto _ : state) {
        QPainter painter(&canvas.image);
        painter.setFont(font);
        for (size_t i = 1; i < picture.boxCount(); ++i) {
            const QRectF t = picture.box(i);
            if (t.isEmpty())
                continue;
            const QRectF box(t.x() * Scale, t.y() * Scale, t.width() * Scale, t.height() * Scale);
            painter.fillRect(box, QColor(212, 208, 200));
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, input.paint.text(i));
        }
    }
    state.counters["objects"] = double(state.range(0));
}

} // namespace

void registerWholeForm(const BenchOptions& options) {
    const std::vector<int64_t> sizes = options.smoke ? std::vector<int64_t>{500} : std::vector<int64_t>{500, 2000};
    registerPair(options, "WholeFormRedraw", redrawOurs, paintOnly, sizes);
    registerPair(options, "WholeFormPaint", paintOnly, bareBoxes, sizes);
}
