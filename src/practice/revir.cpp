#include "practice/revir.h"

#include "app/appsettings.h"
#include "dialogs/frmmessagebox.h"
#include "dialogs/notices.h"
#include "frame/contextmenu.h"
#include "frame/iconhelper.h"
#include "frame/placement.h"
#include "frame/skin.h"
#include "practice/practicetexts.h"
#include "practice/progresskeeper.h"
#include "practice/radicalpicture.h"
#include "practice/revirform.h"
#include "record/answerrecord.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace {

constexpr QSize kWindowSize{734, 335};
constexpr int kAcknowledgementMs = 500;
constexpr int kRecordOpenDelayMs = 300;
constexpr int kMapRefreshDelayMs = 500;
constexpr Qt::WindowFlags kFrameFlags = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The text a key press or an input-method commit answers with. Every key
// press counts, also one that types nothing; an input-method event that
// commits nothing is no answer.
std::optional<QString> answerOf(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent *>(event)->text();
    const QString commit = static_cast<const QInputMethodEvent *>(event)->commitString();
    if (commit.isEmpty())
        return std::nullopt;
    return commit;
}

} // namespace

revir::revir(QWidget *parent)
    : revir(LibraryCatalogue::installed(), false, {}, parent)
{
}

revir::revir(const QString &libraryRoot, PracticeSession::RandomDraw draw, QWidget *parent)
    : revir(LibraryCatalogue::single(libraryRoot), true, std::move(draw), parent)
{
}

revir::revir(LibraryCatalogue libraries, PracticeSession::RandomDraw draw, QWidget *parent)
    : revir(std::move(libraries), false, std::move(draw), parent)
{
}

revir::revir(LibraryCatalogue libraries, bool singleLibrary, PracticeSession::RandomDraw draw, QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<RevirForm>())
    , catalogue(std::move(libraries))
    , library(QString())
    , randomDraw(std::move(draw))
    , recordPath(AnswerRecord::defaultPath())
{
    if (!randomDraw)
        randomDraw = [this] { return generator.generate(); };
    mapStatisticsRefresh.setSingleShot(true);
    mapStatisticsRefresh.setInterval(kMapRefreshDelayMs);
    connect(&mapStatisticsRefresh, &QTimer::timeout, this, &revir::refreshMapStatistics);
    saveAcknowledgement.setSingleShot(true);
    saveAcknowledgement.setInterval(kAcknowledgementMs);
    connect(&saveAcknowledgement, &QTimer::timeout, this,
            [this] { form->pushButton_3->setText(tr("保存进度")); });

    // Before the form exists: set later, the new flags would re-polish every
    // widget of the form, an eighth of the whole start-up's work.
    setWindowFlags(kFrameFlags);
    form->setupUi(this);
    connect(form->comboBox, &QComboBox::textActivated, this, &revir::on_comboBox_activated);
    setFixedSize(kWindowSize);
    form->title.lab_Title->setText(AppSettings::appTitle);

    if (AppSettings::X != 0 || AppSettings::Y != 0)
        move(AppSettings::X, AppSettings::Y);
    else
        Placement::centre(this);
    form->title.btnMenu_Max->hide();
    initFrame();

    // Keys go to the code field as plain key presses: an active input method
    // would turn each of them into a composition that commits nothing.
    form->lineEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    form->lineEdit->installEventFilter(this);
    enterRememberedLibrary(singleLibrary);
    fillSetList();
    loadPracticeSet();
    form->checkBox->setChecked(AppSettings::Bm);

    // A record left by an earlier run is opened once the window has been
    // painted, so that a damaged one is reported then and the first paint
    // waits for nothing; a new record waits for the first answer.
    QTimer::singleShot(kRecordOpenDelayMs, this, [this] {
        if (!recordOpened && QFileInfo::exists(recordPath))
            openRecord();
    });
}

revir::~revir() = default;

void revir::setRandomDraw(PracticeSession::RandomDraw draw)
{
    randomDraw = std::move(draw);
}

void revir::setToday(std::function<QDate()> todaySource)
{
    today = std::move(todaySource);
}

void revir::setRecordPath(const QString &path)
{
    recordPath = path;
}

void revir::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void revir::initFrame()
{
    setProperty("Form", true);
    dragging = false;
    normalGeometry = geometry();
    maximized = false;
    dragging = false;

    IconHelper *icons = IconHelper::instance();
    icons->setGlyph(form->title.btnMenu_Close, Glyph::Close, 10);
    icons->setGlyph(form->title.btnMenu_Max, Glyph::Maximise, 10);
    icons->setGlyph(form->title.btnMenu_Min, Glyph::Minimise, 10);
    icons->setGlyph(form->title.btnMenu, Glyph::Menu, 10);
    icons->setGlyph(form->title.lab_Ico, Glyph::Grid, 12);
    form->title.btnMenu->hide();
}

