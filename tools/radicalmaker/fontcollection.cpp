#include "radicalmaker/fontcollection.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <vector>

namespace RadicalMaker::FontCollection {

namespace {

    // The OpenType layout: a collection's header is its tag, a version,
    // the number of faces and where each face's table directory starts. A
    // directory is 12 bytes of its own (a version, the number of tables and
    // three search hints) and 16 bytes per table: tag, checksum, offset and
    // length, the offset counted from the start of the file.
    constexpr int kCollectionHeader = 12;
    constexpr int kDirectoryHeader = 12;
    constexpr int kTableRecord = 16;

    bool fits(const QByteArray &data, quint64 offset, quint64 length)
    {
        return offset <= quint64(data.size()) && length <= quint64(data.size()) - offset;
    }

    quint32 read32(const QByteArray &data, quint64 offset)
    {
        return qFromBigEndian<quint32>(data.constData() + offset);
    }

    quint16 read16(const QByteArray &data, quint64 offset)
    {
        return qFromBigEndian<quint16>(data.constData() + offset);
    }

    struct Table
    {
        quint32 offset;
        quint32 length;
    };

} // namespace

bool isCollection(const QByteArray &data)
{
    return data.size() >= kCollectionHeader && data.startsWith("ttcf");
}

QByteArray face(const QByteArray &data, int index)
{
    if (!isCollection(data) || index < 0 || quint32(index) >= read32(data, 8))
        return {};
    const quint64 entry = kCollectionHeader + quint64(index) * 4;
    if (!fits(data, entry, 4))
        return {};
    const quint64 directory = read32(data, entry);
    if (!fits(data, directory, kDirectoryHeader))
        return {};
    const int tableCount = read16(data, directory + 4);
    const quint64 records = directory + kDirectoryHeader;
    if (!fits(data, records, quint64(tableCount) * kTableRecord))
        return {};

    std::vector<Table> tables;
    tables.reserve(size_t(tableCount));
    quint64 size = kDirectoryHeader + quint64(tableCount) * kTableRecord;
    for (int i = 0; i < tableCount; ++i) {
        const quint64 record = records + quint64(i) * kTableRecord;
        const Table table{read32(data, record + 8), read32(data, record + 12)};
        if (!fits(data, table.offset, table.length))
            return {};
        tables.push_back(table);
        size += (quint64(table.length) + 3) & ~quint64(3);
    }
    if (size > quint64(std::numeric_limits<int>::max()))
        return {};

    // Tables start on four-byte boundaries, as in a file of its own.
    QByteArray single(int(size), '\0');
    std::copy_n(data.constData() + directory, kDirectoryHeader + tableCount * kTableRecord, single.data());
    quint32 next = quint32(kDirectoryHeader + tableCount * kTableRecord);
    for (int i = 0; i < tableCount; ++i) {
        const Table &table = tables[size_t(i)];
        qToBigEndian<quint32>(next, single.data() + kDirectoryHeader + i * kTableRecord + 8);
        std::copy_n(data.constData() + table.offset, table.length, single.data() + next);
        next += (table.length + 3) & ~quint32(3);
    }
    return single;
}

} // namespace RadicalMaker::FontCollection
