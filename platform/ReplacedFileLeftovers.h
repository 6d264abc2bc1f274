#pragma once
// The hidden names a replaced file takes beside its target while it is written, and
// the removal of those that a killed run left behind. A name is "." + the target's
// name + "." + 13 random characters of [0-9a-z]; nothing else is ever removed.
//
// A live writer holds an exclusive flock on its file for as long as the file may
// carry such a name; a leftover is removed only when it can be locked, so that two
// runs writing the same target never remove each other's file.

#include <QByteArray>

// The folder part of `file` (a path with a folder part): "/" for a file at the root.
QByteArray FolderOf(const QByteArray& file);

// Whether `name` in `folder` (AT_FDCWD for a full path), not followed if a link, still
// names the file open at `fd`: once the file is locked, a name taken away from it in
// between is told apart from one it keeps.
bool StillNamed(int fd, int folder, const char* name);

// A fresh hidden name beside `target` (a path with a folder part).
QByteArray HiddenNameBeside(const QByteArray& target);

// Whether `entry` (a name without folder) is a hidden name of the target named `base`.
bool IsHiddenNameOf(const QByteArray& base, const QByteArray& entry);

// Removes every regular file beside `target` whose name is a hidden name of it and
// whose writer is gone (the file can be locked). Failures are ignored: a leftover
// that cannot be removed now is tried again by the next write.
void RemoveLeftoversBeside(const QByteArray& target);
