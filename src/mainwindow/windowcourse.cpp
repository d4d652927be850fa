#include "mainwindow/mainwindow.h"

// The main window's side of the course: the chooser in its order, a
// radical's verse, what the course file left out and a stage's goal met.

#include "course/coursewindow.h"
#include "dialogs/frmmessagebox.h"
#include "library/shownnames.h"
#include "mainwindow/mainwindowform.h"
#include "practice/practicecontroller.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

// Each entry shows its set's name in the language in force and keeps the
// stored name as its data; a group's heading can be neither chosen nor typed to.
void MainWindow::fillSetChooser()
{
    QComboBox *chooser = m_form->setChooser;
    chooser->clear();
    for (const CourseChooser::Entry &entry : m_controller->chooserEntries()) {
        if (!entry.heading.isEmpty()) {
            QString heading = tr("—— %1 ——").arg(CourseFile::shownGroup(entry.heading));
            if (entry.met)
                heading = tr("✓ %1").arg(heading);
            chooser->addItem(heading);
            if (auto *model = qobject_cast<QStandardItemModel *>(chooser->model()))
                model->item(chooser->count() - 1)->setFlags(Qt::NoItemFlags);
            continue;
        }
        QString shown = ShownNames::set(entry.set);
        if (entry.inForce)
            shown = tr("▶ %1").arg(shown);
        else if (entry.met)
            shown = tr("✓ %1").arg(shown);
        chooser->addItem(shown, entry.set);
    }
    const int chosen = chooser->findData(m_controller->chosenSet(), Qt::UserRole,
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (chosen >= 0)
        chooser->setCurrentIndex(chosen);
}

bool MainWindow::showVerse()
{
    const QString verse = m_controller->verseShown();
    if (verse.isEmpty())
        return false;
    m_form->split->setText(verse);
    if (m_form->split->accessibleName() != verse)
        m_form->split->setAccessibleName(verse);
    return true;
}

void MainWindow::tellCourseProblems()
{
    const QString problems = m_controller->takeCourseProblems();
    if (problems.isEmpty())
        return;
    frmMessageBox box;
    box.setMessage(tr("课程文件里有些行没有用上，其余的照常：\n%1").arg(problems), frmMessageBox::Information);
    box.exec();
}

void MainWindow::tellStageMet(const QString &met, const QString &next)
{
    fillSetChooser();
    refreshCoursePath();
    frmMessageBox box;
    box.setMessage(tr("“%1”的目标达到了。接着练“%2”吗？").arg(ShownNames::set(met), ShownNames::set(next)),
                   frmMessageBox::Question);
    if (box.exec() != QDialog::Accepted)
        return;
    practiseStage(next);
}

namespace {

// The name its place is remembered under.
const QString kCoursePlace = QStringLiteral("CoursePath");

} // namespace

CourseWindow *MainWindow::coursePathWindow() const
{
    return m_courseWindow;
}

void MainWindow::showCoursePath()
{
    if (!m_courseWindow) {
        m_courseWindow = new CourseWindow(this);
        m_courseWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_courseWindow, &CourseWindow::stageChosen, this, &MainWindow::practiseStage);
        refreshCoursePath();
        placeCompanion(m_courseWindow, kCoursePlace);
    } else {
        refreshCoursePath();
    }
    m_courseWindow->show();
    m_courseWindow->raise();
    m_courseWindow->activateWindow();
}

void MainWindow::refreshCoursePath()
{
    if (m_courseWindow)
        m_courseWindow->showPath(m_controller->coursePath());
}

void MainWindow::practiseStage(const QString &set)
{
    QString chosen = set;
    // The texts' stage starts on the first of the library's texts.
    if (set == CourseFile::textsStage) {
        const QStringList names = m_controller->setNames();
        const auto text = std::find_if(names.cbegin(), names.cend(),
                                       [this](const QString &name) { return m_controller->library().isText(name); });
        chosen = text != names.cend() ? *text : QString();
    }
    if (chosen.isEmpty())
        return;
    m_controller->chooseSet(chosen);
    fillSetChooser();
    refreshCoursePath();
}
