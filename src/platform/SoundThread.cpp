#include "platform/SoundThread.h"

#include "platform/SoundBackend.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QtDebug>

namespace {

// The sound module: beside the program, or in the build directory for the
// tests and the benchmark, which are built below it. Loaded once, on the
// sound thread, and kept to the end of the run.
SoundBackend *loadBackend()
{
    QStringList places{QCoreApplication::applicationDirPath()};
#ifdef VARMIKO_MODULE_DIR
    places.append(QStringLiteral(VARMIKO_MODULE_DIR));
#endif
    static QLibrary module; // never unloaded
    QString why;
    for (const QString &place : places) {
        module.setFileName(place + QStringLiteral("/varmiko_sound"));
        if (auto entry = reinterpret_cast<SoundBackend *(*)()>(module.resolve(VARMIKO_SOUND_BACKEND_ENTRY)))
            return entry();
        why = module.errorString();
    }
    qWarning("Varmiko: no sound module, the sounds are not played (%s)", qPrintable(why));
    return nullptr;
}

// Lives on the sound thread and does everything there.
class SoundWorker : public QObject
{
public:
    SoundWorker(const std::atomic<quint64> &current, QObject *receiver, SoundThread::Heard heard, int answerMs,
                SoundThread::MakeBackend makeBackend)
        : m_current(current)
        , m_receiver(receiver)
        , m_heard(std::move(heard))
        , m_answerMs(answerMs)
        , m_makeBackend(makeBackend ? std::move(makeBackend) : SoundThread::MakeBackend(loadBackend))
    {
    }

    void play(quint64 sound, const WavSound &samples)
    {
        using Reply = SoundThread::Reply;
        if (m_current != sound)
            return; // stopped or followed by another before its turn
        if (!m_tried) {
            m_tried = true;
            m_backend = m_makeBackend();
        }
        if (!m_backend) {
            reply(sound, Reply::Silent);
            return;
        }
        const auto wanted = [this, sound] { return m_current == sound; };
        const auto ended = [this, sound](SoundBackend::End end) {
            reply(sound, end == SoundBackend::End::Played ? Reply::Ended
                         : end == SoundBackend::End::Lost ? Reply::Failed
                                                          : Reply::NoAnswer);
        };
        const SoundBackend::Result r = m_backend->play(samples, m_answerMs, wanted, ended);
        if (m_current != sound) {
            // Given up or stopped while the sound system held this thread.
            m_backend->stop();
            return;
        }
        reply(sound, r == SoundBackend::Result::Started    ? Reply::Started
                     : r == SoundBackend::Result::NoDevice ? Reply::Silent
                     : r == SoundBackend::Result::NoAnswer ? Reply::NoAnswer
                                                           : Reply::Failed);
    }

    void stop()
    {
        if (m_backend)
            m_backend->stop();
    }

private:
    void reply(quint64 sound, SoundThread::Reply r)
    {
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, [heard = m_heard, sound, r] { heard(sound, r); }, Qt::QueuedConnection);
    }

    const std::atomic<quint64> &m_current;
    QPointer<QObject> m_receiver;
    SoundThread::Heard m_heard;
    const int m_answerMs;
    SoundThread::MakeBackend m_makeBackend;
    SoundBackend *m_backend = nullptr;
    bool m_tried = false;
};

} // namespace

SoundThread::SoundThread(QObject *receiver, Heard heard, int answerMs, MakeBackend makeBackend)
    : m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("Varmiko sound"));
    auto *worker = new SoundWorker(m_current, receiver, std::move(heard), answerMs, std::move(makeBackend));
    worker->moveToThread(m_thread);
    m_worker = worker;
    m_thread->start();
}

SoundThread::~SoundThread()
{
    if (!m_thread->isFinished())
        return;
    delete m_worker;
    delete m_thread;
}

void SoundThread::play(quint64 sound, const WavSound &samples)
{
    m_current = sound;
    auto *worker = static_cast<SoundWorker *>(m_worker);
    QMetaObject::invokeMethod(m_worker, [worker, sound, samples] { worker->play(sound, samples); }, Qt::QueuedConnection);
}

void SoundThread::stop()
{
    m_current = 0;
    auto *worker = static_cast<SoundWorker *>(m_worker);
    QMetaObject::invokeMethod(m_worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

void SoundThread::finish(int ms)
{
    if (!m_thread->isRunning())
        return;
    m_current = 0;
    auto *worker = static_cast<SoundWorker *>(m_worker);
    // In the order the thread takes them: the sound goes, then the thread.
    QMetaObject::invokeMethod(
        m_worker,
        [worker] {
            worker->stop();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A thread still busy then is left to the end of the process; the
    // thread object is never deleted, so nothing waits for it.
    m_thread->wait(QDeadlineTimer(ms));
}
