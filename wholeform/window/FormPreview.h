#pragma once

#include "FormPicture.h"
#include "RunProcedure.h"

#include <QString>
#include <QWidget>

class QScrollBar;
class QToolButton;

#include <memory>
#include <optional>

// The live preview: the form's window drawn at the client size of the last run under a heading with that size in
// twips, the design outline drawn faintly, a corner handle that sets the size by dragging, or the run's failure in
// place of the picture. A click selects the control under it, or shows the tab under it. At 100 % a pixel is 15
// twips and scroll bars show what lies beyond the widget; "fit" shrinks the picture into it. The buttons in the
// heading, Ctrl+wheel and Ctrl+0 (100 %) switch between them.
class FormPreview : public QWidget {
    Q_OBJECT
public:
    explicit FormPreview(QWidget* parent = nullptr);

    // The form to draw, or none.
    void setPicture(std::unique_ptr<FormPicture> picture, ClientSize design);
    FormPicture* picture() const { return m_picture.get(); }
    // The size the user set (twips) and the placements of the run at it, or its failure.
    void showRun(ClientSize client, const std::vector<Placement>& placements);
    void showFailure(ClientSize client, const QString& failure);
    void setMarks(const PictureMarks& marks);
    const PictureMarks& marks() const { return m_marks; }

    ClientSize clientSize() const { return m_client; }
    enum class Zoom { Actual, Fit };
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    // Pixels per twip: 1/15 at 100 %, at most that when fitting.
    double scale() const;
    // Where the client area starts in the widget, below the heading.
    QPointF clientOrigin() const;
    QString heading() const;
    QString failureText() const { return m_failure; }

    // Keyboard: the arrow keys with Shift resize by 120 twips, PageUp and PageDown show the selected tab control's
    // pages.
    QSize sizeHint() const override;

signals:
    void clientSizeWanted(ClientSize client);
    void objectClicked(size_t object);
    void tabShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF handleRect() const;
    // The room the window takes at the scale, and the scroll bars' ranges for it.
    QSizeF contentSize() const;
    void updateScrollBars();
    QPointF twipsAt(QPointF widgetPoint) const;

    std::unique_ptr<FormPicture> m_picture;
    ClientSize m_design;
    ClientSize m_client;
    PictureMarks m_marks;
    QString m_failure;
    bool m_dragging = false;
    // The scale held while dragging, so that the corner stays under the pointer.
    std::optional<double> m_heldScale;
    Zoom m_zoom = Zoom::Actual;
    QScrollBar* m_across;
    QScrollBar* m_down;
    QToolButton* m_actual;
    QToolButton* m_fit;
};
