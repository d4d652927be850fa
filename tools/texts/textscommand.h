#pragma once

#include <QStringList>

namespace Texts {

// kerudo-texts: makes the bundled texts out of fortune files, as the table
// names them. Gives the exit code.
int run(const QStringList &arguments);

} // namespace Texts
