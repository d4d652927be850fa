#include "charactersets/gb2312character.h"

#include <QString>

#include <windows.h>

namespace CharacterSets {

// Code page 20936 is EUC-CN: the characters of the standard as two bytes
// each. Without best-fit mapping a character outside it becomes the
// default character, which the conversion reports.
bool isGb2312Character(uint codePoint)
{
    constexpr UINT kGb2312 = 20936;
    const QString character = QString::fromUcs4(&codePoint, 1);
    char output[8] = {};
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(kGb2312, WC_NO_BEST_FIT_CHARS,
        reinterpret_cast<const wchar_t *>(character.utf16()), int(character.size()), output,
        int(sizeof output), nullptr, &usedDefault);
    if (written != 2 || usedDefault)
        return false;
    const auto inRange = [](char byte) { return uchar(byte) >= 0xa1 && uchar(byte) <= 0xfe; };
    return inRange(output[0]) && inRange(output[1]);
}

} // namespace CharacterSets
