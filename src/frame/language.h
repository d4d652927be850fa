#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages Kerudo speaks: simplified Chinese, the texts of the source
// itself; traditional Chinese; English. A language is named by its code,
// which is also what the settings file keeps.
namespace Language {

inline const QString simplified = QStringLiteral("zh_CN");
inline const QString traditional = QStringLiteral("zh_TW");
inline const QString english = QStringLiteral("en");

// In the order the menu lists them.
QStringList codes();

// The language a locale asks for: Taiwan, Hong Kong and Macau read
// traditional characters, the rest of Chinese and the C locale of a bare
// system simplified ones, every other language English.
QString forLocale(const QLocale &locale);

// The language in force: the learner's choice when it is one of codes(),
// otherwise the locale's.
QString resolve(const QString &chosen, const QLocale &locale = QLocale::system());

// The language's own name, as the menu lists it whatever the language in
// force: 简体中文, 繁體中文, English.
QString nativeName(const QString &code);

// Makes code the language of the program and of Qt's own dialogs and
// menus. Every widget gets a QEvent::LanguageChange and retranslates.
// Needs a QCoreApplication.
void apply(const QString &code);

// The language apply() last made the one in force; simplified before any.
QString current();

} // namespace Language
