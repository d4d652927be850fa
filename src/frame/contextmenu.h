#pragma once

#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The main window's right-click menu: the skins, and the help notices.
struct ContextMenu
{
    QMenu *menu = nullptr;
    QActionGroup *skins = nullptr;
    QAction *sponsor = nullptr;
    QAction *download = nullptr;
    QAction *about = nullptr;

    // A new menu for one request, owned by owner. The entry of skinInForce is
    // checked; a name that is no skin checks nothing.
    static ContextMenu build(QWidget *owner, const QString &skinInForce);

    // The skin a menu entry stands for; empty for any other text.
    static QString skinOfEntry(const QString &entryText);
};
