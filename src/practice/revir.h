#pragma once

#include "frame/framelessdialog.h"
#include "practice/practicesession.h"
#include "practice/radicallibrary.h"

#include <QDate>
#include <QRandomGenerator>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

struct RevirForm;
class QContextMenuEvent;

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
    explicit revir(const QString &libraryRoot, PracticeSession::RandomDraw draw = {}, QWidget *parent = nullptr);
    ~revir() override;

    // Seams for what is not deterministic: the shuffle's draws and today's date.
    void setRandomDraw(PracticeSession::RandomDraw draw);
    void setToday(std::function<QDate()> today);

    const PracticeSession &practice() const { return session; }
    const QStringList &setNames() const { return setList; }
    const QString &lastTypedText() const { return typedText; }
    bool isMaximized() const { return maximized; }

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
    void on_comboBox_activated(const QString &text);
    void StyleSlot();
    void zzSlot();
    void xzSlot();
    void aboutSlot();
    void on_pushButton_3_clicked();
    void on_checkBox_clicked(bool checked);

private:
    void initFrame();
    void fillSetList();
    void loadPracticeSet();
    void resumeSavedProgress();
    void showEmptyState();
    void updateHint();
    void judge(const QString &answer);
    void addWrongItem(const QString &item);
    void removeWrongItem(const QString &item);

    std::unique_ptr<RevirForm> form;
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
};
