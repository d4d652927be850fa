#include "map/keydetailspanel.h"

#include "map/keymeasures.h"
#include "map/maprenderer.h"
#include "map/maptexts.h"
#include "map/radicalmaplayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace {

constexpr int kPictureSide = 56;

} // namespace

KeyDetailsPanel::KeyDetailsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("keyDetails"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    title = new QLabel(this);
    title->setObjectName(QStringLiteral("labKey"));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumWidth(90);
    title->setWordWrap(true);
    row->addWidget(title);

    radicals = new QListWidget(this);
    radicals->setObjectName(QStringLiteral("listRadicals"));
    radicals->setAccessibleName(tr("所选键位的字根"));
    radicals->setFocusPolicy(Qt::NoFocus);
    radicals->setViewMode(QListView::IconMode);
    radicals->setFlow(QListView::LeftToRight);
    radicals->setWrapping(false);
    radicals->setMovement(QListView::Static);
    radicals->setSelectionMode(QAbstractItemView::NoSelection);
    radicals->setIconSize(QSize(kPictureSide, kPictureSide));
    radicals->setGridSize(QSize(kPictureSide + 80, kPictureSide + 44));
    radicals->setWordWrap(true);
    row->addWidget(radicals, 1);

    setFixedHeight(kPictureSide + 64);
    showKey(RadicalMapLayout(), KeyMeasures(), -1);
}

void KeyDetailsPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        radicals->setAccessibleName(tr("所选键位的字根"));
}

QString KeyDetailsPanel::heading() const
{
    return title->text();
}

void KeyDetailsPanel::showKey(const RadicalMapLayout &layout, const KeyMeasures &measures, int key)
{
    radicals->clear();
    if (key < 0 || key >= layout.keys().size()) {
        title->setText(tr("点击键位\n查看字根"));
        return;
    }
    const QVector<int> shown = layout.radicalsTypedWith(key);
    title->setText(tr("%1 键\n%2 个字根").arg(layout.keys().at(key).key.toUpper()).arg(shown.size()));
    if (!layout.keys().at(key).verse.isEmpty())
        title->setText(title->text() + QLatin1Char('\n') + layout.keys().at(key).verse);
    for (int index : shown) {
        const MapRadical &radical = layout.radicals().at(index);
        const RadicalStats stats = measures.radical(radical.item);
        const QString problem = MapTexts::pictureProblem(radical);
        QString text = MapRenderer::statsText(stats);
        if (!problem.isEmpty())
            text = radical.item + QLatin1Char('\n') + problem + QLatin1Char('\n') + text;
        auto *entry = new QListWidgetItem(QIcon(QPixmap::fromImage(radical.picture.image)), text, radicals);
        entry->setToolTip(radical.item);
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        entry->setData(Qt::UserRole, radical.item);
        // The picture says the radical to the eye; a screen reader hears it first.
        entry->setData(Qt::AccessibleTextRole, MapTexts::radicalName(radical, stats));
    }
}
