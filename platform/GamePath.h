#pragma once
// Paths as the game stores them: folders end at a backslash or a colon; a forward
// slash is no separator.

#include <QStringView>

// Where the file name begins: just after the last backslash or colon, or 0.
inline qsizetype GamePathNameStart(QStringView Path)
{
    qsizetype start = Path.size();
    while (start > 0 && Path[start - 1] != QLatin1Char('\\') && Path[start - 1] != QLatin1Char(':'))
        --start;
    return start;
}
