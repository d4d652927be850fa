#include "charactersets/gb2312character.h"

#include <QString>

#include <windows.h>

namespace CharacterSets {

namespace {

    // GBK's additions inside GB 2312's byte range, which its private-use
    // mappings do not already mark: small Roman numerals, vertical forms,
    // pinyin letters, and the box-drawing cells GB 2312 leaves empty.
    bool isGbkAddition(uchar lead, uchar trail)
    {
        return (lead == 0xa2 && trail <= 0xaa) || (lead == 0xa6 && trail >= 0xe0 && trail <= 0xf5)
            || (lead == 0xa8 && trail >= 0xbb && trail <= 0xc0) || (lead == 0xa9 && (trail < 0xa4 || trail > 0xef));
    }

} // namespace

// Code page 936 (GBK) is always there, where 20936 (EUC-CN itself) may not
// be installed. GBK encodes GB 2312's characters as it does, two bytes both
// in 0xA1–0xFE; what GBK adds in that range is its user-defined area, mapped
// to private use, and a few symbols. Without best-fit mapping a character
// GBK lacks becomes the default character, which the conversion reports.
bool isGb2312Character(uint codePoint)
{
    constexpr UINT kGbk = 936;
    if (codePoint >= 0xe000 && codePoint <= 0xf8ff)
        return false;
    const QString character = QString::fromUcs4(&codePoint, 1);
    char output[8] = {};
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS,
        reinterpret_cast<const wchar_t *>(character.utf16()), int(character.size()), output,
        int(sizeof output), nullptr, &usedDefault);
    if (written != 2 || usedDefault)
        return false;
    const uchar lead = uchar(output[0]);
    const uchar trail = uchar(output[1]);
    const auto inRange = [](uchar byte) { return byte >= 0xa1 && byte <= 0xfe; };
    return inRange(lead) && inRange(trail) && !isGbkAddition(lead, trail);
}

} // namespace CharacterSets
