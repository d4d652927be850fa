#pragma once

#include "frame/framelessdialog.h"
#include "library/librarycatalogue.h"
#include "practice/practicesession.h"
#include "practice/radicallibrary.h"
#include "record/reactionclock.h"
#include "record/recordtypes.h"

#include <QDate>
#include <QPointer>
#include <QRandomGenerator>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

struct RevirForm;
class AnswerRecord;
class QContextMenuEvent;
class RadicalMapWindow;
class StatisticsWindow;

// The main window: the practice form under its own title bar. Every key
// pressed in the code field is judged at once.
class revir final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(revir)

public:
    explicit revir(QWidget *parent = nullptr);
    // Practises the radical library at libraryRoot instead of the one beside
    // the executable, shuffling with draw when one is given.
    // That one library is in force, whatever library the settings name.
    explicit revir(const QString &libraryRoot, PracticeSession::RandomDraw draw = {}, QWidget *parent = nullptr);
    // Chooses among the libraries of catalogue.
    explicit revir(LibraryCatalogue catalogue, PracticeSession::RandomDraw draw = {}, QWidget *parent = nullptr);
    ~revir() override;

    // Seams for what is not deterministic: the shuffle's draws and today's date.
    void setRandomDraw(PracticeSession::RandomDraw draw);
    void setToday(std::function<QDate()> today);
    // Where the record of answers is kept; the settings folder by default.
    void setRecordPath(const QString &path);

    // Makes library the one in force, as its menu entry does.
    void chooseLibrary(const QString &library);
    // Opens the windows of the menu entries "练习统计" and "字根表".
    void showStatistics();
    void showRadicalMap();
    // Brings the window back for a second copy of the program.
    void bringToFront();

    const PracticeSession &practice() const { return session; }
    const QStringList &setNames() const { return setList; }
    const QString &lastTypedText() const { return typedText; }
    bool isMaximized() const { return maximized; }
    const QString &libraryInForce() const { return libraryName; }
    const LibraryCatalogue &libraries() const { return catalogue; }
    // Null until the first answer, or a window that needs it, opens it.
    AnswerRecord *answerRecord() const { return record; }
    // Null while closed.
    RadicalMapWindow *radicalMap() const;
    StatisticsWindow *statistics() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool canDrag() const override { return !maximized; }
    void windowDragged() override;

public slots:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void on_btnMenu_Close_clicked();
    void on_btnMenu_Max_clicked();
    void on_btnMenu_Min_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void StyleSlot();
    void zzSlot();
    void xzSlot();
    void aboutSlot();
    void on_pushButton_3_clicked();
    void on_checkBox_clicked(bool checked);
    void LibrarySlot();

private:
    revir(LibraryCatalogue catalogue, bool singleLibrary, PracticeSession::RandomDraw draw, QWidget *parent);
    // Connected to the set chooser's textActivated by hand, not by its name:
    // Qt 6 has no activated(QString), and Qt 5 would connect it twice.
    void on_comboBox_activated(const QString &text);
    void initFrame();
    void enterRememberedLibrary(bool singleLibrary);
    void enterLibrary(const QString &name);
    // Writes the settings; the first failure of a run is told to the user.
    bool saveSettings();
    void tellWriteFailure();
    AnswerRecord *openRecord();
    void recordAnswer(const QString &typed, Answer::Kind kind);
    void showRadicalOnMap();
    void followLibraryInCompanions();
    void refreshMapStatistics();
    QStringList weakRadicalItems();
    void fillSetList();
    void loadPracticeSet();
    void resumeSavedProgress();
    void showEmptyState();
    void updateHint();
    void judge(const QString &answer);
    void addWrongItem(const QString &item);
    void removeWrongItem(const QString &item);

    std::unique_ptr<RevirForm> form;
    LibraryCatalogue catalogue;
    QString libraryName;
    bool maximized = false;
    QRect normalGeometry;
    QStringList setList;
    QString typedText;

    RadicalLibrary library;
    PracticeSession session;
    QRandomGenerator generator{QRandomGenerator::securelySeeded()};
    PracticeSession::RandomDraw randomDraw;
    std::function<QDate()> today = &QDate::currentDate;
    QTimer saveAcknowledgement;

    // A write of the settings failed and has not succeeded since.
    bool settingsWriteFailing = false;
    bool writeFailureTold = false;

    QString recordPath;
    AnswerRecord *record = nullptr;
    bool recordOpened = false;
    ReactionClock reactionClock;
    QPointer<RadicalMapWindow> mapWindow;
    // The map's colours follow the record a moment after the answers.
    QTimer mapStatisticsRefresh;
    QPointer<StatisticsWindow> statisticsWindow;
};
