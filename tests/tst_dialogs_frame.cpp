/*
 * Builds each of three dialogs by class name and checks the frame, object names, layout, size and
 * position they have in common. Most tests share one data table: eachDialog fills it, Qt Test
 * calls it through the matching _data slots, and the test body then runs once per row on a fresh
 * dialog from makeDialog. The confirm button test has its own shorter table, because it needs
 * btnOk and btnCancel. Checks on the state left by the constructor run on a hidden dialog, while
 * those that depend on the final layout show it first.
 */
#include "dialogs/frmmessagebox.h"
#include "dialogs/frmmessagebox2.h"
#include "dialogs/frmmessagebox3.h"
#include "frame/iconhelper.h"
#include "frame/placement.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A name other than the first two falls through to frmMessageBox3, so a misspelt className in a
// row still builds a dialog. The objectName comparison in opensCentredAtItsFormSize is what would
// expose it.
std::unique_ptr<QDialog> makeDialog(const QString &className)
{
    if (className == QLatin1String("frmMessageBox"))
        return std::make_unique<frmMessageBox>();
    if (className == QLatin1String("frmMessageBox2"))
        return std::make_unique<frmMessageBox2>();
    return std::make_unique<frmMessageBox3>();
}

// Searches the whole tree below the dialog, not just its direct children, and gives null if
// nothing has that name. The dialog owns the result, so the pointer must not outlive it.
QWidget *part(const QDialog &dialog, const QString &name)
{
    return dialog.findChild<QWidget *>(name);
}

QWidget *part(const QDialog &dialog, const char *name)
{
    return part(dialog, QLatin1String(name));
}

// "child:parent child:parent ...", where "frm" stands for the dialog itself.
QStringList nesting(const char *pairs)
{
    // "a:frm b:a" becomes the two entries "a:frm" and "b:a". Keep exactly one space between pairs,
    // since a second one would add an empty entry.
    return QString::fromLatin1(pairs).split(QLatin1Char(' '));
}

} // namespace

// What the four dialogs share: their frame, the names the skins select them
// by, and the size and place they open at.
class tst_DialogsFrame : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredAtItsFormSize();
    void wearsTheDialogFrame();
    void partsSitWhereTheSkinsExpectThem();
    void keepsItsFormSizeWhenShown();
    void confirmButtons_data();
    void confirmButtons();

    // Qt Test pairs a test with its table by the _data suffix, so these one-line slots are what
    // lets several tests run over the same rows.
    void opensCentredAtItsFormSize_data() { eachDialog(); }
    void wearsTheDialogFrame_data() { eachDialog(); }
    void partsSitWhereTheSkinsExpectThem_data() { eachDialog(); }
    void keepsItsFormSizeWhenShown_data() { eachDialog(); }

private:
    // Kept out of the slots section, as Qt Test would otherwise run it as a test of its own.
    static void eachDialog();
};

void tst_DialogsFrame::eachDialog()
{
    // The columns must exist before the first row, and each row must stream its values in this
    // order and with these types. A test fetches just the columns it needs, by name.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("border");
    QTest::addColumn<QStringList>("nesting");

    // These four pairs hold for each row. A row appends the pairs for its own parts, so the
    // message box checks eight, the notice box six and the QR window four.
    const char *frame = "widget_title:frm widget_main:frm groupBox:widget_main labInfo:groupBox";
    QTest::newRow("message box") << "frmMessageBox" << QSize(303, 143) << "提示" << 1
                                 << nesting(frame) + nesting("labIcoMain:groupBox layoutWidget:groupBox "
                                                             "btnOk:layoutWidget btnCancel:layoutWidget");
    QTest::newRow("notice box") << "frmMessageBox2" << QSize(418, 181) << "提示" << 0
                                << nesting(frame) + nesting("btnOk:groupBox btnCancel:groupBox");
    QTest::newRow("QR window") << "frmMessageBox3" << QSize(328, 326) << "提示" << 1 << nesting(frame);
}

void tst_DialogsFrame::opensCentredAtItsFormSize()
{
    QFETCH(QString, className);
    QFETCH(QSize, size);
    QFETCH(QString, caption);

    const auto dialog = makeDialog(className);
    QCOMPARE(dialog->objectName(), className);
    QCOMPARE(dialog->size(), size);
    // The position is read before the dialog is ever shown, so a window manager has had no chance
    // to move it.
    QCOMPARE(dialog->pos(), Placement::centredOnDesktop(size));
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), caption);
    QVERIFY(dialog->isHidden());
}

