/*
 * Defines the package header's three strings; the description is a byte string, the other two
 * QStrings, the last one not const.
 */
#include "pckutils.h"

const QByteArray PackageFormatDescription =
    "Game package: file data, then a file table of entries (path, data offset, "
    "decompressed size, compressed size), located by the package's footer.";
const QString StreamWriteErrorText = QStringLiteral("Stream write error");
QString PackageUnitText;
