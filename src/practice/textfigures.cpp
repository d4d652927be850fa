#include "practice/textfigures.h"

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString TextFigures::resultLine(int segment, const QString &library) const
{
    return QStringLiteral("第%1段 速度%2 击键%3 码长%4 理论码长%5 键准%6% 错字%7 字数%8 用时%9秒 打词率%10% %11 Kerudo")
        .arg(QString::number(segment), fixed(charactersPerMinute(), 2), fixed(keysPerSecond(), 2),
             fixed(codeLength(), 2), fixed(shortestCodeLength(), 2), fixed(accuracy() * 100.0, 2),
             QString::number(wrongCharacters), QString::number(characters), fixed(double(ms) / 1000.0, 1))
        .arg(fixed(wordShare() * 100.0, 2), library);
}
