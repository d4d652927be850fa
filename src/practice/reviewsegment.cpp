#include "practice/reviewsegment.h"

#include "practice/textsegments.h"

namespace ReviewSegment {

Choice best(const QVector<Text> &texts, const QSet<QString> &characters, int segmentLength)
{
    Choice choice;
    if (characters.isEmpty())
        return choice;
    for (const Text &text : texts) {
        const TextSegments segments(text.text, segmentLength);
        for (int segment = 0; segment < segments.count(); ++segment) {
            int hits = 0;
            for (int offset = segments.start(segment); offset < segments.end(segment); ++offset) {
                const QString &whole = text.text;
                const int length = whole.at(offset).isHighSurrogate() && offset + 1 < whole.size() ? 2 : 1;
                hits += characters.contains(whole.mid(offset, length)) ? 1 : 0;
                offset += length - 1;
            }
            if (hits > choice.hits)
                choice = {text.name, segments.start(segment), hits};
        }
    }
    return choice;
}

} // namespace ReviewSegment
