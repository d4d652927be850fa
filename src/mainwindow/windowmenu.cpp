/*
 * Builds the menu afresh at each opening from the controller's current state, connects its
 * entries, runs it and deletes it. No entry therefore has to be kept up to date between openings.
 * The slots for skins, libraries and languages receive the chosen entry, read the choice from it
 * and pass it to the controller; skin and language are then also applied to the program.
 */
#include "mainwindow/mainwindow.h"

// The window's menu, opened by a right click or the Menu key: skins,
// libraries, languages, the companion windows, the sound and the notices.

#include "dialogs/notices.h"
#include "frame/contextmenu.h"
#include "frame/language.h"
#include "frame/skin.h"
#include "library/shownnames.h"
#include "practice/practicecontroller.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    openMenu(event->globalPos());
}

void MainWindow::openMenu(const QPoint &where)
{
    QVector<ContextMenu::LibraryEntry> entries;
    // The name shown depends on the language, so the stored name travels beside it; the controller
    // knows a library by the stored one.
    for (const LibraryCatalogue::Library &each : m_controller->catalogue().libraries())
        entries.append({each.name, each.own, ShownNames::library(each.name, each.own)});
    const ContextMenu built = ContextMenu::build(this, m_controller->settings().skin, entries,
                                                 m_controller->libraryName(), Language::current(),
                                                 m_controller->settings().soundOn);
    // One connection serves a whole group, as the signal carries the entry that was chosen.
    connect(built.skins, &QActionGroup::triggered, this, &MainWindow::chooseSkin);
    connect(built.libraries, &QActionGroup::triggered, this, &MainWindow::chooseLibrary);
    connect(built.languages, &QActionGroup::triggered, this, &MainWindow::chooseLanguage);
    connect(built.statistics, &QAction::triggered, this, &MainWindow::showStatistics);
    connect(built.radicalMap, &QAction::triggered, this, &MainWindow::showRadicalMap);
    connect(built.coursePath, &QAction::triggered, this, &MainWindow::showCoursePath);
    // toggled() carries the new state that switchSound() takes. It is connected after build() has
    // returned, so setting the initial check mark cannot switch the sound.
    connect(built.sound, &QAction::toggled, this, &MainWindow::switchSound);
    connect(built.sponsor, &QAction::triggered, this, &MainWindow::showSponsorRequest);
    connect(built.download, &QAction::triggered, this, &MainWindow::showDownload);
    connect(built.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(built.pasteText, &QAction::triggered, this, [this] { pasteText(); });
    connect(built.renameText, &QAction::triggered, this, [this] { renameText(); });
    connect(built.openTextFile, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("打开文本文件"), QString(),
                                                          tr("文本文件 (*.txt *.text);;所有文件 (*)"));
        // The path is empty when the dialog is cancelled.
        if (!path.isEmpty())
            m_controller->openTextFile(path);
    });
    // Tested once per opening, which is enough for a menu that is built anew each time.
    built.renameText->setEnabled(m_controller->isTextChosen());
    connect(built.reviewText, &QAction::triggered, this, [this] { m_controller->openReviewSegment(); });

    built.menu->exec(where);
    // The chosen entry's slot runs while exec() is still blocking, so the entries must live until
    // it returns. Without the delete each opening would leave a menu behind.
    delete built.menu;
}

void MainWindow::chooseSkin(QAction *entry)
{
    const QString skin = ContextMenu::skinOfEntry(entry);
    m_controller->setSkin(skin);
    Skin::applySkin(skin);
}

void MainWindow::chooseLibrary(QAction *entry)
{
    m_controller->chooseLibrary(entry->data().toString());
}

// Every open window retranslates at once, this one in changeEvent().
void MainWindow::chooseLanguage(QAction *entry)
{
    const QString language = entry->data().toString();
    // The controller has the new language before apply() makes the windows retranslate, so
    // whatever they ask it then is answered with the choice already made.
    m_controller->setLanguage(language);
    Language::apply(language);
}

void MainWindow::showSponsorRequest()
{
    Notices::showSponsorRequest();
}

void MainWindow::showDownload()
{
    // Asks through the replaceable function, so a date set by setToday() is the one shown.
    Notices::showDownload(m_today());
}

void MainWindow::showAbout()
{
    Notices::showAbout();
}
