#include "practice/practicecontroller.h"

// A text pasted from the clipboard: kept as a text of the learner's own in
// the library folder, under a name they can see in the set chooser and
// change, and chosen at once; a plain text file likewise; renaming a text.

#include "library/textfile.h"
#include "practice/pastedtext.h"
#include "practice/practicetexts.h"
#include "practice/textpractice.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// name, or "name (2)", "name (3)" … the first that names no file in folder.
QString freeName(const QDir &folder, const QString &name)
{
    QString tried = name;
    for (int n = 2; QFileInfo::exists(folder.filePath(tried + TextFile::suffix)); ++n)
        tried = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return tried;
}

bool writeText(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace

bool PracticeController::pasteText(const QString &clipboard, bool hasText)
{
    const PastedText pasted = PastedText::of(clipboard, hasText);
    if (!pasted.isUsable()) {
        emit textProblem(pasted.problem() == PastedText::Problem::NoText
                             ? tr("剪贴板里没有文字。")
                             : tr("剪贴板里的文字没有可以打的字，只有标点、数字或空白。"));
        return false;
    }
    if (!keepText(PastedText::defaultName(m_now().toLocalTime()), pasted.text()))
        return false;
    if (pasted.problem() == PastedText::Problem::TooLong)
        emit textProblem(tr("粘贴的文字太长，只留下了前 4 MB。"));
    return true;
}

bool PracticeController::openTextFile(const QString &path)
{
    // Read as a text of the library is, then made fit as a pasted one.
    const TextFile file = TextFile::read(path);
    const PastedText pasted = PastedText::of(file.text(), true);
    if (!pasted.isUsable()) {
        emit textProblem(tr("%1 里没有可以打的 UTF-8 文字。").arg(QFileInfo(path).fileName()));
        return false;
    }
    QString name = QFileInfo(path).completeBaseName();
    if (!PastedText::nameProblem(name).isEmpty())
        name = PastedText::defaultName(m_now().toLocalTime());
    if (!keepText(name, pasted.text()))
        return false;
    // The lines left out (not UTF-8, too long) are told once, as for any text.
    if (file.problemCount() > 0)
        emit textProblem(PracticeTexts::textProblems(QFileInfo(path).fileName(), file.problems(), file.problemCount()));
    return true;
}

bool PracticeController::keepText(const QString &name, const QString &text)
{
    const QDir folder(m_library.root());
    const QString kept = freeName(folder, name);
    QString error;
    if (!writeText(folder.filePath(kept + TextFile::suffix), text, &error)) {
        emit textProblem(tr("无法把粘贴的文章存进字根库的文件夹：%1").arg(error));
        return false;
    }
    // The set chooser lists the new text and shows it chosen.
    m_settings.progress.practisedSet = kept + TextFile::suffix;
    saveSettings();
    emit libraryEntered();
    loadChosenSet();
    return true;
}

bool PracticeController::renameText(const QString &newName, QString *problem)
{
    const QString old = textName();
    if (old.isEmpty() || !m_library.isText(old)) {
        *problem = tr("现在没有打开文章。");
        return false;
    }
    *problem = PastedText::nameProblem(newName);
    if (!problem->isEmpty())
        return false;
    const QString renamed = newName + TextFile::suffix;
    if (renamed == old)
        return true;
    const QDir folder(m_library.root());
    if (QFileInfo::exists(folder.filePath(renamed))) {
        *problem = tr("已经有一篇叫“%1”的文章。").arg(newName);
        return false;
    }
    if (!QDir(folder).rename(old, renamed)) {
        *problem = tr("无法改名：%1").arg(m_library.textPath(old));
        return false;
    }
    // The saved progress in the text follows it.
    LibraryProgress &progress = m_settings.progress;
    const int place = m_text ? m_text->placeInText() : 0;
    if (progress.savedSet == old)
        progress.savedSet = renamed;
    m_settings.progress.practisedSet = renamed;
    saveSettings();
    emit libraryEntered();
    leaveText();
    openText(renamed, place);
    return true;
}
