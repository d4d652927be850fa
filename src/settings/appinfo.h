#pragma once

#include <QString>

// The program's name, version and download page, as the notices show them.
namespace AppInfo {

inline const QString title = QStringLiteral("Kerudo");
inline const QString version = QStringLiteral("v0.1");
inline const QString date = QStringLiteral("2016-03-27");
inline const QString url = QStringLiteral(KERUDO_APP_URL);

} // namespace AppInfo
