#include "platform/FileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileLock::FileLock(const QString &target)
{
    // No file, no lock (and never a lock file in the current directory).
    if (!target.isEmpty())
        m_path = lockPathOf(target);
}

FileLock::~FileLock()
{
    unlock();
}

QString FileLock::lockFileName(const QString &targetName)
{
    return QLatin1Char('.') + targetName + QStringLiteral(".lock");
}

QString FileLock::lockPathOf(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1Char('/') + lockFileName(info.fileName());
}

int &FileLock::defaultWaitMs()
{
    static int ms = 5000;
    return ms;
}

bool FileLock::locksUnsupported(int error)
{
#ifdef Q_OS_UNIX
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
#else
    Q_UNUSED(error);
    return true;
#endif
}

#ifdef Q_OS_UNIX
namespace {

// Why an open of a lock file at path failed with err. None when the
// directory cannot be searched by this account: whether a lock file is
// there is not even known, and nothing can be saved there anyway.
FileLock::Problem openProblem(const QByteArray &path, int err)
{
    struct stat st {};
    if (err == ELOOP)
        return FileLock::Problem::Link;
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return FileLock::Problem::Link;
        if (S_ISDIR(st.st_mode))
            return FileLock::Problem::Folder;
        if (!S_ISREG(st.st_mode))
            return FileLock::Problem::NotAFile;
    } else if (errno == EACCES) {
        return FileLock::Problem::None;
    }
    if (err == EACCES || err == EPERM)
        return FileLock::Problem::NoAccess;
    return FileLock::Problem::Other;
}

// A directory that takes no new file: no lock file can be made, and no save
// can make its new file either.
bool noNewFile(int err)
{
    return err == EACCES || err == EPERM || err == EROFS || err == ENOSPC || err == EDQUOT || err == ENOENT;
}

} // namespace
#endif

int FileLock::openLockFile(const QString &lockPath, bool create, Problem &problem, int &error)
{
    problem = Problem::None;
    error = 0;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(lockPath);
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // Every account that saves into the directory must be able to lock: a
    // new lock file is made writable for all. One that another account made
    // read-only is still locked through a read-only handle.
    int fd = ::open(path.constData(), O_RDWR | Flags);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (!create || errno == ENOTDIR)
            return -1; // no directory: nothing can be saved there anyway
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | Flags, 0666);
        if (fd >= 0) {
            ::fchmod(fd, 0666);
        } else if (errno != EEXIST) {
            const int err = errno;
            if (noNewFile(err))
                return -1;
            error = err;
            problem = openProblem(path, err);
            return -1;
        } else {
            fd = ::open(path.constData(), O_RDWR | Flags);
        }
    }
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path.constData(), O_RDONLY | Flags);
    if (fd < 0) {
        error = errno;
        problem = openProblem(path, error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = S_ISDIR(st.st_mode) ? Problem::Folder : Problem::NotAFile;
        return -1;
    }
    return fd;
#else
    Q_UNUSED(lockPath);
    Q_UNUSED(create);
    return -1;
#endif
}

FileLock::Problem FileLock::probe(const QString &path, int *error)
{
    Problem problem = Problem::None;
    int err = 0;
    int fd = openLockFile(path, false, problem, err);
    closeLockFile(fd);
    if (error)
        *error = err;
    return problem;
}

bool FileLock::lock(int waitMs)
{
    if (waitMs < 0)
        waitMs = defaultWaitMs();
    m_problem = Problem::None;
    m_error = 0;
#ifdef Q_OS_UNIX
    if (m_fd >= 0 || m_path.isEmpty())
        return true;
    m_fd = openLockFile(m_path, true, m_problem, m_error);
    if (m_fd < 0)
        return m_problem == Problem::None; // the directory takes no new file
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        const int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) {
            closeLockFile(m_fd);
            if (locksUnsupported(err))
                return true; // a file system without locks
            m_problem = Problem::Other;
            m_error = err;
            return false;
        }
        if (waited.elapsed() >= waitMs) {
            closeLockFile(m_fd);
            m_problem = Problem::Busy;
            return false;
        }
        QThread::msleep(5);
    }
#else
    Q_UNUSED(waitMs);
    return true;
#endif
}

void FileLock::closeLockFile(int &fd)
{
#ifdef Q_OS_UNIX
    if (fd >= 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        fd = -1;
    }
#else
    fd = -1;
#endif
}

void FileLock::unlock()
{
    closeLockFile(m_fd);
}
