#include "languagewindows.h"

#include "app/startup.h"
#include "dialogs/frmmessagebox.h"
#include "dialogs/frmmessagebox2.h"
#include "dialogs/frmmessagebox3.h"
#include "dialogs/notices.h"
#include "frame/language.h"
#include "frame/skin.h"
#include "library/programsets.h"
#include "practice/practicetexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QtTest>

namespace {

// What a text shows: a mnemonic's "&" gone, rich text as its words.
QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a button leaves its text: less its icon, its check box or
// radio indicator.
int textRoom(const QAbstractButton *button)
{
    int room = button->contentsRect().width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        const QStyle *style = button->style();
        const bool check = qobject_cast<const QCheckBox *>(button);
        room -= style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
        room -= style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                   nullptr, button);
    }
    return room;
}

// Every visible label, button, set chooser entry and group box title of window wider than its
// room, as "object name: text (needs/has)". A label that wraps its words
// is cut when its words need more lines than it has.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // A companion window is the main window's child: it is checked on its own.
        if (widget->window() != window || !widget->isVisible())
            continue;
        widget->ensurePolished();
        const QFontMetrics metrics = widget->fontMetrics();
        QString text;
        int needs = 0;
        int has = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = shownText(label->text(), label->textFormat());
            if (text.isEmpty())
                continue;
            if (label->wordWrap()) {
                needs = label->heightForWidth(label->width());
                has = label->height();
            } else {
                needs = widestLine(metrics, text);
                has = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = shownText(button->text(), Qt::PlainText);
            if (text.isEmpty())
                continue;
            needs = widestLine(metrics, text);
            has = textRoom(button);
        } else if (auto *chooser = qobject_cast<QComboBox *>(widget)) {
            // Every entry, not only the one shown: each is shown in turn.
            for (int i = 0; i < chooser->count(); ++i) {
                if (metrics.horizontalAdvance(chooser->itemText(i)) > needs) {
                    needs = metrics.horizontalAdvance(chooser->itemText(i));
                    text = chooser->itemText(i);
                }
            }
            QStyleOptionComboBox option;
            option.initFrom(chooser);
            option.editable = chooser->isEditable();
            has = chooser->style()
                      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, chooser)
                      .width();
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            text = box->title();
            if (text.isEmpty())
                continue;
            needs = metrics.horizontalAdvance(text);
            has = box->width();
        } else {
            continue;
        }
        if (needs > has)
            cut << QStringLiteral("%1 %2: \"%3\" (%4 > %5)")
                       .arg(window->objectName(), widget->objectName(), text)
                       .arg(needs)
                       .arg(has);
    }
    return cut;
}

// The scale the whole run draws at: 1, or what KERUDO_TEST_SCALE names.
qreal requestedScale()
{
    bool number = false;
    const qreal scale = qEnvironmentVariable("KERUDO_TEST_SCALE").toDouble(&number);
    return number ? scale : 1;
}

} // namespace

class tst_LanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
};

// The fonts and the skin as the program starts with them, at the scale the
// run asks for.
void tst_LanguageFit::initTestCase()
{
    Fixture noSettings;
    Startup::prepare(*qApp);
    // Give or take the screen's own dots per inch (offscreen has 100).
    QCOMPARE(qRound(qApp->devicePixelRatio()), qRound(requestedScale()));
}

void tst_LanguageFit::cleanup()
{
    Language::apply(Language::simplified);
    Skin::applySkin(Settings::defaultSkin);
}

void tst_LanguageFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("skin");
    for (const QString &language : Language::codes())
        for (const QString &skin : Skin::names())
            QTest::addRow("%s %s", qPrintable(language), qPrintable(skin)) << language << skin;
}

void tst_LanguageFit::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(QString, skin);
    Skin::applySkin(skin);
    LanguageWindows windows;
    // Switched while open, as the learner does it; the layouts follow once
    // their requests are handled.
    Language::apply(language);
    QCoreApplication::processEvents();
    PracticeWindow &practice = *windows.practice;
    // The counters with a radical on screen, and the save button's answer.
    QTest::mouseClick(practice.next, Qt::LeftButton);

    frmMessageBox question;
    question.setMessage(QStringLiteral("?"), frmMessageBox::Question);
    frmMessageBox error;
    error.setMessage(QStringLiteral("!"), frmMessageBox::Error);
    frmMessageBox2 about;
    about.setMessage(Notices::aboutText(), frmMessageBox2::About);
    frmMessageBox2 download;
    download.setMessage(Notices::downloadText(QDate(2026, 1, 1)), frmMessageBox2::Download);
    frmMessageBox3 thanks;
    thanks.setMessage(QString(), frmMessageBox3::Thanks);
    QList<QWidget *> all = windows.windows();
    for (QWidget *dialog : std::initializer_list<QWidget *>{&question, &error, &about, &download, &thanks}) {
        dialog->show();
        all << dialog;
    }
    QCoreApplication::processEvents();
    QStringList cut;
    for (QWidget *window : all) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        cut << cutTexts(window);
    }
    QTest::mouseClick(practice.save, Qt::LeftButton);
    QCoreApplication::processEvents();
    cut << cutTexts(&practice.window);
    // Today's review answered through, said in the picture's place.
    practice.choose(ProgramSets::review);
    for (int left = int(practice.session().count()); left > 0; --left)
        practice.type(practice.shownItem().left(1));
    QCOMPARE(practice.picture->text(), PracticeTexts::reviewDone());
    cut << cutTexts(&practice.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    // Wine hands a Windows program none of the QT_ variables of its caller,
    // so the scale comes under a name of the test's own.
    if (requestedScale() != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(requestedScale()));
    QApplication app(argc, argv);
    tst_LanguageFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languagefit.moc"
