#include "Form2Window.h"

#include "VbControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A sketch frame and the picture box inside it share their control-array index.
struct SketchLayout {
    int index;
    float width, height;
    float pictureLeft, pictureTop, pictureWidth, pictureHeight;
};

struct RuleFrameLayout {
    float left, top, height;
    SketchLayout before, after;
    float buttonTop;
};

constexpr float RuleFrameWidth = 4155;
constexpr float ButtonLeft = 120, ButtonWidth = 3915, ButtonHeight = 375;
constexpr float SketchTop = 240, BeforeSketchLeft = 120, AfterSketchLeft = 1860;

// clang-format off
// In the order of AllResizeRules: left, top, height, the before and the after sketch, the button's top.
// A sketch: {index, width, height, the picture box's left, top, width, height}.
constexpr RuleFrameLayout RuleFrames[] = {
    {60,   60,   1815, {0, 1275, 1035, 120, 300, 1035, 255}, {1, 2175, 1035, 120, 300, 1935, 255},  1320},
    {60,   1980, 2235, {3, 1275, 1035, 120, 300, 1035, 675}, {2, 1275, 1455, 120, 300, 1035, 1095}, 1740},
    {4260, 60,   1815, {5, 1275, 1035, 840, 300, 315, 255},  {4, 2175, 1035, 1740, 300, 315, 255},  1320},
    {4260, 1980, 2235, {6, 1275, 1035, 120, 720, 1035, 255}, {7, 1275, 1455, 120, 1140, 1035, 255}, 1740},
};
// clang-format on

} // namespace

Form2Window::Form2Window() : VbWindow(QStringLiteral("Form2"), QStringLiteral("Form3"), 8475, 5460) {
    for (int i = 0; i < 4; ++i) {
        const RuleFrameLayout& layout = RuleFrames[i];
        QGroupBox* frame =
            makeFrame(this, arrayMemberName(QStringLiteral("Frame1"), i), ruleDescription(AllResizeRules[i]),
                      layout.left, layout.top, RuleFrameWidth, layout.height);
        Frame1[i] = frame;
        auto sketch = [&](const SketchLayout& s, float left) {
            Frame2[s.index] = makeFrame(frame, arrayMemberName(QStringLiteral("Frame2"), s.index), QString(), left,
                                        SketchTop, s.width, s.height);
            Picture1[s.index] = makePictureBox(Frame2[s.index], arrayMemberName(QStringLiteral("Picture1"), s.index),
                                               s.pictureLeft, s.pictureTop, s.pictureWidth, s.pictureHeight);
        };
        sketch(layout.before, BeforeSketchLeft);
        Label1[i] =
            makeLabel(frame, arrayMemberName(QStringLiteral("Label1"), i), QStringLiteral("⇒"), 1560, 720, 195, 195);
        sketch(layout.after, AfterSketchLeft);
        m_ruleButtons[i] =
            makeCommandButton(frame, QStringLiteral("cmdEdit_Type%1").arg(i + 1), QStringLiteral("コード作成"),
                              ButtonLeft, layout.buttonTop, ButtonWidth, ButtonHeight);
    }
    cmdEdit_Type1 = m_ruleButtons[0];
    cmdEdit_Type2 = m_ruleButtons[1];
    cmdEdit_Type3 = m_ruleButtons[2];
    cmdEdit_Type4 = m_ruleButtons[3];
    Text1 = new VbTextBox(this, QStringLiteral("Text1"), 60, 4260, 8355, 1095);
    // Of the controls that take focus, in the order of their tab indexes 2, 10, 14, 18, 25.
    chainTabOrder({cmdEdit_Type1, cmdEdit_Type2, Text1, cmdEdit_Type3, cmdEdit_Type4});
}

QPushButton* Form2Window::ruleButton(ResizeRule rule) const {
    return m_ruleButtons[ruleIndex(rule)];
}

void Form2Window::Load() {
    emit loading();
}
