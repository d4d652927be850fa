#pragma once

#include "record/recordtypes.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The radicals of one library with their figures, one row each. The sort
// role carries raw values (counts, shares, times), so a proxy sorts by
// number and date rather than by the words shown.
class RadicalTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RadicalTableModel)

public:
    enum Column { RadicalColumn, KeyColumn, AttemptsColumn, AccuracyColumn, MedianColumn, LastColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    explicit RadicalTableModel(QObject *parent = nullptr);

    void setRadicals(const QVector<RadicalStats> &radicals);
    const QVector<RadicalStats> &radicals() const { return rows; }

    // The practised radicals followed by the library's items never answered,
    // which get a row with no attempts.
    static QVector<RadicalStats> withUnpractised(QVector<RadicalStats> practised, const QStringList &items);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const RadicalStats &radical, int column) const;
    static QVariant sortKey(const RadicalStats &radical, int column);

    QVector<RadicalStats> rows;
};
