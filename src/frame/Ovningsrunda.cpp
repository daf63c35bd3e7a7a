/*
 * Implements the round on shared counters (PostNummer, AntalRatt, AntalFel, FelRunda, OvningsLage,
 * TimerTick), which every function here reads or writes in place. A window calls hamtaPost for
 * each item, then svarRatt or svarFel, then nastaPost, and ticks the pause in between. Error
 * rounds and new rounds reset the counters between rounds. Nivastege keeps the level through a
 * reference and uses AntalRatt as its run.
 */
#include "frame/Ovningsrunda.h"

#include "frame/datafiles.h"
#include "frame/fields.h"
#include "frame/randomorder.h"
#include "frame/vrsku1.h"

namespace Ovningsrunda {

bool arDiagnosOvning()
{
    return OvningsLage == DiagnosOvning1 || OvningsLage == DiagnosOvning2;
}

bool arDiagnos()
{
    return OvningsLage == DiagnosTest || arDiagnosOvning();
}

void borja(qint32 n)
{
    FelRunda = 0;
    nollaRakningen();
    PosterPerOmgang = n;
    AntalPoster = n;
}

void nollaRakningen()
{
    PostNummer = 1;
    AntalRatt = 0;
    AntalFel = 0;
}

void tillTestet()
{
    OvningsLage = DiagnosTest;
    AntalRatt = 0;
}

void nyPaus()
{
    TimerTick = 0;
}

bool hamtaPost()
{
    bool ok = false;
    if (FelRunda == 0) {
        // In a normal round the next random position of the current list is drawn. A result of 0
        // or less means there is none, and haemtaord is then not called. In an error round the
        // item comes from the queue, and FelPost becomes the item shown.
        const qint32 post = haemta_slumptal(SlumpPosition[ListNummer], ListNummer);
        SlumpPost = quint16(post);
        ok = post > 0 && haemtaord(DataFilNamn, post);
    } else {
        ok = haemtafel(DataFilNamn, FelKoTa);
        if (ok)
            SlumpPost = quint16(FelPost);
    }
    // On failure PostRad is emptied before it is split, so the fields are empty rather than
    // holding the previous item.
    if (!ok)
        PostRad.clear();
    str_postarray(PostRad);
    return ok;
}

void Felko::steg(qint32 lage) const
{
    haemtafel(DataFilNamn, lage);
}

qint32 Felko::antal() const
{
    return FelPerLista[ListNummer];
}

const Felko &datafilensKo()
{
    // A single instance shared by every caller, built on the first call.
    static const Felko ko;
    return ko;
}

void svarRatt(bool raknas, const Felko &ko)
{
    RattSvarFlagga = 1;
    if (raknas && AntalRatt < 0xFFFF)
        ++AntalRatt;
    // In an error round a right answer takes the item off the queue. A wrong one sends it to the
    // end of the queue there, and adds it to the queue otherwise.
    if (FelRunda != 0)
        ko.steg(FelKoTaBort);
}

void svarFel(const Felko &ko)
{
    RattSvarFlagga = 0;
    if (AntalFel < 0xFFFF)
        ++AntalFel;
    ko.steg(FelRunda != 0 ? FelKoFlyttaSist : FelKoLaggTill);
}

bool nastaPost()
{
    if (PostNummer < 0xFFFF)
        ++PostNummer;
    return rundanSlut();
}

bool rundanSlut()
{
    // In a round of 10, the 10th answer moves PostNummer to 11, which ends the round.
    return qint32(PostNummer) > AntalPoster;
}

bool tick(qint32 faktor)
{
    if (TimerTick < PausAvbruten)
        ++TimerTick;
    // With PausTid 3 and the factor 10, the 30th tick ends the pause. avbrytPaus sets TimerTick to
    // the cap, so the next tick passes whenever PausTid times faktor is at most 20000.
    return TimerTick >= PausTid * faktor;
}

void avbrytPaus()
{
    TimerTick = PausAvbruten;
}

bool startaFelRunda(const Felko &ko)
{
    const qint32 koade = ko.antal();
    if (koade <= 0)
        return false;
    AntalRatt = 0;
    FelRunda = 1;
    // With 14 items queued and a round of 20, the error round asks 10. AntalFel is not reset, so
    // wrong answers keep adding up.
    AntalPoster = qMin(koade, qMin(PosterPerOmgang, qint32(MaxFelRunda)));
    PostNummer = 1;
    if (arDiagnosOvning())
        OvningsLage = DiagnosFelRunda;
    return true;
}

void startaNyRunda()
{
    AntalRatt = 0;
    AntalFel = 0;
    FelRunda = 0;
    AntalPoster = PosterPerOmgang;
    if (OvningsLage == DiagnosFelRunda)
        OvningsLage = DiagnosOvning1;
    PostNummer = 1;
}

bool godOvningsrunda()
{
    // Measured against the set round length, not AntalPoster: with 10 items, 8 right are needed.
    return arDiagnosOvning() && FelRunda == 0 && AntalRatt >= PosterPerOmgangInst - TillatnaFel;
}

DiagnosSteg diagnosOvningSlut()
{
    if (!godOvningsrunda())
        return DiagnosSteg::Ingen;
    // Mode 4 is left as it is here; tillTestet switches to the test.
    if (OvningsLage == DiagnosOvning2)
        return DiagnosSteg::TillTestet;
    OvningsLage = DiagnosOvning2;
    return DiagnosSteg::AndraRundan;
}

bool fortjanarLovord()
{
    return OvningsLage == Ovning && FelRunda == 0 && qint32(AntalRatt) >= AntalPoster - TillatnaFel;
}

void sattFastPaus()
{
    PausTid = FastPausTid;
}

quint16 Nivastege::rad() const
{
    return AntalRatt;
}

bool Nivastege::ratt(qint32 antalNivaer)
{
    RattSvarFlagga = 1;
    if (AntalRatt < 0xFFFF)
        ++AntalRatt;
    // Past the top there is nothing more to climb: the run only counts.
    if ((m_toppen == Toppen::Passeras && klattrad(antalNivaer)) || AntalRatt < RattForNastaNiva)
        return false;
    AntalRatt = 0;
    if (m_niva < antalNivaer || m_toppen == Toppen::Passeras) {
        ++m_niva;
        return true;
    }
    return false;
}

bool Nivastege::fel()
{
    RattSvarFlagga = 0;
    if (AntalFel < 0xFFFF)
        ++AntalFel;
    if (m_niva <= 1)
        return false;
    --m_niva;
    AntalRatt = 0;
    return true;
}

void Nivastege::borjaOm()
{
    m_niva = 1;
    AntalRatt = 0;
}

} // namespace Ovningsrunda
