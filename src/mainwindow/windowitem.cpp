#include "mainwindow/mainwindow.h"

// What the window shows of the item on screen: its picture, the keys typed
// so far, the hint and the split (or the key's verse in the split's place).

#include "frame/skin.h"
#include "library/entrypicture.h"
#include "library/itemname.h"
#include "library/radicalpicture.h"
#include "mainwindow/mainwindowform.h"
#include "practice/practicecontroller.h"
#include "practice/practicetexts.h"
#include "practice/splittexts.h"

#include <QLabel>

void MainWindow::showPicture()
{
    const PracticeSession &session = m_controller->session();
    QLabel *picture = m_form->picture;
    if (!ItemName::isEntry(session.item())) {
        placePicture(MainWindowForm::radicalArea, Qt::AlignLeft | Qt::AlignVCenter);
        picture->setPixmap(RadicalPicture::load(session.picturePath(), picture->devicePixelRatioF()));
        return;
    }
    // An entry is drawn in the skin's text colour at the screen's own
    // resolution; one whose line has left its set is not drawn, as a
    // radical whose picture is gone.
    placePicture(MainWindowForm::entryArea, Qt::AlignCenter);
    if (session.codes().isEmpty()) {
        picture->clear();
        return;
    }
    drawEntry(ItemName::radicalOf(session.item()));
}

void MainWindow::drawEntry(const QString &characters)
{
    QLabel *picture = m_form->picture;
    picture->ensurePolished();
    picture->setPixmap(EntryPicture::draw(characters, MainWindowForm::entryArea.size(), picture->devicePixelRatioF(),
                                          picture->palette().color(QPalette::WindowText), picture->font()));
}

void MainWindow::placePicture(const QRect &area, Qt::Alignment alignment)
{
    m_form->picture->setGeometry(area);
    m_form->picture->setAlignment(alignment);
    // The keys typed lie over the foot of a radical's picture, which shows
    // through them.
    Skin::fillBackgrounds({m_form->typedCode}, area.intersects(MainWindowForm::typedCodeArea));
}

void MainWindow::fillLabelBackgrounds()
{
    Skin::fillBackgrounds({m_form->picture, m_form->hint, m_form->split, m_form->itemCount, m_form->position,
                           m_form->progress});
    Skin::fillBackgrounds({m_form->typedCode}, m_form->picture->geometry().intersects(MainWindowForm::typedCodeArea));
}

void MainWindow::showTypedCode()
{
    if (const TextSession *text = m_controller->text()) {
        const QString code = text->codeBeingTyped();
        m_form->typedCode->setText(text->isFinished() ? QString() : PracticeTexts::typedCode(text->typed(), code));
        m_form->typedCode->setAccessibleName(PracticeTexts::typedCodeName(text->typed(), code));
        return;
    }
    const PracticeSession &session = m_controller->session();
    const bool typing = !session.isEmpty() && session.hasLongCode();
    const QString code = session.codeBeingTyped();
    m_form->typedCode->setText(typing ? PracticeTexts::typedCode(session.typed(), code) : QString());
    // Said again only when it changes: a radical after a radical says nothing.
    const QString name = typing ? PracticeTexts::typedCodeName(session.typed(), code) : tr("已输入的编码");
    if (m_form->typedCode->accessibleName() != name)
        m_form->typedCode->setAccessibleName(name);
}

void MainWindow::showHint()
{
    const PracticeSession &session = m_controller->session();
    const TextSession *text = m_controller->text();
    const QString code = text ? text->code() : session.code();
    // A screen reader reads the hint as the eye sees it: only while it shows.
    if (m_controller->hintShows()) {
        m_form->hint->setText(PracticeTexts::hint(code));
        m_form->hint->setAccessibleName(tr("编码提示：%1").arg(code));
    } else {
        m_form->hint->clear();
        m_form->hint->setAccessibleName(tr("编码提示"));
    }
}

void MainWindow::showSplit()
{
    QLabel *label = m_form->split;
    if (!m_controller->splitShown()) {
        if (showVerse())
            return;
        label->clear();
        if (label->accessibleName() != tr("拆分"))
            label->setAccessibleName(tr("拆分"));
        return;
    }
    const EntrySplit split = m_controller->entrySplit();
    label->setText(SplitTexts::shown(split, m_controller->library().folderOf(RadicalLibrary::allRadicals)));
    // Said when it appears or changes, not again at every wrong key.
    const QString name = SplitTexts::spoken(split);
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}