// --- Frame -----------------------------------------------------------------

void revir::windowDragged()
{
    AppSettings::X = x();
    AppSettings::Y = y();
    saveSettings();
}

void revir::on_btnMenu_Close_clicked()
{
    close();
}

void revir::on_btnMenu_Max_clicked()
{
    if (maximized) {
        setGeometry(normalGeometry);
        IconHelper::instance()->setGlyph(form->title.btnMenu_Max, Glyph::Maximise, 10);
        form->title.btnMenu_Max->setToolTip(tr("最大化"));
    } else {
        const std::optional<QRect> area = Placement::maximisedArea(QGuiApplication::primaryScreen());
        if (!area)
            return;
        normalGeometry = geometry();
        setGeometry(*area);
        IconHelper::instance()->setGlyph(form->title.btnMenu_Max, Glyph::Restore, 10);
        form->title.btnMenu_Max->setToolTip(tr("还原"));
    }
    maximized = !maximized;
}

void revir::on_btnMenu_Min_clicked()
{
    showMinimized();
}

// --- Practice --------------------------------------------------------------

void revir::fillSetList()
{
    setList = library.setNames();
    form->comboBox->addItems(setList);
    const int remembered = form->comboBox->findText(AppSettings::Pra, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (remembered >= 0)
        form->comboBox->setCurrentIndex(remembered);
}

void revir::on_comboBox_activated(const QString &text)
{
    AppSettings::Pra = text;
    saveSettings();
    loadPracticeSet();
}

void revir::loadPracticeSet()
{
    if (AppSettings::Pra == RadicalLibrary::wrongCollection)
        session.setItems(ProgressKeeper::collectedItems(), library.folderOf(RadicalLibrary::wrongCollection));
    else if (AppSettings::Pra == RadicalLibrary::weakRadicals)
        session.setItems(weakRadicalItems(), library.folderOf(RadicalLibrary::weakRadicals));
    else
        session.setItems(library.itemsOf(AppSettings::Pra), library.folderOf(AppSettings::Pra));
    form->zglabel->setText(PracticeTexts::itemCount(session.count()));

    on_pushButton_2_clicked();

    if (session.isEmpty())
        showEmptyState();
}

void revir::showEmptyState()
{
    form->bmlabel->clear();
    form->zglabel->setText(PracticeTexts::itemCountCaption());
    form->dqlabel->setText(PracticeTexts::positionCaption());
    form->jdlabel->setText(PracticeTexts::progressCaption());
    form->label->clear();
    form->label->setAccessibleName(PracticeTexts::pictureName(QString()));
    form->label->setAccessibleDescription(QString());
}

void revir::on_pushButton_2_clicked()
{
    session.shuffle(randomDraw);
    if (AppSettings::Pra != RadicalLibrary::savedProgress) {
        form->pushButton_2->setEnabled(true);
        session.restart();
        on_pushButton_clicked();
    } else {
        resumeSavedProgress();
    }
}

void revir::resumeSavedProgress()
{
    form->pushButton_2->setEnabled(false);
    session.setItems(ProgressKeeper::savedItems(), library.folderOf(AppSettings::Spra));
    session.resumeAt(AppSettings::Snum);
    on_pushButton_clicked();
}

void revir::on_pushButton_clicked()
{
    // Pressed by the user, the button skips the radical on screen.
    if (sender() == form->pushButton && !session.isEmpty())
        recordAnswer(QString(), Answer::Kind::Skip);
    if (!session.showNext())
        return;
    reactionClock.start();
    showRadicalOnMap();
    form->label->setPixmap(RadicalPicture::load(session.picturePath(), form->label->devicePixelRatioF()));
    // A screen reader says the new radical; the last wrong key is forgotten.
    form->label->setAccessibleName(PracticeTexts::pictureName(session.item()));
    form->label->setAccessibleDescription(QString());
    QAccessibleEvent renamed(form->label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    updateHint();
    form->zglabel->setText(PracticeTexts::itemCount(session.count()));
    form->dqlabel->setText(PracticeTexts::position(session.shownPosition()));
    form->jdlabel->setText(PracticeTexts::progress(session.progressPercent()));
}

void revir::updateHint()
{
    // A screen reader reads the hint as the eye sees it: only while it shows.
    if (AppSettings::Bm && !session.isEmpty()) {
        form->bmlabel->setText(PracticeTexts::hint(session.code()));
        form->bmlabel->setAccessibleName(tr("编码提示：%1").arg(session.code()));
    } else {
        form->bmlabel->clear();
        form->bmlabel->setAccessibleName(tr("编码提示"));
    }
}

void revir::on_checkBox_clicked(bool checked)
{
    AppSettings::Bm = checked;
    saveSettings();
    updateHint();
    showRadicalOnMap();
}

bool revir::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form->lineEdit)
        return FramelessDialog::eventFilter(watched, event);
    // Time away from the code field is no reaction time.
    if (event->type() == QEvent::FocusOut)
        reactionClock.focusLost();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return false;

    const std::optional<QString> answer = answerOf(event);
    if (answer)
        judge(*answer);
    return true;
}

