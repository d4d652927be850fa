#include "frame/contextmenu.h"

#include "frame/language.h"
#include "frame/skin.h"

#include <QAccessibleObject>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <iterator>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("ContextMenu", source);
}

// The menus show what follows a tab in the shortcut column, so the skin
// names stand right-aligned. In the order of Skin::names().
const char *const kSkinEntryTexts[] = {
    QT_TRANSLATE_NOOP("ContextMenu", "\t白色"),   QT_TRANSLATE_NOOP("ContextMenu", "\t银白色"),
    QT_TRANSLATE_NOOP("ContextMenu", "\t黑色"),   QT_TRANSLATE_NOOP("ContextMenu", "\t灰黑色"),
    QT_TRANSLATE_NOOP("ContextMenu", "\t蓝色"),   QT_TRANSLATE_NOOP("ContextMenu", "\t淡蓝色"),
    QT_TRANSLATE_NOOP("ContextMenu", "\t灰色"),
};

// The words of an entry as the menu shows them: the parts before and after
// the tab, and a mnemonic's "&" gone ("&&" shows one).
QString shownWords(const QString &entryText)
{
    QStringList parts = entryText.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString &part : parts) {
        QString words;
        for (int i = 0; i < part.size(); ++i) {
            if (part.at(i) == QLatin1Char('&') && ++i == part.size())
                break;
            words += part.at(i);
        }
        part = words;
    }
    return parts.join(QLatin1Char(' '));
}

// A menu entry as a screen reader finds it. Qt's own names an entry by its
// text, the tab of the shortcut column included, which screen readers
// speak; this one says the entry's words and otherwise tells what Qt's does.
class SpokenMenuEntry final : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    SpokenMenuEntry(QMenu *owner, QAction *entry)
        : QAccessibleObject(entry)
        , m_owner(owner)
        , m_entry(entry)
    {
    }

    bool isValid() const override { return QAccessibleObject::isValid() && m_owner; }
    QWindow *window() const override { return m_owner ? m_owner->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    int childCount() const override { return m_entry->menu() ? 1 : 0; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_entry->menu() ? QAccessible::queryAccessibleInterface(m_entry->menu()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_entry->menu() && child->object() == m_entry->menu() ? 0 : -1;
    }

    QRect rect() const override
    {
        return m_owner ? m_owner->actionGeometry(m_entry).translated(m_owner->mapToGlobal(QPoint(0, 0))) : QRect();
    }

    QAccessible::Role role() const override
    {
        return m_entry->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_owner->isVisible() || !m_entry->isVisible();
        state.focused = m_owner->activeAction() == m_entry;
        state.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, m_owner);
        state.disabled = m_entry->isSeparator() || !m_entry->isEnabled();
        state.checkable = m_entry->isCheckable();
        state.checked = m_entry->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? shownWords(m_entry->text()) : QString();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (m_entry->isSeparator())
            return {};
        return {m_entry->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (!isValid() || !m_entry->isEnabled())
            return;
        if (action == pressAction())
            m_entry->trigger();
        else if (action == showMenuAction() && m_entry->menu() && m_entry->menu()->isVisible())
            m_entry->menu()->hide();
        else if (action == showMenuAction())
            m_owner->setActiveAction(m_entry);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenu> m_owner;
    QAction *m_entry;
};

// Qt asks for an entry's interface before it makes its own: registered
// first, ours is the one found. It goes with its entry.
void nameForScreenReaders(QMenu *menu)
{
    for (QAction *entry : menu->actions()) {
        QAccessible::registerAccessibleInterface(new SpokenMenuEntry(menu, entry));
        if (entry->menu())
            nameForScreenReaders(entry->menu());
    }
}

} // namespace

ContextMenu ContextMenu::build(QWidget *owner, const QString &skinInForce, const QVector<LibraryEntry> &libraries,
                               const QString &libraryInForce, const QString &languageInForce, bool soundOn)
{
    ContextMenu built;
    built.menu = new QMenu(owner);
    built.skins = new QActionGroup(built.menu);
    built.skins->setExclusive(true);

    const QStringList skinNames = Skin::names();
    for (int i = 0; i < skinNames.size() && i < int(std::size(kSkinEntryTexts)); ++i) {
        QAction *entry = built.skins->addAction(tr(kSkinEntryTexts[i]));
        entry->setData(skinNames.at(i));
        entry->setCheckable(true);
        entry->setChecked(skinNames.at(i) == skinInForce);
    }

    built.sponsor = new QAction(tr("赞助作者"), built.menu);
    built.download = new QAction(tr("下载地址"), built.menu);
    built.about = new QAction(tr("关于"), built.menu);

    QMenu *skinMenu = built.menu->addMenu(tr("风格样式\t"));
    QMenu *helpMenu = built.menu->addMenu(tr("帮助\t"));
    helpMenu->addActions({built.sponsor, built.download, built.about});
    skinMenu->addActions(built.skins->actions());

    // The library names are the user's folder names: shown as they are, with
    // no mnemonic or shortcut column read into them.
    built.libraries = new QActionGroup(built.menu);
    built.libraries->setExclusive(true);
    for (const LibraryEntry &library : libraries) {
        QString text = QStringLiteral("\t") + (library.shown.isEmpty() ? library.name : library.shown);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (library.own)
            text += tr("（自己的）");
        QAction *entry = built.libraries->addAction(text);
        entry->setData(library.name);
        entry->setCheckable(true);
        entry->setChecked(library.name == libraryInForce);
    }
    QMenu *libraryMenu = built.menu->addMenu(tr("字根库\t"));
    libraryMenu->addActions(built.libraries->actions());
    libraryMenu->setEnabled(!libraries.isEmpty());

    built.statistics = built.menu->addAction(tr("练习统计\t"));
    built.radicalMap = built.menu->addAction(tr("字根表\t"));
    built.coursePath = built.menu->addAction(tr("学习路线\t"));
    built.sound = built.menu->addAction(tr("声音\t"));
    built.sound->setCheckable(true);
    built.sound->setChecked(soundOn);

    QMenu *textMenu = built.menu->addMenu(tr("文章\t"));
    built.pasteText = textMenu->addAction(tr("粘贴文章\tCtrl+V"));
    built.openTextFile = textMenu->addAction(tr("打开文本文件…"));
    built.renameText = textMenu->addAction(tr("重命名文章…"));
    built.reviewText = textMenu->addAction(tr("用文章复习"));

    // Each language by its own name, so a learner who cannot read the one
    // in force still finds theirs.
    built.languages = new QActionGroup(built.menu);
    built.languages->setExclusive(true);
    for (const QString &code : Language::codes()) {
        QAction *entry = built.languages->addAction(QStringLiteral("\t") + Language::nativeName(code));
        entry->setData(code);
        entry->setCheckable(true);
        entry->setChecked(code == languageInForce);
    }
    QMenu *languageMenu = built.menu->addMenu(tr("语言\t"));
    languageMenu->addActions(built.languages->actions());
    nameForScreenReaders(built.menu);
    // The forms' font is the application's; the menus, windows of their own, keep the toolkit's.
    for (QMenu *menu : built.menu->findChildren<QMenu *>() + QList<QMenu *>{built.menu})
        menu->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return built;
}

QString ContextMenu::skinOfEntry(const QAction *entry)
{
    const QString skin = entry->data().toString();
    return Skin::names().contains(skin) ? skin : QString();
}
