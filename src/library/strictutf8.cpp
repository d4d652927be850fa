#include "library/strictutf8.h"

#include <QByteArray>
#include <QString>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#endif

bool decodeStrictUtf8(const QByteArray &bytes, QString *text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
#else
    // With its size: the QByteArray overload ends at a NUL. Qt 5's decoder
    // puts U+FFFD in place of every invalid sequence, so a line holding one
    // by itself is told too, as it can be no entry either.
    *text = QString::fromUtf8(bytes.constData(), int(bytes.size()));
    return !text->contains(QChar::ReplacementCharacter);
#endif
}
