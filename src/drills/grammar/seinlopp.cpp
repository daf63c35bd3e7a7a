/*
 * Turns a typing race's items and times into what the race shows. It collects the distinct answer
 * words into a one-based table with a small-initial half and a capital-initial half, and chooses
 * which words the panels offer. It also converts hundredths of a second into points, shown text
 * and a stored record, and places the goal line and the winner.
 */
#include "drills/grammar/seinlopp.h"

#include "frame/catalogue/ovningsdrag.h"
#include "frame/datafiles.h"
#include "frame/fields.h"
#include "platform/Cp1252.h"

#include <cmath>

qint32 seinSvarsord(const QStringList &rader, SeinOrdTabell &SvarsOrd)
{
    for (QString &ord : SvarsOrd)
        ord.clear();
    qint32 antal = 0;
    // Stops at MaxSeinOrd distinct words. Words are compared ignoring case, so "Haus" after "haus"
    // adds nothing. Each stored word starts with a small letter.
    for (const QString &lagrad : rader) {
        if (antal == MaxSeinOrd)
            break;
        if (!arPostRad(lagrad))
            continue;
        LetaPrep(dekryptrad(lagrad));
        const QString ord = kortad(PrepDelar[2], SeinOrdLangd);
        if (ord.isEmpty())
            continue;
        const QString stor = Cp1252::upper(ord);
        bool finns = false;
        for (qint32 j = 1; j <= antal && !finns; ++j)
            finns = Cp1252::upper(SvarsOrd[j]) == stor;
        // The plain set begins small, also when the word's first item puts
        // it at the start of a sentence: the capital set is for those.
        if (!finns)
            SvarsOrd[++antal] = Cp1252::lower(ord[0]) + ord.mid(1);
    }
    // Slot i + MaxSeinOrd holds slot i with a capital first letter, and empty slots stay empty.
    for (int i = 1; i <= MaxSeinOrd; ++i) {
        const QString &ord = SvarsOrd[i];
        SvarsOrd[i + MaxSeinOrd] = ord.isEmpty() ? ord : Cp1252::upper(ord[0]) + ord.mid(1);
    }
    return antal;
}

QStringList seinErbjudna(const SeinOrdTabell &SvarsOrd, qint32 antal, const QString &svar)
{
    // An answer whose first letter changes when lowered takes the capital half. With more words
    // than SeinPaneler, the correct word would be left out when it lies beyond the first
    // SeinPaneler words, so it replaces the last panel's word.
    const bool versal = !svar.isEmpty() && Cp1252::lower(svar[0]) != svar[0];
    const int bas = versal ? MaxSeinOrd : 0;
    QStringList ord;
    for (int k = 1; k <= antal && k <= SeinPaneler; ++k)
        ord << SvarsOrd[k + bas];
    const QString ratt = kortad(svar, SeinOrdLangd);
    if (antal > SeinPaneler && !ord.contains(ratt)) {
        for (int k = SeinPaneler + 1; k <= antal; ++k)
            if (SvarsOrd[k + bas] == ratt)
                ord[SeinPaneler - 1] = ratt;
    }
    return ord;
}

int seinPoang(qint64 hundradelar)
{
    // Rounds half up to whole seconds and caps at MaxPoang. For example, 1250 hundredths become 13
    // s and give MaxPoang − 13 points. Anything at MaxPoang seconds or more scores 0.
    const qint64 s = qBound(qint64(0), (hundradelar + 50) / 100, qint64(MaxPoang));
    return MaxPoang - int(s);
}

int seinBilMal(double stracka, int marginal)
{
    // For example, a distance of 7.9 with a margin of 3 gives 2·7 + 10·3 = 44.
    return 2 * int(std::trunc(stracka)) + 10 * marginal;
}

qint32 seinVinnare(qint32 antalSpelare, const double stracka[], const int bilVanster[], int malLinje)
{
    qint32 vinnare = 0;
    for (qint32 p = 1; p <= antalSpelare; ++p)
        if (bilVanster[p] >= malLinje)
            vinnare = p;
    // Nobody has reached the line yet, so there is no winner.
    if (vinnare == 0)
        return 0;
    // A player wins only when strictly ahead of every other slot up to MaxSpelare, and unused
    // slots count as distance 0. On a tie for the lead, the highest-numbered player at the line
    // wins.
    for (qint32 p = 1; p <= antalSpelare; ++p) {
        bool framst = true;
        for (qint32 q = 1; q <= MaxSpelare && framst; ++q)
            if (q != p && !(stracka[p] > (q <= antalSpelare ? stracka[q] : 0.0)))
                framst = false;
        if (framst)
            return p;
    }
    return vinnare;
}

QString seinSekunder(qint64 hundradelar)
{
    // For example, 1234 gives "12,34 Sekunden" and 5 gives "0,05 Sekunden". A negative time shows
    // as zero.
    const qint64 h = qMax<qint64>(0, hundradelar);
    return QString::number(h / 100) + QLatin1Char(',') + QStringLiteral("%1").arg(h % 100, 2, 10, QLatin1Char('0'))
           + QStringLiteral(" Sekunden");
}

quint16 seinRekordTid(double hundradelar)
{
    // Stored in tenths of a second, clamped to 0…65535. For example, 1234.4 hundredths are stored
    // as 123.
    return quint16(qBound(qint64(0), qRound64(hundradelar / 10.0), qint64(0xFFFF)));
}

SeinRubrik seinRubrik(quint16 programtal)
{
    const Ovningsdrag &drag = ovningsdrag(programtal);
    if (!drag.harLoppRekord())
        return {};
    return {QString::fromUtf8(drag.loppRubrik), QString::fromUtf8(drag.loppFraga)};
}

QString seinSlutText(const QString &namn, qint32 antalSpelare)
{
    return QStringLiteral("Herzlichen Glückwunsch ") + namn
           + (antalSpelare == 1 ? QStringLiteral(". Geschafft!") : QStringLiteral(". Gewonnen!"));
}
