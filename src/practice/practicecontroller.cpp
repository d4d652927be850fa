#include "practice/practicecontroller.h"

#include "library/programsets.h"
#include "practice/practicetexts.h"
#include "practice/progresskeeper.h"
#include "record/answerrecord.h"
#include "record/learnermodel.h"
#include "settings/appsettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

PracticeController::PracticeController(LibraryCatalogue catalogue, Settings settings,
                                       PracticeSession::RandomDraw draw, QObject *parent)
    : QObject(parent)
    , m_catalogue(std::move(catalogue))
    , m_settings(std::move(settings))
    , m_library(QString())
    , m_draw(std::move(draw))
{
    if (!m_draw)
        m_draw = [this] { return m_generator.generate(); };
    enterRememberedLibrary(m_catalogue.isSingle());
    loadChosenSet();
}

PracticeController::~PracticeController() = default;

bool PracticeController::canShuffle() const
{
    return chosenSet() != ProgramSets::savedProgress;
}

QString PracticeController::highlightedItem() const
{
    // With the hint off, the map gives nothing away.
    return m_settings.hintShown && !m_session.isEmpty() ? m_session.item() : QString();
}

QStringList PracticeController::allItems() const
{
    return m_library.itemsOf(RadicalLibrary::allRadicals);
}

// --- Libraries -----------------------------------------------------------------

void PracticeController::enterRememberedLibrary(bool singleLibrary)
{
    const QString inForce = m_catalogue.resolve(m_settings.library);
    if (!inForce.isEmpty()) {
        if (m_settings.library.isEmpty()) {
            // A settings file from a release without libraries: its
            // collection and progress belong to the library it practised.
            m_settings.library = inForce;
        } else if (inForce != m_settings.library && !singleLibrary) {
            // The remembered library is gone: its progress stays stored.
            m_settings.switchLibrary(inForce);
        }
    }
    m_libraryName = inForce;
    const std::optional<LibraryCatalogue::Library> found = m_catalogue.find(inForce);
    m_library = RadicalLibrary(found ? found->root : QString());
}

void PracticeController::chooseLibrary(const QString &name)
{
    const std::optional<LibraryCatalogue::Library> found = m_catalogue.find(name);
    if (!found)
        return;
    m_settings.switchLibrary(name);
    saveSettings();
    m_libraryName = name;
    m_library = RadicalLibrary(found->root);
    emit libraryEntered();
    loadChosenSet();
}

// --- Sets and their order ------------------------------------------------------

void PracticeController::chooseSet(const QString &set)
{
    m_settings.progress.practisedSet = set;
    saveSettings();
    loadChosenSet();
}

void PracticeController::loadChosenSet()
{
    const QString &set = chosenSet();
    if (set == ProgramSets::wrongCollection)
        m_session.setItems(ProgressKeeper::collectedItems(m_settings.progress), m_library.folderOf(set));
    else if (set == ProgramSets::weakRadicals)
        m_session.setItems(weakItems(), m_library.folderOf(set));
    else
        m_session.setItems(m_library.itemsOf(set), m_library.folderOf(set));
    startOrder();
}

void PracticeController::shuffle()
{
    if (canShuffle())
        startOrder();
}

void PracticeController::startOrder()
{
    m_session.shuffle(m_draw);
    if (canShuffle()) {
        m_session.restart();
    } else {
        const LibraryProgress &progress = m_settings.progress;
        m_session.setItems(ProgressKeeper::savedItems(progress), m_library.folderOf(progress.savedSet));
        m_session.resumeAt(progress.savedPosition);
    }
    showNext();
}

void PracticeController::showNext()
{
    m_session.showNext();
    m_reactionClock.start();
    emit itemShown();
}

// --- Answers -------------------------------------------------------------------

