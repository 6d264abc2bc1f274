#include "FileTraps.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace fixture {

namespace {

void OnHang(int)
{
    static const char message[] = "\nHangGuard: the test blocked and was ended\n";
    (void)!::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(3);
}

constexpr uid_t Nobody = 65534;

}  // namespace

HangGuard::HangGuard(unsigned seconds)
{
    struct sigaction action {};
    action.sa_handler = OnHang;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

HangGuard::~HangGuard()
{
    ::alarm(0);
}

SmallFileSystem::SmallFileSystem()
{
    const QByteArray path = QFile::encodeName(dir_.path());
    mounted_ =
        dir_.isValid() && ::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void SmallFileSystem::Fill() const
{
    const int fd = ::open(QFile::encodeName(Folder() + ".filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create the filler file");
    const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // A last partial block takes what is left under a page.
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
}

UnprivilegedFileAccess::UnprivilegedFileAccess()
{
    if (::geteuid() != 0)
        return;
    // Leaving file-system user 0 also drops the capabilities that bypass permissions.
    ::setfsgid(Nobody);
    ::setfsuid(Nobody);
    switched_ = true;
}

UnprivilegedFileAccess::~UnprivilegedFileAccess()
{
    if (!switched_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}

void MakeFifo(const QString& fileName)
{
    if (::mkfifo(QFile::encodeName(fileName).constData(), 0666) != 0)
        throw std::runtime_error("cannot make a named pipe");
}

void MakeSocketFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        throw std::runtime_error("socket path too long");
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot make a socket file");
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace fixture
