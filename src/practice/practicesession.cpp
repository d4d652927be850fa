#include "practice/practicesession.h"

#include "library/radicallibrary.h"
#include "library/itemname.h"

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
        const int j = i + int(draw() % quint32(count - i));
        items.swapItemsAt(i, j);
    }
}

void PracticeSession::shuffle(const RandomDraw &draw)
{
    shuffle(itemList, draw);
}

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
    currentCode = ItemName::codeOf(currentItem);
    itemIndex = itemIndex < itemCount - 1 ? itemIndex + 1 : 0;
    return true;
}

PracticeSession::Verdict PracticeSession::judge(const QString &typedText) const
{
    if (itemCount == 0)
        return Verdict::NothingToJudge;
    return typedText == currentCode ? Verdict::Right : Verdict::Wrong;
}

double PracticeSession::progressPercent() const
{
    return itemCount == 0 ? 0.0 : double(shownIndex + 1) / double(itemCount) * 100.0;
}

QString PracticeSession::picturePath() const
{
    return RadicalLibrary::picturePath(setFolder, currentItem);
}
