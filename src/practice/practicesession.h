#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The practice of one loaded set: its order, the radical on screen and the
// position of the next one. Plain code, so the window only shows what it says.
class PracticeSession final
{
public:
    // One draw of the shuffle; the program uses a seeded generator.
    using RandomDraw = std::function<quint32()>;

    enum class Verdict { NothingToJudge, Right, Wrong };

    void setItems(QStringList items, QString folder);

    // Each position i in turn swaps with i + (draw mod (count - i)).
    void shuffle(const RandomDraw &draw);
    static void shuffle(QStringList &items, const RandomDraw &draw);

    void restart() { itemIndex = 0; }

    // Continues a saved practice whose next item was at savedNumber.
    // A position outside the list never reads out of bounds: 0 (saved right
    // after the last item was shown) resumes at the last item, anything else
    // at the first.
    void resumeAt(int savedNumber);

    // Puts the item at the current position on screen and advances,
    // wrapping to the first after the last. False when there is no item.
    bool showNext();

    Verdict judge(const QString &typedText) const;

    bool isEmpty() const { return itemCount == 0; }
    const QStringList &items() const { return itemList; }
    const QString &folder() const { return setFolder; }
    int count() const { return itemCount; }
    int nextIndex() const { return itemIndex; }
    // 1-based position of the item on screen.
    int shownPosition() const { return shownIndex + 1; }
    double progressPercent() const;
    const QString &item() const { return currentItem; }
    const QString &code() const { return currentCode; }
    QString picturePath() const;

private:
    QStringList itemList;
    QString setFolder;
    int itemCount = 0;
    int itemIndex = 0;
    int shownIndex = 0;
    QString currentItem;
    QString currentCode;
};
