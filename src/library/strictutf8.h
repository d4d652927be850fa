#pragma once

class QByteArray;
class QString;

// Decodes strict UTF-8 into text: false when bytes hold any sequence that is
// not UTF-8, so a reader can tell the line rather than guess at it. Every
// byte counts, a NUL among them.
bool decodeStrictUtf8(const QByteArray &bytes, QString *text);
