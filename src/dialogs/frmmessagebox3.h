#pragma once

#include "frame/framelessdialog.h"

#include <memory>

struct FrmMessageBox3Form;

// The sponsor window: the QR code painted on the dialog, a caption below it,
// and no buttons besides the title bar's close button.
class frmMessageBox3 final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(frmMessageBox3)

public:
    enum Mode { Thanks = 0 };

    explicit frmMessageBox3(QWidget *parent = nullptr);
    ~frmMessageBox3() override;

    // text becomes the caption; Thanks puts the thank-you in the title bar,
    // any other mode keeps "提示".
    void setMessage(const QString &text, int mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<FrmMessageBox3Form> form;
};
