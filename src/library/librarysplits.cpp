#include "library/librarysplits.h"

#include <utility>

LibrarySplits::LibrarySplits(QString root)
    : m_root(std::move(root))
{
}

const SplitTable &LibrarySplits::table() const
{
    if (!m_table)
        m_table = m_root.isEmpty() ? SplitTable() : SplitTable::read(m_root + QLatin1Char('/') + fileName);
    return *m_table;
}
