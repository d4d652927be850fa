#pragma once

#include "frame/framelessdialog.h"

#include <memory>

class CoursePath;
class QTreeWidget;
struct CourseWindowForm;

// The window 学习路线: each stage of the course with its goal and how far
// the learner is, the stage in force and what comes next, and the days the
// rest needs. Enter or the button practises the stage picked.
class CourseWindow final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CourseWindow)

public:
    explicit CourseWindow(QWidget *parent = nullptr);
    ~CourseWindow() override;

    // Shows path; the stage in force is the one picked.
    void showPath(const CoursePath &path);
    QTreeWidget *stages() const;

signals:
    // The learner asked to practise the stage of this set.
    void stageChosen(const QString &set);

protected:
    void changeEvent(QEvent *event) override;

private:
    void choosePicked();

    std::unique_ptr<CourseWindowForm> form;
};
