#pragma once
// The thread that plays the program's sounds. Loading the sound module,
// connecting to the sound server, playing, stopping and letting a connection
// go all happen there, never on the window's thread. Every wait there for
// the server is bounded by the time it is given to answer and ends at once
// when its sound is stopped, so the thread is never held up for longer, and
// a sound asked for after a server that did not answer is tried anew.
//
// The window's thread hands it decoded sounds, each with a number of its
// own, and hears back, queued on its own thread, what became of them.

#include "platform/WavSound.h"

#include <QtGlobal>

#include <atomic>
#include <functional>

class QObject;
class QThread;
class SoundBackend;

class SoundThread
{
public:
    enum class Reply {
        Started,  // the sound system has taken the sound and plays it
        Ended,    // it has played to its end
        Silent,   // no sound module or no sound device: nothing is played
        Failed,   // the sound system refused it or went away
        NoAnswer, // the sound system did not answer in time: given up
    };
    using Heard = std::function<void(quint64 sound, Reply reply)>;
    // Gives the player on the sound thread; null when there is none. The
    // program's own loads the sound module.
    using MakeBackend = std::function<SoundBackend *()>;

    // Starts the thread; heard is called on the thread of receiver. The
    // sound system has answerMs to take a sound.
    SoundThread(QObject *receiver, Heard heard, int answerMs, MakeBackend makeBackend = {});
    // Frees the thread once finish() has ended it; one still busy is left
    // to the end of the process.
    ~SoundThread();
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    // Plays the sound numbered sound (numbers grow with every sound); it
    // stops the one before. A sound that has been stopped, or followed by
    // another, before the thread came to it is passed over, and one that the
    // sound system took only after that is stopped at once.
    void play(quint64 sound, const WavSound &samples);

    // No sound is to play any more.
    void stop();

    // At the end of the run: stops the sound and ends the thread, waiting at
    // most ms for it.
    void finish(int ms);

private:
    // The number of the sound meant to play; 0 for none. Written on the
    // window's thread, read on the sound thread.
    std::atomic<quint64> m_current{0};
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
};
