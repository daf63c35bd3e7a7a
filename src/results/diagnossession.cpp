/*
 * Keeps, for the whole process, a base copy of the pupil's record as it was read or last saved,
 * plus the set of areas tested since. Call startDiagnosSession() after a read and sessionSaved()
 * after a save. withSessionChanges() then copies onto the stored record only the fields where
 * AktivDiagnos differs from that base. A name change in AktivDiagnos restarts the session from a
 * fresh record.
 */
#include "results/diagnossession.h"

#include "platform/Cp1252.h"
#include "results/diagnosstatus.h"

namespace {

// A function-local static, so every function here shares one session, built on first use.
DiagnosSession &session()
{
    static DiagnosSession s;
    return s;
}

bool sameName(const QString &a, const QString &b)
{
    return Cp1252::upper(a) == Cp1252::upper(b);
}

bool timeDiffers(const TDiagnosPost &a, const TDiagnosPost &b, int k)
{
    return a.Ar[k] != b.Ar[k] || a.Manad[k] != b.Manad[k] || a.Dag[k] != b.Dag[k] || a.Timme[k] != b.Timme[k]
           || a.Minut[k] != b.Minut[k];
}

void copyArea(TDiagnosPost &to, const TDiagnosPost &from, int k)
{
    to.Resultat[k] = from.Resultat[k];
    to.Status[k] = from.Status[k];
    to.Ar[k] = from.Ar[k];
    to.Manad[k] = from.Manad[k];
    to.Dag[k] = from.Dag[k];
    to.Timme[k] = from.Timme[k];
    to.Minut[k] = from.Minut[k];
}

} // namespace

void startDiagnosSession(bool inRegister)
{
    DiagnosSession &s = session();
    s = DiagnosSession();
    s.namn = AktivDiagnos.Namn;
    s.iRegistret = inRegister;
    s.bas = AktivDiagnos;
}

void endDiagnosSession()
{
    session() = DiagnosSession();
}

void noteTestedArea(int k)
{
    sessionOfAktivDiagnos().provade.insert(k);
}

DiagnosSession &sessionOfAktivDiagnos()
{
    DiagnosSession &s = session();
    // An empty session name also counts as a mismatch, so the session is rebuilt and any noted
    // areas are dropped.
    if (s.namn.isEmpty() || !sameName(s.namn, AktivDiagnos.Namn)) {
        s = DiagnosSession();
        s.namn = AktivDiagnos.Namn;
        s.bas = freshDiagnosPost();
        s.bas.Namn = AktivDiagnos.Namn;
    }
    return s;
}

void sessionSaved(const TDiagnosPost &saved)
{
    DiagnosSession &s = session();
    s = DiagnosSession();
    s.namn = saved.Namn;
    s.iRegistret = true;
    s.bas = saved;
}

bool sessionUnchanged(const TDiagnosPost &aktiv)
{
    const DiagnosSession &s = session();
    // Whole records are compared through toBytes(). A noted test counts as a change even when it
    // left the result as it was.
    return s.iRegistret && s.provade.isEmpty() && sameName(s.namn, aktiv.Namn) && aktiv.toBytes() == s.bas.toBytes();
}

TDiagnosPost withSessionChanges(const TDiagnosPost &stored, const TDiagnosPost &aktiv, const DiagnosSession &s)
{
    const TDiagnosPost &bas = s.bas;
    TDiagnosPost m = stored;
    // Index 0 is unused; areas run from 1 to DiagnosOmradesAntal.
    std::array<bool, DiagnosOmradesAntal + 1> hela{};
    for (int k = 1; k <= DiagnosOmradesAntal; ++k) {
        hela[size_t(k)] = s.provade.contains(k) || aktiv.Resultat[k] != bas.Resultat[k] || timeDiffers(aktiv, bas, k);
        if (!hela[size_t(k)])
            continue;
        copyArea(m, aktiv, k);
        // A test sets the next area of its chain, whatever that one holds.
        if (arForegangare(k))
            m.Status[k + 1] = aktiv.Status[k + 1];
    }
    // Runs after the first pass, so a status copied with a whole area or its chain is not compared
    // again here.
    for (int k = 1; k <= DiagnosOmradesAntal; ++k)
        if (!hela[size_t(k)] && aktiv.Status[k] != bas.Status[k])
            m.Status[k] = aktiv.Status[k];
    if (aktiv.Losen != bas.Losen)
        m.Losen = aktiv.Losen;
    return m;
}
