#include "map/mapaccessible.h"

#include "map/maptexts.h"
#include "map/radicalmapview.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace {

class KeyAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    KeyAccessible(RadicalMapView *view, int key)
        : chartView(view)
        , key(key)
    {
    }

    const RadicalMapView *chart() const { return chartView; }
    int index() const { return key; }

    bool isValid() const override { return chartView && key < chartView->mapLayout().keys().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return chartView ? chartView->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return chartView ? QAccessible::queryAccessibleInterface(chartView) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !isValid())
            return {};
        return MapTexts::keyName(chartView->mapLayout(), chartView->measures(), chartView->view(), key,
                                 chartView->highlightedCode());
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = chartView->geometry().keys.at(key).toAlignedRect();
        return QRect(chartView->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !chartView->isVisible();
        state.focusable = true;
        state.focused = chartView->hasFocus() && chartView->currentKey() == key;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // As a click does.
        if (name == pressAction() && isValid()) {
            chartView->setCurrentKey(key);
            chartView->selectKey(key);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<RadicalMapView> chartView;
    const int key;
};

class MapViewAccessible final : public QAccessibleWidget
{
public:
    explicit MapViewAccessible(RadicalMapView *view)
        : QAccessibleWidget(view, QAccessible::Grouping)
    {
    }
    ~MapViewAccessible() override
    {
        for (QAccessible::Id id : std::as_const(keyIds)) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
    Q_DISABLE_COPY(MapViewAccessible)

    // The highlighted code comes before what the chart says of itself.
    QString text(QAccessible::Text type) const override
    {
        const QString own = QAccessibleWidget::text(type);
        const QString code = MapTexts::codeName(chart()->highlightedCode());
        if (type != QAccessible::Description || code.isEmpty())
            return own;
        return own.isEmpty() ? code : code + QStringLiteral("。") + own;
    }

    int childCount() const override { return int(chart()->mapLayout().keys().size()); }

    // One interface per key index, made when first asked for; a map of
    // other keys reuses them by index.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= keyIds.size())
            keyIds.resize(index + 1);
        if (keyIds.at(index) == 0)
            keyIds[index] = QAccessible::registerAccessibleInterface(new KeyAccessible(chart(), index));
        return QAccessible::accessibleInterface(keyIds.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *key = dynamic_cast<const KeyAccessible *>(child);
        return key && key->chart() == chart() && key->isValid() ? key->index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(chart()->geometry().keyAt(chart()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        if (chart()->hasFocus() && chart()->currentKey() >= 0)
            return child(chart()->currentKey());
        return QAccessibleWidget::focusChild();
    }

private:
    RadicalMapView *chart() const { return static_cast<RadicalMapView *>(widget()); }

    mutable QVector<QAccessible::Id> keyIds;
};

QAccessibleInterface *mapViewFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("RadicalMapView"))
        return nullptr;
    auto *view = qobject_cast<RadicalMapView *>(object);
    return view ? new MapViewAccessible(view) : nullptr;
}

} // namespace

namespace MapAccessible {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(mapViewFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace MapAccessible
