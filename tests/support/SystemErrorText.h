#pragma once
// The system's reason for an error number as a file error names it: in the user's
// language, so "No such file or directory" only in the C locale.

#include <QString>

#include <cerrno>
#include <cstring>

inline QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
