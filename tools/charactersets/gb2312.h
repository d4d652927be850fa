#pragma once

#include <QString>

namespace CharacterSets {

// Whether every character of the text belongs to GB 2312, the simplified
// standard a Wubi 86 learner types: its EUC-CN encoding is two bytes, both
// in 0xA1–0xFE. ASCII, traditional and Japanese forms are outside it.
bool isGb2312Text(const QString &text);

} // namespace CharacterSets
