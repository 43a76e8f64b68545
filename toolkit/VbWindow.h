#pragma once

#include <QWidget>

// A top-level window made from a VB layout: a client area in twips, a caption, a load notification
// that runs before it becomes visible and a resize notification on every size change.
// Its outer size is the client size plus the standard sizable frame (120 twips wide, 405 high):
// Linux window managers draw their own frames, and some platforms cannot tell them.
class VbWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 120;
    static constexpr int FrameHeight = 405;

    VbWindow(const QString& objectName, const QString& caption, int clientWidth, int clientHeight);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Outer size in twips, frame and caption bar included.
    float outerWidth() const;
    float outerHeight() const;
    void setOuterSize(float width, float height);

    // Runs the load notification once for this opening.
    void runLoad();

signals:
    void closed();

protected:
    virtual void Load() {}
    virtual void Resize() {}

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_loaded = false;
    float m_outerWidth = 0;
    float m_outerHeight = 0;
};

// Chains the focus order in the order given and gives the first the focus.
void chainTabOrder(std::initializer_list<QWidget*> controls);
