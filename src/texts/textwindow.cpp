#include "texts/textwindow.h"

#include "dialogs/dialogform.h"
#include "frame/skin.h"
#include "library/shownnames.h"
#include "practice/practicetexts.h"
#include "practice/textsession.h"
#include "texts/segmentbar.h"
#include "texts/textview.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

struct TextWindowForm
{
    DialogForm frame;
    TextView *view = nullptr;
    QLabel *labFigures = nullptr;
    QLabel *labCounts = nullptr;
    SegmentBar *segments = nullptr;

    void setupUi(TextWindow *window)
    {
        frame = DialogForm::build(window, QSize(640, 400), QT_TRANSLATE_NOOP("TextWindow", "文章"));
        auto *layout = new QVBoxLayout(frame.groupBox);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(6);
        view = new TextView(frame.groupBox);
        layout->addWidget(view, 1);
        labFigures = new QLabel(frame.groupBox);
        labFigures->setObjectName(QStringLiteral("labTextFigures"));
        labFigures->setTextFormat(Qt::PlainText);
        layout->addWidget(labFigures);
        labCounts = new QLabel(frame.groupBox);
        labCounts->setObjectName(QStringLiteral("labTextCounts"));
        labCounts->setTextFormat(Qt::PlainText);
        layout->addWidget(labCounts);
        segments = new SegmentBar(frame.groupBox);
        layout->addWidget(segments);
    }
};

TextWindow::TextWindow(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<TextWindowForm>())
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    // A window of its own beside the practice, not a dialog over it; the
    // code field keeps the keyboard.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Skin::fillBackgrounds({form->view, form->labFigures, form->labCounts});
}

TextWindow::~TextWindow() = default;

TextView *TextWindow::view() const
{
    return form->view;
}

QLabel *TextWindow::figures() const
{
    return form->labFigures;
}

SegmentBar *TextWindow::segmentBar() const
{
    return form->segments;
}

QLabel *TextWindow::counts() const
{
    return form->labCounts;
}

void TextWindow::showText(const QString &name, const TextSession *shown)
{
    session = shown;
    textName = name;
    form->frame.title.lab_Title->setText(ShownNames::set(name));
    setWindowTitle(ShownNames::set(name));
    form->view->setSession(shown);
    follow();
}

void TextWindow::follow()
{
    form->view->follow();
    showFigures(form->labFigures, session ? PracticeTexts::textFigures(session->figures()) : QString());
    showFigures(form->labCounts, session ? PracticeTexts::textCounts(session->figures()) : QString());
    // The segment bar keeps the size it was laid out in, as the figures do:
    // what changes in it at a key does not lay the window out again.
    SegmentBar *bar = form->segments;
    if (isVisible() && bar->minimumSize() != bar->maximumSize() && bar->height() >= bar->sizeHint().height())
        bar->setFixedSize(bar->size());
}

void TextWindow::showWay(bool shown)
{
    form->view->setWayShown(shown);
}

// The figures change at every key. While they fit their label, it keeps the
// size the layout gave it, fixed: a fixed size does not make the window lay
// itself out anew at each setText() (QWidget::updateGeometry). Figures wider
// than the label free it, and the window makes room for them as before.
void TextWindow::showFigures(QLabel *label, const QString &figures)
{
    const bool fixed = label->minimumSize() == label->maximumSize();
    const bool fits = label->fontMetrics().horizontalAdvance(figures) <= label->contentsRect().width();
    if (fixed && !fits)
        freeFigures();
    else if (!fixed && fits && isVisible() && label->height() == label->sizeHint().height())
        label->setFixedSize(label->size()); // laid out: a line high, as wide as the window gives
    label->setText(figures);
}

void TextWindow::freeFigures()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{form->labFigures, form->labCounts, form->segments}) {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TextWindow::resizeEvent(QResizeEvent *event)
{
    FramelessDialog::resizeEvent(event);
    // The layout places the figures anew in the new size.
    freeFigures();
}

void TextWindow::changeEvent(QEvent *event)
{
    FramelessDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange && form)
        Skin::fillBackgrounds({form->view, form->labFigures, form->labCounts});
    if (event->type() != QEvent::LanguageChange)
        return;
    form->frame.retranslate(this);
    if (session)
        showText(textName, session);
}
