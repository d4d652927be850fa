#include "mainwindow/mainwindow.h"

// Typing a text: its window beside the practice window, the character, its
// code and the counters in the practice form, and the summary at its end.

#include "dialogs/frmmessagebox.h"
#include "mainwindow/mainwindowform.h"
#include "practice/practicecontroller.h"
#include "practice/practicetexts.h"
#include "practice/textsession.h"
#include "texts/textwindow.h"

#include <QLabel>

#include <algorithm>

TextWindow *MainWindow::textWindow() const
{
    return m_textWindow;
}

void MainWindow::openTextWindow()
{
    if (!m_textWindow) {
        m_textWindow = new TextWindow(this);
        m_textWindow->setAttribute(Qt::WA_DeleteOnClose);
        placeCompanion(m_textWindow, QStringLiteral("Text"));
    }
    m_textWindow->showText(m_controller->textName(), m_controller->text());
    m_textWindow->show();
}

void MainWindow::closeTextWindow()
{
    if (!m_textWindow)
        return;
    m_textWindow->showText(QString(), nullptr);
    m_textWindow->close();
}

void MainWindow::followText()
{
    showTextPlace();
}

void MainWindow::showTextPlace()
{
    const TextSession *text = m_controller->text();
    if (!text)
        return;
    if (m_textWindow) {
        m_textWindow->showWay(m_controller->hintShows());
        m_textWindow->follow();
    }
    const TextSession::Figures &figures = text->figures();
    m_form->itemCount->setText(PracticeTexts::itemCount(figures.total, true));
    m_form->position->setText(PracticeTexts::position(std::min(figures.done + 1, figures.total), true));
    m_form->progress->setText(PracticeTexts::progress(figures.percent()));
    showHint();
    showSplit();
    showTypedCode();
    highlightOnMap();
    // The character is drawn anew only when the text moves on to another.
    if (m_pictureTextPlace == text->place())
        return;
    m_pictureTextPlace = text->place();
    QLabel *picture = m_form->picture;
    placePicture(MainWindowForm::entryArea, Qt::AlignCenter);
    picture->setAccessibleName(PracticeTexts::pictureName(text->item()));
    if (text->isFinished()) {
        picture->clear();
        return;
    }
    drawEntry(text->character());
}

void MainWindow::tellTextSummary()
{
    const TextSession *text = m_controller->text();
    if (!text || !text->isFinished())
        return;
    const QString summary =
        PracticeTexts::textSummary(m_controller->textName(), text->figures(), text->wrongCharacters(),
                                   text->slowestCharacters(PracticeTexts::slowestShown));
    frmMessageBox box;
    if (m_controller->hardItems().isEmpty()) {
        box.setMessage(summary, frmMessageBox::Information);
        box.exec();
        return;
    }
    box.setMessage(summary + QStringLiteral("\n\n") + PracticeTexts::practiseHardCharacters(), frmMessageBox::Question);
    if (box.exec() == 1)
        m_controller->practiseHardCharacters();
}
