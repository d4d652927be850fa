#pragma once

#include <QDateTime>
#include <QString>

// A text the learner pasted from the clipboard, made fit to keep as a
// "<name>.text" of their own: control characters and invisible marks
// (right-to-left marks, zero-width joiners, the byte order mark) go, tabs
// read as blanks, line ends become '\n'. What cannot be a text is told, once,
// in a sentence of its own.
class PastedText final
{
public:
    enum class Problem {
        None,
        NoText,        // the clipboard holds no text (nothing, or a picture)
        NothingToType, // only punctuation, digits and blanks
        TooLong,       // more than a text file holds: cut at its last whole line
    };

    static PastedText of(const QString &clipboard, bool hasText);

    const QString &text() const { return m_text; }
    Problem problem() const { return m_problem; }
    // Whether there is a text to keep (also when it was cut).
    bool isUsable() const { return !m_text.isEmpty(); }

    // The name a pasted text gets first, e.g. "粘贴 2027-01-04 21-40"; no
    // character a file name cannot hold on any system.
    static QString defaultName(const QDateTime &when);
    // Why name cannot name a text of the library folder; empty when it can.
    // Refused: empty, a leading dot or blanks around it, / \ | < > " : * ?,
    // control characters, a trailing dot, the names Windows keeps for its
    // devices (CON, NUL, COM1 …) and names over 100 characters.
    static QString nameProblem(const QString &name);

private:
    QString m_text;
    Problem m_problem = Problem::None;
};
