#include "mainwindow/mainwindow.h"

// The windows that accompany practice: the radical map and the statistics.
// They open beside the main window and come back where the user moved them.

#include "frame/placement.h"
#include "mainwindow/mainwindowform.h"
#include "map/radicalmapwindow.h"
#include "practice/practicecontroller.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"
#include "statistics/statisticswindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The names their places are remembered under.
const QString kMapPlace = QStringLiteral("RadicalMap");
const QString kStatisticsPlace = QStringLiteral("Statistics");

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

RadicalMapWindow *MainWindow::radicalMap() const
{
    return m_mapWindow;
}

StatisticsWindow *MainWindow::statistics() const
{
    return m_statisticsWindow;
}

void MainWindow::highlightOnMap()
{
    if (!m_mapWindow)
        return;
    const QString code = m_controller->highlightedCode();
    if (code.isEmpty())
        m_mapWindow->setHighlightedItem(m_controller->highlightedItem());
    else
        m_mapWindow->setHighlightedCode(code);
    m_mapWindow->setHighlightedSplit(m_controller->highlightedSplit());
}

void MainWindow::showRadicalMap()
{
    if (!m_mapWindow) {
        m_mapWindow = new RadicalMapWindow(this);
        m_mapWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_mapWindow->showLibrary(m_controller->library().root(), m_controller->libraryName());
        placeCompanion(m_mapWindow, kMapPlace);
    }
    refreshMapStatistics();
    highlightOnMap();
    m_mapWindow->show();
}

void MainWindow::refreshMapStatistics()
{
    if (m_mapWindow)
        m_mapWindow->setStatistics(RecordStatistics(*m_controller->record()).radicals(m_controller->libraryName()));
}

void MainWindow::showStatistics()
{
    if (!m_statisticsWindow) {
        m_statisticsWindow = new StatisticsWindow(m_controller->record(), this);
        m_statisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Opened from the menu, it leaves the keyboard with the code field.
        m_statisticsWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_statisticsWindow->setLibraryItems(m_controller->allItems());
        m_statisticsWindow->setCodeLookup(
            [controller = QPointer<PracticeController>(m_controller)](const QString &item) {
                return controller ? controller->codeOf(item) : QString();
            });
        m_statisticsWindow->setLibrary(m_controller->libraryName());
        placeCompanion(m_statisticsWindow, kStatisticsPlace);
    }
    m_statisticsWindow->show();
    m_statisticsWindow->raise();
}

void MainWindow::showLibraryInCompanions()
{
    if (m_mapWindow) {
        m_mapWindow->showLibrary(m_controller->library().root(), m_controller->libraryName());
        refreshMapStatistics();
        highlightOnMap();
    }
    if (m_statisticsWindow) {
        m_statisticsWindow->setLibraryItems(m_controller->allItems());
        m_statisticsWindow->setLibrary(m_controller->libraryName());
    }
}

// Where the user last left it, while that is still on a screen; otherwise
// beside the main window, covering as little of the practice as can be.
void MainWindow::placeCompanion(FramelessDialog *companion, const QString &name)
{
    companion->adjustSize();
    QVector<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const auto remembered = m_controller->settings().companionPlaces.constFind(name);
    const QRect rememberedFrame = remembered != m_controller->settings().companionPlaces.constEnd()
        ? QRect(*remembered, companion->size())
        : QRect();
    if (rememberedFrame.isValid() && Placement::fitsOnScreens(rememberedFrame, screens)) {
        companion->move(rememberedFrame.topLeft());
    } else if (const QScreen *screen = this->screen()) {
        // Where it must cover something, it leaves the learner the radical,
        // the code field and the buttons beside it.
        const QVector<QRect> practice{globalRect(m_form->picture), globalRect(m_form->codeField),
                                      globalRect(m_form->nextButton), globalRect(m_form->shuffleButton)};
        companion->move(
            Placement::companionPosition(screen->availableGeometry(), frameGeometry(), companion->size(), practice));
    }
    connect(companion, &FramelessDialog::dragged, m_controller,
            [controller = m_controller, companion, name] { controller->setCompanionPlace(name, companion->pos()); });
}
