/*
 * Lets the user drag a window that has no system frame. A left press records where the window was
 * grabbed, each move puts that point back under the cursor, and a release ends the drag.
 */
#include "frame/framelessdialog.h"

#include "frame/iconhelper.h"
#include "frame/placement.h"
#include "frame/titlebar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QPoint globalPositionOf(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

} // namespace

FramelessDialog::FramelessDialog(QWidget *parent)
    : QDialog(parent)
{
}

void FramelessDialog::initDialogFrame(const TitleBar &bar)
{
    setProperty("Form", true);
    // Uses the size the dialog has now; a later resize leaves it off centre.
    Placement::centre(this);
    dragging = false;
    setWindowFlags(Qt::FramelessWindowHint);
    IconHelper::instance()->setGlyph(bar.lab_Ico, Glyph::Grid, 12);
    IconHelper::instance()->setGlyph(bar.btnMenu_Close, Glyph::Close, 10);
    connect(bar.btnMenu_Close, &QPushButton::clicked, this, &QWidget::close);
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    dragging = true;
    // With the window at (420, 280), a press at (500, 300) stores (80, 20); a move to (510, 305)
    // then puts the window at (430, 285).
    dragOffset = globalPositionOf(event) - pos();
    event->accept();
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || event->buttons() == Qt::NoButton)
        return;
    move(globalPositionOf(event) - dragOffset);
    event->accept();
    emit dragged();
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *)
{
    // The release of any button ends the drag, not just the left one.
    dragging = false;
}
