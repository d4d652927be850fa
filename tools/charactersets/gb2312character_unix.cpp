#include "charactersets/gb2312character.h"

#include <iconv.h>

namespace CharacterSets {

// glibc's "GB2312" is EUC-CN: it encodes exactly the characters of the
// standard, as two bytes each, and refuses every other character.
bool isGb2312Character(uint codePoint)
{
    static const iconv_t converter = iconv_open("GB2312", "UTF-32LE");
    if (converter == iconv_t(-1))
        return false;
    char input[4] = {char(codePoint & 0xff), char((codePoint >> 8) & 0xff), char((codePoint >> 16) & 0xff),
        char((codePoint >> 24) & 0xff)};
    char output[8] = {};
    char *in = input;
    char *out = output;
    size_t inLeft = sizeof input;
    size_t outLeft = sizeof output;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1) || inLeft != 0)
        return false;
    const auto inRange = [](char byte) { return uchar(byte) >= 0xa1 && uchar(byte) <= 0xfe; };
    return out - output == 2 && inRange(output[0]) && inRange(output[1]);
}

} // namespace CharacterSets
