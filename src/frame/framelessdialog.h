#pragma once

#include <QDialog>
#include <QPoint>

struct TitleBar;

// The frame every Kerudo window shares: no system frame, a title bar of its
// own, and dragging the window by any part that passes presses on to it.
class FramelessDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FramelessDialog(QWidget *parent = nullptr);

    bool isDragging() const { return dragging; }

signals:
    // The user has moved the window by one step of a drag.
    void dragged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // The frame set-up of the dialogs: centred, frameless, glyphs, and the
    // title-bar close button wired to close().
    void initDialogFrame(const TitleBar &bar);

    QPoint dragOffset;
    bool dragging = false;
};
