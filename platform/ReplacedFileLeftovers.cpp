#include "ReplacedFileLeftovers.h"

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr qsizetype SuffixLength = 13;  // 36^13 > 2^64: every 64-bit number fits

bool IsSuffixCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Opens a leftover without following a link and without waiting on a pipe put in
// its place; a file of mode 0200 can be opened for writing only.
int OpenLeftover(int folder, const char* name)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder, name, O_RDONLY | flags);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, name, O_WRONLY | flags);
    return fd;
}

void RemoveIfUnowned(int folder, const char* name)
{
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd = OpenLeftover(folder, name);
    if (fd < 0)
        return;
    // The lock fails while a writer holds it; the name is checked again under the
    // lock, so that only the file that was locked is removed.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, folder, name))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

}  // namespace

QByteArray FolderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : file.left(slash);
}

bool StillNamed(int fd, int folder, const char* name)
{
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(named.st_mode) && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

QByteArray HiddenNameBeside(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray suffix =
        QByteArray::number(QRandomGenerator::global()->generate64(), 36).rightJustified(SuffixLength, '0');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + '.' + suffix;
}

bool IsHiddenNameOf(const QByteArray& base, const QByteArray& entry)
{
    if (entry.size() != base.size() + 2 + SuffixLength || !entry.startsWith('.') || entry.mid(1, base.size()) != base ||
        entry[base.size() + 1] != '.')
        return false;
    for (qsizetype i = base.size() + 2; i < entry.size(); ++i) {
        if (!IsSuffixCharacter(entry[i]))
            return false;
    }
    return true;
}

void RemoveLeftoversBeside(const QByteArray& target)
{
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    DIR* folder = ::opendir(FolderOf(target).constData());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsHiddenNameOf(base, QByteArray(entry->d_name)))
            RemoveIfUnowned(::dirfd(folder), entry->d_name);
    }
    ::closedir(folder);
}
