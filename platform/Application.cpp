/*
 * Builds the program's title from the executable's file name, and gives its folder, both from
 * QCoreApplication's paths.
 */
#include "Application.h"

#include "CaseMapping.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationTitleFor(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    // Cutting at the first dot drops every suffix: "Tool.exe.bak" gives "Tool".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // A name that starts with a dot is cut to nothing and returned as it is.
    if (name.isEmpty())
        return name;
    return name.left(1) + LowerCaseUnits(name.mid(1));
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
