#include "statistics/texttablemodel.h"

#include "library/textfile.h"
#include "statistics/statisticstexts.h"

TextTableModel::TextTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TextTableModel::setTexts(const QVector<TextProgressRow> &texts)
{
    beginResetModel();
    rows = texts;
    endResetModel();
}

QString TextTableModel::shownName(const QString &text)
{
    const QString name = TextFile::nameOf(text);
    return name.isEmpty() ? text : name;
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const TextProgressRow &row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case SortRole:
        return sortKey(row, index.column());
    case Qt::ToolTipRole:
        return index.column() == TextColumn ? QVariant(row.text) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() > TextColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                           : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TextTableModel::display(const TextProgressRow &row, int column) const
{
    switch (column) {
    case TextColumn:
        return shownName(row.text);
    case RunsColumn:
        return row.runs;
    case FinishedColumn:
        return row.finished;
    case BestColumn:
        return StatisticsTexts::perMinuteText(row.bestPerMinute);
    case LatestColumn:
        return StatisticsTexts::perMinuteText(row.latestPerMinute);
    case AccuracyColumn:
        return StatisticsTexts::shareText(row.latestAccuracy);
    case LastColumn:
        return row.last.isValid() ? row.last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
    default:
        return {};
    }
}

QVariant TextTableModel::sortKey(const TextProgressRow &row, int column) const
{
    switch (column) {
    case TextColumn:
        return shownName(row.text);
    case RunsColumn:
        return row.runs;
    case FinishedColumn:
        return row.finished;
    case BestColumn:
        return row.bestPerMinute;
    case LatestColumn:
        return row.latestPerMinute;
    case AccuracyColumn:
        return row.latestAccuracy;
    case LastColumn:
        return row.last.isValid() ? row.last.toMSecsSinceEpoch() : qint64(-1);
    default:
        return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TextColumn:
        return tr("文章");
    case RunsColumn:
        return tr("次数");
    case FinishedColumn:
        return tr("打完");
    case BestColumn:
        return tr("最快 (字/分)");
    case LatestColumn:
        return tr("最近 (字/分)");
    case AccuracyColumn:
        return tr("最近正确率");
    case LastColumn:
        return tr("上次练习");
    default:
        return {};
    }
}

void TextTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
