#include "robustinvariants.h"

#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace RobustInvariants {

namespace {

QLabel *label(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

// Names may hold control characters, which would cut or garble a message.
QString visible(const QString &name)
{
    QString shown;
    for (const QChar character : name) {
        if (character.unicode() < 0x20)
            shown += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}

QString folderFault(const PracticeSession &session, const QString &libraryRoot)
{
    if (session.folder().isEmpty())
        return {};
    const QString root = QDir::cleanPath(libraryRoot) + QLatin1Char('/');
    const QString folder = QDir::cleanPath(session.folder());
    if (!folder.startsWith(root) || folder.mid(root.size()).contains(QLatin1Char('/')))
        return QStringLiteral("pictures are taken from %1, outside the library's sets")
            .arg(visible(session.folder()));
    return {};
}

QString emptyStateFault(const MainWindow &window)
{
    if (label(window, "zglabel")->text() != QStringLiteral("字根数:")
        || label(window, "dqlabel")->text() != QStringLiteral("当前字根:")
        || label(window, "jdlabel")->text() != QStringLiteral("进度:"))
        return QStringLiteral("an empty set shows counters");
    if (!label(window, "bmlabel")->text().isEmpty())
        return QStringLiteral("an empty set shows a hint");
    if (!label(window, "label")->pixmap(Qt::ReturnByValue).isNull())
        return QStringLiteral("an empty set shows a picture");
    return {};
}

QString shownItemFault(const MainWindow &window)
{
    const PracticeSession &session = window.controller().session();
    const int count = session.count();
    const int shown = session.shownPosition();
    if (session.nextIndex() < 0 || session.nextIndex() >= count)
        return QStringLiteral("next position %1 outside a list of %2").arg(session.nextIndex()).arg(count);
    if (shown < 1 || shown > count)
        return QStringLiteral("shown position %1 outside a list of %2").arg(shown).arg(count);
    if (session.nextIndex() != shown % count)
        return QStringLiteral("next position %1 does not follow shown position %2").arg(session.nextIndex()).arg(shown);
    if (session.items().at(shown - 1) != session.item())
        return QStringLiteral("%1 is on screen, but position %2 holds %3")
            .arg(visible(session.item()))
            .arg(shown)
            .arg(visible(session.items().at(shown - 1)));
    // A radical is typed by its name's first character; a name holding a
    // '/' is an entry of a character set, typed by the codes of its line,
    // and by nothing when no set of the library has that line.
    const bool entry = session.item().contains(QLatin1Char('/'));
    const QString code = entry ? window.controller().codeOf(session.item()) : session.item().left(1);
    if (session.code() != code)
        return QStringLiteral("code %1 for %2").arg(visible(session.code()), visible(session.item()));

    const QString counted = entry ? QStringLiteral("字词数:%1个") : QStringLiteral("字根数:%1个");
    const QString current = entry ? QStringLiteral("当前字词:第%1个") : QStringLiteral("当前字根:第%1个");
    if (label(window, "zglabel")->text() != counted.arg(count))
        return QStringLiteral("count shows %1 for %2 items").arg(label(window, "zglabel")->text()).arg(count);
    if (label(window, "dqlabel")->text() != current.arg(shown))
        return QStringLiteral("position shows %1 for %2").arg(label(window, "dqlabel")->text()).arg(shown);
    const QString progress = QStringLiteral("进度:%1%").arg(QString::number(shown * 100.0 / count, 'f', 2));
    if (label(window, "jdlabel")->text() != progress)
        return QStringLiteral("progress shows %1, not %2").arg(label(window, "jdlabel")->text(), progress);
    if (label(window, "bmlabel")->text().isEmpty() == window.controller().settings().hintShown)
        return QStringLiteral("the hint does not follow the switch");

    const bool pictureShown = !label(window, "label")->pixmap(Qt::ReturnByValue).isNull();
    if (entry) {
        if (pictureShown != !code.isEmpty())
            return QStringLiteral("the entry %1 is %2drawn").arg(visible(session.item()), pictureShown ? "" : "not ");
    } else if (pictureShown && !QFileInfo(session.picturePath()).isFile())
        return QStringLiteral("a picture is shown for %1, but %2 is no file")
            .arg(visible(session.item()), visible(session.picturePath()));
    return {};
}

} // namespace

QString practiceFault(const MainWindow &window, const QString &libraryRoot)
{
    const PracticeSession &session = window.controller().session();
    if (session.count() != session.items().size())
        return QStringLiteral("count %1 for %2 items").arg(session.count()).arg(session.items().size());
    const QString fault = folderFault(session, libraryRoot);
    if (!fault.isEmpty())
        return fault;
    return session.isEmpty() ? emptyStateFault(window) : shownItemFault(window);
}

} // namespace RobustInvariants
