#pragma once

#include <QRect>

#include "frame/titlebar.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The main window's widget tree. The skins and the tests find widgets by
// their object names, given beside each member.
struct MainWindowForm
{
    QVBoxLayout *verticalLayout = nullptr;
    TitleBar title;
    QWidget *practiceArea = nullptr;   // mywidget
    QGroupBox *practiceBox = nullptr;  // groupBox
    QLabel *hint = nullptr;            // bmlabel
    QLabel *picture = nullptr;         // label
    QLineEdit *codeField = nullptr;    // lineEdit
    QLabel *itemCount = nullptr;       // zglabel
    QPushButton *nextButton = nullptr; // pushButton
    QLabel *position = nullptr;        // dqlabel
    QPushButton *shuffleButton = nullptr; // pushButton_2
    QComboBox *setChooser = nullptr;   // comboBox
    QLabel *setCaption = nullptr;      // label_2
    QLabel *progress = nullptr;        // jdlabel
    QPushButton *saveButton = nullptr; // pushButton_3
    QCheckBox *hintSwitch = nullptr;   // checkBox
    QLabel *typedCode = nullptr;       // typedCode: the keys of an entry's code typed so far
    QLabel *split = nullptr;           // splitLabel: the radicals of the entry's code

    // Where the picture of a radical goes, and the wider place an entry of
    // a character set is drawn in, above the keys typed and the split.
    static constexpr QRect radicalArea{300, 20, 100, 100};
    static constexpr QRect entryArea{220, 6, 260, 92};
    static constexpr QRect typedCodeArea{entryArea.left(), 96, entryArea.width(), 26};
    // Across the form, for a word's split takes a line a character.
    static constexpr QRect splitArea{10, 126, 691, 33};

    // Builds the tree, its names for screen readers and its focus order.
    void setupUi(QDialog *window);
    // Sets the fixed texts in the language in force; the counters are the
    // window's to fill.
    void retranslateUi(QDialog *window);

private:
    void nameForScreenReaders(QDialog *window);
    void orderFocus();
};
