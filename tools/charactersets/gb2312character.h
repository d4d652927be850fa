#pragma once

#include <QtGlobal>

namespace CharacterSets {

// Whether one Unicode character belongs to GB 2312: asked of the system's
// own converter (gb2312character_unix.cpp, gb2312character_win.cpp).
bool isGb2312Character(uint codePoint);

} // namespace CharacterSets