void tst_DialogsFrame::wearsTheDialogFrame()
{
    QFETCH(QString, className);

    const auto dialog = makeDialog(className);
    QCOMPARE(dialog->property("Form"), QVariant(true));
    // The mask strips the bits that say what type of window this is and leaves the hints. The
    // comparison is exact, so an additional hint fails as surely as a missing frameless one.
    QCOMPARE(dialog->windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));

    const auto *icon = dialog->findChild<QLabel *>(QStringLiteral("lab_Ico"));
    QCOMPARE(icon->text(), QString(Glyph::Grid));
    // The glyph is a character that needs the icon font to draw as intended, so the text check
    // alone would not be enough.
    QCOMPARE(icon->font().family(), IconHelper::instance()->fontFamily());
    QCOMPARE(icon->font().pointSize(), 12);
    const auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnMenu_Close"));
    QCOMPARE(close->text(), QString(Glyph::Close));
    QCOMPARE(close->font().pointSize(), 10);
    QCOMPARE(close->toolTip(), QStringLiteral("关闭"));
    // The close button is the title bar's only one.
    QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("widget_menu"))->findChildren<QPushButton *>().size(), 1);
}

void tst_DialogsFrame::partsSitWhereTheSkinsExpectThem()
{
    QFETCH(QString, className);
    QFETCH(int, border);
    QFETCH(QStringList, nesting);

    const auto dialog = makeDialog(className);
    for (const QString &pair : nesting) {
        // For "btnOk:layoutWidget" the first section gives "btnOk" and the rest gives
        // "layoutWidget".
        const QString childName = pair.section(QLatin1Char(':'), 0, 0);
        QString parentName = pair.section(QLatin1Char(':'), 1);
        // The dialog's object name equals its class name, so the placeholder can be swapped for
        // className and compared like any other parent.
        if (parentName == QLatin1String("frm"))
            parentName = className;
        const QWidget *child = part(*dialog, childName);
        // Stops the row before the null pointer is used on the next line, and prints which part
        // was not found.
        QVERIFY2(child, qPrintable(childName));
        QCOMPARE(child->parentWidget()->objectName(), parentName);
    }

    const QLayout *top = dialog->layout();
    QCOMPARE(top->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(top->spacing(), 0);
    QCOMPARE(top->contentsMargins(), QMargins(border, border, border, border));
    // indexOf gives -1 for a widget the layout does not hold, so 0 and 1 prove both membership and
    // order: title bar above body.
    QCOMPARE(top->indexOf(part(*dialog, "widget_title")), 0);
    QCOMPARE(top->indexOf(part(*dialog, "widget_main")), 1);

    const QWidget *body = part(*dialog, "widget_main");
    QCOMPARE(body->styleSheet(), QStringLiteral("font: 11pt \"微软雅黑\";"));
    QCOMPARE(body->layout()->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(body->layout()->spacing(), 5);
    QCOMPARE(body->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
    QVERIFY(dialog->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title().isEmpty());
}

void tst_DialogsFrame::keepsItsFormSizeWhenShown()
{
    QFETCH(QString, className);
    QFETCH(QSize, size);

    const auto dialog = makeDialog(className);
    dialog->show();
    // Showing a window is asynchronous and activates its layouts, which could enlarge it if the
    // contents needed more room. The size is therefore compared only after the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), size);
}

// The QR window has no row here because it has neither of the two buttons.
void tst_DialogsFrame::confirmButtons_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("message box") << "frmMessageBox";
    QTest::newRow("notice box") << "frmMessageBox2";
}

void tst_DialogsFrame::confirmButtons()
{
    QFETCH(QString, className);

    const auto dialog = makeDialog(className);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
    const auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QCOMPARE(ok->text(), QStringLiteral("确定(&O)"));
    QCOMPARE(cancel->text(), QStringLiteral("取消(&C)"));
    for (const QPushButton *button : {ok, cancel}) {
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(button->iconSize(), QSize(20, 20));
    }
    // Right-aligned in their row, OK first.
    QVERIFY(ok->geometry().right() < cancel->geometry().left());
    // Button geometry is relative to the parent, which is layoutWidget in one dialog and groupBox
    // in the other. With a row 271 wide, Cancel must end beyond x = 251 and OK must start beyond x
    // = 90.
    const QWidget *row = ok->parentWidget();
    QVERIFY(row->width() - cancel->geometry().right() < 20);
    QVERIFY(ok->geometry().left() > row->width() / 3);
}

QTEST_MAIN(tst_DialogsFrame)
#include "tst_dialogs_frame.moc"
