/*
 * A constant table of the twelve signs feeds the lookups by index, the padded sign list, and the
 * marker and symbol for the zodiac picture; each lookup gives an empty value for an index outside
 * 0..11. A horoscope is built in order: SlumpOrdning shuffles a range of line numbers, valdaRader
 * takes the first seven, and Horoscoptext copies those lines and the closing "$" lines from the
 * file lines that lasHoroskopfil read. fyllnad lines up text columns with blanks, using widths
 * from a measuring function the caller supplies.
 */
#include "drills/vocabulary/horoskop.h"

#include "frame/fields.h"
#include "frame/vrsku1.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {

// One sign: its name, its date record, its span of text lines, its marker place and the spacing
// corrections StjLista applies to its list item.
struct Tecken
{
    // The heading name that teckenNamn returns.
    const char16_t *namn;
    // A '#'-separated record that StjLista splits into fields 1 to 3: name, first day, then "-  "
    // and the last day.
    const char16_t *datum;
    // The sign's first and last line, as teckenRader returns them.
    TeckenRader rader;
    // Where hrutPlats puts the marker on the zodiac picture.
    QPoint hrut;
    // Changes to the padded name in the list, and the blanks before the
    // last day, so that the columns line up.
    int bortaSist;
    int extraBlank;
    int separator;
};

// Row i is sign index i, Widder first; teckenSymbol relies on the same order.
const Tecken tecken[AntalTecken] = {
    {u"Widder", u"Widder#21.Mär#-  20.Apr", {1, 25}, {10, 10}, 0, 0, 3},
    {u"Stier", u"Stier#21.Apr#-  21.Mai", {31, 43}, {10, 115}, 0, 0, 3},
    {u"Zwillinge", u"Zwillinge#22.Mai#-  21.Jun", {49, 63}, {10, 220}, 0, 0, 2},
    {u"Krebs", u"Krebs#22.Jun#-  23.Jul", {69, 78}, {10, 345}, 0, 0, 2},
    {u"Löwe", u"Löwe#24.Jul#-  23.Aug", {84, 96}, {112, 345}, 1, 0, 2},
    {u"Jungfrau", u"Jungfrau#24.Aug#-  23.Sep", {101, 118}, {224, 345}, 0, 1, 1},
    {u"Waage", u"Waage#24.Sep#-  23.Okt", {124, 136}, {336, 345}, 0, 0, 1},
    {u"Skorpion", u"Skorpion#24.Okt#-  22.Nov", {141, 165}, {440, 345}, 0, 1, 1},
    {u"Schütze", u"Schütze#23.Nov#-  21.Dez", {171, 183}, {555, 345}, 2, 0, 1},
    {u"Steinbock", u"Steinbock#22.Dez#-  20.Jan", {189, 207}, {520, 224}, 0, 0, 1},
    {u"Wassermann", u"Wassermann#21.Jan#-  19.Feb", {213, 228}, {520, 115}, 0, 0, 3},
    {u"Fische", u"Fische#20.Feb#-  20.Mär", {234, 245}, {512, 5}, 1, 0, 2},
};

bool giltigt(int index)
{
    return index >= 0 && index < AntalTecken;
}

// Blanks to fill a column: round(rest / blank), halves to the even number;
// none for a rest of 0 or less.
int fyllnad(double rest, double blank)
{
    if (blank <= 0)
        return 0;
    // Example: a rest of 27.5 with a blank of 5 gives 5.5, rounded to 6; a rest of 22.5 gives 4.5,
    // rounded to 4.
    const double n = std::nearbyint(rest / blank);
    return n > 0 ? int(n) : 0;
}

} // namespace

TeckenRader teckenRader(int index)
{
    return giltigt(index) ? tecken[index].rader : TeckenRader{};
}

QString teckenNamn(int index)
{
    return giltigt(index) ? QString::fromUtf16(tecken[index].namn) : QString();
}

QStringList Stjarntecken()
{
    QStringList l;
    for (const Tecken &t : tecken)
        l << QString::fromUtf16(t.datum);
    return l;
}

QStringList StjLista(const std::function<double(const QString &)> &bredd)
{
    // The width of one blank, measured once, turns each pixel gap into a count of blanks.
    const double b = bredd(QStringLiteral(" "));
    QStringList lista;
    const QStringList poster = Stjarntecken();
    for (int i = 0; i < AntalTecken; ++i) {
        str_postarray(poster[i]);
        QString namn = postFalt(1);
        // Example: a name 72.5 pixels wide with a 5-pixel blank leaves 27.5, so 6 blanks follow
        // it.
        namn += QString(fyllnad(100 - bredd(namn), b), QChar(u' '));
        // The corrections only ever take away padding, never a letter.
        for (int k = 0; k < tecken[i].bortaSist && namn.endsWith(QChar(u' ')); ++k)
            namn.chop(1);
        namn += QString(tecken[i].extraBlank, QChar(u' '));
        lista << namn + postFalt(2) + QString(tecken[i].separator, QChar(u' ')) + postFalt(3);
    }
    return lista;
}

