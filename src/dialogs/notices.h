#pragma once

#include <QDate>
#include <QString>

// The notices of the help menu: about, download page and the sponsor request.
namespace Notices {

// "<title><version> 更新时间:<date>" and two credit lines.
QString aboutText();

// Days from 27 March 2016 to today: 0 on that day, negative before it.
qint64 daysSinceFirstRelease(const QDate &today);

// The product title as a link to the download page, and the day count in red.
QString downloadText(const QDate &today);

// Each shows its notice modally and returns when it has closed.
void showAbout();
void showDownload(const QDate &today);
// The QR window follows only when the user agrees to sponsor.
void showSponsorRequest();

} // namespace Notices
