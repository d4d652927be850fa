#pragma once

#include "statistics/textprogress.h"

#include <QAbstractTableModel>
#include <QVector>

// The days texts were typed on, one row each: 速度, 击键, 码长 against
// 理论码长 and 键准, so that a learner sees the keys a character come down
// towards the fewest the table allows. The sort role carries raw values.
class TextDayTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(TextDayTableModel)

public:
    enum Column {
        DayColumn,
        SpeedColumn,
        KeysColumn,
        CodeLengthColumn,
        ShortestColumn,
        AccuracyColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit TextDayTableModel(QObject *parent = nullptr);

    void setDays(const QVector<TextDayPoint> &days);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void retranslate();

private:
    double value(const TextDayPoint &day, int column) const;

    QVector<TextDayPoint> rows;
};