PracticeSession::Verdict PracticeController::answer(const QString &typed)
{
    const PracticeSession::Verdict verdict = m_session.judge(typed);
    switch (verdict) {
    case PracticeSession::Verdict::NothingToJudge:
        break;
    case PracticeSession::Verdict::Right: {
        const QString answered = m_session.item();
        recordAnswer(typed, Answer::Kind::Right);
        showNext();
        if (ProgressKeeper::removeWrongItem(m_settings.progress, answered))
            saveSettings();
        break;
    }
    case PracticeSession::Verdict::Wrong:
        recordAnswer(typed, Answer::Kind::Wrong);
        if (ProgressKeeper::addWrongItem(m_settings.progress, m_session.item()))
            saveSettings();
        emit answeredWrongly(typed);
        break;
    }
    return verdict;
}

void PracticeController::skip()
{
    if (m_session.isEmpty())
        return;
    recordAnswer(QString(), Answer::Kind::Skip);
    showNext();
}

void PracticeController::focusLost()
{
    m_reactionClock.focusLost();
}

// --- What is remembered ----------------------------------------------------------

bool PracticeController::saveProgress()
{
    ProgressKeeper::saveProgress(m_settings.progress, m_session.items(), m_session.nextIndex());
    return saveSettings();
}

void PracticeController::setHintShown(bool shown)
{
    m_settings.hintShown = shown;
    saveSettings();
}

void PracticeController::setSkin(const QString &skin)
{
    m_settings.skin = skin;
    saveSettings();
}

void PracticeController::setWindowPosition(const QPoint &position)
{
    m_settings.windowPosition = position;
    saveSettings();
}

void PracticeController::setCompanionPlace(const QString &window, const QPoint &place)
{
    m_settings.companionPlaces.insert(window, place);
    saveSettings();
}

bool PracticeController::saveSettings()
{
    if (AppSettings::save(m_settings)) {
        m_writeFailing = false;
        return true;
    }
    if (!m_writeFailing && !m_writeFailureTold) {
        m_writeFailureTold = true;
        emit settingsWriteFailed(QDir::toNativeSeparators(QFileInfo(AppSettings::filePath()).absoluteFilePath()));
    }
    m_writeFailing = true;
    return false;
}

// --- The record ------------------------------------------------------------------

void PracticeController::openExistingRecord()
{
    if (!m_recordOpened && QFileInfo::exists(AnswerRecord::defaultPath()))
        record();
}

AnswerRecord *PracticeController::record()
{
    if (m_recordOpened)
        return m_record;
    m_recordOpened = true;
    m_record = new AnswerRecord(this);
    switch (m_record->open(AnswerRecord::defaultPath())) {
    case AnswerRecord::OpenResult::MovedAside:
        emit recordNotice(PracticeTexts::recordMovedAside(
            QDir::toNativeSeparators(QFileInfo(m_record->movedAsidePath()).absoluteFilePath())));
        break;
    case AnswerRecord::OpenResult::FromNewerRelease:
        emit recordNotice(PracticeTexts::recordFromNewerRelease());
        break;
    case AnswerRecord::OpenResult::Opened:
    case AnswerRecord::OpenResult::Unwritable:
        break;
    }
    return m_record;
}

void PracticeController::recordAnswer(const QString &typed, Answer::Kind kind)
{
    Answer answer;
    answer.when = QDateTime::currentDateTimeUtc();
    answer.library = m_libraryName;
    answer.set = chosenSet();
    answer.item = m_session.item();
    answer.expected = m_session.code();
    answer.typed = typed;
    answer.kind = kind;
    answer.reactionMs = kind == Answer::Kind::Skip ? -1 : m_reactionClock.elapsed();
    record()->add(answer);
    emit answerRecorded();
    // A wrong answer keeps the item on screen: the next try is timed anew.
    if (kind == Answer::Kind::Wrong)
        m_reactionClock.start();
}

QStringList PracticeController::weakItems()
{
    return LearnerModel().weakSet(*record(), m_libraryName, allItems(), QDateTime::currentDateTimeUtc());
}
