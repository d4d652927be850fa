/*
 * Builds a small dialog with one line edit that starts out holding the name passed in. The form
 * struct creates the labelled field and the button row inside the shared dialog frame, and the
 * constructor then fills the field and ties the buttons to accept and reject. The text stays in
 * the field, so a caller reads it back through name() once the dialog has closed.
 */
#include "texts/textnamedialog.h"

#include "dialogs/dialogform.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

struct TextNameDialogForm
{
    DialogForm frame;
    QLabel *labName = nullptr;
    QLineEdit *lineName = nullptr;
    DialogButtons buttons;

    void setupUi(QDialog *dialog)
    {
        frame = DialogForm::build(dialog, QSize(360, 150), QT_TRANSLATE_NOOP("TextNameDialog", "文章的名字"));
        auto *layout = new QVBoxLayout(frame.groupBox);
        labName = new QLabel(frame.groupBox);
        labName->setObjectName(QStringLiteral("labTextName"));
        labName->setText(QCoreApplication::translate("TextNameDialog", "新的名字："));
        layout->addWidget(labName);
        lineName = new QLineEdit(frame.groupBox);
        lineName->setObjectName(QStringLiteral("lineTextName"));
        lineName->setAccessibleName(QCoreApplication::translate("TextNameDialog", "文章的名字"));
        labName->setBuddy(lineName);
        layout->addWidget(lineName);
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        buttons = DialogButtons::build(dialog, frame.groupBox, row);
    }
};

TextNameDialog::TextNameDialog(const QString &name, QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<TextNameDialogForm>())
{
    // This has to run first: the title, field and buttons used below are null or unset until the
    // form is built.
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    form->lineName->setText(name);
    // Selecting comes after setText(), so the whole name is marked and the first key typed
    // replaces it.
    form->lineName->selectAll();
    form->buttons.btnOk->setDefault(true);
    connect(form->buttons.btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(form->buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the form struct is complete, because unique_ptr needs the full type to
// delete it.
TextNameDialog::~TextNameDialog() = default;

QString TextNameDialog::name() const
{
    return form->lineName->text();
}

QLineEdit *TextNameDialog::field() const
{
    return form->lineName;
}
