#pragma once

#include "frame/titlebar.h"

#include <QSize>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What every dialog form has: the dialog title bar above widget_main, which
// holds one untitled group box. The skins select these widgets by name.
struct DialogForm
{
    QVBoxLayout *verticalLayout = nullptr;
    TitleBar title;
    QWidget *widget_main = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox = nullptr;

    // Names the dialog after its class (unless it has a name already), gives
    // it its initial size, and shows caption as window title and in the title
    // bar. Fixed texts are translated with the class name as context.
    static DialogForm build(QDialog *dialog, const QSize &size, const char *caption, int outerMargin = 1);
    // Shows the caption and the names for screen readers again in the
    // language in force.
    void retranslate(QDialog *dialog) const;

    const char *caption = "";
};

// The confirming button and the cancelling one, right-aligned in a row.
struct DialogButtons
{
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    // Fills row with a stretching spacer and the two buttons, which become
    // children of buttonParent.
    static DialogButtons build(const QDialog *dialog, QWidget *buttonParent, QHBoxLayout *row);
};
