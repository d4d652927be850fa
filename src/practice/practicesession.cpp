/*
 * Walks through a list of items and judges what is typed at the one on screen. setItems fills the
 * list, shuffle or resumeAt may then change the order or the starting place, and showNext puts up
 * an item with its accepted codes. Judging changes nothing: it joins the new text to typedKeys,
 * which showNext empties for the next item.
 */
#include "practice/practicesession.h"

#include "library/radicallibrary.h"
#include "library/itemname.h"

#include <algorithm>

// The item on screen and its codes stay those of the old list until showNext runs.
void PracticeSession::setItems(QStringList items, QString folder)
{
    itemList = std::move(items);
    setFolder = std::move(folder);
    itemCount = int(itemList.size());
    itemIndex = 0;
}

void PracticeSession::shuffle(QStringList &items, const RandomDraw &draw)
{
    const int count = int(items.size());
    for (int i = 0; i < count; ++i) {
        // Position i takes one of the items not yet placed: with 5 items and i = 2 the draw is
        // modulo 3, so j is 2, 3 or 4.
        const int j = i + int(draw() % quint32(count - i));
        items.swapItemsAt(i, j);
    }
}

void PracticeSession::shuffle(const RandomDraw &draw)
{
    shuffle(itemList, draw);
}

// Takes the value itemIndex has after showNext, so the same item comes up again. Of 10 items,
// showing the fourth leaves 4, which gives index 3; showing the last wraps to 0, which gives index
// 9. Numbers out of range start at the first.
void PracticeSession::resumeAt(int savedNumber)
{
    if (savedNumber >= 1 && savedNumber <= itemCount)
        itemIndex = savedNumber - 1;
    else if (savedNumber == 0 && itemCount > 0)
        itemIndex = itemCount - 1;
    else
        itemIndex = 0;
}

bool PracticeSession::showNext()
{
    if (itemCount == 0)
        return false;
    shownIndex = itemIndex;
    currentItem = itemList.at(shownIndex);
    if (codeLookup) {
        currentCodes = codeLookup(currentItem);
    } else {
        const QString key = ItemName::codeOf(currentItem);
        currentCodes = key.isEmpty() ? QStringList() : QStringList{key};
    }
    typedKeys.clear();
    itemIndex = itemIndex < itemCount - 1 ? itemIndex + 1 : 0;
    return true;
}

PracticeSession::Verdict PracticeSession::judge(const QString &typedText) const
{
    if (itemCount == 0)
        return Verdict::NothingToJudge;
    const QString typedCode = typedKeys + typedText;
    // A radical's key is right or wrong; only a longer code is typed in steps.
    if (!hasLongCode())
        return currentCodes.contains(typedCode) ? Verdict::Right : Verdict::Wrong;
    // The code the hint shows is complete when typed. Another accepted code
    // that begins a longer one ("r" of "rqyy") waits for the space bar, as
    // in the input method itself.
    if (typedCode == code())
        return Verdict::Right;
    if (typedText == QLatin1String(" "))
        return currentCodes.contains(typedKeys) ? Verdict::Right : Verdict::Wrong;
    bool continues = false;
    bool complete = false;
    for (const QString &code : currentCodes) {
        complete = complete || code == typedCode;
        // The length test keeps out the typed code itself, which startsWith would also match.
        continues = continues || (code.size() > typedCode.size() && code.startsWith(typedCode));
    }
    if (continues)
        return Verdict::RightSoFar;
    return complete ? Verdict::Right : Verdict::Wrong;
}

// With no keys typed this is the first code listed, as every string starts with an empty one.
QString PracticeSession::codeBeingTyped() const
{
    for (const QString &code : currentCodes) {
        if (code.startsWith(typedKeys))
            return code;
    }
    return code();
}

QString PracticeSession::expectedKeys(const QString &typedText) const
{
    // Empty input still asks for one key: after "rq" of "rqyy" that is "y".
    const int length = std::max(1, int(typedText.size()));
    return codeBeingTyped().mid(typedKeys.size(), length);
}

bool PracticeSession::hasLongCode() const
{
    return ItemName::isEntry(currentItem)
        || std::any_of(currentCodes.cbegin(), currentCodes.cend(), [](const QString &code) { return code.size() > 1; });
}

double PracticeSession::progressPercent() const
{
    return itemCount == 0 ? 0.0 : double(shownIndex + 1) / double(itemCount) * 100.0;
}

QString PracticeSession::picturePath() const
{
    return RadicalLibrary::picturePath(setFolder, currentItem);
}
