#include "charactersets/frequencylist.h"

namespace CharacterSets {

FrequencyList FrequencyList::read(QIODevice &device, QVector<LineProblem> *problems)
{
    FrequencyList list;
    qint64 lineNumber = 0;
    while (!device.atEnd()) {
        ++lineNumber;
        QByteArray bytes = device.readLine();
        if (lineNumber == 1 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        bool ok = false;
        const double count = tab > 0 ? line.mid(tab + 1).trimmed().toDouble(&ok) : 0;
        if (!ok || count < 0) {
            problems->append({lineNumber, QStringLiteral("not \"text<TAB>count\"")});
            continue;
        }
        const QString word = line.left(tab);
        list.words[word] += count;
        for (const uint character : word.toUcs4())
            list.characters[character] += count;
    }
    return list;
}

double FrequencyList::of(const QString &text) const
{
    const QVector<uint> characters = text.toUcs4();
    if (characters.size() == 1)
        return this->characters.value(characters.first());
    return words.value(text);
}

} // namespace CharacterSets
