#pragma once
// An advisory lock that keeps several copies of the program (on one computer
// or on several that share the directory over the network) from saving the
// same file at once: each save locks ".<name>.lock" beside the file, reads
// the file again under the lock, changes only its own part and rewrites it.
// The lock is released when the object dies (or the process ends, however
// it ends). The lock file stays in the directory.
//
// A save goes ahead without the lock only where the file system refuses
// locks as such, or where no lock file can be made because the directory
// takes no new file or cannot be searched by this account (the save then
// fails by itself, as it needs a new file too). A lock file that is there
// but cannot be used (a link, a directory, another account's file that this
// one may not open) stops the save.

#include <QString>

class FileLock
{
public:
    // target is the shared file; the lock file lies beside it.
    explicit FileLock(const QString &target);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Why a lock file cannot be had.
    enum class Problem {
        None,
        Busy,     // another program held the lock all the time waited
        Link,     // a symbolic link stands in the lock file's place; never followed
        Folder,   // a directory stands in its place
        NotAFile, // something else that is no plain file
        NoAccess, // another account's file that this account may not open
        Other,    // it cannot be opened for another reason (error())
    };

    // Waits up to waitMs (by default defaultWaitMs()) for the lock. True when
    // the lock is held, or when a save may go ahead without it (above);
    // false with problem() set otherwise.
    bool lock(int waitMs = -1);
    void unlock();
    Problem problem() const { return m_problem; }
    int error() const { return m_error; }
    QString path() const { return m_path; }

    // How long a save waits for another program's save: 5 s (tests wait less).
    static int &defaultWaitMs();

    static QString lockFileName(const QString &targetName);
    // The lock file of target.
    static QString lockPathOf(const QString &target);

    // Opens a lock or marker file for locking, never through a link, and
    // only a plain file; a new one (when create is set) is made writable
    // for every account that saves into the directory. -1 with problem set
    // when it cannot be opened; a missing file (create not set, or the
    // directory takes no new file) and a directory that this account cannot
    // search give -1 with Problem::None.
    static int openLockFile(const QString &path, bool create, Problem &problem, int &error);
    // Whether the lock or marker file at path can be opened for locking
    // (a missing one can); nothing is created.
    static Problem probe(const QString &path, int *error = nullptr);
    // Releases the lock held on fd, closes it and sets it to -1.
    static void closeLockFile(int &fd);
    // Whether a flock() failure with that error means the file system has no
    // locks (rather than that the lock is taken).
    static bool locksUnsupported(int error);

private:
    QString m_path;
    int m_fd = -1;
    Problem m_problem = Problem::None;
    int m_error = 0;
};
