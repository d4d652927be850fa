#include "dialogs/notices.h"

#include "settings/appinfo.h"
#include "dialogs/frmmessagebox2.h"
#include "dialogs/frmmessagebox3.h"

#include <QCoreApplication>

namespace Notices {

namespace {

// The day counting starts from the first release, whatever appDate says.
const QDate kFirstRelease(2016, 3, 27);

QString tr(const char *source)
{
    return QCoreApplication::translate("Notices", source);
}

void showNotice(const QString &text, frmMessageBox2::Mode mode)
{
    frmMessageBox2 box;
    box.setMessage(text, mode);
    box.exec();
}

bool userAgreesToSponsor()
{
    frmMessageBox2 request;
    request.setMessage(tr("如果您认为本软件的质量不错，使用后收获很大，不妨小额赞助我一下，让我有动力继续写出高质量的软件。"),
                       frmMessageBox2::SponsorRequest);
    return request.exec() == 1;
}

} // namespace

QString aboutText()
{
    return tr("%1%2 更新时间:%3\n"
              "一个帮助熟记输入法字根的练习小工具。\n"
              "基于 Qt %4 编写，标题栏图标来自 Font Awesome。")
        .arg(AppInfo::title, AppInfo::version, AppInfo::date, QString::number(QT_VERSION_MAJOR));
}

qint64 daysSinceFirstRelease(const QDate &today)
{
    return kFirstRelease.daysTo(today);
}

QString downloadText(const QDate &today)
{
    // Both values go in at once, so a '%' in the address is never taken for
    // a marker. The address sits in an attribute and is escaped for it.
    const QString link = tr("<a href=\"%1\">%2</a>从2016/03/27至今已经更新<font color='red';><b>")
                             .arg(AppInfo::url.toHtmlEscaped(), AppInfo::title);
    return link + QString::number(daysSinceFirstRelease(today)) + tr("</b></font>天");
}

void showAbout()
{
    showNotice(aboutText(), frmMessageBox2::About);
}

void showDownload(const QDate &today)
{
    showNotice(downloadText(today), frmMessageBox2::Download);
}

void showSponsorRequest()
{
    // The request box is gone before the QR window opens.
    if (!userAgreesToSponsor())
        return;
    frmMessageBox3 qrWindow;
    qrWindow.setMessage(QString(), frmMessageBox3::Thanks);
    qrWindow.exec();
}

} // namespace Notices
