#pragma once

#include "frame/framelessdialog.h"

#include <memory>

struct FrmMessageBoxForm;

// Kerudo's own message box: one short message with an icon, in the
// program's frame. The modal run yields 1 when the user confirms.
class frmMessageBox final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(frmMessageBox)

public:
    enum Mode { Information = 0, Question = 1, Error = 2 };

    explicit frmMessageBox(QWidget *parent = nullptr);
    ~frmMessageBox() override;

    // Shows text and adapts icon, buttons and title to mode; any other mode
    // keeps the form as it is.
    void setMessage(const QString &text, int mode);

private slots:
    // Closes the box with the answer 1.
    void confirm();

private:
    void fitMessage();

    std::unique_ptr<FrmMessageBoxForm> form;
};
