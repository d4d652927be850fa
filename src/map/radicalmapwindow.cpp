/*
 * Builds the window around the map: a row of view, save and print buttons, the chart, and a panel
 * with the details of the selected key. Maps, statistics and highlights are passed through to the
 * chart, whose keySelected signal comes back to fill the panel. The window keeps the last
 * statistics and the library name itself, because a new map starts without a record and a language
 * change needs the name again. Saving and printing both work from the chart's paper scene.
 */
#include "map/radicalmapwindow.h"

#include "dialogs/dialogform.h"
#include "dialogs/frmmessagebox.h"
#include "frame/iconhelper.h"
#include "frame/placement.h"
#include "library/shownnames.h"
#include "map/keydetailspanel.h"
#include "map/mapexport.h"
#include "map/radicalmapview.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// The button comes without a text. retranslateUi supplies it, so a new button needs a row in the
// table there too.
QPushButton *toolButton(QWidget *parent, const char *objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    // The keyboard, once the map has it, walks the chart of keys.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The pointers own nothing: the widgets and layouts are Qt children of the window and are deleted
// with it.
struct RadicalMapWindowForm
{
    DialogForm frame;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *toolRow = nullptr;
    QButtonGroup *viewButtons = nullptr;
    QPushButton *btnGroups = nullptr;
    QPushButton *btnErrorRate = nullptr;
    QPushButton *btnReactionTime = nullptr;
    QLabel *labLibrary = nullptr;
    QPushButton *btnSaveImage = nullptr;
    QPushButton *btnPrint = nullptr;
    RadicalMapView *mapView = nullptr;
    KeyDetailsPanel *details = nullptr;

    void setupUi(QDialog *window)
    {
        frame = DialogForm::build(window, QSize(920, 540), QT_TRANSLATE_NOOP("RadicalMapWindow", "字根表"));
        QGroupBox *groupBox = frame.groupBox;
        verticalLayout_3 = new QVBoxLayout(groupBox);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(6, 6, 6, 6);
        verticalLayout_3->setSpacing(6);

        toolRow = new QHBoxLayout;
        toolRow->setSpacing(4);
        btnGroups = toolButton(groupBox, "btnGroups");
        btnErrorRate = toolButton(groupBox, "btnErrorRate");
        btnReactionTime = toolButton(groupBox, "btnReactionTime");
        viewButtons = new QButtonGroup(window);
        viewButtons->setExclusive(true);
        // The constructor casts these ids straight to MapView, so the order of the buttons has to
        // match the enum: 0 for btnGroups, 1 for btnErrorRate, 2 for btnReactionTime.
        int id = 0;
        for (QPushButton *button : {btnGroups, btnErrorRate, btnReactionTime}) {
            button->setCheckable(true);
            // The skins draw checked buttons like the others.
            QObject::connect(button, &QPushButton::toggled, button, [button](bool on) {
                QFont font = button->font();
                font.setBold(on);
                button->setFont(font);
            });
            viewButtons->addButton(button, id++);
            toolRow->addWidget(button);
        }
        // Checked after the toggled connections are made, so that this button turns bold as well.
        // It sends no idClicked, so the chart simply keeps the view it starts with.
        btnGroups->setChecked(true);

        labLibrary = new QLabel(groupBox);
        labLibrary->setObjectName(QStringLiteral("labLibrary"));
        labLibrary->setAlignment(Qt::AlignCenter);
        // The stretch of 1 gives the label the spare width and pushes the save and print buttons
        // to the far end.
        toolRow->addWidget(labLibrary, 1);

        btnSaveImage = toolButton(groupBox, "btnSaveImage");
        btnPrint = toolButton(groupBox, "btnPrint");
        toolRow->addWidget(btnSaveImage);
        toolRow->addWidget(btnPrint);
        verticalLayout_3->addLayout(toolRow);

        mapView = new RadicalMapView(groupBox);
        verticalLayout_3->addWidget(mapView, 1);

        details = new KeyDetailsPanel(groupBox);
        verticalLayout_3->addWidget(details);
        // Comes last because it writes to the widgets made above, the chart included.
        retranslateUi(window);
    }

    // Runs once while building and again at each language change, so it may only set texts and
    // must not create anything.
    void retranslateUi(QDialog *window)
    {
        frame.retranslate(window);
        frame.title.btnMenu_Close->setAccessibleName(RadicalMapWindow::tr("关闭字根表"));
        // What each button does is its tool tip too.
        const struct
        {
            QPushButton *button;
            QString text;
            QString does;
        } buttons[] = {
            {btnGroups, RadicalMapWindow::tr("按键位"), RadicalMapWindow::tr("按键位分组着色")},
            {btnErrorRate, RadicalMapWindow::tr("错误率"), RadicalMapWindow::tr("按错误率着色")},
            {btnReactionTime, RadicalMapWindow::tr("反应时间"), RadicalMapWindow::tr("按反应时间着色")},
            {btnSaveImage, RadicalMapWindow::tr("保存图片…"), RadicalMapWindow::tr("把字根表保存为图片")},
            {btnPrint, RadicalMapWindow::tr("打印…"), RadicalMapWindow::tr("打印字根表")},
        };
        for (const auto &each : buttons) {
            each.button->setText(each.text);
            each.button->setAccessibleName(each.does);
            each.button->setToolTip(each.does);
        }
        mapView->setAccessibleName(RadicalMapWindow::tr("字根表"));
        mapView->setAccessibleDescription(RadicalMapWindow::tr("方向键在键位间移动，回车或空格列出键位的字根"));
    }
};

RadicalMapWindow::RadicalMapWindow(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<RadicalMapWindowForm>())
{
    // The form must be built before the rest of the constructor, which reaches the title bar, the
    // buttons and the chart through it.
    form->setupUi(this);
    setProperty("Form", true);
    // A window of its own beside the practice window, which keeps the
    // keyboard while the map opens and follows the answers; the map takes it
    // only when the user activates the map.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setModal(false);
    const TitleBar &bar = form->frame.title;
    IconHelper::instance()->setGlyph(bar.lab_Ico, Glyph::Grid, 12);
    IconHelper::instance()->setGlyph(bar.btnMenu_Close, Glyph::Close, 10);
    connect(bar.btnMenu_Close, &QPushButton::clicked, this, &QWidget::close);

    connect(form->viewButtons, &QButtonGroup::idClicked, this,
            [this](int id) { form->mapView->setView(MapView(id)); });
    connect(form->btnSaveImage, &QPushButton::clicked, this, &RadicalMapWindow::chooseImageFile);
    connect(form->btnPrint, &QPushButton::clicked, this, &RadicalMapWindow::choosePrinter);
    connect(form->mapView, &RadicalMapView::keySelected, this, &RadicalMapWindow::showKeyDetails);
}

// Defined here, where RadicalMapWindowForm is complete: unique_ptr cannot delete the type that the
// header only declares.
RadicalMapWindow::~RadicalMapWindow() = default;

void RadicalMapWindow::changeEvent(QEvent *event)
{
    FramelessDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    form->retranslateUi(this);
    // The shown name may differ by language, so it is made again from the stored one.
    form->labLibrary->setText(ShownNames::library(libraryName));
    form->mapView->update();
    // The panel's text was built in the old language. Filling it again with the same key keeps the
    // selection.
    showKeyDetails(form->mapView->selectedKey());
}

void RadicalMapWindow::showLibrary(const QString &libraryRoot, const QString &name)
{
    libraryName = name;
    form->labLibrary->setText(ShownNames::library(name));
    // setMap drops the record and the selection without sending keySelected. That is why the last
    // statistics go in again right after it and the panel is emptied by hand; statistics set
    // before setMap would be lost from the chart.
    form->mapView->setMap(RadicalMapLayout::build(libraryRoot, devicePixelRatioF()));
    form->mapView->setStatistics(lastStats);
    showKeyDetails(-1);
}

void RadicalMapWindow::setStatistics(const QVector<RadicalStats> &stats)
{
    // Kept for the next showLibrary, which has to give them to the new map.
    lastStats = stats;
    form->mapView->setStatistics(stats);
    // The figures of the selected key may have changed with the record, and the panel does not
    // follow the chart by itself.
    showKeyDetails(form->mapView->selectedKey());
}

void RadicalMapWindow::setHighlightedItem(const QString &item)
{
    form->mapView->setHighlightedItem(item);
}

void RadicalMapWindow::setHighlightedSplit(const Split &split)
{
    form->mapView->setHighlightedSplit(split);
}

void RadicalMapWindow::setHighlightedCode(const QString &code)
{
    form->mapView->setHighlightedCode(code);
}

bool RadicalMapWindow::saveImage(const QString &path) const
{
    // The scene points into the chart, which outlives this call, so nothing needs copying.
    return MapExport::savePng(form->mapView->paperScene(), path);
}

bool RadicalMapWindow::printTo(QPrinter *printer) const
{
    return MapExport::print(form->mapView->paperScene(), printer);
}

RadicalMapView *RadicalMapWindow::mapView() const
{
    return form->mapView;
}

KeyDetailsPanel *RadicalMapWindow::detailsPanel() const
{
    return form->details;
}

void RadicalMapWindow::chooseImageFile()
{
    // A library named abc suggests "字根表-abc.png" in the home folder; without a library name it is
    // "字根表.png".
    const QString suggested = QDir::home().filePath(tr("字根表") + (libraryName.isEmpty() ? QString() : QLatin1Char('-') + libraryName)
                                                    + QStringLiteral(".png"));
    QString path = QFileDialog::getSaveFileName(this, tr("保存图片"), suggested, tr("PNG 图片 (*.png)"));
    // An empty path means that the user cancelled.
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!saveImage(path)) {
        // Without a parent: a frameless dialog with one would sit inside it.
        frmMessageBox message;
        message.setMessage(tr("图片保存失败: %1").arg(QDir::toNativeSeparators(path)), frmMessageBox::Error);
        message.exec();
    }
}

void RadicalMapWindow::choosePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so landscape is only the starting choice. The dialog works on
    // this same printer object, and printTo then gets whatever the user settled on.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印字根表"));
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

void RadicalMapWindow::showKeyDetails(int key)
{
    // The panel is given the layout and measures as they are now. Call this again after either
    // changes; -1 stands for no selected key.
    form->details->showKey(form->mapView->mapLayout(), form->mapView->measures(), key);
}
