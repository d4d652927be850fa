/*
 * Turns a list of daily typing figures into table cells. setDays swaps in the rows, data looks up
 * the row of an index, and value gives the raw number behind sorting and most of the cell texts. A
 * figure that could not be measured travels as -1 and is shown as a dash, which keeps it apart
 * from a real zero.
 */
#include "statistics/textdaytablemodel.h"

#include "statistics/statisticstexts.h"

namespace {

// 250 keys over 100 characters read "2.50"; a negative value means there was nothing to measure.
QString twoPlaces(double value)
{
    return value < 0 ? QStringLiteral("—") : QString::number(value, 'f', 2);
}

} // namespace

TextDayTableModel::TextDayTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TextDayTableModel::setDays(const QVector<TextDayPoint> &days)
{
    // The rows must change between these two calls: views drop their old indexes and ask for the
    // counts again.
    beginResetModel();
    rows = days;
    endResetModel();
}

int TextDayTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int TextDayTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

double TextDayTableModel::value(const TextDayPoint &day, int column) const
{
    switch (column) {
    case SpeedColumn:
        return day.charactersPerMinute();
    case KeysColumn:
        return day.keysPerSecond();
    case CodeLengthColumn:
        return day.codeLength();
    case ShortestColumn:
        return day.shortestCodeLength();
    case AccuracyColumn:
        // accuracy() gives 0.0 for a day without keys, which would read as 0%; -1 shows a dash and
        // sorts below a real 0%.
        return day.hasKeys() ? day.accuracy() : -1.0;
    default:
        return -1.0;
    }
}

QVariant TextDayTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const TextDayPoint &day = rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == DayColumn)
            return day.day.toString(Qt::ISODate);
        if (column == SpeedColumn)
            return StatisticsTexts::perMinuteText(day.charactersPerMinute());
        if (column == AccuracyColumn)
            return StatisticsTexts::shareText(value(day, column));
        return twoPlaces(value(day, column));
    // Raw values, because as text "10.00" would sort before "9.00".
    case SortRole:
        return column == DayColumn ? QVariant(day.day) : QVariant(value(day, column));
    case Qt::TextAlignmentRole:
        return column > DayColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                  : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TextDayTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DayColumn:
        return tr("日期");
    case SpeedColumn:
        return tr("速度 (字/分)");
    case KeysColumn:
        return tr("击键 (键/秒)");
    case CodeLengthColumn:
        return tr("码长");
    case ShortestColumn:
        return tr("理论码长");
    case AccuracyColumn:
        return tr("键准");
    default:
        return {};
    }
}

void TextDayTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // Without rows the last index would be at row -1, hence invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
