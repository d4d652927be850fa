#include "course/coursewindow.h"

#include "dialogs/dialogform.h"
#include "frame/skin.h"
#include "practice/coursepath.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSetRole = Qt::UserRole;

QString marked(const CoursePath::Row &row)
{
    switch (row.state) {
    case CoursePath::State::Met:
        return CourseWindow::tr("✓ %1").arg(row.stage);
    case CoursePath::State::InForce:
        return CourseWindow::tr("▶ %1").arg(row.stage);
    case CoursePath::State::Ahead:
        break;
    }
    return row.stage;
}

QString spokenState(CoursePath::State state)
{
    switch (state) {
    case CoursePath::State::Met:
        return CourseWindow::tr("目标已达到");
    case CoursePath::State::InForce:
        return CourseWindow::tr("正在学");
    case CoursePath::State::Ahead:
        break;
    }
    return CourseWindow::tr("还没到");
}

} // namespace

struct CourseWindowForm
{
    DialogForm frame;
    QLabel *summary = nullptr;
    QTreeWidget *stages = nullptr;
    QLabel *daysLeft = nullptr;
    QPushButton *practise = nullptr;

    void setupUi(CourseWindow *window)
    {
        frame = DialogForm::build(window, QSize(640, 420), QT_TRANSLATE_NOOP("CourseWindow", "学习路线"));
        auto *layout = new QVBoxLayout(frame.groupBox);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(6);
        summary = new QLabel(frame.groupBox);
        summary->setObjectName(QStringLiteral("labCourseSummary"));
        summary->setTextFormat(Qt::PlainText);
        layout->addWidget(summary);
        stages = new QTreeWidget(frame.groupBox);
        stages->setObjectName(QStringLiteral("courseStages"));
        stages->setRootIsDecorated(false);
        stages->setColumnCount(4);
        stages->setAllColumnsShowFocus(true);
        stages->header()->setStretchLastSection(true);
        layout->addWidget(stages, 1);
        daysLeft = new QLabel(frame.groupBox);
        daysLeft->setObjectName(QStringLiteral("labCourseDays"));
        daysLeft->setTextFormat(Qt::PlainText);
        daysLeft->setWordWrap(true);
        auto *row = new QHBoxLayout;
        row->addWidget(daysLeft, 1);
        practise = new QPushButton(frame.groupBox);
        practise->setObjectName(QStringLiteral("btnPractiseStage"));
        // Enter on a stage activates it; it must not press the button as well.
        practise->setAutoDefault(false);
        row->addWidget(practise);
        layout->addLayout(row);
        retranslate(window);
    }

    void retranslate(CourseWindow *window)
    {
        frame.retranslate(window);
        stages->setHeaderLabels({CourseWindow::tr("阶段"), CourseWindow::tr("类别"), CourseWindow::tr("目标"),
                                 CourseWindow::tr("进度")});
        stages->setAccessibleName(CourseWindow::tr("学习路线的阶段"));
        practise->setText(CourseWindow::tr("练这一阶段"));
        practise->setAccessibleDescription(CourseWindow::tr("在主窗口里练选中的阶段"));
    }
};

CourseWindow::CourseWindow(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<CourseWindowForm>())
{
    form->setupUi(this);
    // Room for a stage's goal and progress side by side.
    setMinimumSize(720, 420);
    initDialogFrame(form->frame.title);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(false);
    Skin::fillBackgrounds({form->summary, form->daysLeft});
    connect(form->practise, &QPushButton::clicked, this, &CourseWindow::choosePicked);
    connect(form->stages, &QTreeWidget::itemActivated, this, &CourseWindow::choosePicked);
    setFocusProxy(form->stages);
}

CourseWindow::~CourseWindow() = default;

QTreeWidget *CourseWindow::stages() const
{
    return form->stages;
}

void CourseWindow::showPath(const CoursePath &path)
{
    QTreeWidget *stages = form->stages;
    stages->clear();
    for (const CoursePath::Row &row : path.rows()) {
        auto *item = new QTreeWidgetItem(stages, {marked(row), row.group, row.goal, row.progress});
        item->setData(0, kSetRole, row.set);
        // A screen reader says the state in words, not the mark.
        item->setData(0, Qt::AccessibleTextRole, tr("%1，%2").arg(row.stage, spokenState(row.state)));
    }
    for (int column = 0; column < stages->columnCount() - 1; ++column)
        stages->resizeColumnToContents(column);
    if (QTreeWidgetItem *inForce = stages->topLevelItem(path.inForce()))
        stages->setCurrentItem(inForce);
    form->summary->setText(path.summary());
    form->daysLeft->setText(path.daysLeftText());
    form->practise->setEnabled(stages->topLevelItemCount() > 0);
}

void CourseWindow::choosePicked()
{
    const QTreeWidgetItem *picked = form->stages->currentItem();
    if (picked)
        emit stageChosen(picked->data(0, kSetRole).toString());
}

void CourseWindow::changeEvent(QEvent *event)
{
    FramelessDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange && form)
        Skin::fillBackgrounds({form->summary, form->daysLeft});
    if (event->type() == QEvent::LanguageChange && form)
        form->retranslate(this);
}
