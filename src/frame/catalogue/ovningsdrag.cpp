/*
 * Holds the per-exercise trait rows that the windows read by program number. Each row is built
 * with chained setters on Rad, a builder derived from Ovningsdrag that adds no fields. The rows
 * are copied into a vector of Ovningsdrag and sorted once. Lookups then find a row by binary
 * search, and numbers without a row get a shared empty row.
 */
#include "frame/catalogue/ovningsdrag.h"

#include <algorithm>
#include <vector>

namespace {

// Builders for the rows, one trait each, so that a row reads as the list of
// its traits.
struct Rad : Ovningsdrag
{
    // A row starts with every trait at its default value and only the program number set.
    explicit Rad(quint16 tal) { programtal = tal; }
    Rad &bytt() { frageSvarBytt = true; return *this; }
    Rad &tva() { tvaSvar = true; return *this; }
    // The gap-filling diagnosis always drops lamp and hints; only the fixed line and the single
    // sentence field vary by area.
    Rad &luckDiagnos(bool fast, bool enMen = false)
    {
        utanHjalp = true;
        fastRad = fast;
        enMening = enMen;
        return *this;
    }
    Rad &regel() { regelknapp = true; return *this; }
    Rad &svensk() { svenska = true; return *this; }
    Rad &stor() { storText = true; return *this; }
    Rad &ljud(const char *mapp) { ljudMapp = mapp; return *this; }
    // The duel's marker also names the answer field of the words to be marked.
    Rad &uttalsDuell(const char *m)
    {
        uttal = true;
        vantarPaLjud = true;
        markor = m;
        return *this;
    }
    Rad &falskaVanner()
    {
        markor = "F";
        visarBetydelse = true;
        return *this;
    }
    Rad &bilder(const char *mapp) { bildMapp = mapp; return *this; }
    Rad &kropp(const char *bild) { kroppsbild = bild; return *this; }
    Rad &fagel() { fagelsang = true; return *this; }
    Rad &dikt(Diktamsort s) { diktam = s; return *this; }
    Rad &omrade(quint16 k) { diagnosOmrade = k; return *this; }
    Rad &nivaer() { nivaFil = true; return *this; }
    Rad &steg(const char *fil) { stegFil = fil; return *this; }
    Rad &genus() { genusRegel = true; return *this; }
    Rad &klockan() { klocka = true; return *this; }
    // harLoppRekord tests only loppRubrik, so a race needs its title for its record table to be
    // used.
    Rad &lopp(const char *rubrik, const char *fraga)
    {
        loppRubrik = rubrik;
        loppFraga = fraga;
        return *this;
    }
};

// These pointers are stored in the rows and read for the whole run; string literals live that
// long.
constexpr const char *Vaxter = "\\BILD\\VAXTER\\T";
constexpr const char *Djur = "\\BILD\\DJUR\\T";

std::vector<Ovningsdrag> bygg()
{
    using D = Diktamsort;
    // Each row is stored in the order it is written here; the sort below is what the lookup relies
    // on.
    const std::vector<Rad> rader = {
        // Diagnosis areas: the test k, its practice 100 + k.
        Rad(7).luckDiagnos(true), Rad(8).luckDiagnos(true), Rad(9).tva(), Rad(10).tva(),
        Rad(11).luckDiagnos(false), Rad(12).luckDiagnos(false), Rad(16).bytt(), Rad(17).luckDiagnos(true, true),
        Rad(107).luckDiagnos(true), Rad(108).luckDiagnos(true), Rad(109).tva(), Rad(110).tva(),
        Rad(111).luckDiagnos(false), Rad(112).luckDiagnos(false), Rad(117).luckDiagnos(true, true),
        // Dina ord.
        Rad(21301).kropp("KROPPEN"), Rad(21302).kropp("HUVUDET"), Rad(21303).kropp("HALS"),
        Rad(21304).kropp("NJURE"), Rad(21305).kropp("MAGE"), Rad(21306).kropp("MUN"), Rad(21307).kropp("SKELETT"),
        Rad(21410).bilder(Vaxter), Rad(21420).bilder(Vaxter), Rad(21430).bilder(Vaxter), Rad(21440).bilder(Vaxter),
        Rad(21510).bilder(Djur).fagel(), Rad(21520).bilder(Djur), Rad(21530).bilder(Djur), Rad(21540).bilder(Djur),
        Rad(21550).bilder(Djur),
        Rad(22000).falskaVanner(),
        // Tala.
        Rad(31100).uttalsDuell("P").ljud("T311"), Rad(31200).uttalsDuell("T").ljud("T312"),
        Rad(31300).uttalsDuell("K").ljud("T313"), Rad(31400).uttalsDuell("Z").ljud("T314"),
        Rad(32000).dikt(D::Lyssna).ljud("T320").stor(),
        // Skriva.
        Rad(42000).omrade(14),
        Rad(43000).dikt(D::Diktamen).ljud("T430").stor(), Rad(44000).dikt(D::Diktamen).ljud("T440").stor(),
        Rad(45000).dikt(D::Bokstaver).ljud("T450").stor().omrade(12),
        Rad(46000).dikt(D::Hora).ljud("T460").stor(), Rad(47000).dikt(D::Hora).ljud("T470").stor(),
        // Grammatik.
        Rad(51100).genus(),
        Rad(51210).regel(), Rad(51220).regel().stor(), Rad(51450).regel(), Rad(51460).regel(),
        Rad(51470).regel(), Rad(51480).regel(),
        Rad(52100).tva().regel(), Rad(52200).tva().regel(),
        Rad(52300).regel(), Rad(52400).regel(), Rad(52500).regel(),
        Rad(53100).steg("VRXACT.STE"),
        Rad(53300).klockan(),
        Rad(54100).regel(), Rad(54400).regel(), Rad(54600).regel(), Rad(54800).regel(),
        Rad(56110).steg("VRVERB1.STE"), Rad(56210).steg("VRVERB2.STE").regel(),
        Rad(56220).regel(), Rad(56230).regel(), Rad(56240).regel(), Rad(56250).regel(),
        Rad(56320).regel(), Rad(56570).regel(),
        Rad(56610).lopp("Sein - Präsens", "Bin, ist, sind oder seid?"),
        Rad(56620).lopp("Sein - Imperfekt", "War, warst, waren oder wart?"),
        Rad(56630).lopp("Haben - Präsens", "Habe, hast, hat, haben oder habt?"),
        Rad(56640).lopp("Haben - Imperfekt", "Hatte, hattest, hatten oder hattet?"),
        Rad(56650).lopp("Werden - Präsens", "Werde, wirst, wird, werden oder werdet?"),
        Rad(56660).lopp("Werden - Imperfekt", "Wurde, wurdest, wurden oder wurdet?"),
        Rad(56720).regel().svensk(), Rad(56730).regel().svensk(), Rad(56740).regel().svensk(),
        Rad(56750).regel(), Rad(56760).regel().svensk(), Rad(56770).regel(), Rad(56800).regel(),
        Rad(56900).regel(),
        Rad(57100).nivaer(), Rad(57200).nivaer(),
    };
    // Copying into Ovningsdrag drops only the Rad type, not any data, since Rad adds no members.
    std::vector<Ovningsdrag> t(rader.begin(), rader.end());
    // Sorted by program number so that the lower_bound lookup in ovningsdrag works on any order of
    // the list above.
    std::sort(t.begin(), t.end(), [](const Ovningsdrag &a, const Ovningsdrag &b) { return a.programtal < b.programtal; });
    return t;
}

} // namespace

const Ovningsdrag &ovningsdrag(quint16 programtal)
{
    // Built on the first call only; a function-local static is initialised once, even with
    // concurrent callers.
    static const std::vector<Ovningsdrag> tabell = bygg();
    // A default-constructed row: program number 0 and every trait off, returned for any number
    // without its own row.
    static const Ovningsdrag ingen;
    const auto it = std::lower_bound(tabell.begin(), tabell.end(), programtal,
                                     [](const Ovningsdrag &d, quint16 tal) { return d.programtal < tal; });
    // For example, 42000 finds its row with diagnosis area 14, while 42001 lands on the 43000 row,
    // whose number differs, so the empty row is returned.
    return it != tabell.end() && it->programtal == programtal ? *it : ingen;
}
