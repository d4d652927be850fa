/*
 * Connects the controller's text session to two displays: the practice form, which shows the
 * character due, and a companion window with the whole text and its segment bar. The session
 * belongs to the controller; showTextPlace() reads it anew and writes both displays, so they hold
 * no progress of their own. Buttons of the segment bar and the keys taken by textKeyPressed() go
 * back to the controller. The companion may be closed while a text is still being typed, so code
 * here tests m_textWindow before using it.
 */
#include "mainwindow/mainwindow.h"

// Typing a text: its window beside the practice window, the character, its
// code and the counters in the practice form, and the summary at its end.

#include "dialogs/frmmessagebox.h"
#include "library/textfile.h"
#include "mainwindow/mainwindowform.h"
#include "practice/practicecontroller.h"
#include "practice/practicetexts.h"
#include "practice/textsession.h"
#include "texts/segmentbar.h"
#include "texts/textnamedialog.h"
#include "texts/textwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include <QLabel>

#include <algorithm>

TextWindow *MainWindow::textWindow() const
{
    return m_textWindow;
}

void MainWindow::openTextWindow()
{
    // The signals are connected only when a window is created; connecting them again on a window
    // still open would make one click act twice.
    if (!m_textWindow) {
        m_textWindow = new TextWindow(this);
        // A closed window deletes itself and the QPointer turns null by itself, which is how the
        // next call knows to build a new one.
        m_textWindow->setAttribute(Qt::WA_DeleteOnClose);
        placeCompanion(m_textWindow, QStringLiteral("Text"));
        SegmentBar *bar = m_textWindow->segmentBar();
        connect(bar, &SegmentBar::retypeAsked, m_controller, &PracticeController::restartSegment);
        connect(bar, &SegmentBar::nextAsked, m_controller, &PracticeController::nextSegment);
        connect(bar, &SegmentBar::practiceChanged, m_controller, &PracticeController::setTextPractice);
        connect(bar, &SegmentBar::copyAsked, this, [this] { copyTextResult(); });
        connect(bar, &SegmentBar::collectMissedAsked, m_controller, &PracticeController::collectMissedWays);
    }
    // Done for a window already open as well, since the settings or the text may have changed
    // since it was built.
    m_textWindow->segmentBar()->showPractice(m_controller->settings().texts);
    m_textWindow->showText(m_controller->textName(), m_controller->text());
    m_textWindow->show();
}

void MainWindow::closeTextWindow()
{
    if (!m_textWindow)
        return;
    // The deletion that close() sets off waits for the event loop, so the window outlives this
    // call; it is given a null text first so that it does not keep showing the one being left.
    m_textWindow->showText(QString(), nullptr);
    m_textWindow->close();
}

void MainWindow::followText()
{
    showTextPlace();
}

// Brings every display up to date with the session and may be called at any time: it does nothing
// without a text and, while the place is unchanged, leaves the picture alone.
void MainWindow::showTextPlace()
{
    const TextSession *text = m_controller->text();
    if (!text)
        return;
    if (m_textWindow) {
        m_textWindow->showWay(m_controller->hintShows());
        m_textWindow->follow();
        // The last argument is true only when the run is finished and the controller has a result
        // line, the same line copyTextResult() puts on the clipboard.
        m_textWindow->segmentBar()->showSegment(m_controller->textSegment(), m_controller->textSegmentCount(),
                                                m_controller->textAttempts(),
                                                text->isFinished() && !m_controller->textResultLine().isEmpty());
        m_textWindow->segmentBar()->showMissed(int(m_controller->missedItems().size()));
    }
    const TextSession::Figures &figures = text->figures();
    m_form->itemCount->setText(PracticeTexts::itemCount(figures.total, true));
    // Counts the character being typed, not those done: of 10 characters, 0 done shows 1 and 9
    // done shows 10. The minimum keeps it at 10 once all are done, where it would otherwise say
    // 11.
    m_form->position->setText(PracticeTexts::position(std::min(figures.done + 1, figures.total), true));
    m_form->progress->setText(PracticeTexts::progress(figures.percent()));
    // These four run before the early return below because a single key can change them while the
    // place stays the same.
    showHint();
    showSplit();
    showTypedCode();
    highlightOnMap();
    // The character is drawn anew only when the text moves on to another.
    if (m_pictureTextPlace == text->place())
        return;
    // Recorded before the finished check, so the end of a text clears the picture once and later
    // calls return early.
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

void MainWindow::showTextSegment()
{
    // Refreshes a window that is open but never opens one; that is left to openTextWindow().
    if (m_textWindow)
        m_textWindow->showText(m_controller->textName(), m_controller->text());
}

void MainWindow::copyTextResult()
{
    // Without a result the clipboard keeps what it held.
    if (!m_controller->textResultLine().isEmpty())
        QGuiApplication::clipboard()->setText(m_controller->textResultLine());
}

void MainWindow::pasteText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // An empty text and a clipboard without any text both hand over an empty string; the flag lets
    // the controller tell them apart.
    const bool hasText = data && data->hasText();
    m_controller->pasteText(hasText ? data->text() : QString(), hasText);
}

