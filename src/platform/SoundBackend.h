#pragma once
// The part of the sound player that talks to the sound system (PulseAudio,
// or PipeWire in its place). It is a module of its own (soundmodule/),
// loaded when the first sound plays: a run that plays nothing never loads
// the sound system's libraries.
//
// The module is loaded and used on the sound thread only (SoundThread). No
// call into it waits for the sound server longer than the time it is given:
// a server that does not answer in that time is let go, and the next sound
// connects anew, so a server that died or hung is heard again once it runs.

#include "platform/WavSound.h"

#include <functional>

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    enum class Result {
        Started,  // the sound system has taken the sound and plays it
        NoDevice, // no sound server has ever been reached: nothing is played
        Failed,   // the sound server refused the sound or has gone away
        NoAnswer, // the sound server did not answer in time: let go
    };

    // How a started sound ended.
    enum class End {
        Played,   // to its last sample
        Lost,     // the sound server went away while it played
        NoAnswer, // the sound server stopped answering while it played
    };
    using Ended = std::function<void(End end)>;

    // Starts a sound read by WavSound (fault None) from memory and returns,
    // at the latest after answerMs, or at once when wanted turns false (the
    // sound was stopped or followed by another meanwhile). ended is called on
    // this thread once the started sound is over, not when it is stopped. A
    // new sound stops the one before.
    using Wanted = std::function<bool()>;
    virtual Result play(const WavSound &sound, int answerMs, Wanted wanted, Ended ended) = 0;

    // Stops the sound that plays, if any; never waits for the server.
    virtual void stop() = 0;
};

// The module's entry point, looked up by this name.
#define VARMIKO_SOUND_BACKEND_ENTRY "varmikoSoundBackend"
extern "C" SoundBackend *varmikoSoundBackend();
