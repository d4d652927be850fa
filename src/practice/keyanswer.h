#pragma once

#include <QString>

#include <optional>

// What a key press or an input-method commit in the code field answers: the
// text to judge, or nothing when it is no answer at all. What is no answer is
// neither judged, collected nor recorded.

// typed is the text the key press carries. A key typing printable text
// answers with it, Space included. A modifier, function or navigation key
// pressed alone types nothing, and Return, Backspace, Delete, Escape and Tab
// type only a control character: none of them is an answer.
std::optional<QString> answerOfKey(const QString &typed);

// An input method answers with what it commits; a step of a composition
// that commits nothing is no answer.
std::optional<QString> answerOfCommit(const QString &commit);
