#pragma once

#include "frame/framelessdialog.h"

#include <memory>

struct FrmMessageBox2Form;

// The notice box of the help menu. Its message may carry links, which open
// in the system browser.
class frmMessageBox2 final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(frmMessageBox2)

public:
    enum Mode { SponsorRequest = 1, Download = 2, About = 3 };

    explicit frmMessageBox2(QWidget *parent = nullptr);
    ~frmMessageBox2() override;

    // Shows text and adapts buttons and title to mode; any other mode keeps
    // the form as it is.
    void setMessage(const QString &text, int mode);

private slots:
    // Closes the box with the answer 1.
    void confirm();

private:
    std::unique_ptr<FrmMessageBox2Form> form;
};
