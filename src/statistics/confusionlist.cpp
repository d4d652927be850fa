/*
 * Lists confusions with the most frequent first, each row carrying a bar that compares its count
 * with the largest one. The view passes its data to a model it owns, which sorts the rows and
 * remembers the top count; the delegate then asks that model for a row's share and paints the bar
 * from it. Row texts are built on request, so the code lookup may be set before or after the
 * confusions.
 */
#include "statistics/confusionlist.h"

#include "statistics/statisticstexts.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class ShareBarDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn over the item so the skins' item backgrounds cannot hide it:
        // a translucent band behind the text and a solid edge below it. The
        // colour is the skin's, as in the chart; the view's own highlight is
        // the pale selection colour of the style sheet.
        const double share = index.data(ConfusionModel::ShareRole).toDouble();
        QColor bar = QApplication::palette().color(QPalette::Highlight);
        QRectF area = QRectF(option.rect).adjusted(1, 2, -1, -2);
        // The inset comes off first: a row 202 pixels wide leaves 200, and a share of 0.25 fills
        // 50 of them.
        area.setWidth(area.width() * share);
        painter->fillRect(area.adjusted(0, area.height() - 3, 0, 0), bar);
        // Lowered only after the edge is painted, which keeps the colour's full strength.
        bar.setAlpha(70);
        painter->fillRect(area.adjusted(0, 0, 0, -3), bar);
    }
};

} // namespace

ConfusionModel::ConfusionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ConfusionModel::setConfusions(QVector<Confusion> confusions)
{
    // Stable, so equal counts keep the order they were handed over in.
    std::stable_sort(confusions.begin(), confusions.end(),
                     [](const Confusion &a, const Confusion &b) { return a.count > b.count; });
    beginResetModel();
    rows = std::move(confusions);
    // Relies on the sort above: counts 8, 4 and 2 give shares 1, 0.5 and 0.25.
    mostFrequent = rows.isEmpty() ? 0 : rows.first().count;
    endResetModel();
}

void ConfusionModel::setCodeLookup(std::function<QString(const QString &item)> lookup)
{
    // Any row's text may change with the lookup, so views must read them all again.
    beginResetModel();
    codeOf = std::move(lookup);
    endResetModel();
}

int ConfusionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ConfusionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const Confusion &confusion = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Calling an empty std::function would throw, hence the test.
        return StatisticsTexts::confusionText(confusion, codeOf ? codeOf(confusion.item) : QString());
    case Qt::ToolTipRole:
        return confusion.item;
    case CountRole:
        return confusion.count;
    case ShareRole:
        return mostFrequent > 0 ? double(confusion.count) / mostFrequent : 0.0;
    default:
        return {};
    }
}

ConfusionList::ConfusionList(QWidget *parent)
    : QListView(parent)
    , confusionModel(new ConfusionModel(this))
{
    setModel(confusionModel);
    setItemDelegate(new ShareBarDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ConfusionList::setConfusions(const QVector<Confusion> &confusions)
{
    confusionModel->setConfusions(confusions);
}

void ConfusionList::setCodeLookup(std::function<QString(const QString &item)> codeOf)
{
    confusionModel->setCodeLookup(std::move(codeOf));
}
