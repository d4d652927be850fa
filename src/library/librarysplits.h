#pragma once

#include "library/entrysplit.h"
#include "library/splittable.h"

#include <QString>

#include <optional>

// The split table of one library, the file 拆分.splits in its folder. It is
// read the first time a split is asked for, so a start that shows no entry
// of a character set never reads it.
class LibrarySplits final
{
public:
    static inline const QString fileName = QStringLiteral("拆分.splits");
    static inline const QString suffix = QStringLiteral(".splits");

    explicit LibrarySplits(QString root);

    // Empty for a library without a table.
    const SplitTable &table() const;
    bool isRead() const { return m_table.has_value(); }

    // The split of an entry's text for the code the hint shows.
    EntrySplit entry(const QString &text, const QString &code) const { return EntrySplit::of(table(), text, code); }

private:
    QString m_root;
    mutable std::optional<SplitTable> m_table;
};
