/*
 * Runs one window's item cycle. The static rules read OvningsLage, and the instance moves its
 * state from asking, through a pause, to the end panel. Per item the order is nyPost, then svara
 * and gaVidare (or svaraSteg on the ladder), then tick until it returns true. Esc, the end panel
 * and continuing go through avbryt, oppnaSlutpanelen and fortsatt.
 */
#include "frame/Postcykel.h"

#include "frame/vrsku1.h"

using namespace Ovningsrunda;

bool Postcykel::asterRaknas()
{
    return OvningsLage == Ovning || OvningsLage == DiagnosFelRunda;
}

bool Postcykel::lampknappErbjuds()
{
    return OvningsLage != Arbetsblad && OvningsLage != DiagnosTest;
}

bool Postcykel::lampanFargas()
{
    return OvningsLage == Ovning || arDiagnosOvning();
}

bool Postcykel::harInstallningar()
{
    return OvningsLage != Arbetsblad;
}

bool Postcykel::kanRattaFel(qint32 koade)
{
    return OvningsLage != Arbetsblad && OvningsLage != DiagnosTest && koade >= 1;
}

void Postcykel::nyPost()
{
    m_lage = Lage::Fragar;
    m_foreAvbrottet = Lage::Fragar;
    m_besvarad = false;
    nyPaus();
    // These restore the round's tick length and factor after a ladder wait changed them.
    m_tickIntervall = 100;
    m_pausFaktor = PausFaktor;
    m_visadeLedtradar = 0;
    // In diagnosis practice the lamp that stays on is help with every item.
    HjalpAnvand = arDiagnosOvning() ? LampaPa : 0;
}

void Postcykel::visaForstaLedtraden()
{
    // The first hint costs the count in every diagnosis mode, the test included. The second hint
    // and the lamp cost it only in practice modes 3 and 4. qMax keeps the count at 2 if the second
    // hint is already shown.
    if (arDiagnos() && HjalpAnvand < 0xFF)
        ++HjalpAnvand;
    m_visadeLedtradar = qMax(m_visadeLedtradar, 1);
}

void Postcykel::visaAndraLedtraden()
{
    if (arDiagnosOvning() && HjalpAnvand < 0xFF)
        ++HjalpAnvand;
    m_visadeLedtradar = 2;
}

void Postcykel::slaPaLampan()
{
    LampaPa = 1;
    if (arDiagnosOvning() && HjalpAnvand < 0xFF)
        ++HjalpAnvand;
}

void Postcykel::slackLampan()
{
    LampaPa = 0;
}

void Postcykel::svara(bool ratt, const Felko &ko)
{
    // Outside the diagnosis modes HjalpAnvand stays 0 from nyPost, so a right answer always counts
    // there.
    if (ratt)
        svarRatt(raknas(), ko);
    else
        svarFel(ko);
}

Postcykel::Efter Postcykel::gaVidare(bool paus, bool pausMittIRundan)
{
    m_besvarad = true;
    if (nastaPost()) {
        m_lage = paus ? Lage::SlutPaus : Lage::Slut;
        m_panelOverPausen = false;
        return paus ? Efter::PausForeSlut : Efter::Slut;
    }
    // A window that passes pausMittIRundan false gets NastaPost for a wrong answer at item 4 of
    // 10, even though it asked for a pause.
    if (paus && pausMittIRundan) {
        m_lage = Lage::Rattelse;
        return Efter::Paus;
    }
    return Efter::NastaPost;
}

bool Postcykel::svaraSteg(Nivastege &stege, bool ratt, qint32 antalNivaer)
{
    const bool flyttad = ratt ? stege.ratt(antalNivaer) : stege.fel();
    m_besvarad = true;
    m_lage = Lage::Rattelse;
    // With PausTid 3, the wait is 300 ms after a right answer and 3 s after a wrong one.
    m_tickIntervall = ratt ? 100 : 1000;
    m_pausFaktor = 1;
    return flyttad;
}

bool Postcykel::tick()
{
    const bool slut = Ovningsrunda::tick(m_pausFaktor);
    if (slut && m_lage == Lage::SlutPaus)
        m_lage = Lage::Slut;
    return slut;
}

void Postcykel::mellanslag()
{
    // Space while the item is asked does nothing, so it cannot cut short the next pause in
    // advance.
    if (pausPagar())
        avbrytPaus();
}

void Postcykel::borjaOmPausen()
{
    nyPaus();
}

bool Postcykel::avbryt()
{
    if (Ovningsrunda::rundanSlut())
        return false;
    oppnaSlutpanelen();
    return true;
}

void Postcykel::oppnaSlutpanelen()
{
    if (m_lage == Lage::SlutPaus) {
        m_panelOverPausen = true;
    } else if (Ovningsrunda::rundanSlut()) {
        m_lage = Lage::Slut;
    } else {
        // A second call while already in Avbrott keeps the place saved by the first call.
        if (m_lage != Lage::Avbrott)
            m_foreAvbrottet = m_lage == Lage::Rattelse ? Lage::Rattelse : Lage::Fragar;
        m_lage = Lage::Avbrott;
    }
}

void Postcykel::fortsatt()
{
    // From Avbrott the cycle goes back to the saved place; from any other state it goes to asking.
    // The saved place is then reset for the next Esc.
    m_lage = m_lage == Lage::Avbrott ? m_foreAvbrottet : Lage::Fragar;
    m_foreAvbrottet = Lage::Fragar;
}
