#pragma once

#include "practice/textsession.h"
#include "texts/textlayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

// A text as lines, large enough to read at a glance: what is typed is
// dimmed, a character that took a wrong key shows in the warning colour,
// and the character (or word) to type now stands on the highlight. The
// view keeps the line being typed second from the top, so it scrolls with
// the typing. Only the lines in view are painted.
class TextView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TextView)

public:
    explicit TextView(QWidget *parent = nullptr);

    // Shows session's text; null shows nothing. The session must outlive
    // the view's use of it, or be replaced first.
    void setSession(const TextSession *session);
    // The session moved on: paints anew.
    void follow();

    // The first line in view, and how many fit.
    int firstLine() const;
    int linesInView() const;
    const TextLayout &layout() const { return m_layout; }
    // Where the character at offset is drawn; empty when it is out of view.
    QRect characterRect(int offset) const;

    // The warning colour of a character that took a wrong key.
    static QColor wrongColour() { return QColor(0xd0, 0x30, 0x30); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();
    int halfCellWidth() const;
    int lineHeight() const;

    // The cells from first to last (offsets), as one rectangle per line.
    QRegion cells(int first, int last) const;

    QFontMetrics metrics() const { return QFontMetrics(m_font); }

    // Large whatever the skin's style sheets give the widgets around it.
    QFont m_font;
    const TextSession *m_session = nullptr;
    TextLayout m_layout;
    // What was painted last: only what changed since is painted again.
    int m_shownFirstLine = -1;
    int m_shownPlace = 0;
    int m_shownMarkedEnd = 0;
};