HoroSlumpTabell SlumpOrdning(int forsta, int sista)
{
    HoroSlumpTabell t{};
    // Position 0 always stays 0, and valdaRader reads from 1 on; if sista ends below forsta after
    // clamping, nothing is drawn and the table stays all zero.
    forsta = qBound(1, forsta, HoroSlumpMax);
    sista = qBound(0, sista, HoroSlumpMax);
    QList<qint32> kvar;
    for (int n = forsta; n <= sista; ++n)
        kvar << n;
    int plats = forsta;
    while (!kvar.isEmpty()) {
        // takeAt removes the drawn number, so each of forsta..sista lands once, in positions
        // forsta onward; e.g. 1..25 fills t[1]..t[25] with 1..25 shuffled.
        const int i = Random::between1and(int(kvar.size())) - 1;
        t[plats++] = kvar.takeAt(i);
    }
    return t;
}

QList<qint32> valdaRader(const HoroSlumpTabell &HoroSlump)
{
    QList<qint32> valda;
    // Stops at seven; a table with fewer nonzero entries yields fewer numbers, and Horoscoptext
    // then returns false.
    for (int i = 1; i <= HoroSlumpMax && valda.size() < HoroskopRader; ++i)
        if (HoroSlump[i] != 0)
            valda << HoroSlump[i];
    return valda;
}

bool Horoscoptext(const QStringList &filrader, int index, const QList<qint32> &valda, QStringList &text)
{
    text.clear();
    text << QStringLiteral("   ") + teckenNamn(index);
    int tagna = 0;
    int avslutning = 0;
    for (qsizetype i = 0; i < filrader.size() && avslutning < AvslutningsRader; ++i) {
        const QString &rad = filrader[i];
        // valda holds 1-based line numbers, so line i is number i + 1; the lines come out in file
        // order, not in draw order.
        if (tagna < HoroskopRader && valda.contains(qint32(i + 1))) {
            text << rad;
            ++tagna;
        }
        // "$" lines count only once the seventh chosen line is taken, so any before it are
        // skipped.
        if (tagna == HoroskopRader && rad.startsWith(QChar(u'$'))) {
            text << rad.mid(1);
            ++avslutning;
        }
    }
    // text keeps what was gathered even when this is false.
    return tagna == HoroskopRader;
}

bool lasHoroskopfil(const QString &sokvag, QStringList &rader)
{
    // Cleared first, so a failed read leaves rader empty.
    rader.clear();
    QStringList fil;
    if (sokvag.isEmpty() || !TextFile::readLines(sokvag, fil))
        return false;
    for (const QString &r : std::as_const(fil))
        rader << (KrypteradeFiler == 1 && !r.isEmpty() ? dekryptrad(r) : r);
    return true;
}

QStringList MemoOrdLista(const QStringList &filrader, const std::function<double(const QString &)> &bredd,
                         double blank)
{
    QStringList lista;
    for (const QString &rad : filrader) {
        str_postarray(rad);
        const QString ord = postFalt(1);
        // Example: a word 95 pixels wide with a blank of 5 gets (145 - 95) / 5 = 10 blanks; a word
        // wider than 145 gets none, and the translation follows it directly.
        lista << ord + QString(fyllnad(OrdKolumn - bredd(ord), blank), QChar(u' ')) + postFalt(2);
    }
    return lista;
}

int teckenVidKlick(int x, int y)
{
    // Left column, top down: y 0..104 gives sign 0, 105..209 sign 1, 210..314 sign 2, 315..327
    // sign 3.
    if (x < 112 && y < 328)
        return y / 105;
    // Bottom row: x / 113 + 3, capped at 11, so x = 250 gives 5. A click at exactly y = 328
    // matches no case and gives -1.
    if (y > 328)
        return qMin(x / 113 + 3, AntalTecken - 1);
    // Right column, counted from the top: y 0..104 gives 11, 105..209 gives 10, 210..314 gives 9.
    if (x > 512 && y < 328)
        return 11 - y / 105;
    return -1;
}

QPoint hrutPlats(int index)
{
    return giltigt(index) ? tecken[index].hrut : QPoint();
}

QString teckenSymbol(int index)
{
    // The zodiac signs of Unicode, Aries to Pisces, in the order of the list.
    return giltigt(index) ? QString(QChar(char16_t(0x2648 + index))) : QString();
}
