/*
 * Shows which segment of a text is being typed and lets the user retype it, move on, copy the
 * result, collect missed words and set the segment length and goals. Button clicks go straight out
 * as signals, while a change in one of the spin boxes passes through tellPractice, which sends all
 * three values together. Values coming in through showPractice are set with signals blocked, so
 * they are not reported back as the user's own change. The segment numbers last shown are kept, so
 * that a language change can word the caption again.
 */
#include "texts/segmentbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const char *name)
{
    auto *made = new QPushButton(parent);
    made->setObjectName(QLatin1String(name));
    // The code field keeps the keyboard.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int lowest, int highest)
{
    auto *made = new QSpinBox(parent);
    made->setObjectName(QLatin1String(name));
    made->setRange(lowest, highest);
    // Told when typed in whole, not at every digit.
    made->setKeyboardTracking(false);
    return made;
}

} // namespace

SegmentBar::SegmentBar(QWidget *parent)
    : QWidget(parent)
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    auto *segment = new QHBoxLayout;
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("labTextSegment"));
    m_caption->setTextFormat(Qt::PlainText);
    segment->addWidget(m_caption, 1);
    m_retype = button(this, "btnRetype");
    m_next = button(this, "btnNextSegment");
    m_copy = button(this, "btnCopyResult");
    segment->addWidget(m_retype);
    segment->addWidget(m_next);
    m_collect = button(this, "btnCollectMissed");
    segment->addWidget(m_copy);
    segment->addWidget(m_collect);
    rows->addLayout(segment);

    auto *practice = new QHBoxLayout;
    m_lengthCaption = new QLabel(this);
    // In these three boxes 0 is the minimum, and Qt shows a box's special value text at its
    // minimum. That is how 0 comes to read as no segments or no limit.
    m_length = spinBox(this, "spinSegmentLength", 0, TextPracticeSettings::longestSegment);
    m_goalCaption = new QLabel(this);
    m_speed = spinBox(this, "spinGoalSpeed", 0, 1000);
    m_accuracy = spinBox(this, "spinGoalAccuracy", 0, 100);
    practice->addWidget(m_lengthCaption);
    practice->addWidget(m_length);
    practice->addSpacing(12);
    practice->addWidget(m_goalCaption);
    practice->addWidget(m_speed);
    practice->addWidget(m_accuracy);
    practice->addStretch(1);
    rows->addLayout(practice);

    connect(m_retype, &QPushButton::clicked, this, &SegmentBar::retypeAsked);
    connect(m_next, &QPushButton::clicked, this, &SegmentBar::nextAsked);
    connect(m_copy, &QPushButton::clicked, this, &SegmentBar::copyAsked);
    connect(m_collect, &QPushButton::clicked, this, &SegmentBar::collectMissedAsked);
    for (QSpinBox *box : {m_length, m_speed, m_accuracy})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &SegmentBar::tellPractice);
    // Both stay off until showSegment reports a result and showMissed a count above 0.
    m_copy->setEnabled(false);
    m_collect->setEnabled(false);
    retranslate();
}

// segment counts from 0 and is shown from 1: segment 0 of 5 on attempt 2 reads "第 1/5 段，第 2 遍". A
// count of 0 empties the caption, and a single segment leaves the next button off.
void SegmentBar::showSegment(int segment, int count, int attempts, bool resultReady)
{
    m_segment = segment;
    m_count = count;
    m_attempts = attempts;
    m_caption->setText(count > 0 ? tr("第 %1/%2 段，第 %3 遍").arg(segment + 1).arg(count).arg(attempts) : QString());
    m_next->setEnabled(count > 1);
    m_copy->setEnabled(resultReady);
}

void SegmentBar::showMissed(int count)
{
    m_collect->setEnabled(count > 0);
}

void SegmentBar::showPractice(const TextPracticeSettings &texts)
{
    // Without the blockers, setting the length would run tellPractice at once and send the new
    // length with the old goals. They last until the function returns.
    const QSignalBlocker length(m_length);
    const QSignalBlocker speed(m_speed);
    const QSignalBlocker accuracy(m_accuracy);
    m_length->setValue(texts.segmentLength);
    m_speed->setValue(texts.goalSpeed);
    m_accuracy->setValue(texts.goalAccuracy);
}

void SegmentBar::tellPractice()
{
    TextPracticeSettings texts;
    texts.segmentLength = m_length->value();
    // Between 1 and the shortest a segment is 0: the whole text.
    if (texts.segmentLength > 0 && texts.segmentLength < TextPracticeSettings::shortestSegment) {
        // A length above 0 but below the shortest is raised to the shortest, and the box is made
        // to show what is sent; 0 passes unchanged.
        texts.segmentLength = TextPracticeSettings::shortestSegment;
        // Otherwise setValue would call tellPractice again from within itself and practiceChanged
        // would go out twice.
        const QSignalBlocker blocker(m_length);
        m_length->setValue(texts.segmentLength);
    }
    texts.goalSpeed = m_speed->value();
    texts.goalAccuracy = m_accuracy->value();
    emit practiceChanged(texts);
}

void SegmentBar::retranslate()
{
    m_retype->setText(tr("重打 (F3)"));
    m_next->setText(tr("下一段 (F4)"));
    m_copy->setText(tr("复制成绩"));
    m_copy->setToolTip(tr("复制这一段的成绩 (Ctrl+C)"));
    m_collect->setText(tr("收进可省键词"));
    m_collect->setToolTip(tr("把这一段可以少按键的词和字放进「可省键词」，今日复习会带它们回来"));
    m_lengthCaption->setText(tr("每段字数"));
    m_length->setSpecialValueText(tr("不分段"));
    m_goalCaption->setText(tr("目标"));
    m_speed->setSuffix(tr(" 字/分"));
    m_speed->setSpecialValueText(tr("速度不限"));
    m_accuracy->setPrefix(tr("键准 "));
    m_accuracy->setSuffix(QStringLiteral("%"));
    m_accuracy->setSpecialValueText(tr("键准不限"));
    m_length->setAccessibleName(tr("每段字数"));
    m_speed->setAccessibleName(tr("目标速度"));
    m_accuracy->setAccessibleName(tr("目标键准"));
    // The caption is built from numbers, so it is worded again from the stored ones; the copy
    // button's present state is handed back in as resultReady.
    showSegment(m_segment, m_count, m_attempts, m_copy->isEnabled());
}

void SegmentBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
