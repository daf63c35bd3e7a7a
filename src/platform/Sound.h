#pragma once
// Playing the course's WAV sounds. Everything goes through one small player
// interface, so that tests can put a recorder in its place.
//
// The program's own player plays on a thread of its own (SoundThread): the
// window's thread never calls into the sound system, so a sound server that
// stops answering cannot hold up the windows. A sound server that has died
// or hung is heard again with the first sound after it runs again.

#include <QString>
#include <QtGlobal>

#include <functional>

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    enum class Result {
        Played,   // played to its end when waited for; handed on to play otherwise
        Silent,   // no sound device (or no sound module): nothing was played
        Failed,   // the file cannot be played
        NoAnswer, // the sound system did not take it in time: given up
        Lost,     // the sound system refused it or has gone away
        Stopped,  // the wait for it was ended by stop() or by the next sound
    };

    // Plays a WAV file. Without wait the call returns at once and the sound
    // plays on; with wait it returns when the sound has ended, at the latest
    // after its length and WaitMarginMs. While it waits the event loop runs
    // on, input included: the window repaints and takes keys, and stop() (as
    // from Esc or from closing the window) ends the wait at once. A sound
    // that the sound system has not taken after NoAnswerMs is given up.
    // *error is set to a message for the user when the file cannot be played
    // (Failed), and also for a file whose end is missing, which plays what it
    // holds. A sound system that does not answer or has gone away (NoAnswer,
    // Lost) is an outage, which lasts until a sound is taken again: only its
    // first sound gets a message.
    virtual Result play(const QString &file, bool wait, QString *error) = 0;

    // Stops the sound that plays, if any.
    virtual void stop() {}
};

namespace Sound {

// The player in use: the program's own unless a test has installed another.
SoundPlayer &player();

// Installs another player (tests); nullptr restores the program's own.
// Returns the one installed before, nullptr for the program's own.
SoundPlayer *setPlayer(SoundPlayer *player);

// What the program's own player hears only after play() has returned, for
// a sound played without waiting: the sound system did not take it in time
// (NoAnswer) or has gone away (Lost), as the first of an outage. Called on
// the window's thread with the file and a message for the user; it returns
// whether the message was shown, and one that was not leaves the outage
// untold, so that its next sound tells it.
using LateReport = std::function<bool(SoundPlayer::Result result, const QString &file, const QString &message)>;
void setLateReport(LateReport report);

// Called on the window's thread when the sound system takes a sound again
// after an outage that was told.
void setBackReport(std::function<void()> report);

// At the end of the run: stops the sound and lets the sound thread end,
// waiting for it at most FinishWaitMs. Nothing plays after it.
void finish();
inline constexpr int FinishWaitMs = 1000;

// How long the sound of a WAV file lasts, in milliseconds, as far as the file
// holds it; -1, with *error set, when the file cannot be read, is no WAV file
// or holds no sound.
qint64 wavLength(const QString &file, QString *error = nullptr);

// Time granted beyond a sound's length before a wait gives up: the sound
// system needs a moment to start a stream.
inline constexpr int WaitMarginMs = 3000;

// Time the sound system has to take a sound before it is given up.
inline constexpr int NoAnswerMs = 2000;

} // namespace Sound
