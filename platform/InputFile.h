#pragma once
// Opening a file for reading without ever waiting on it. Only a regular file is
// taken: a pipe would block the open until a writer comes, a device such as
// /dev/zero never ends, and neither is a file the program could mean.

#include <QByteArray>
#include <QString>

#include <cstdint>

struct InputFile {
    int fd = -1;  // read only, blocking reads
    std::int64_t size = 0;
};

// Raises EFOpenError "Cannot open file "FULL PATH". REASON"; a folder's reason is the
// system's "Is a directory", a pipe's, device's or socket's "Not a regular file".
InputFile OpenInputFile(const QString& FileName);

// The whole content of a regular file; raises EFOpenError as above, or EReadError.
QByteArray ReadInputFile(const QString& FileName);
