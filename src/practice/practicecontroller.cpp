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
    // Ends an open text run while the record still exists: the record is a child object, deleted
    // only later by QObject's destructor.
    leaveText();
    SettingsWriter::instance().flush();
}

bool PracticeController::canShuffle() const
{
    // Saved progress keeps its stored order and so cannot be shuffled, unless it is the progress
    // of a text, which can start over.
    return chosenSet() != ProgramSets::savedProgress || isTextChosen();
}

// Gives only items with a short code; highlightedCode covers the long ones. While a text is open
// m_session is empty, so this returns nothing and highlightedCode speaks for the text.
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
    // With the hint off, the split still appears once the same entry has had wrongKeysBeforeSplit
    // wrong keys. The count starts again with the next entry.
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
    // These changes are made in memory only, and the next save writes them. With a single library
    // a different remembered name is left as it is, and its progress stays current.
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
    // A name that is not found gives a library with an empty root.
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
        // Holds what cannot be drawn, and is empty for a usable entry. Without a check set, every
        // entry counts as drawable.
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
    // The name is kept as "library/set", so the problems of a set are told once and not at each
    // reload, while a set of the same name in another library is still told.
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
        // The saved position counts within the saved order, so the items have to be in place
        // before resumeAt. The folder is that of the set the progress came from, not of the chosen
        // one.
        m_session.setItems(ProgressKeeper::savedItems(progress), m_library.folderOf(progress.savedSet));
        m_session.resumeAt(progress.savedPosition);
    }
    showNext();
}

void PracticeController::showNext()
{
    m_session.showNext();
    m_reactionClock.start();
    // An item counts as clean until its first wrong key, and its time is summed from zero.
    m_entryClean = true;
    m_entryWrongKeys = 0;
    m_entryMs = 0;
    emit itemShown();
}

void PracticeController::goOn()
{
    // A next index of 0 means that the round is through. The review set is then chosen afresh,
    // since the answers just given change what is due; other sets simply go on.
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
        // Kept by name, and judged as mastered below, before goOn: that call replaces the
        // session's item and resets m_entryClean.
        const QString answered = m_session.item();
        // An entry leaves the collection only when typed without a wrong key.
        const bool mastered = !ItemName::isEntry(answered) || m_entryClean;
        // Has to run before goOn, because it reads the item, the typed keys and the clock of the
        // entry being finished.
        recordAnswer(typed, Answer::Kind::Right, ItemName::isEntry(answered));
        if (ItemName::isEntry(answered))
            emit entryDone();
        goOn();
        if (mastered && ProgressKeeper::removeWrongItem(m_settings.progress, answered))
            saveSettings();
        break;
    }
    case PracticeSession::Verdict::RightSoFar:
        // Recorded before the key is added to the session, so that the position is that of the key
        // itself: the second key of a code gets 1, not 2.
        recordAnswer(typed, Answer::Kind::Right);
        m_session.type(typed);
        emit keyTyped();
        break;
    case PracticeSession::Verdict::Wrong:
        m_entryClean = false;
        // Raised before answeredWrongly goes out, so that a listener asking splitShown gets the
        // answer for this key.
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
