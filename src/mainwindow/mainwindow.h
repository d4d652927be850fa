#pragma once

#include "frame/framelessdialog.h"
#include "library/librarycatalogue.h"
#include "practice/practicesession.h"
#include "settings/settings.h"

#include <QDate>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

struct MainWindowForm;
class PracticeController;
class QAction;
class QContextMenuEvent;
class CourseWindow;
class QKeyEvent;
class RadicalMapWindow;
class SoundEffects;
class StatisticsWindow;
class TextWindow;
class WrongKeyMark;

// The main window: the practice form under its own title bar. It turns
// events into calls of its PracticeController and shows what that says;
// every key typing a character in the code field is judged at once.
class MainWindow final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    // The libraries of catalogue, with the settings remembered in settings.
    // Without a draw, the shuffle draws from a seeded generator.
    explicit MainWindow(LibraryCatalogue catalogue, Settings settings, PracticeSession::RandomDraw draw = {},
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // Seam for today's date, which the download notice shows.
    void setToday(std::function<QDate()> today);

    PracticeController &controller() const { return *m_controller; }
    // Null while closed.
    RadicalMapWindow *radicalMap() const;
    StatisticsWindow *statistics() const;
    // When the code field shows the mark of a wrong key.
    WrongKeyMark &wrongKeyMark() const { return *m_wrongKeyMark; }
    // Null until the sound is first wanted: a run with the sound off never
    // loads the sound plugin and Qt Multimedia.
    SoundEffects *soundEffects() const { return m_sounds.get(); }
    // Where the sound plugin is looked for; beside the executable unless set.
    void setSoundPluginPath(const QString &path);

public slots:
    // The menu entries "练习统计" and "字根表".
    void showStatistics();
    // The window of the text being typed; null while no text is.
    TextWindow *textWindow() const;
    void showRadicalMap();
    // The menu entry "学习路线" (windowcourse.cpp).
    void showCoursePath();
    CourseWindow *coursePathWindow() const;
    // Brings the window back for a second copy of the program.
    void bringToFront();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void chooseSet(int index);
    void switchHint(bool shown);
    void switchSound(bool on);
    void saveProgress();
    void chooseSkin(QAction *entry);
    void chooseLibrary(QAction *entry);
    void chooseLanguage(QAction *entry);
    void showSponsorRequest();
    void showDownload();
    void showAbout();
    void rememberPosition();

    // What the controller says.
    void showItem();
    void showWrongAnswer(const QString &typed);
    void showWrongKeyMark(bool shown);
    void soundEntryDone();
    void showLibrary();
    void tellWriteFailure(const QString &path);
    void tellRecordNotice(const QString &message);
    void refreshMapStatistics();
    void followText();
    void tellTextSummary();
    void tellStageMet(const QString &met, const QString &next);
    void tellCourseProblems();
    void practiseStage(const QString &set);
    void showTextSegment();
    void tellTextProblem(const QString &message);

private:
    void setUpTitleBar();
    void connectForm();
    void connectController();
    // In the course's order, its stage in force and met stages marked
    // (windowcourse.cpp).
    void fillSetChooser();
    // A radical's verse in the split's place while the hint shows; false
    // when there is none.
    bool showVerse();
    void showEmptyState();
    void showPicture();
    // The picture's place, radical or entry, and how it lies there.
    void placePicture(const QRect &area, Qt::Alignment alignment);
    // An entry's characters in the picture, in the skin's text colour at the
    // screen's own resolution.
    void drawEntry(const QString &characters);
    // The labels that change as the learner types paint their background
    // themselves where the skin allows (Skin::fillBackgrounds).
    void fillLabelBackgrounds();
    // Also called by the controller's keyTyped(): the entry stays, its keys grow.
    void showTypedCode();
    void forgetWrongAnswer();
    void showHint();
    // The split of the entry while it shows: with the hint, or once stuck.
    void showSplit();
    // A text: the character to type, its code and the counters; the text's window.
    void showTextPlace();
    void openTextWindow();
    void closeTextWindow();
    // F3, F4 and Ctrl+C while a text is typed, Ctrl+V at any time; false
    // for any other key.
    bool textKeyPressed(const QKeyEvent &key);
    void copyTextResult();
    // The menu's entries for texts: pasting one, renaming the one open.
    void pasteText();
    void renameText();
    void openMenu(const QPoint &where);
    // The map and the statistics follow the library, the item and the record.
    void showLibraryInCompanions();
    void highlightOnMap();
    void placeCompanion(FramelessDialog *companion, const QString &name);
    // Loads the sound plugin the first time.
    SoundEffects &sounds();

    // Shows the course anew in the open 学习路线.
    void refreshCoursePath();

    std::unique_ptr<MainWindowForm> m_form;
    PracticeController *m_controller = nullptr;
    WrongKeyMark *m_wrongKeyMark = nullptr;
    std::unique_ptr<SoundEffects> m_sounds;
    QString m_soundPluginPath;
    std::function<QDate()> m_today = &QDate::currentDate;
    QTimer m_saveAcknowledgement;
    QPointer<RadicalMapWindow> m_mapWindow;
    // The map's colours follow the record a moment after the answers.
    QTimer m_mapStatisticsRefresh;
    QPointer<StatisticsWindow> m_statisticsWindow;
    QPointer<TextWindow> m_textWindow;
    QPointer<CourseWindow> m_courseWindow;
    // The place of the text whose character the picture shows, -1 for none.
    int m_pictureTextPlace = -1;
};