void MainWindow::renameText()
{
    TextNameDialog dialog(TextFile::nameOf(m_controller->textName()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString problem;
    // The controller decides whether the name will do; on false its reason, written to problem, is
    // shown and the dialog is not opened again.
    if (!m_controller->renameText(dialog.name(), &problem)) {
        frmMessageBox box;
        box.setMessage(problem, frmMessageBox::Error);
        box.exec();
    }
}

void MainWindow::tellTextProblem(const QString &message)
{
    frmMessageBox box;
    box.setMessage(message, frmMessageBox::Information);
    box.exec();
}

bool MainWindow::textKeyPressed(const QKeyEvent &key)
{
    // Tested before the check for a chosen text, since pasting is how a text can be started from
    // any set.
    if (key.matches(QKeySequence::Paste)) {
        pasteText();
        return true;
    }
    if (!m_controller->isTextChosen())
        return false;
    // The modifiers must be exactly none, so Shift+F3 returns false and is left to the caller.
    if (key.key() == Qt::Key_F3 && key.modifiers() == Qt::NoModifier)
        m_controller->restartSegment();
    else if (key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier)
        m_controller->nextSegment();
    else if (key.matches(QKeySequence::Copy))
        copyTextResult();
    else
        return false;
    return true;
}

void MainWindow::tellTextSummary()
{
    const TextSession *text = m_controller->text();
    if (!text || !text->isFinished())
        return;
    // The run ended after the key was shown: what it leaves shows now.
    showTextPlace();
    // The summary is put together in full before a box opens, so neither text nor goal is read
    // after the controller has moved on.
    QString summary =
        PracticeTexts::textSummary(m_controller->textName(), text->figures(), text->wrongCharacters(),
                                   text->slowestCharacters(PracticeTexts::slowestShown));
    const TextPracticeSettings &goal = m_controller->settings().texts;
    summary += QLatin1Char('\n') + PracticeTexts::missedSummary(text->missed());
    if (!m_controller->missedItems().isEmpty())
        summary += QLatin1Char('\n') + PracticeTexts::collectMissed();
    summary += QLatin1Char('\n') + PracticeTexts::segmentSummary(m_controller->textSegment(), m_controller->textSegmentCount(),
                                                               m_controller->textAttempts(), goal,
                                                               m_controller->isTextGoalMet(), m_controller->textResultLine());
    frmMessageBox box;
    // Typed again while the goal is missed; else on to the next segment,
    // and after the last the hard characters are offered.
    if (!m_controller->isTextGoalMet() || !m_controller->isLastTextSegment() || m_controller->hardItems().isEmpty()) {
        // With three segments, meeting the goal on the second comes here, and so does missing it
        // on the third. exec() blocks, so the controller goes on only once the learner has closed
        // the box.
        box.setMessage(summary, frmMessageBox::Information);
        box.exec();
        m_controller->goOnAfterSegment();
        return;
    }
    box.setMessage(summary + QStringLiteral("\n\n") + PracticeTexts::practiseHardCharacters(), frmMessageBox::Question);
    // 1 is QDialog::Accepted. Any other answer leaves the finished text on screen, as
    // goOnAfterSegment() is not called on this path.
    if (box.exec() == 1)
        m_controller->practiseHardCharacters();
}
