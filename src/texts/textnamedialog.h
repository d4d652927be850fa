#pragma once

#include "frame/framelessdialog.h"

#include <memory>

class QLineEdit;
struct TextNameDialogForm;

// Asks for a text's new name, showing the name it has. exec() answers 1
// with the name in name(), 0 when the learner cancelled.
class TextNameDialog final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(TextNameDialog)

public:
    explicit TextNameDialog(const QString &name, QWidget *parent = nullptr);
    ~TextNameDialog() override;

    QString name() const;
    QLineEdit *field() const;

private:
    std::unique_ptr<TextNameDialogForm> form;
};
