#pragma once

#include "settings/settings.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

// The segments of a text under its figures: which segment and attempt is
// typed, 重打 (F3), the next segment (F4), copying the result line,
// collecting what the segment missed into 可省键词, and
// how long a segment is and its goal. It says what the learner asks; the
// controller decides.
class SegmentBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SegmentBar)

public:
    explicit SegmentBar(QWidget *parent = nullptr);

    // segment from 0; resultReady: a finished segment's result line can be copied.
    void showSegment(int segment, int count, int attempts, bool resultReady);
    void showPractice(const TextPracticeSettings &texts);
    // How many words and short codes the finished segment missed and can
    // still be collected into 可省键词.
    void showMissed(int count);

    QLabel *caption() const { return m_caption; }
    QPushButton *retypeButton() const { return m_retype; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *collectButton() const { return m_collect; }
    QSpinBox *lengthBox() const { return m_length; }
    QSpinBox *speedBox() const { return m_speed; }
    QSpinBox *accuracyBox() const { return m_accuracy; }

signals:
    void retypeAsked();
    void nextAsked();
    void copyAsked();
    void collectMissedAsked();
    void practiceChanged(const TextPracticeSettings &texts);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void tellPractice();

    QLabel *m_caption = nullptr;
    QPushButton *m_retype = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_collect = nullptr;
    QLabel *m_lengthCaption = nullptr;
    QSpinBox *m_length = nullptr;
    QLabel *m_goalCaption = nullptr;
    QSpinBox *m_speed = nullptr;
    QSpinBox *m_accuracy = nullptr;
    int m_segment = 0;
    int m_count = 0;
    int m_attempts = 0;
};
