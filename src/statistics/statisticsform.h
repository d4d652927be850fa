#pragma once

#include "dialogs/dialogform.h"

#include <QList>

class ConfusionList;
class DailyChart;
class QAbstractItemModel;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;
class RadicalTableModel;
class StatisticsWindow;
class TextDayTableModel;
class TextTableModel;
struct EntryTotals;
struct Totals;

// One row of the figures: its caption, then answers, accuracy and median of
// the keys, then the speed and accuracy of whole entries of character sets.
struct TotalsRow
{
    QLabel *answers = nullptr;
    QLabel *accuracy = nullptr;
    QLabel *median = nullptr;
    QLabel *charactersPerMinute = nullptr;
    QLabel *entryAccuracy = nullptr;

    void show(const Totals &totals, const EntryTotals &entries) const;
};

// The statistics window's widget tree. The skins and the tests find widgets
// by their object names.
struct StatisticsForm
{
    DialogForm frame;
    QLabel *labNotRecording = nullptr;
    QLabel *labLibrary = nullptr;
    TotalsRow today;
    TotalsRow allTime;
    // The captions and figures of whole entries, shown only for a library
    // whose character sets were practised.
    QList<QLabel *> entryFigures;
    QLabel *labStreak = nullptr;
    QLabel *labDue = nullptr;
    QRadioButton *rbtnLast30 = nullptr;
    QRadioButton *rbtnAllDays = nullptr;
    // Answers on one page, texts on the other; the range is theirs alike.
    QTabWidget *tabs = nullptr;
    DailyChart *chart = nullptr;
    DailyChart *textChart = nullptr;
    TextTableModel *textModel = nullptr;
    TextDayTableModel *textDayModel = nullptr;
    QTableView *tableTextDays = nullptr;
    QTableView *tableTexts = nullptr;
    QLabel *labNoTexts = nullptr;
    QWidget *textFigures = nullptr;
    RadicalTableModel *radicalModel = nullptr;
    QTableView *tableRadicals = nullptr;
    ConfusionList *listConfusions = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClear = nullptr;

    // Builds the tree in window and sets its texts.
    void setupUi(StatisticsWindow *window);
    // Sets the fixed texts in the language in force; the figures are the
    // window's to fill.
    void retranslateUi(StatisticsWindow *window);

private:
    QGridLayout *totalsGrid(QWidget *box);
    QWidget *answersPage(QWidget *window);
    QWidget *textsPage();
};
