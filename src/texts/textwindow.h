#pragma once

#include "frame/framelessdialog.h"

#include <memory>

class QLabel;
class SegmentBar;
class TextSession;
class TextView;
struct TextWindowForm;

// The window a text is typed in, beside the practice window: the text as
// lines and the live figures below it. The keys are typed in the practice
// window's code field, which keeps the keyboard.
class TextWindow final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(TextWindow)

public:
    explicit TextWindow(QWidget *parent = nullptr);
    ~TextWindow() override;

    // A text newly opened (name is its set name); null shows none.
    void showText(const QString &name, const TextSession *session);
    // The session moved on: the view and the figures follow.
    void follow();
    // 词提: the shortest way's codes under the coming text, while the hint is on.
    void showWay(bool shown);

    TextView *view() const;
    QLabel *figures() const;
    QLabel *counts() const;
    // The segment typed, 重打, the next segment, the result line, and how
    // long a segment is and its goal.
    SegmentBar *segmentBar() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFigures(QLabel *label, const QString &figures);
    // Lets the layout size the figures' label again.
    void freeFigures();

    std::unique_ptr<TextWindowForm> form;
    const TextSession *session = nullptr;
    QString textName;
};
