#include "practice/practicecontroller.h"

#include "library/itemname.h"
#include "library/programsets.h"
#include "practice/practicetexts.h"
#include "practice/progresskeeper.h"
#include "practice/recordsets.h"
#include "practice/textpractice.h"
#include "record/answerrecord.h"
#include "settings/appsettings.h"
#include "settings/settingswriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    m_session.setCodeLookup([this](const QString &item) { return m_library.codesOf(item); });
    connect(&SettingsWriter::instance(), &SettingsWriter::written, this, &PracticeController::settingsWritten);
    enterRememberedLibrary(m_catalogue.isSingle());
    enterCourse();
    loadChosenSet();
}

// What is still on its way to the file is written before the program ends.
PracticeController::~PracticeController()
{
    leaveText();
    SettingsWriter::instance().flush();
}

bool PracticeController::canShuffle() const
{
    return chosenSet() != ProgramSets::savedProgress || isTextChosen();
}

QString PracticeController::highlightedItem() const
{
    // With the hint off, the map gives nothing away.
    return m_settings.hintShown && !m_session.isEmpty() && !m_session.hasLongCode() ? m_session.item() : QString();
}

QString PracticeController::highlightedCode() const
{
    if (m_text)
        return m_settings.hintShown && !text()->isFinished() ? text()->codeBeingTyped() : QString();
    return m_settings.hintShown && !m_session.isEmpty() && m_session.hasLongCode() ? m_session.code() : QString();
}

bool PracticeController::hintShows() const
{
    return m_settings.hintShown && (m_text ? !text()->isFinished() : !m_session.isEmpty());
}

bool PracticeController::isReviewDone() const
{
    return !m_text && chosenSet() == ProgramSets::review && m_session.isEmpty();
}

QString PracticeController::splitItem() const
{
    if (m_text)
        return text()->isFinished() ? QString() : text()->itemBeingTyped();
    return m_session.isEmpty() ? QString() : m_session.item();
}

bool PracticeController::splitShown() const
{
    return ItemName::isEntry(splitItem()) && (m_settings.hintShown || m_entryWrongKeys >= wrongKeysBeforeSplit);
}

EntrySplit PracticeController::entrySplit() const
{
    const QString item = splitItem();
    if (!ItemName::isEntry(item))
        return {};
    const QString code = m_text ? text()->codeBeingTyped() : m_session.code();
    return m_library.splits().entry(ItemName::radicalOf(item), code);
}

Split PracticeController::highlightedSplit() const
{
    if (!splitShown())
        return {};
    return entrySplit().code;
}

void PracticeController::setClocks(WallClock wall, ReactionClock::Milliseconds steady)
{
    m_now = std::move(wall);
    m_reactionClock = ReactionClock(std::move(steady));
}

void PracticeController::setUndrawableCheck(UndrawableCheck check)
{
    m_undrawable = std::move(check);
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
    leaveText();
    m_settings.switchLibrary(name);
    // The progress of the library left is on disk before the new one loads.
    saveSettingsNow();
    m_libraryName = name;
    m_library = RadicalLibrary(found->root);
    m_blame.reset();
    enterCourse();
    emit libraryEntered();
    loadChosenSet();
}

// --- Sets and their order ------------------------------------------------------

void PracticeController::chooseSet(const QString &set)
{
    m_settings.progress.practisedSet = set;
    reachStage(set);
    saveSettings();
    loadChosenSet();
}

void PracticeController::loadChosenSet()
{
    leaveText();
    const QString &set = chosenSet();
    const LibraryProgress &progress = m_settings.progress;
    if (m_library.isText(set) || (set == ProgramSets::savedProgress && m_library.isText(progress.savedSet))) {
        const bool resumed = set == ProgramSets::savedProgress;
        openText(resumed ? progress.savedSet : set, resumed ? progress.savedPosition : 0);
        return;
    }
    if (set == ProgramSets::review)
        m_session.setItems(reviewItems(), m_library.folderOf(set));
    else if (set == ProgramSets::wrongCollection)
        m_session.setItems(ProgressKeeper::collectedItems(m_settings.progress), m_library.folderOf(set));
    else if (set == ProgramSets::missedWays)
        m_session.setItems(missedWaysInLibrary(), QString());
    else if (set == ProgramSets::weakRadicals)
        m_session.setItems(recordSets().weakRadicals(), m_library.folderOf(set));
    else if (set == ProgramSets::weakEntries)
        m_session.setItems(recordSets().weakEntries(), QString());
    else if (m_library.isCharacterSet(set))
        m_session.setItems(drawableEntries(set), m_library.folderOf(set));
    else
        m_session.setItems(m_library.itemsOf(set), m_library.folderOf(set));
    startOrder();
}

