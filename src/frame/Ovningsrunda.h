#pragma once
// The round of an exercise, without any window: fetching the next item from
// the random order or the error queue, counting answers, the pause after a
// wrong answer, error rounds and new rounds, and the steps of diagnosis
// practice; and the level ladder, the counting rule of the drills whose
// items stand in levels. The exercise windows show it and feed it answers;
// none of them sets the count, the pause or its ticks by itself.

#include <QtGlobal>

namespace Ovningsrunda {

// Run modes.
inline constexpr quint8 Ovning = 0;
inline constexpr quint8 Arbetsblad = 1;
inline constexpr quint8 DiagnosTest = 2;
inline constexpr quint8 DiagnosOvning1 = 3;
inline constexpr quint8 DiagnosOvning2 = 4;
inline constexpr quint8 DiagnosFelRunda = 5;

// Right answers a round may lack and still earn praise (practice) or count as
// a good round of diagnosis practice (out of PosterPerOmgangInst).
inline constexpr int TillatnaFel = 2;
// The error round asks at most this many items.
inline constexpr int MaxFelRunda = 10;

bool arDiagnosOvning(); // modes 3 and 4
bool arDiagnos();       // modes 2, 3 and 4

// Resets the counters for a window that opens with a round of n items.
void borja(qint32 n);
// The count starts again: item 1, no answer counted.
void nollaRakningen();
// Diagnosis practice passed: the test follows, its count from nothing.
void tillTestet();
// The pause starts again from its first tick.
void nyPaus();

// The next item into PostRad and PostFalt: from the random order, or in an
// error round from the error queue. False when there is none.
bool hamtaPost();

// The error queue that an answer goes to: the data file's (FelKo) by
// default; the word-list trainer keeps its own. lage is one of the queue
// steps FelKoTaBort, FelKoFlyttaSist and FelKoLaggTill, which both queues
// number alike.
class Felko
{
public:
    virtual ~Felko() = default;
    virtual void steg(qint32 lage) const;
    // The items queued for the error round.
    virtual qint32 antal() const;
};
const Felko &datafilensKo();

// An answer to the current item. raknas is false when a hint or the lamp was
// used in the diagnosis modes.
void svarRatt(bool raknas, const Felko &ko = datafilensKo());
void svarFel(const Felko &ko = datafilensKo());

// After the answer: the next item number; true when the round is over.
bool nastaPost();
bool rundanSlut();

// One tick of the pause; true when the pause is over, after PausTid x
// faktor ticks (of 100 ms in a round's pause).
inline constexpr qint32 PausFaktor = 10;
bool tick(qint32 faktor = PausFaktor);
// Space: the next tick ends the pause.
void avbrytPaus();
inline constexpr qint32 PausAvbruten = 20000;

// "Fehler berichtigen": a round of the items queued in ko, at most
// MaxFelRunda and at most a round's length. False when none is queued.
bool startaFelRunda(const Felko &ko = datafilensKo());
// A new round of PosterPerOmgang items; the error round of diagnosis
// practice returns to the first practice mode.
void startaNyRunda();

// A good round of diagnosis practice (modes 3 and 4): outside an error
// round, with at most TillatnaFel right answers short of PosterPerOmgangInst.
bool godOvningsrunda();

// The end of a round of diagnosis practice, outside an error round.
enum class DiagnosSteg {
    Ingen,       // not a good round, or not diagnosis practice
    AndraRundan, // mode 3 → 4: one good round
    TillTestet,  // mode 4 → the test: "Testa" in the protocol
};
DiagnosSteg diagnosOvningSlut();

// Praise after a practice round: at most TillatnaFel wrong, no error round.
bool fortjanarLovord();

// The pause of the drills that fix it at every item (the two-answer and the
// level-stepping drills): PausTid becomes FastPausTid, and the value then
// holds for the rest of the run.
inline constexpr qint32 FastPausTid = 3;
void sattFastPaus();

// --- The level ladder ----------------------------------------------------------
// The second counting rule of the round, for the drills whose items stand in
// levels: there is no round to finish; AntalRatt counts the right answers in
// a row at the level, the RattForNastaNiva:th of them raises the level and
// starts the run again, a wrong answer lowers the level by one and starts the
// run again. At level 1 a wrong answer leaves level and run as they are.
inline constexpr quint16 RattForNastaNiva = 3;

class Nivastege
{
public:
    // What the right answers in a row do at the top level.
    enum class Toppen : quint8 {
        BorjarOm, // the level stays, the run starts again
        Passeras, // the level goes past the top: the ladder is climbed
    };

    // niva is the level the window shows (and saves); it lives with the
    // window or in the shared state.
    Nivastege(qint32 &niva, Toppen toppen)
        : m_niva(niva), m_toppen(toppen)
    {
    }

    qint32 niva() const { return m_niva; }
    quint16 rad() const; // the right answers in a row at the level
    // The ladder is climbed: the level went past the top (never when the
    // top starts the run again).
    bool klattrad(qint32 antalNivaer) const { return m_niva > antalNivaer; }

    // A right answer, of levels 1..antalNivaer: true when the level rose.
    bool ratt(qint32 antalNivaer);
    // A wrong answer (an empty one too): true when the level fell.
    bool fel();
    // Level 1 with no run, as at the start.
    void borjaOm();

private:
    qint32 &m_niva;
    Toppen m_toppen;
};

} // namespace Ovningsrunda
