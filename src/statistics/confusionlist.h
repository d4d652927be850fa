#pragma once

#include "record/recordtypes.h"

#include <QAbstractListModel>
#include <QListView>
#include <QVector>

#include <functional>

// The keys pressed instead of the right ones, most frequent first, one line
// each ("王 (G) → F: 7 次", "的 rqyy：第2键 q → w：3 次").
class ConfusionModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY(ConfusionModel)

public:
    enum Role { CountRole = Qt::UserRole, ShareRole };

    explicit ConfusionModel(QObject *parent = nullptr);

    void setConfusions(QVector<Confusion> confusions);
    // The code an entry of a character set is shown with; radicals show their key.
    void setCodeLookup(std::function<QString(const QString &item)> codeOf);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QVector<Confusion> rows;
    int mostFrequent = 0;
    std::function<QString(const QString &item)> codeOf;
};

// Shows a ConfusionModel with a bar behind each line, as long as its count
// is against the most frequent one, so the worst mix-ups stand out.
class ConfusionList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY(ConfusionList)

public:
    explicit ConfusionList(QWidget *parent = nullptr);

    void setConfusions(const QVector<Confusion> &confusions);
    void setCodeLookup(std::function<QString(const QString &item)> codeOf);

private:
    ConfusionModel *confusionModel;
};