QStringList PracticeController::drawableEntries(const QString &set)
{
    const CharacterSet &lines = m_library.readCharacterSet(set);
    QVector<CharacterSet::Problem> problems = lines.problems();
    int problemCount = lines.problemCount();
    QStringList items;
    items.reserve(lines.entries().size());
    for (const CharacterSet::Entry &entry : lines.entries()) {
        const QString missing = m_undrawable ? m_undrawable(entry.text) : QString();
        if (missing.isEmpty()) {
            items.append(ItemName::entryItem(set, entry.text));
            continue;
        }
        ++problemCount;
        problems.append({entry.line, PracticeTexts::undrawable(missing)});
    }
    // Told in line order, whatever made a line unfit.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CharacterSet::Problem &a, const CharacterSet::Problem &b) { return a.line < b.line; });
    const QString told = m_libraryName + QLatin1Char('/') + set;
    if (problemCount > 0 && !m_toldSets.contains(told)) {
        m_toldSets.insert(told);
        emit setProblems(PracticeTexts::setProblems(set + CharacterSet::suffix, problems, problemCount));
    }
    return items;
}

void PracticeController::shuffle()
{
    if (m_text) {
        endTextRun(false);
        const int segment = m_text->segment();
        m_text->startOver();
        m_entryWrongKeys = 0;
        m_reactionClock.start();
        if (segment != m_text->segment())
            emit textSegmentChanged();
        emit textProgressed();
        return;
    }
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
    m_entryClean = true;
    m_entryWrongKeys = 0;
    m_entryMs = 0;
    emit itemShown();
}

void PracticeController::goOn()
{
    if (chosenSet() == ProgramSets::review && m_session.nextIndex() == 0)
        loadChosenSet();
    else
        showNext();
}

// --- Answers -------------------------------------------------------------------

