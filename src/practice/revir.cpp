#include "practice/revir.h"

#include "app/appsettings.h"
#include "dialogs/notices.h"
#include "frame/contextmenu.h"
#include "frame/iconhelper.h"
#include "frame/placement.h"
#include "frame/skin.h"
#include "practice/namelist.h"
#include "practice/practicetexts.h"
#include "practice/radicalpicture.h"
#include "practice/revirform.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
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
    : revir(RadicalLibrary::defaultRoot(), {}, parent)
{
}

revir::revir(const QString &libraryRoot, PracticeSession::RandomDraw draw, QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<RevirForm>())
    , library(libraryRoot)
    , randomDraw(std::move(draw))
{
    if (!randomDraw)
        randomDraw = [this] { return generator.generate(); };
    saveAcknowledgement.setSingleShot(true);
    saveAcknowledgement.setInterval(kAcknowledgementMs);
    connect(&saveAcknowledgement, &QTimer::timeout, this,
            [this] { form->pushButton_3->setText(tr("保存进度")); });

    // Before the form exists: set later, the new flags would re-polish every
    // widget of the form, an eighth of the whole start-up's work.
    setWindowFlags(kFrameFlags);
    form->setupUi(this);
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
    fillSetList();
    loadPracticeSet();
    form->checkBox->setChecked(AppSettings::Bm);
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
    AppSettings::save();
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
        normalGeometry = geometry();
        setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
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
    AppSettings::save();
    loadPracticeSet();
}

void revir::loadPracticeSet()
{
    if (AppSettings::Pra == RadicalLibrary::wrongCollection)
        session.setItems(NameList::split(AppSettings::Wro), library.folderOf(RadicalLibrary::wrongCollection));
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
    session.setItems(NameList::split(AppSettings::Sitem), library.folderOf(AppSettings::Spra));
    session.resumeAt(AppSettings::Snum);
    on_pushButton_clicked();
}

void revir::on_pushButton_clicked()
{
    if (!session.showNext())
        return;
    form->label->setPixmap(RadicalPicture::load(session.picturePath()));
    updateHint();
    form->zglabel->setText(PracticeTexts::itemCount(session.count()));
    form->dqlabel->setText(PracticeTexts::position(session.shownPosition()));
    form->jdlabel->setText(PracticeTexts::progress(session.progressPercent()));
}

void revir::updateHint()
{
    if (AppSettings::Bm && !session.isEmpty())
        form->bmlabel->setText(PracticeTexts::hint(session.code()));
    else
        form->bmlabel->clear();
}

void revir::on_checkBox_clicked(bool checked)
{
    AppSettings::Bm = checked;
    AppSettings::save();
    updateHint();
}

bool revir::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form->lineEdit)
        return FramelessDialog::eventFilter(watched, event);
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
        on_pushButton_clicked();
        removeWrongItem(answered);
        break;
    }
    case PracticeSession::Verdict::Wrong:
        addWrongItem(session.item());
        break;
    }
}

// --- Wrong answers and saved progress ----------------------------------------

void revir::addWrongItem(const QString &item)
{
    if (NameList::contains(AppSettings::Wro, item))
        return;
    AppSettings::Wro += item + QLatin1Char('|');
    AppSettings::save();
}

void revir::removeWrongItem(const QString &item)
{
    if (!NameList::contains(AppSettings::Wro, item))
        return;
    AppSettings::Wro = NameList::without(AppSettings::Wro, item);
    AppSettings::save();
}

void revir::on_pushButton_3_clicked()
{
    AppSettings::Sitem = NameList::join(session.items());
    if (AppSettings::Pra != RadicalLibrary::savedProgress)
        AppSettings::Spra = AppSettings::Pra;
    AppSettings::Snum = session.nextIndex();
    AppSettings::save();

    // The acknowledgement lasts 500 ms after the last click; the window
    // stays fully responsive meanwhile.
    form->pushButton_3->setText(tr("保存成功"));
    saveAcknowledgement.start();
}

// --- Context menu ------------------------------------------------------------

void revir::contextMenuEvent(QContextMenuEvent *)
{
    const ContextMenu built = ContextMenu::build(this, AppSettings::Style);
    for (QAction *entry : built.skins->actions())
        connect(entry, &QAction::triggered, this, &revir::StyleSlot);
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
    AppSettings::save();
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
