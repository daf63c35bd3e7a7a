#include "frame/sound.h"

#include "frame/catalogue/ovningsdrag.h"
#include "frame/vrsku1.h"
#include "platform/MessageBox.h"
#include "platform/NoticeLine.h"
#include "platform/ProgramPath.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QWidget>

// The sequence that plays now, if any; the innermost when one is made inside
// another.
class LjudfoljdTillgang
{
public:
    static Ljudfoljd *&aktiv()
    {
        static Ljudfoljd *f = nullptr;
        return f;
    }
    static bool avbruten() { return aktiv() && aktiv()->m_avbruten; }
    static void avbryt()
    {
        if (aktiv())
            aktiv()->m_avbruten = true;
    }
    // False when the sequence has already shown its message.
    static bool farMeddela()
    {
        if (!aktiv())
            return true;
        if (aktiv()->m_meddelat)
            return false;
        aktiv()->m_meddelat = true;
        return true;
    }
};

namespace {

// A damaged sound file is reported the first time it is played in a run; the
// pronunciation duel plays its words again and again.
bool forstaGangen(const QString &fil, const QString &fel)
{
    static QSet<QString> visade;
    const QFileInfo info(fil);
    const QString nyckel = info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
                           + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
                           + QLatin1Char('|') + fel;
    if (visade.contains(nyckel))
        return false;
    visade.insert(nyckel);
    return true;
}

// The window that asked for the sound that plays now: its sounds stop when
// it closes, and a message about them is shown in it, or not at all once it
// has gone.
class Agare : public QObject
{
public:
    static Agare &nu()
    {
        static Agare a;
        return a;
    }

    void satt(QWidget *fonster)
    {
        m_fanns = fonster != nullptr;
        m_fonster = fonster;
        m_id = fonster;
        if (fonster && !m_bevakade.contains(fonster)) {
            m_bevakade.insert(fonster);
            fonster->installEventFilter(this);
            connect(fonster, &QObject::destroyed, this, [this, fonster] {
                m_bevakade.remove(fonster);
                stangd(fonster);
            });
        }
    }

    // Asked by a window, which may have gone since.
    bool fanns() const { return m_fanns; }
    QWidget *fonster() const { return m_fonster; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            stangd(o);
        return false;
    }

private:
    void stangd(const QObject *fonster)
    {
        if (fonster == m_id) {
            m_id = nullptr;
            stoppaLjud();
        }
    }

    bool m_fanns = false;
    QPointer<QWidget> m_fonster;
    const QObject *m_id = nullptr; // the window, also while it is destroyed
    QSet<const QObject *> m_bevakade;
};

// The window that asks for a sound: the modal window on top, else the one
// that has the focus.
QWidget *fragandeFonster()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *f = QApplication::focusWidget())
        return f->window();
    return QApplication::activeWindow();
}

// The window whose line tells of the outage going on.
QPointer<QWidget> &radensFonster()
{
    static QPointer<QWidget> w;
    return w;
}

// What the player answered, told to the pupil; false when it could not be
// shown. A sound system that does not answer or has gone away is told once
// for the outage (the player says when), as a line in the window that asked
// for the sound, so that a pupil who types goes on typing: never a box over
// the answer box; with no window there, in a box. Any other fault is told
// in a box once per file.
bool meddelaFel(SoundPlayer::Result resultat, const QString &fil, const QString &fel)
{
    if (fel.isEmpty())
        return false;
    if (resultat == SoundPlayer::Result::NoAnswer || resultat == SoundPlayer::Result::Lost) {
        const Agare &agare = Agare::nu();
        if (agare.fanns() && (!agare.fonster() || !agare.fonster()->isVisible()))
            return false;
        if (!LjudfoljdTillgang::farMeddela())
            return true;
        if (agare.fanns()) {
            NoticeLine::show(agare.fonster(), fel);
            radensFonster() = agare.fonster();
        } else {
            MessageBox::error(fel);
        }
        return true;
    }
    if (!forstaGangen(fil, fel))
        return false;
    if (LjudfoljdTillgang::farMeddela())
        MessageBox::error(fel);
    return true;
}

} // namespace

Ljudfoljd::Ljudfoljd()
    : m_yttre(LjudfoljdTillgang::aktiv())
{
    LjudfoljdTillgang::aktiv() = this;
}

Ljudfoljd::~Ljudfoljd()
{
    LjudfoljdTillgang::aktiv() = m_yttre;
}

void GeLjudDirectory()
{
    // A program without a directory of its own must not inherit the one of
    // the exercise before it.
    LjudFilPrefix = QString::fromLatin1(ovningsdrag(Programtal).ljudMapp);
}

void SpelaUppWavLjud(const QString &FilNamn)
{
    if (LjudfoljdTillgang::avbruten())
        return;
    static const bool senaSvar = [] {
        // A sound played without waiting may fail after the call has returned.
        Sound::setLateReport(meddelaFel);
        // Once sound has come back, the line of the outage goes.
        Sound::setBackReport([] {
            if (radensFonster())
                NoticeLine::hide(radensFonster());
        });
        return true;
    }();
    Q_UNUSED(senaSvar);

    const QString relativ = QStringLiteral("\\LJUD\\")
                            + (LjudFilPrefix.isEmpty() ? QString() : LjudFilPrefix + QStringLiteral("\\"))
                            + FilNamn;
    QString fil;
    for (const QString &root : {PCPath, CDPath}) {
        const QString p = ProgramPath::resolve(root, relativ);
        if (!p.isEmpty() && QFileInfo(p).isFile()) {
            fil = p;
            break;
        }
    }
    if (fil.isEmpty()) {
        const QString root = CDPath.trimmed().isEmpty() ? PCPath : CDPath;
        if (LjudfoljdTillgang::farMeddela())
            MessageBox::information(QStringLiteral("Ljudfilen ") + ProgramPath::forWriting(root + relativ)
                                    + QStringLiteral("  finns inte eller är felaktig."));
        return;
    }
    // The pronunciation duel goes on only when the pupil has heard the word.
    const bool vanta = ovningsdrag(Programtal).vantarPaLjud;
    Agare::nu().satt(fragandeFonster());
    QString fel;
    const SoundPlayer::Result resultat = Sound::player().play(fil, vanta, &fel);
    if (resultat == SoundPlayer::Result::NoAnswer || resultat == SoundPlayer::Result::Lost
        || resultat == SoundPlayer::Result::Stopped)
        LjudfoljdTillgang::avbryt();
    meddelaFel(resultat, fil, fel);
}

void stoppaLjud()
{
    LjudfoljdTillgang::avbryt();
    Sound::player().stop();
}
