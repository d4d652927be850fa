#pragma once

#include "frame/framelessdialog.h"

#include <memory>

struct ExportProgressForm;

// How far an export of the record has come, in the program's frame, with
// 取消 to stop it. Not modal: practice goes on meanwhile. 取消, Escape and
// the title bar's close button reject the dialog, which the window takes as
// the wish to cancel.
class ExportProgressDialog final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ExportProgressDialog)

public:
    // fileName: what the export is written to, as the user chose it.
    explicit ExportProgressDialog(const QString &fileName, QWidget *parent = nullptr);
    ~ExportProgressDialog() override;

    void showProgress(qint64 written, qint64 total);

private:
    std::unique_ptr<ExportProgressForm> form;
};
