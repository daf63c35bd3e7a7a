#include "platform/OpenClaim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A taker or a checker holds the marker alone only for a moment.
constexpr int ShareWaitMs = 2000;
// A marker removed between opening and locking it is opened again.
constexpr int OpenAttempts = 10;

#ifdef Q_OS_UNIX
// Whether fd is still the file at marker (not one removed meanwhile).
bool stillThere(int fd, const QString &marker)
{
    struct stat held {};
    struct stat now {};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(marker).constData(), &now) == 0
           && held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}
#endif

} // namespace

OpenClaim::OpenClaim(const QString &marker)
    : m_marker(marker)
{
}

OpenClaim::~OpenClaim()
{
    release();
}

OpenClaim::Outcome OpenClaim::take()
{
    m_problem = FileLock::Problem::None;
    m_error = 0;
#ifdef Q_OS_UNIX
    if (m_fd >= 0 || m_marker.isEmpty())
        return Outcome::Alone;
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        m_fd = FileLock::openLockFile(m_marker, true, m_problem, m_error);
        if (m_fd < 0)
            return m_problem == FileLock::Problem::None ? Outcome::Alone : Outcome::Failed;
        // Alone for a moment: nobody else holds it. Then shared, so that a
        // second holder can join and a checker sees it.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (!stillThere(m_fd, m_marker)) {
                FileLock::closeLockFile(m_fd); // removed as unheld meanwhile
                continue;
            }
            ::flock(m_fd, LOCK_SH);
            return Outcome::Alone;
        }
        const int err = errno;
        if (err != EWOULDBLOCK) {
            FileLock::closeLockFile(m_fd);
            if (FileLock::locksUnsupported(err))
                return Outcome::Alone; // a file system without locks
            m_problem = FileLock::Problem::Other;
            m_error = err;
            return Outcome::Failed;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(m_fd, LOCK_SH | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= ShareWaitMs) {
                FileLock::closeLockFile(m_fd);
                break;
            }
            QThread::msleep(5);
        }
        if (m_fd >= 0 && !stillThere(m_fd, m_marker)) {
            FileLock::closeLockFile(m_fd);
            continue;
        }
        return Outcome::Shared;
    }
    return Outcome::Alone;
#else
    return Outcome::Alone;
#endif
}

void OpenClaim::release()
{
    FileLock::closeLockFile(m_fd);
}

bool OpenClaim::isClaimed(const QString &marker)
{
#ifdef Q_OS_UNIX
    if (marker.isEmpty())
        return false;
    FileLock::Problem problem = FileLock::Problem::None;
    int error = 0;
    int probe = FileLock::openLockFile(marker, false, problem, error);
    if (probe < 0)
        return false; // no marker that can be used: never claimed
    const bool claimed = ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    FileLock::closeLockFile(probe);
    return claimed;
#else
    Q_UNUSED(marker);
    return false;
#endif
}

bool OpenClaim::removeIfUnheld(const QString &marker)
{
#ifdef Q_OS_UNIX
    if (marker.isEmpty())
        return false;
    FileLock::Problem problem = FileLock::Problem::None;
    int error = 0;
    int fd = FileLock::openLockFile(marker, false, problem, error);
    if (fd < 0)
        return false;
    // Removed while held alone: a taker that opened it meanwhile sees that
    // it is gone and makes a new one.
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillThere(fd, marker))
        removed = ::unlink(QFile::encodeName(marker).constData()) == 0;
    FileLock::closeLockFile(fd);
    return removed;
#else
    Q_UNUSED(marker);
    return false;
#endif
}
