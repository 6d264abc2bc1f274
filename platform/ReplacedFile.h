#pragma once
// A file replaced whole: the new content goes into a file beside the target, which
// is synced and then renamed over it. Whatever fails on the way, the old file stays
// as it was and nothing is left beside it. Errors are EFCreateError and EWriteError,
// naming the target. The new file keeps the old one's permissions, or the old file
// is not replaced.
//
// The new file has no name until Commit (O_TMPFILE), so a run killed while it writes
// leaves nothing behind; only for the moment between linking it in under a hidden
// name and the rename, or where the file system cannot make unnamed files, does it
// carry a hidden name (see ReplacedFileLeftovers.h), which the next write of the same
// target removes once its writer is gone.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstddef>

class ReplacedFile {
public:
    // Refuses what could not be written in place either: a read-only target, a missing
    // or unwritable folder, a folder of that name. A target that exists and is no
    // regular file (a device such as /dev/null) has nothing to replace and is written
    // directly; it is opened without waiting, so a pipe without a reader is refused.
    explicit ReplacedFile(const QString& fileName);
    // Removes the new file unless Commit went through.
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    void Write(const char* bytes, std::size_t count);
    // Syncs and closes the new file and renames it over the target.
    void Commit();

    const QString& FullPath() const { return fullPath_; }

private:
    void OpenDirectly();
    bool OpenUnnamed();
    void OpenNamed();
    void LinkUnderHiddenName();
    void KeepPermissions(mode_t mode);
    // `cause`, when given, says what failed before the system's reason.
    [[noreturn]] void FailCreate(int error, const QString& cause = {}) const;
    [[noreturn]] void FailWrite(int error);
    void Discard();

    QString fullPath_;      // the target as named, for messages
    QByteArray target_;     // the file that is replaced; a link's target when the name is a link
    QByteArray temporary_;  // the new file's hidden name beside the target, while it has one
    int fd_ = -1;
    bool direct_ = false;  // writing into the target itself (a device or pipe)
};