PracticeSession::Verdict PracticeController::answer(const QString &typed)
{
    if (m_text)
        return answerInText(typed);
    const PracticeSession::Verdict verdict = m_session.judge(typed);
    switch (verdict) {
    case PracticeSession::Verdict::NothingToJudge:
        break;
    case PracticeSession::Verdict::Right: {
        const QString answered = m_session.item();
        // An entry leaves the collection only when typed without a wrong key.
        const bool mastered = !ItemName::isEntry(answered) || m_entryClean;
        recordAnswer(typed, Answer::Kind::Right, ItemName::isEntry(answered));
        if (ItemName::isEntry(answered))
            emit entryDone();
        goOn();
        if (mastered && ProgressKeeper::removeWrongItem(m_settings.progress, answered))
            saveSettings();
        break;
    }
    case PracticeSession::Verdict::RightSoFar:
        recordAnswer(typed, Answer::Kind::Right);
        m_session.type(typed);
        emit keyTyped();
        break;
    case PracticeSession::Verdict::Wrong:
        m_entryClean = false;
        ++m_entryWrongKeys;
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
    if (m_text) {
        TextSession &typing = m_text->session();
        if (typing.isFinished())
            return;
        recordTextAnswer(typing.pass());
        m_entryWrongKeys = 0;
        m_reactionClock.start();
        emit textProgressed();
        if (typing.isFinished())
            endTextRun(true);
        return;
    }
    if (m_session.isEmpty())
        return;
    recordAnswer(QString(), Answer::Kind::Skip);
    goOn();
}

void PracticeController::focusLost()
{
    m_reactionClock.focusLost();
}

// --- What is remembered ----------------------------------------------------------

bool PracticeController::saveProgress()
{
    if (m_text) {
        // A text keeps its place: the offset of the character to type next.
        LibraryProgress &progress = m_settings.progress;
        progress.savedSet = m_text->name();
        progress.savedOrder.clear();
        progress.savedPosition = text()->isFinished() && m_text->isLastSegment() ? 0 : m_text->placeInText();
        return saveSettingsNow();
    }
    ProgressKeeper::saveProgress(m_settings.progress, m_session.items(), m_session.nextIndex());
    return saveSettingsNow();
}

void PracticeController::setHintShown(bool shown)
{
    m_settings.hintShown = shown;
    saveSettings();
}

void PracticeController::setSoundOn(bool on)
{
    m_settings.soundOn = on;
    saveSettings();
}

void PracticeController::setSkin(const QString &skin)
{
    m_settings.skin = skin;
    saveSettings();
}

void PracticeController::setLanguage(const QString &language)
{
    m_settings.language = language;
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

void PracticeController::saveSettings()
{
    // Off the key's path: the writer's thread waits for the disk.
    SettingsWriter::instance().save(m_settings);
}

bool PracticeController::saveSettingsNow()
{
    SettingsWriter::instance().save(m_settings);
    return SettingsWriter::instance().flush();
}

void PracticeController::settingsWritten(bool ok)
{
    if (ok) {
        m_writeFailing = false;
        return;
    }
    if (!m_writeFailing && !m_writeFailureTold) {
        m_writeFailureTold = true;
        emit settingsWriteFailed(QDir::toNativeSeparators(QFileInfo(AppSettings::filePath()).absoluteFilePath()));
    }
    m_writeFailing = true;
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

void PracticeController::recordAnswer(const QString &typed, Answer::Kind kind, bool completes)
{
    Answer answer;
    answer.when = m_now();
    answer.library = m_libraryName;
    answer.set = chosenSet();
    answer.item = m_session.item();
    // A right key was the one expected, the space bar that ends a short code too.
    answer.expected = kind == Answer::Kind::Right ? typed : m_session.expectedKeys(typed);
    answer.typed = typed;
    answer.kind = kind;
    answer.reactionMs = kind == Answer::Kind::Skip ? -1 : m_reactionClock.elapsed();
    answer.position = int(m_session.typed().size());
    // An entry's time is the sum of its keys', and untimed when one is.
    m_entryMs = answer.reactionMs < 0 || m_entryMs < 0 ? -1 : m_entryMs + answer.reactionMs;
    answer.completesEntry = completes;
    answer.entryClean = completes && m_entryClean;
    answer.entryMs = completes ? m_entryMs : -1;
    if (kind == Answer::Kind::Wrong && ItemName::isEntry(answer.item)) {
        const WrongKeyBlame::Blame blame = blameOfWrongKey();
        answer.blamed = blame.item;
        answer.blamedCharacter = blame.character;
    }
    record()->add(answer);
    emit answerRecorded();
    checkCourse();
    // A wrong answer keeps the item on screen, and a right key of a longer
    // code waits for the next: the next key is timed anew.
    if (kind != Answer::Kind::Skip)
        m_reactionClock.start();
}

WrongKeyBlame::Blame PracticeController::blameOfWrongKey()
{
    if (!m_blame)
        m_blame.emplace(allItems());
    // The library's split table, read on the first wrong key inside an
    // entry if the hint has not read it before.
    if (m_text) {
        const Split split = m_library.splits().table().ofWord(ItemName::radicalOf(text()->itemBeingTyped()));
        return m_blame->blame(split, text()->codeBeingTyped(), int(text()->typed().size()));
    }
    const Split split = m_library.splits().table().ofWord(ItemName::radicalOf(m_session.item()));
    return m_blame->blame(split, m_session.codeBeingTyped(), int(m_session.typed().size()));
}

RecordSets PracticeController::recordSets()
{
    RecordSets sets(*record(), m_library, m_libraryName, m_now());
    sets.countAsBegun(missedWaysInLibrary());
    return sets;
}

int PracticeController::dueToday()
{
    return m_recordOpened ? recordSets().dueToday() : -1;
}
