#include "frame/contextmenu.h"

#include "frame/skin.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("revir", source);
}

// The menus show what follows a tab in the shortcut column, so the skin
// names stand right-aligned.
QStringList skinEntryTexts()
{
    return {tr("\t白色"), tr("\t银白色"), tr("\t黑色"), tr("\t灰黑色"), tr("\t蓝色"), tr("\t淡蓝色"), tr("\t灰色")};
}

} // namespace

ContextMenu ContextMenu::build(QWidget *owner, const QString &skinInForce, const QVector<LibraryEntry> &libraries,
                               const QString &libraryInForce)
{
    ContextMenu built;
    built.menu = new QMenu(owner);
    built.skins = new QActionGroup(built.menu);
    built.skins->setExclusive(true);

    const QStringList texts = skinEntryTexts();
    const int inForce = int(Skin::names().indexOf(skinInForce));
    for (int i = 0; i < texts.size(); ++i) {
        QAction *entry = built.skins->addAction(texts.at(i));
        entry->setCheckable(true);
        entry->setChecked(i == inForce);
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
        QString text = QStringLiteral("\t") + library.name;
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
    return built;
}

QString ContextMenu::skinOfEntry(const QString &entryText)
{
    const int index = int(skinEntryTexts().indexOf(entryText));
    return Skin::names().value(index);
}