void revir::judge(const QString &answer)
{
    typedText = answer;
    switch (session.judge(typedText)) {
    case PracticeSession::Verdict::NothingToJudge:
        break;
    case PracticeSession::Verdict::Right: {
        const QString answered = session.item();
        recordAnswer(typedText, Answer::Kind::Right);
        on_pushButton_clicked();
        removeWrongItem(answered);
        break;
    }
    case PracticeSession::Verdict::Wrong: {
        recordAnswer(typedText, Answer::Kind::Wrong);
        addWrongItem(session.item());
        // The radical stays; a screen reader tells which key was wrong.
        form->label->setAccessibleDescription(PracticeTexts::wrongAnswerDescription(typedText));
        QAccessibleEvent described(form->label, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        break;
    }
    }
}

// --- Wrong answers and saved progress ----------------------------------------

void revir::addWrongItem(const QString &item)
{
    if (ProgressKeeper::addWrongItem(item))
        saveSettings();
}

void revir::removeWrongItem(const QString &item)
{
    if (ProgressKeeper::removeWrongItem(item))
        saveSettings();
}

void revir::on_pushButton_3_clicked()
{
    ProgressKeeper::saveProgress(session.items(), AppSettings::Pra, session.nextIndex());
    const bool saved = saveSettings();

    // The acknowledgement lasts 500 ms after the last click; the window
    // stays fully responsive meanwhile.
    form->pushButton_3->setText(saved ? tr("保存成功") : tr("保存失败"));
    saveAcknowledgement.start();
}

bool revir::saveSettings()
{
    if (AppSettings::save()) {
        settingsWriteFailing = false;
        return true;
    }
    if (!settingsWriteFailing && !writeFailureTold) {
        writeFailureTold = true;
        // Not from inside the event that wrote: a drag or a key press
        // finishes first.
        QTimer::singleShot(0, this, &revir::tellWriteFailure);
    }
    settingsWriteFailing = true;
    return false;
}

void revir::tellWriteFailure()
{
    const QString where = QDir::toNativeSeparators(QFileInfo(AppSettings::filePath()).absoluteFilePath());
    frmMessageBox box;
    box.setMessage(tr("无法保存设置到 %1。\n错字收集和练习进度现在不会被保存。").arg(where), frmMessageBox::Error);
    box.exec();
}

// --- Context menu ------------------------------------------------------------

void revir::contextMenuEvent(QContextMenuEvent *)
{
    QVector<ContextMenu::LibraryEntry> entries;
    for (const LibraryCatalogue::Library &each : catalogue.libraries())
        entries.append({each.name, each.own});
    const ContextMenu built = ContextMenu::build(this, AppSettings::Style, entries, libraryName);
    for (QAction *entry : built.skins->actions())
        connect(entry, &QAction::triggered, this, &revir::StyleSlot);
    for (QAction *entry : built.libraries->actions())
        connect(entry, &QAction::triggered, this, &revir::LibrarySlot);
    connect(built.statistics, &QAction::triggered, this, &revir::showStatistics);
    connect(built.radicalMap, &QAction::triggered, this, &revir::showRadicalMap);
    connect(built.sponsor, &QAction::triggered, this, &revir::zzSlot);
    connect(built.download, &QAction::triggered, this, &revir::xzSlot);
    connect(built.about, &QAction::triggered, this, &revir::aboutSlot);

    built.menu->exec(QCursor::pos());
    delete built.menu;
}

void revir::StyleSlot()
{
    const auto *entry = qobject_cast<const QAction *>(sender());
    if (!entry)
        return;
    const QString skin = ContextMenu::skinOfEntry(entry->text());
    AppSettings::Style = skin;
    saveSettings();
    Skin::applySkin(skin);
}

void revir::zzSlot()
{
    Notices::showSponsorRequest();
}

void revir::xzSlot()
{
    Notices::showDownload(today());
}

void revir::aboutSlot()
{
    Notices::showAbout();
}
