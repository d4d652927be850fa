#include "practice/revir.h"

// Choosing among the radical libraries.

#include "app/appsettings.h"
#include "practice/revirform.h"

#include <QAction>
#include <QComboBox>

void revir::enterRememberedLibrary(bool singleLibrary)
{
    const QString inForce = catalogue.resolve(AppSettings::Lib);
    if (!inForce.isEmpty()) {
        if (AppSettings::Lib.isEmpty()) {
            // A settings file from a release without libraries: its
            // collection and progress belong to the library it practised.
            AppSettings::Lib = inForce;
        } else if (inForce != AppSettings::Lib && !singleLibrary) {
            // The remembered library is gone: its progress stays stored.
            AppSettings::switchLibrary(inForce);
        }
    }
    libraryName = inForce;
    const std::optional<LibraryCatalogue::Library> found = catalogue.find(inForce);
    library = RadicalLibrary(found ? found->root : QString());
}

void revir::chooseLibrary(const QString &name)
{
    const std::optional<LibraryCatalogue::Library> found = catalogue.find(name);
    if (!found)
        return;
    AppSettings::switchLibrary(name);
    saveSettings();
    enterLibrary(name);
}

void revir::enterLibrary(const QString &name)
{
    const std::optional<LibraryCatalogue::Library> found = catalogue.find(name);
    libraryName = name;
    library = RadicalLibrary(found ? found->root : QString());
    form->comboBox->clear();
    fillSetList();
    loadPracticeSet();
    followLibraryInCompanions();
}

void revir::LibrarySlot()
{
    const auto *entry = qobject_cast<const QAction *>(sender());
    if (entry)
        chooseLibrary(entry->data().toString());
}
