#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The practice of one loaded set: its order, the item on screen, the keys
// of its code typed so far and the position of the next item. Plain code,
// so the window only shows what it says.
class PracticeSession final
{
public:
    // One draw of the shuffle; the program uses a seeded generator.
    using RandomDraw = std::function<quint32()>;
    // The codes that type an item, the one the hint shows first.
    using CodeLookup = std::function<QStringList(const QString &item)>;

    enum class Verdict {
        NothingToJudge,
        Right,      // the item's code is complete
        RightSoFar, // a right key, and the code goes on
        Wrong,
    };

    // Without a lookup, an item's code is the key its file name starts with.
    void setCodeLookup(CodeLookup lookup) { codeLookup = std::move(lookup); }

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

    // What a key press typing typedText makes of the code typed so far.
    // A right key continues any of the item's codes. The code the hint shows
    // is right once typed; another code is too, unless a longer one goes on
    // from there: then the space bar completes it. Judging changes nothing:
    // type() takes a right key.
    Verdict judge(const QString &typedText) const;
    void type(const QString &typedText) { typedKeys += typedText; }

    // The keys of the code typed so far for the item on screen.
    const QString &typed() const { return typedKeys; }
    // The code being typed: the first that starts with what is typed, the
    // one the hint shows while nothing is.
    QString codeBeingTyped() const;
    // The key expected next for typedText, e.g. "q" after "r" for 的 (rqyy).
    QString expectedKeys(const QString &typedText) const;
    // More than one key to press: an entry of a character set.
    bool hasLongCode() const;

    bool isEmpty() const { return itemCount == 0; }
    const QStringList &items() const { return itemList; }
    const QString &folder() const { return setFolder; }
    int count() const { return itemCount; }
    int nextIndex() const { return itemIndex; }
    // 1-based position of the item on screen.
    int shownPosition() const { return shownIndex + 1; }
    double progressPercent() const;
    const QString &item() const { return currentItem; }
    // The code the hint shows; empty when nothing types the item.
    QString code() const { return currentCodes.value(0); }
    const QStringList &codes() const { return currentCodes; }
    QString picturePath() const;

private:
    QStringList itemList;
    QString setFolder;
    int itemCount = 0;
    int itemIndex = 0;
    int shownIndex = 0;
    QString currentItem;
    QStringList currentCodes;
    QString typedKeys;
    CodeLookup codeLookup;
};
