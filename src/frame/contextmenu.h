#pragma once

#include <QString>
#include <QVector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The main window's right-click menu: the skins, the help notices, the
// radical libraries, the statistics, the radical map, the sound and the
// languages.
struct ContextMenu
{
    struct LibraryEntry
    {
        QString name;
        bool own = false; // the user's own library
        QString shown;    // the name the menu shows, if not name itself
    };

    QMenu *menu = nullptr;
    QActionGroup *skins = nullptr;
    QAction *sponsor = nullptr;
    QAction *download = nullptr;
    QAction *about = nullptr;
    // Each entry's data is its library's name.
    QActionGroup *libraries = nullptr;
    QAction *statistics = nullptr;
    QAction *radicalMap = nullptr;
    QAction *coursePath = nullptr;
    // Checkable: checked while the sound is on.
    QAction *sound = nullptr;
    // 文章: pasting a text from the clipboard, renaming the text open.
    QAction *pasteText = nullptr;
    QAction *openTextFile = nullptr;
    QAction *renameText = nullptr;
    QAction *reviewText = nullptr; // a segment for the characters due and weak
    // Each entry's data is its language's code (Language::codes()).
    QActionGroup *languages = nullptr;

    // A new menu for one request, owned by owner. The entry of skinInForce is
    // checked; a name that is no skin checks nothing. Likewise for the
    // library in force and the language in force, and the sound entry while
    // soundOn.
    static ContextMenu build(QWidget *owner, const QString &skinInForce, const QVector<LibraryEntry> &libraries = {},
                             const QString &libraryInForce = {}, const QString &languageInForce = {},
                             bool soundOn = false);

    // The skin a menu entry stands for; empty for any other entry.
    static QString skinOfEntry(const QAction *entry);
};
