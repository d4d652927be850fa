#pragma once

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

namespace RadicalMaker {

// The keys whose lines make a set, written as characters and ranges:
// "a-g", "hijklmn", "a-cx". A "-" first or last stands for itself.
class KeySelection final
{
public:
    // Every key.
    KeySelection() = default;

    static std::optional<KeySelection> parse(const QString &text, QString *error);

    bool contains(const QString &key) const;

private:
    struct Range
    {
        QChar first;
        QChar last;
    };
    QVector<Range> ranges;
    bool everyKey = true;
};

} // namespace RadicalMaker
