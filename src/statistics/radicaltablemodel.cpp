/*
 * Serves one list of radical figures to views in two forms: words for display and raw values for
 * sorting. data picks the row and passes it to display or sortKey, and both get the key column
 * from codeOf, which asks the lookup function for entries. Replacing the rows or the lookup resets
 * the whole model, so indexes held from before are no longer valid. withUnpractised is a separate
 * helper that prepares a list and leaves the model alone.
 */
#include "statistics/radicaltablemodel.h"

#include "statistics/statisticstexts.h"
#include "library/itemname.h"

#include <QSet>

RadicalTableModel::RadicalTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RadicalTableModel::setRadicals(const QVector<RadicalStats> &radicals)
{
    beginResetModel();
    rows = radicals;
    endResetModel();
}

void RadicalTableModel::setCodeLookup(std::function<QString(const QString &item)> codeOf)
{
    // A new lookup changes what the key column shows and how it sorts, hence a full reset although
    // the rows stay the same.
    beginResetModel();
    codeLookup = std::move(codeOf);
    endResetModel();
}

QString RadicalTableModel::codeOf(const QString &item) const
{
    // An entry without a lookup gives an empty code. The lookup is called again on every display
    // and sort request, so whatever it refers to must live as long as it is set here.
    if (ItemName::isEntry(item))
        return codeLookup ? codeLookup(item) : QString();
    return item.left(1);
}

QVector<RadicalStats> RadicalTableModel::withUnpractised(QVector<RadicalStats> practised, const QStringList &items)
{
    QSet<QString> known;
    for (const RadicalStats &radical : practised)
        known.insert(radical.item);
    for (const QString &item : items) {
        if (known.contains(item))
            continue;
        // Recording the item as it is added means a name listed twice in items still gets one row.
        // With A practised and items A, B, B the result is A, B.
        known.insert(item);
        RadicalStats never;
        never.item = item;
        practised.append(never);
    }
    return practised;
}

int RadicalTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rows.size());
}

int RadicalTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RadicalTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const RadicalStats &radical = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(radical, index.column());
    case SortRole:
        return sortKey(radical, index.column());
    case Qt::ToolTipRole:
        return index.column() == RadicalColumn ? QVariant(radical.item) : QVariant();
    case Qt::TextAlignmentRole:
        // Relies on the order of the Column enum: the columns from AttemptsColumn on hold figures
        // and align right, those before it hold text and align left.
        return index.column() >= AttemptsColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant RadicalTableModel::display(const RadicalStats &radical, int column) const
{
    switch (column) {
    case RadicalColumn:
        return StatisticsTexts::radicalText(radical.item);
    case KeyColumn: {
        // A code reads as typed; a radical's key as printed on the keyboard.
        const QString code = codeOf(radical.item);
        return ItemName::isEntry(radical.item) ? code : StatisticsTexts::keyText(code);
    }
    case AttemptsColumn:
        return radical.attempts;
    case AccuracyColumn:
        return StatisticsTexts::accuracyText(radical.attempts, radical.right);
    case MedianColumn:
        return StatisticsTexts::medianText(radical.medianMs);
    case LastColumn:
        return radical.last.isValid() ? radical.last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                      : tr("从未练习");
    default:
        return {};
    }
}

QVariant RadicalTableModel::sortKey(const RadicalStats &radical, int column) const
{
    // Radicals never answered sort below every practised one.
    switch (column) {
    // Sorts by the radical's own name, also where display shows a common label instead.
    case RadicalColumn:
        return ItemName::radicalOf(radical.item);
    case KeyColumn:
        return codeOf(radical.item);
    case AttemptsColumn:
        return radical.attempts;
    case AccuracyColumn:
        // No attempts gives -1, which sorts below a practised radical with 0 % right; the last
        // column uses -1 for a missing time in the same way.
        return radical.attempts > 0 ? radical.accuracy() : -1.0;
    case MedianColumn:
        return radical.medianMs;
    case LastColumn:
        return radical.last.isValid() ? radical.last.toMSecsSinceEpoch() : qint64(-1);
    default:
        return {};
    }
}

QVariant RadicalTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RadicalColumn:
        return tr("字根");
    case KeyColumn:
        return tr("编码");
    case AttemptsColumn:
        return tr("次数");
    case AccuracyColumn:
        return tr("正确率");
    case MedianColumn:
        return tr("中位反应");
    case LastColumn:
        return tr("上次练习");
    default:
        return {};
    }
}

void RadicalTableModel::retranslate()
{
    // The model keeps no translated text, so announcing the change is enough: the views fetch the
    // words again through headerData and data. Unlike a reset, this leaves selection and indexes
    // intact.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty table has no cell (0, 0) to name as the start of the changed range.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
