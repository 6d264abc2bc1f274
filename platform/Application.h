#pragma once
// The application title and the program's folder.

#include <QString>

// The executable's file name without folder, cut at its first dot, every letter
// after the first in lower case: ".../ScrivelOrvo" gives "Scrivelorvo".
QString ApplicationTitleFor(const QString& executablePath);

// The title of the running program; needs a QCoreApplication.
QString ApplicationTitle();

// The folder of the running executable, ending with "/"; needs a QCoreApplication.
QString ProgramFolder();
