#pragma once

#include "statistics/textprogress.h"

#include <QAbstractTableModel>
#include <QVector>

// The texts of one library that were typed, one row each: runs, finished
// runs, the best and the latest speed, the latest accuracy and when it was
// last typed. The sort role carries raw values, so a proxy sorts by number
// and date rather than by the words shown.
class TextTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(TextTableModel)

public:
    enum Column {
        TextColumn,
        RunsColumn,
        FinishedColumn,
        BestColumn,
        LatestColumn,
        AccuracyColumn,
        LastColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit TextTableModel(QObject *parent = nullptr);

    void setTexts(const QVector<TextProgressRow> &texts);
    const QVector<TextProgressRow> &texts() const { return rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The views ask again for the headers and the cells, in the language in force.
    void retranslate();

    // A text's name as listed: "静夜思.text" -> "静夜思".
    static QString shownName(const QString &text);

private:
    QVariant display(const TextProgressRow &row, int column) const;
    QVariant sortKey(const TextProgressRow &row, int column) const;

    QVector<TextProgressRow> rows;
};
