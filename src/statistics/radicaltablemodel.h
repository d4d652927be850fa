#pragma once

#include "record/recordtypes.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <functional>

// The radicals of one library with their figures, one row each; entries of
// character sets are rows too, counted as whole entries. The sort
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
    // The code an entry is shown with in the key column; a radical's key is
    // its name's first character.
    void setCodeLookup(std::function<QString(const QString &item)> codeOf);
    const QVector<RadicalStats> &radicals() const { return rows; }

    // The practised radicals followed by the library's items never answered,
    // which get a row with no attempts.
    static QVector<RadicalStats> withUnpractised(QVector<RadicalStats> practised, const QStringList &items);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The views ask again for the headers and the cells, in the language in force.
    void retranslate();

private:
    QVariant display(const RadicalStats &radical, int column) const;
    QVariant sortKey(const RadicalStats &radical, int column) const;
    QString codeOf(const QString &item) const;

    QVector<RadicalStats> rows;
    std::function<QString(const QString &item)> codeLookup;
};
