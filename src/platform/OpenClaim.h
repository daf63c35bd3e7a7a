#pragma once
// A claim that other copies of the program can see, on this computer or on
// others that share the directory: while a program has something open (a
// pupil's protocol) it holds a shared lock on a hidden marker file, and a
// program that tries to lock the marker alone learns that it is in use. The
// claim ends when the object dies or the process ends, however it ends. The
// marker file stays in the directory until a program removes it unheld.
//
// On a file system without locks nothing is ever claimed.

#include "platform/FileLock.h"

#include <QString>

class OpenClaim
{
public:
    explicit OpenClaim(const QString &marker);
    ~OpenClaim();
    OpenClaim(const OpenClaim &) = delete;
    OpenClaim &operator=(const OpenClaim &) = delete;

    enum class Outcome {
        Alone,   // nobody else held it
        Shared,  // another holder had it already (it is now shared with them)
        Failed,  // the marker cannot be used (problem()); nothing is claimed
    };
    // Takes the claim.
    Outcome take();
    void release();
    bool held() const { return m_fd >= 0; }
    FileLock::Problem problem() const { return m_problem; }
    int error() const { return m_error; }

    // Whether any holder, in this program or another, has a claim on the
    // marker.
    static bool isClaimed(const QString &marker);
    // Removes the marker when no holder has a claim on it; true when it was
    // removed.
    static bool removeIfUnheld(const QString &marker);

private:
    QString m_marker;
    int m_fd = -1;
    FileLock::Problem m_problem = FileLock::Problem::None;
    int m_error = 0;
};
