#pragma once

#include "frame/framelessdialog.h"

#include <memory>

struct FrmInputBoxForm;

// Asks for one line of text in the program's frame. The modal run yields 1
// when the user confirms; only then does value() hold the typed text.
class frmInputBox final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(frmInputBox)

public:
    explicit frmInputBox(QWidget *parent = nullptr);
    ~frmInputBox() override;

    // Turns the box into a save question with text above the field.
    void setMessage(const QString &text);

    // The confirmed text exactly as typed; empty until the user confirms.
    QString value() const { return confirmedValue; }

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<FrmInputBoxForm> form;
    QString confirmedValue;
};
