#pragma once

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

// The main window's widget tree. The skins select widgets by these object names.
struct RevirForm
{
    QVBoxLayout *verticalLayout = nullptr;
    TitleBar title;
    QWidget *mywidget = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *bmlabel = nullptr;
    QLabel *label = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *zglabel = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *dqlabel = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *jdlabel = nullptr;
    QPushButton *pushButton_3 = nullptr;
    QCheckBox *checkBox = nullptr;

    // Builds the tree in creation order, which is also the focus order,
    // then connects the on_<object>_<signal> slots by name.
    void setupUi(QDialog *window);

private:
    void nameForScreenReaders(QDialog *window);
};
