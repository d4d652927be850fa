#pragma once

#include "practice/textsession.h"
#include "texts/textlayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

class QPainter;

// A text as lines, large enough to read at a glance: what is typed is
// dimmed, a character that took a wrong key shows in the warning colour,
// and the character (or word) to type now stands on the highlight. The
// view keeps the line being typed second from the top, so it scrolls with
// the typing. Only the lines in view are painted.
//
// With the way shown (词提, while 编码提示 is on), each unit of the shortest
// way from the place reached on has its code under it, coloured by how
// many keys it takes.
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
    // Whether the codes of the shortest way show under the coming text.
    void setWayShown(bool shown);
    bool isWayShown() const { return m_wayShown; }

    // The first line in view, and how many fit.
    int firstLine() const;
    int linesInView() const;
    const TextLayout &layout() const { return m_layout; }
    // Where the character at offset is drawn; empty when it is out of view.
    QRect characterRect(int offset) const;

    // The warning colour of a character that took a wrong key.
    static QColor wrongColour() { return QColor(0xd0, 0x30, 0x30); }
    // The colour of a code of the way by its length: one, two, three, four keys or more.
    static QColor wayColour(int length);
    // Where the code of the way's unit at offset is drawn: empty when no
    // unit of the way from the place reached starts there, or out of view.
    QRect wayRect(int offset) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();
    int halfCellWidth() const;
    int lineHeight() const;
    // A line's height without the row of codes under it.
    int textHeight() const;
    // The units of the way in view, from the place on.
    QVector<ShortestWay::Unit> unitsInView() const;
    void paintWay(QPainter &painter, const QRect &dirty);
    QRect unitRect(const ShortestWay::Unit &unit) const;

    // The cells from first to last (offsets), as one rectangle per line.
    QRegion cells(int first, int last) const;

    QFontMetrics metrics() const { return QFontMetrics(m_font); }
    QFontMetrics wayMetrics() const { return QFontMetrics(m_wayFont); }

    // Large whatever the skin's style sheets give the widgets around it.
    QFont m_font;
    QFont m_wayFont;
    bool m_wayShown = false;
    // Where the units of the way painted last start: a place among them
    // goes on along the same way, any other plans the view anew.
    QVector<int> m_shownUnits;
    const TextSession *m_session = nullptr;
    TextLayout m_layout;
    // What was painted last: only what changed since is painted again.
    int m_shownFirstLine = -1;
    int m_shownPlace = 0;
    int m_shownMarkedEnd = 0;
};
