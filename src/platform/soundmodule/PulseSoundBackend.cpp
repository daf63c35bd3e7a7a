// Playing through the sound server's own client library (PulseAudio, which
// PipeWire also serves), built as the module that the sound thread loads.
// The samples are already read and checked (WavSound), so a sound is played
// from memory. Everything here is called on the sound thread; the client
// library's input and output run on a thread of its own, and its callbacks
// hand what they hear back to the sound thread.
//
// No call here waits for the server longer than the time it is given: the
// library's own calls never wait for the server, and the waits for the
// connection and for a new stream are bounded. A connection whose server did
// not answer in time, or that broke, is let go, and the next sound makes a
// new one: a server that has died and been started again, or that hung and
// goes on, is heard again with the next sound.

#include "platform/SoundBackend.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <limits>

namespace {

pa_sample_format_t sampleFormat(WavSound::SampleFormat f)
{
    switch (f) {
    case WavSound::SampleFormat::UInt8:
        return PA_SAMPLE_U8;
    case WavSound::SampleFormat::Int16:
        return PA_SAMPLE_S16LE;
    case WavSound::SampleFormat::Int32:
        return PA_SAMPLE_S32LE;
    case WavSound::SampleFormat::Float:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

class PulseSoundBackend;

// The sound the server holds ahead of what is heard.
constexpr pa_usec_t BufferUs = 100 * 1000;

// One sound on its way to the server. Its callbacks run on the library's
// thread with the library's lock held.
struct Stream
{
    PulseSoundBackend *backend = nullptr;
    quint64 number = 0;
    QByteArray samples;
    qsizetype written = 0;
    pa_stream *stream = nullptr;
    pa_operation *drain = nullptr;
};

// One sound at a time, as on a single player device: a new sound stops the
// one before.
class PulseSoundBackend : public SoundBackend
{
public:
    Result play(const WavSound &sound, int answerMs, Wanted wanted, Ended ended) override
    {
        if (!m_receiver) {
            // Made on the sound thread: what the library's thread hears is
            // handed on to it through this object's events.
            m_receiver = new QObject;
            m_watch = new QTimer(m_receiver);
            m_watch->setSingleShot(true);
            QObject::connect(m_watch, &QTimer::timeout, m_receiver, [this] { over(m_number, End::NoAnswer); });
        }
        stop();
        const QDeadlineTimer deadline(answerMs);
        const auto waiting = [&] { return !deadline.hasExpired() && (!wanted || wanted()); };
        const Result connected = connect(waiting);
        if (connected != Result::Started)
            return connected;

        pa_sample_spec spec;
        spec.format = sampleFormat(sound.format);
        spec.rate = quint32(sound.sampleRate);
        spec.channels = quint8(sound.channels);
        pa_channel_map map;
        pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_WAVEEX);

        auto *s = new Stream;
        s->backend = this;
        s->number = ++m_number;
        s->samples = sound.samples;
        pa_threaded_mainloop_lock(m_loop);
        s->stream = pa_stream_new(m_context, "Varmiko", &spec, &map);
        if (s->stream) {
            pa_stream_set_state_callback(s->stream, stateChanged, s);
            pa_stream_set_write_callback(s->stream, writable, s);
            // A short buffer: without one the server may hold the sound for
            // its longest latency (seconds on some devices) before its end.
            pa_buffer_attr buffer;
            buffer.maxlength = quint32(-1);
            buffer.tlength = quint32(pa_usec_to_bytes(BufferUs, &spec));
            buffer.prebuf = quint32(-1);
            buffer.minreq = quint32(-1);
            buffer.fragsize = quint32(-1);
            if (pa_stream_connect_playback(s->stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
                < 0) {
                pa_stream_set_state_callback(s->stream, nullptr, nullptr);
                pa_stream_set_write_callback(s->stream, nullptr, nullptr);
                pa_stream_unref(s->stream);
                s->stream = nullptr;
            }
        }
        const bool made = s->stream != nullptr;
        pa_threaded_mainloop_unlock(m_loop);
        if (!made) {
            delete s;
            return lost();
        }
        m_stream = s;

        pa_stream_state_t state = PA_STREAM_CREATING;
        while ((state = stateNow(s)) == PA_STREAM_CREATING && waiting())
            QThread::msleep(2);
        if (state == PA_STREAM_READY) {
            m_ended = std::move(ended);
            // A server that stops answering while the sound plays gives no
            // end: the sound is let go when it has lasted its length and
            // twice the time to answer.
            m_watch->start(int(qMin<qint64>(sound.lengthMs() + 2 * answerMs, std::numeric_limits<int>::max())));
            return Result::Started;
        }
        if (state == PA_STREAM_CREATING) {
            // A server that does not answer is let go; a sound no more
            // wanted leaves the connection as it is.
            if (deadline.hasExpired())
                disconnect();
            else
                stop();
            return Result::NoAnswer;
        }
        pa_threaded_mainloop_lock(m_loop);
        const int error = pa_context_errno(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        // A server without any place to play the sound is no sound device.
        if (error == PA_ERR_NOENTITY) {
            stop();
            return Result::NoDevice;
        }
        return lost();
    }

    void stop() override
    {
        m_ended = nullptr;
        if (m_watch)
            m_watch->stop();
        Stream *s = m_stream;
        m_stream = nullptr;
        if (!s)
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (s->drain) {
            pa_operation_cancel(s->drain);
            pa_operation_unref(s->drain);
        }
        pa_stream_set_state_callback(s->stream, nullptr, nullptr);
        pa_stream_set_write_callback(s->stream, nullptr, nullptr);
        pa_stream_disconnect(s->stream);
        pa_stream_unref(s->stream);
        pa_threaded_mainloop_unlock(m_loop);
        delete s;
    }

    // On the library's thread: the sound numbered number is over.
    void heard(quint64 number, End end)
    {
        QMetaObject::invokeMethod(m_receiver, [this, number, end] { over(number, end); }, Qt::QueuedConnection);
    }

private:
    // Sound thread: the sound numbered number is over, unless another has
    // come since.
    void over(quint64 number, End end)
    {
        if (!m_stream || m_stream->number != number)
            return;
        const Ended ended = std::move(m_ended);
        stop();
        // A connection that broke or whose server stopped answering is let
        // go: the next sound connects anew.
        if (end != End::Played)
            disconnect();
        if (ended)
            ended(end);
    }

    // A usable connection, made anew when there is none or it broke;
    // Started when there is one, waited for while waiting() holds. A
    // connection that its server has not
    // answered yet is kept and waited for again with the next sound, so
    // that a hung server finds one connection waiting when it goes on, not
    // one for every sound asked for meanwhile.
    template <class Waiting>
    Result connect(const Waiting &waiting)
    {
        if (m_context && !PA_CONTEXT_IS_GOOD(contextState()))
            disconnect();
        if (!m_context) {
            m_loop = pa_threaded_mainloop_new();
            if (!m_loop)
                return lost();
            pa_threaded_mainloop_lock(m_loop);
            m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Varmiko");
            // The server named by the environment (PULSE_SERVER) or the
            // user's own; none is started for us.
            const bool asked = m_context
                               && pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
            pa_threaded_mainloop_unlock(m_loop);
            if (!asked || pa_threaded_mainloop_start(m_loop) < 0) {
                disconnect();
                return unreached();
            }
        }
        pa_context_state_t state = contextState();
        while (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state) && waiting()) {
            QThread::msleep(2);
            state = contextState();
        }
        if (state == PA_CONTEXT_READY) {
            m_reached = true;
            return Result::Started;
        }
        if (PA_CONTEXT_IS_GOOD(state))
            return Result::NoAnswer;
        disconnect();
        return unreached();
    }

    pa_context_state_t contextState()
    {
        pa_threaded_mainloop_lock(m_loop);
        const pa_context_state_t state = pa_context_get_state(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        return state;
    }

    // No server to connect to: no sound device when none has ever been
    // reached in this run, else the server has gone away.
    Result unreached() const { return m_reached ? Result::Failed : Result::NoDevice; }

    // The stream failed: the server has gone away, or refused the sound.
    Result lost()
    {
        disconnect();
        return Result::Failed;
    }

    // Lets the connection go; never waits for the server.
    void disconnect()
    {
        stop();
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    pa_stream_state_t stateNow(Stream *s)
    {
        pa_threaded_mainloop_lock(m_loop);
        const pa_stream_state_t state = pa_stream_get_state(s->stream);
        pa_threaded_mainloop_unlock(m_loop);
        return state;
    }

    static void stateChanged(pa_stream *stream, void *data)
    {
        auto *s = static_cast<Stream *>(data);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            s->backend->heard(s->number, End::Lost);
    }

    static void writable(pa_stream *stream, size_t bytes, void *data)
    {
        auto *s = static_cast<Stream *>(data);
        const qsizetype n = qMin<qsizetype>(qsizetype(bytes), s->samples.size() - s->written);
        if (n > 0) {
            pa_stream_write(stream, s->samples.constData() + s->written, size_t(n), nullptr, 0, PA_SEEK_RELATIVE);
            s->written += n;
        }
        if (s->written == s->samples.size() && !s->drain)
            s->drain = pa_stream_drain(stream, drained, s);
    }

    static void drained(pa_stream *, int success, void *data)
    {
        auto *s = static_cast<Stream *>(data);
        s->backend->heard(s->number, success ? End::Played : End::Lost);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    Stream *m_stream = nullptr;
    quint64 m_number = 0;
    Ended m_ended;
    bool m_reached = false; // a server has answered in this run
    QObject *m_receiver = nullptr;
    QTimer *m_watch = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *varmikoSoundBackend()
{
    static PulseSoundBackend backend;
    return &backend;
}
