#pragma once

#include <QString>
#include <QtGlobal>

// The figures of a run through a text, as typists of running text count
// them (跟打器): what the judge counted, and the figures worked out of it.
// Every key is judged at once, so there is no backspace and no candidate
// to choose: a wrong key is counted and the character waits for the right
// one; the keys are all keys pressed, right and wrong, the space bar that
// ends a short code among them.
struct TextFigures
{
    int characters = 0;     // typed in this run
    int wordCharacters = 0; // of them, typed as part of a word
    int wrongCharacters = 0; // of them, took a wrong key first (错字)
    int done = 0;           // typed or passed, of total, from the start of the text
    int total = 0;
    int rightKeys = 0;
    int wrongKeys = 0;
    // The fewest keys and the characters from where the run began to the
    // end of the text, by the shortest way.
    int shortestKeys = 0;
    int shortestCharacters = 0;
    qint64 ms = 0; // timed keys only: idle spells and a lost focus do not count

    int keys() const { return rightKeys + wrongKeys; }
    // 速度: characters a minute.
    double charactersPerMinute() const { return ms > 0 ? characters * 60000.0 / double(ms) : 0.0; }
    // 击键: keys a second.
    double keysPerSecond() const { return ms > 0 ? keys() * 1000.0 / double(ms) : 0.0; }
    // 码长: keys a character typed.
    double codeLength() const { return characters > 0 ? double(keys()) / characters : 0.0; }
    // 理论码长: keys a character by the shortest way.
    double shortestCodeLength() const
    {
        return shortestCharacters > 0 ? double(shortestKeys) / shortestCharacters : 0.0;
    }
    // 键准: the share of keys that were right.
    double accuracy() const { return keys() > 0 ? double(rightKeys) / double(keys()) : 0.0; }
    // 打词率: the share of characters typed as words.
    double wordShare() const { return characters > 0 ? double(wordCharacters) / characters : 0.0; }
    double percent() const { return total > 0 ? done * 100.0 / total : 0.0; }

    // The line typists paste to one another, e.g.
    // "第1段 速度98.52 击键4.12 码长2.51 理论码长2.10 键准97.30% 错字2 字数100
    // 用时60.9秒 打词率40.00% 五笔86 Kerudo". Its form stays as it is between
    // releases and is not translated: others read it with tools of their own.
    QString resultLine(int segment, const QString &library) const;
};
