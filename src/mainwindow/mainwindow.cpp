#include "mainwindow/mainwindow.h"

#include "dialogs/frmmessagebox.h"
#include "frame/iconhelper.h"
#include "frame/placement.h"
#include "frame/skin.h"
#include "library/entrypicture.h"
#include "library/glyphcoverage.h"
#include "library/itemname.h"
#include "library/radicalpicture.h"
#include "library/shownnames.h"
#include "mainwindow/mainwindowform.h"
#include "practice/keyanswer.h"
#include "practice/practicecontroller.h"
#include "practice/practicetexts.h"
#include "practice/splittexts.h"
#include "practice/wrongkeymark.h"
#include "settings/appinfo.h"
#include "sound/soundeffects.h"
#include "texts/textwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace {

constexpr QSize kWindowSize{734, 335};
constexpr int kAcknowledgementMs = 500;
constexpr int kRecordOpenDelayMs = 300;
constexpr int kMapRefreshDelayMs = 500;
constexpr Qt::WindowFlags kFrameFlags = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint;

} // namespace

MainWindow::MainWindow(LibraryCatalogue catalogue, Settings settings, PracticeSession::RandomDraw draw,
                       QWidget *parent)
    : FramelessDialog(parent)
    , m_form(std::make_unique<MainWindowForm>())
{
    // Before the form exists: set later, the new flags would re-polish every
    // widget of the form, an eighth of the whole start-up's work.
    setWindowFlags(kFrameFlags);
    m_form->setupUi(this);
    setFixedSize(kWindowSize);
    setUpTitleBar();
    if (settings.windowPosition != QPoint(0, 0))
        move(settings.windowPosition);
    else
        Placement::centre(this);

    m_controller = new PracticeController(std::move(catalogue), std::move(settings), std::move(draw), this);
    m_wrongKeyMark = new WrongKeyMark(this);
    // Entries are drawn in the picture's font: one it cannot draw is left out.
    m_controller->setUndrawableCheck(
        [coverage = std::make_shared<GlyphCoverage>(m_form->picture->font())](const QString &text) {
            return coverage->missingCharacters(text);
        });

    // Keys go to the code field as plain key presses: an active input method
    // would turn each of them into a composition that commits nothing.
    m_form->codeField->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_form->codeField->installEventFilter(this);
    m_form->hintSwitch->setChecked(m_controller->settings().hintShown);
    fillLabelBackgrounds();
    fillSetChooser();
    showItem();
    connectForm();
    connectController();

    // A record left by an earlier run is opened once the window has been
    // painted, so that a damaged one is reported then and the first paint
    // waits for nothing.
    // The course's marks are measured from it, so the chooser follows.
    QTimer::singleShot(kRecordOpenDelayMs, this, [this] {
        m_controller->openExistingRecord();
        if (!m_controller->course().isEmpty())
            fillSetChooser();
    });
    QTimer::singleShot(0, this, &MainWindow::tellCourseProblems);
    // With the sound on, its plugin is loaded then too, so the first wrong
    // key is heard at once.
    if (m_controller->settings().soundOn)
        QTimer::singleShot(kRecordOpenDelayMs, this, [this] { sounds().load(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::setToday(std::function<QDate()> today)
{
    m_today = std::move(today);
}

void MainWindow::setUpTitleBar()
{
    setProperty("Form", true);
    m_form->title.lab_Title->setText(AppInfo::title);
    // The window's size is fixed: there is nothing to maximise, and the
    // menu opens with a right click.
    m_form->title.btnMenu_Max->hide();
    m_form->title.btnMenu->hide();
    IconHelper *icons = IconHelper::instance();
    icons->setGlyph(m_form->title.btnMenu_Close, Glyph::Close, 10);
    icons->setGlyph(m_form->title.btnMenu_Min, Glyph::Minimise, 10);
    icons->setGlyph(m_form->title.lab_Ico, Glyph::Grid, 12);
}

void MainWindow::connectForm()
{
    connect(m_form->title.btnMenu_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_form->title.btnMenu_Min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_form->setChooser, QOverload<int>::of(&QComboBox::activated), this, &MainWindow::chooseSet);
    connect(m_form->hintSwitch, &QCheckBox::clicked, this, &MainWindow::switchHint);
    connect(m_form->nextButton, &QPushButton::clicked, m_controller, &PracticeController::skip);
    connect(m_form->shuffleButton, &QPushButton::clicked, m_controller, &PracticeController::shuffle);
    connect(m_form->saveButton, &QPushButton::clicked, this, &MainWindow::saveProgress);
    connect(this, &FramelessDialog::dragged, this, &MainWindow::rememberPosition);

    m_saveAcknowledgement.setSingleShot(true);
    m_saveAcknowledgement.setInterval(kAcknowledgementMs);
    connect(&m_saveAcknowledgement, &QTimer::timeout, m_form->saveButton,
            [button = m_form->saveButton] { button->setText(tr("保存进度")); });
    m_mapStatisticsRefresh.setSingleShot(true);
    m_mapStatisticsRefresh.setInterval(kMapRefreshDelayMs);
    connect(&m_mapStatisticsRefresh, &QTimer::timeout, this, &MainWindow::refreshMapStatistics);
}

void MainWindow::connectController()
{
    connect(m_controller, &PracticeController::itemShown, this, &MainWindow::showItem);
    connect(m_controller, &PracticeController::answeredWrongly, this, &MainWindow::showWrongAnswer);
    connect(m_controller, &PracticeController::keyTyped, this, &MainWindow::showTypedCode);
    connect(m_controller, &PracticeController::answeredWrongly, m_wrongKeyMark, &WrongKeyMark::wrongKey);
    connect(m_controller, &PracticeController::keyTyped, m_wrongKeyMark, &WrongKeyMark::cleared);
    connect(m_controller, &PracticeController::itemShown, m_wrongKeyMark, &WrongKeyMark::cleared);
    connect(m_wrongKeyMark, &WrongKeyMark::shownChanged, this, &MainWindow::showWrongKeyMark);
    connect(m_controller, &PracticeController::entryDone, this, &MainWindow::soundEntryDone);
    connect(m_controller, &PracticeController::libraryEntered, this, &MainWindow::showLibrary);
    connect(m_controller, &PracticeController::textProgressed, this, &MainWindow::followText);
    connect(m_controller, &PracticeController::textSegmentChanged, this, &MainWindow::showTextSegment);
    // Told once the paste is over.
    connect(m_controller, &PracticeController::textProblem, this, &MainWindow::tellTextProblem, Qt::QueuedConnection);
    // Told once the key that ended the text is over.
    connect(m_controller, &PracticeController::textFinished, this, &MainWindow::tellTextSummary,
            Qt::QueuedConnection);
    connect(m_controller, &PracticeController::answerRecorded, &m_mapStatisticsRefresh,
            [this] {
                if (!m_mapStatisticsRefresh.isActive())
                    m_mapStatisticsRefresh.start();
            });
    // Told once the event that caused them is over: a drag or a key press
    // finishes first.
    connect(m_controller, &PracticeController::settingsWriteFailed, this, &MainWindow::tellWriteFailure,
            Qt::QueuedConnection);
    connect(m_controller, &PracticeController::recordNotice, this, &MainWindow::tellRecordNotice,
            Qt::QueuedConnection);
    connect(m_controller, &PracticeController::setProblems, this, &MainWindow::tellRecordNotice,
            Qt::QueuedConnection);
    connect(m_controller, &PracticeController::courseStageMet, this, &MainWindow::tellStageMet,
            Qt::QueuedConnection);
}

void MainWindow::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::rememberPosition()
{
    m_controller->setWindowPosition(pos());
}

// --- Practice --------------------------------------------------------------

void MainWindow::chooseSet(int index)
{
    const QString set = m_form->setChooser->itemData(index).toString();
    if (set.isEmpty())
        return;
    const QString reached = m_controller->settings().progress.courseStage;
    m_controller->chooseSet(set);
    // The stage in force moved: its mark follows.
    if (m_controller->settings().progress.courseStage != reached)
        fillSetChooser();
}

void MainWindow::showLibrary()
{
    fillSetChooser();
    showLibraryInCompanions();
    refreshCoursePath();
    QTimer::singleShot(0, this, &MainWindow::tellCourseProblems);
}

void MainWindow::showItem()
{
    const PracticeSession &session = m_controller->session();
    m_form->shuffleButton->setEnabled(m_controller->canShuffle());
    highlightOnMap();
    if (m_controller->isTextChosen()) {
        m_pictureTextPlace = -1;
        forgetWrongAnswer();
        openTextWindow();
        showTextPlace();
        return;
    }
    closeTextWindow();
    if (session.isEmpty()) {
        showEmptyState();
        return;
    }
    showPicture();
    // A screen reader says the new radical, also when the same one comes
    // again: the setter tells it every time. The last wrong key is forgotten.
    m_form->picture->setAccessibleName(PracticeTexts::pictureName(session.item()));
    forgetWrongAnswer();
    showHint();
    showSplit();
    showTypedCode();
    const bool entries = ItemName::isEntry(session.item());
    m_form->itemCount->setText(PracticeTexts::itemCount(session.count(), entries));
    m_form->position->setText(PracticeTexts::position(session.shownPosition(), entries));
    m_form->progress->setText(PracticeTexts::progress(session.progressPercent()));
}

void MainWindow::showEmptyState()
{
    m_form->hint->clear();
    m_form->itemCount->setText(PracticeTexts::itemCountCaption());
    m_form->position->setText(PracticeTexts::positionCaption());
    m_form->progress->setText(PracticeTexts::progressCaption());
    const bool reviewDone = m_controller->isReviewDone();
    m_form->picture->clear();
    if (reviewDone) {
        placePicture(MainWindowForm::entryArea, Qt::AlignCenter);
        m_form->picture->setText(PracticeTexts::reviewDone());
    }
    m_form->picture->setAccessibleName(reviewDone ? PracticeTexts::reviewDone() : PracticeTexts::pictureName(QString()));
    forgetWrongAnswer();
    showSplit();
    showTypedCode();
}

void MainWindow::switchHint(bool shown)
{
    m_controller->setHintShown(shown);
    if (m_textWindow)
        m_textWindow->showWay(m_controller->hintShows());
    showHint();
    showSplit();
    highlightOnMap();
}

void MainWindow::showWrongAnswer(const QString &typed)
{
    // The radical stays; a screen reader tells which key was wrong, also
    // when it is the same key again: the setter tells it every time.
    m_form->picture->setAccessibleDescription(PracticeTexts::wrongAnswerDescription(typed));
    // A learner stuck on an entry is shown its split.
    showSplit();
    highlightOnMap();
    if (m_controller->settings().soundOn)
        sounds().play(SoundPlayer::Sound::WrongKey);
}

void MainWindow::soundEntryDone()
{
    if (m_controller->settings().soundOn)
        sounds().play(SoundPlayer::Sound::EntryDone);
}

void MainWindow::switchSound(bool on)
{
    m_controller->setSoundOn(on);
    if (on)
        sounds().load();
}

void MainWindow::setSoundPluginPath(const QString &path)
{
    m_soundPluginPath = path;
}

SoundEffects &MainWindow::sounds()
{
    if (!m_sounds)
        m_sounds = std::make_unique<SoundEffects>(m_soundPluginPath.isEmpty() ? SoundEffects::defaultPluginPath()
                                                                              : m_soundPluginPath);
    return *m_sounds;
}

void MainWindow::showWrongKeyMark(bool shown)
{
    // The skin draws the field in its warning colour while the property is
    // set; only the eye needs it, the screen reader has the description.
    QLineEdit *field = m_form->codeField;
    field->setProperty("wrongKey", shown);
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

void MainWindow::forgetWrongAnswer()
{
    // Only a description there was is taken back: clearing an empty one
    // would still be announced.
    if (!m_form->picture->accessibleDescription().isEmpty())
        m_form->picture->setAccessibleDescription(QString());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form->codeField)
        return FramelessDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // Time away from the code field is no reaction time.
        m_controller->focusLost();
        return false;
    case QEvent::ContextMenu: {
        // A right click edits the field as any field; the Menu key opens
        // the window's menu, which the keyboard reaches no other way.
        const auto *request = static_cast<const QContextMenuEvent *>(event);
        if (request->reason() != QContextMenuEvent::Keyboard)
            return false;
        openMenu(request->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Tab and Shift+Tab move the focus, as in any window.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (textKeyPressed(*key))
            return true;
        if (const std::optional<QString> answer = answerOfKey(key->text()))
            m_controller->answer(*answer);
        // Every other key ends here: the field shows nothing typed, and
        // Escape or Return must not reach the window and close it.
        return true;
    }
    case QEvent::InputMethod:
        if (const std::optional<QString> answer =
                answerOfCommit(static_cast<const QInputMethodEvent *>(event)->commitString()))
            m_controller->answer(*answer);
        return true;
    default:
        return false;
    }
}

void MainWindow::saveProgress()
{
    const bool saved = m_controller->saveProgress();
    // The acknowledgement lasts 500 ms after the last click; the window
    // stays fully responsive meanwhile.
    m_form->saveButton->setText(saved ? tr("保存成功") : tr("保存失败"));
    m_saveAcknowledgement.start();
}

void MainWindow::tellWriteFailure(const QString &path)
{
    frmMessageBox box;
    box.setMessage(tr("无法保存设置到 %1。\n错字收集和练习进度现在不会被保存。").arg(path), frmMessageBox::Error);
    box.exec();
}

void MainWindow::tellRecordNotice(const QString &message)
{
    frmMessageBox box;
    box.setMessage(message, frmMessageBox::Information);
    box.exec();
}

void MainWindow::changeEvent(QEvent *event)
{
    FramelessDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange && m_form->picture)
        fillLabelBackgrounds();
    if (event->type() != QEvent::LanguageChange || !m_controller)
        return;
    m_form->retranslateUi(this);
    if (!m_saveAcknowledgement.isActive())
        m_form->saveButton->setText(tr("保存进度"));
    fillSetChooser();
    refreshCoursePath();
    showItem();
}
