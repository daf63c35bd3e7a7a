#pragma once
// What the user is told when this account cannot save a shared file (the
// diagnosis register, a record table, a level file): the reason and the
// remedy. It is told when the file is opened, before anybody works, and
// again when a save fails for it.

#include "platform/FileLock.h"
#include "platform/SafeRewrite.h"

#include <QString>

// This account cannot put a new copy of the file in the old one's place:
// another account's file in a directory with the sticky bit. Empty when
// nothing stands in the way. fileWord names the kind of file at the start of
// the message ("Diagnosfilen", "Rekordtabellen", "Nivåfilen").
QString replaceObstacleMessage(const QString &fileWord, const QString &path);

// The lock file of the file at path cannot be used, so nothing is saved
// into it: the lock file, why, and how it is mended. Empty for a problem
// that is none (or a lock that is only busy).
QString lockProblemMessage(const QString &fileWord, const QString &path, FileLock::Problem problem, int error);
// The same after lock.lock() failed; the busy lock says that another
// program is saving.
QString lockFailureMessage(const QString &fileWord, const QString &path, const FileLock &lock);

// At the start: whatever keeps this account from saving the file at path,
// its lock file first, then the sticky directory. Empty when nothing does.
// lockTarget names the file whose lock the saves take where that is not
// path (the register's lock keeps its own name whatever letter case the
// file has on the disk).
QString saveObstacleMessage(const QString &fileWord, const QString &path, const QString &lockTarget = {});

// The marker that shows a pupil's protocol open cannot be used: the marker,
// why, and what it means.
QString markerProblemMessage(const QString &marker, const QString &namn, FileLock::Problem problem, int error);

// Why a rewrite failed, for a message that goes on with ": " and the
// returned text: no new file in the directory, a full disk, the rename.
// newWhat names the new file ("den nya diagnosfilen", "den nya tabellen").
QString rewriteFailureCause(SafeRewrite::Failure failure, const QString &path, const QString &newWhat);
