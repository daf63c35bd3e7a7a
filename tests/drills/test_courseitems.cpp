// The bundled course's own items: an answer that is just as right as the one
// the item names is taken, the false friends say why they are false for a
// Swede, and every header line fits its 80 characters. Each item is taken from
// the course as it is stored and answered in its real window.

#include "ExerciseWindow.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "drills/grammar/NivaFil.h"
#include "drills/grammar/TFLERBAR.h"
#include "drills/grammar/flerval.h"
#include "drills/writing/TSKRIV.h"
#include "drills/writing/TSkrivinf.h"
#include "frame/answercheck.h"
#include "frame/fields.h"
#include "frame/vrsku1.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

// The course directory is the value of VARMIKO_COURSE followed by "/DATA". Every course file this
// test reads is looked up there, and everyheaderFitsItsEightyCharacters lists that same directory.
QString kursKatalog()
{
    return qEnvironmentVariable("VARMIKO_COURSE") + QStringLiteral("/DATA");
}

// The lines of a course file as the program reads them: plain text, the
// scrambled ones unscrambled.
QStringList kursRader(const QString &fil)
{
    // The file name is joined to the course directory. A file that cannot be opened gives an empty
    // list rather than an error, so a caller sees no lines: kursRad then finds nothing and the
    // test's QVERIFY2 fails with the bit it was looking for.
    QFile f(kursKatalog() + QLatin1Char('/') + fil);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList rader;
    // Splitting on '\n' leaves one more element after a final newline, so a file that ends in a
    // newline also yields an empty last line. Callers skip empty lines or never match them. Each
    // line is taken by value so the '\r' of a CRLF ending can be chopped in place.
    for (QByteArray rad : f.readAll().split('\n')) {
        if (rad.endsWith('\r'))
            rad.chop(1);
        // dekryptradBytes runs on the raw bytes first, and only its result is decoded from CP1252
        // into text. Every line goes through both steps, plain or not.
        rader << Cp1252::decode(dekryptradBytes(rad));
    }
    return rader;
}

// The one item line of the file that holds bit.
QString kursRad(const QString &fil, const QString &bit)
{
    // Comment lines (';') and header lines ('$') are never candidates, so a bit that also appears
    // in a header does not count twice.
    QString funnen;
    for (const QString &r : kursRader(fil))
        if (r.contains(bit) && !r.startsWith(QLatin1Char(';')) && !r.startsWith(QLatin1Char('$'))) {
            // A second matching line empties the result, so an empty return means either no match
            // or more than one. Every caller treats both cases as a failure.
            if (!funnen.isEmpty())
                return QString(); // more than one: the test names its item badly
            funnen = r;
        }
    return funnen;
}

} // namespace

// QtTest object whose slots each check some of the bundled course's items. Most tests copy one
// real item into a fresh TestCourse and answer it in its real window, then compare the global
// counters AntalRatt and AntalFel.
class TestCourseItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;

    // A course of the one item of fil that holds bit, as the bundled course
    // has it; false when there is no such single item.
    bool kursMedRaden(const QString &fil, const QString &bit)
    {
        // The lookup uses kursRad, so any ambiguity in bit shows up as false here instead of as a
        // course built from the wrong line.
        const QString rad = kursRad(fil, bit);
        if (rad.isEmpty())
            return false;
        // The course file keeps the real file's name under DATA/. It holds a "$Titel" header and
        // the one item, so the window opened on it has exactly one item to show. write comes
        // before activate so that activation sees the finished file.
        m_course->write(QStringLiteral("DATA/") + fil, {QStringLiteral("$Titel"), rad});
        m_course->activate();
        return true;
    }

private slots:
    // QtTest calls init before every test function, so each one gets a new TestCourse.
    // VARMIKO_SEED is set before that object is made. The four globals are put back to the same
    // values each time, so nothing one test changes carries over into the next.
    void init()
    {
        qputenv("VARMIKO_SEED", "5");
        m_course = std::make_unique<TestCourse>();
        PausTid = 0;
        SvarsVariant = 0;
        Skalning = 100;
        Marginal = 12;
    }

    // Gap items: the word typed in the gap.
    void aGapTakesEveryRightWord_data()
    {
        // Each row names a course file, a bit that picks out exactly one item line, and the word
        // typed into its single gap. The angle brackets in bit are matched literally against the
        // stored line.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        // The same item appears in several rows with different answers, for example "<trevliga>"
        // with schöne, nette and frohe. Each of these is expected to count right on its own.
        QTest::newRow("trevliga helgdagar: schöne") << "VRS52500.DAT" << "<trevliga>" << "schöne";
        QTest::newRow("trevliga helgdagar: nette") << "VRS52500.DAT" << "<trevliga>" << "nette";
        QTest::newRow("trevlig helg: Nettes") << "VRDIAG12.DAT" << "<Trevlig> helg" << "Nettes";
        QTest::newRow("trevlig resa: Schöne") << "VROVN112.DAT" << "<Trevlig> resa" << "Schöne";
        QTest::newRow("förra året: Voriges") << "VRS53200.DAT" << "<Förra> året" << "Voriges";
        QTest::newRow("förra året: Vergangenes") << "VRS53200.DAT" << "<Förra> året" << "Vergangenes";
        QTest::newRow("förra veckan: Vorige") << "VRS53200.DAT" << "<Förra> veckan" << "Vorige";
        QTest::newRow("nästa vecka: Kommende") << "VRS53200.DAT" << "<Nästa> vecka" << "Kommende";
        QTest::newRow("när tåget går: geht") << "VRS54800.DAT" << "tåget <går>" << "geht";
        QTest::newRow("tåget går till Köln: geht") << "VRS56120.DAT" << "Tåget <går>" << "geht";
        QTest::newRow("hjälpa er: euch") << "VRS51480.DAT" << "hjälpa <er>" << "euch";
        // Swedish "er" and "ni" are the polite form as well.
        QTest::newRow("besöker er: Sie") << "VRS54200.DAT" << "besöker <er>" << "Sie";
        QTest::newRow("besöker er: euch") << "VRS54200.DAT" << "besöker <er>" << "euch";
        QTest::newRow("till er: Sie") << "VRS54200.DAT" << "till <er>" << "Sie";
        QTest::newRow("känner er: Sie") << "VRS51430.DAT" << "känner <er>" << "Sie";
        QTest::newRow("er bil: Ihr") << "VRS54500.DAT" << "<er> bil" << "Ihr";
        QTest::newRow("era föräldrar: Ihre") << "VRS54500.DAT" << "<era>" << "Ihre";
        QTest::newRow("mannens hatt: Manns") << "VRS51210.DAT" << "<mannens>" << "Manns";
        QTest::newRow("hundens boll: Hunds") << "VRS51210.DAT" << "<hundens>" << "Hunds";
        QTest::newRow("springer fort: rennt") << "VRS56120.DAT" << "<springer>" << "rennt";
        QTest::newRow("söt hund: niedlicher") << "VROVN111.DAT" << "<söt> hund" << "niedlicher";
        // Article and noun in one gap, where the noun has two genitives.
        QTest::newRow("landets flagga: des Lands") << "VRS51220.DAT" << "<landets>" << "des Lands";
        QTest::newRow("slutet på dagen: des Tags") << "VRS51220.DAT" << "<på dagen>" << "des Tags";
        QTest::newRow("en väns adress: eines Freunds") << "VRS51220.DAT" << "<en väns>" << "eines Freunds";
        QTest::newRow("en väns adress: eines Freundes") << "VRS51220.DAT" << "<en väns>" << "eines Freundes";
        // The imperative of a separable verb asks the verb; its prefix stands.
        QTest::newRow("ring mig: Rufe") << "VRS56800.DAT" << "<Ring>" << "Rufe";
        QTest::newRow("stäng dörren: Mache") << "VRS56800.DAT" << "<Stäng>" << "Mache";
        QTest::newRow("bor i Berlin: lebst") << "VRS56220.DAT" << "<bor>" << "lebst";
        QTest::newRow("bodde i Berlin: lebtest") << "VRS56230.DAT" << "<bodde>" << "lebtest";
        QTest::newRow("reser till Italien: fahren") << "VRS56220.DAT" << "<reser>" << "fahren";
        QTest::newRow("talade med honom: redete") << "VRS56130.DAT" << "<talade>" << "redete";
        QTest::newRow("skriver till henne: an sie") << "VRS54200.DAT" << "till <henne>" << "an sie";
        QTest::newRow("i helgen: übers") << "VRS53200.DAT" << "<i> helgen" << "übers";
        QTest::newRow("god jul: Schöne") << "VRDIAG12.DAT" << "<God> jul" << "Schöne";
        QTest::newRow("bästa hälsningar: Viele") << "VROVN112.DAT" << "<Bästa>" << "Viele";
        QTest::newRow("trevliga helgdagar: frohe") << "VRS52500.DAT" << "<trevliga>" << "frohe";
    }
    // QTRY_VERIFY polls until the first edit field is enabled, so typing waits for the window to
    // be ready. LuckAntal must be 1 so that a single typed word finishes the item. The counts are
    // compared as absolute values: one right, no wrong.
    void aGapTakesEveryRightWord()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        QVERIFY2(kursMedRaden(fil, bit), qPrintable(bit));
        std::unique_ptr<TSkrivinf> w;
        QVERIFY(openExercise(w, fil, 0));
        QTRY_VERIFY(w->Edit1->isEnabled());
        QCOMPARE(w->LuckAntal, 1);
        typeAnswer(w->Edit1, svar);
        QCOMPARE(int(AntalRatt), 1);
        QCOMPARE(int(AntalFel), 0);
    }

    // What the polite form and the short genitive do not make right.
    void aGapKeepsAWrongWordWrong_data()
    {
        // The rows list answers that are close to the one the item names but must still be counted
        // wrong. An example is lower-case "sie" where "er" is asked for.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        QTest::newRow("besöker er: sie (them)") << "VRS54200.DAT" << "besöker <er>" << "sie";
        QTest::newRow("husets dörr: Hauss") << "VRS51210.DAT" << "<husets>" << "Hauss";
        // The sein drill: swimming across the lake takes sein only.
        QTest::newRow("simmat över sjön: habe") << "VRS56570.DAT" << "simmat över sjön" << "habe";
    }
    // The steps are the same as in aGapTakesEveryRightWord, but the expected counts are reversed:
    // no right and one wrong. Gap count is not checked here.
    void aGapKeepsAWrongWordWrong()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        QVERIFY2(kursMedRaden(fil, bit), qPrintable(bit));
        std::unique_ptr<TSkrivinf> w;
        QVERIFY(openExercise(w, fil, 0));
        QTRY_VERIFY(w->Edit1->isEnabled());
        typeAnswer(w->Edit1, svar);
        QCOMPARE(int(AntalRatt), 0);
        QCOMPARE(int(AntalFel), 1);
    }

    // Two gaps: the word of each gap counts right; a word right in one gap
    // of a line is wrong in its other gap, and the item counts wrong however
    // right the other gap is.
    void aTwoGapSentenceTakesEachGapsOwnWord_data()
    {
        // svar1 goes into the first gap and svar2 into the second. ratt says whether the item as a
        // whole is expected to count right.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar1");
        QTest::addColumn<QString>("svar2");
        QTest::addColumn<bool>("ratt");
        QTest::newRow("husets tak: des Hauses") << "VRS51220.DAT" << "<husets>" << "des" << "Hauses" << true;
        QTest::newRow("har flugit: ist geflogen") << "VRS56140.DAT" << "<har flugit>" << "ist" << "geflogen" << true;
        QTest::newRow("bakas: wird gebacken") << "VRS56720.DAT" << "<bakas>" << "wird" << "gebacken" << true;
        QTest::newRow("matades: wurde gefüttert") << "VRS56760.DAT" << "<matades>" << "wurde" << "gefüttert" << true;
        QTest::newRow("måste arbeta: arbeiten muss") << "VRS54800.DAT" << "<måste>" << "arbeiten" << "muss" << true;
        // These rows put a word that fits the other gap, or another item's participle, into the
        // first gap. For example "gerannt" is typed where "ist" belongs while the second gap gets
        // its right "geflogen", and the whole item must still count as one wrong.
        QTest::newRow("har flugit: gerannt for ist") << "VRS56140.DAT" << "<har flugit>" << "gerannt" << "geflogen"
                                                     << false;
        QTest::newRow("har läst: gerannt for hat") << "VRS56140.DAT" << "<har läst>" << "gerannt" << "gelesen"
                                                   << false;
        QTest::newRow("har läst: gelesen for hat") << "VRS56140.DAT" << "<har läst>" << "gelesen" << "gelesen"
                                                   << false;
        QTest::newRow("hade flugit: gerannt for wart") << "VRS56150.DAT" << "<hade flugit>" << "gerannt" << "geflogen"
                                                       << false;
        QTest::newRow("bakas: aufgeräumt for wird") << "VRS56720.DAT" << "<bakas>" << "aufgeräumt" << "gebacken"
                                                    << false;
        QTest::newRow("matades: verlegt for wurde") << "VRS56760.DAT" << "<matades>" << "verlegt" << "gefüttert"
                                                    << false;
        // The same word in both gaps: "Lehrers" is right for the noun gap, but in the article gap
        // it makes the item wrong.
        QTest::newRow("lärarens bil: Lehrers for des") << "VRS51220.DAT" << "<lärarens>" << "Lehrers" << "Lehrers"
                                                       << false;
    }
    // LuckAntal must be 2. The second field is waited for separately because it only has to be
    // enabled after the first answer is typed. The whole item adds exactly one to either AntalRatt
    // or AntalFel, never one per gap.
    void aTwoGapSentenceTakesEachGapsOwnWord()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar1);
        QFETCH(QString, svar2);
        QFETCH(bool, ratt);
        QVERIFY2(kursMedRaden(fil, bit), qPrintable(bit));
        std::unique_ptr<TSkrivinf> w;
        QVERIFY(openExercise(w, fil, 0));
        QTRY_VERIFY(w->Edit1->isEnabled());
        QCOMPARE(w->LuckAntal, 2);
        typeAnswer(w->Edit1, svar1);
        QTRY_VERIFY(w->Edit2->isEnabled());
        typeAnswer(w->Edit2, svar2);
        QCOMPARE(int(AntalRatt), ratt ? 1 : 0);
        QCOMPARE(int(AntalFel), ratt ? 0 : 1);
    }

    // Multiple choice: the word clicked, right or, where it says so, wrong.
    void aSentenceTakesTheRightPrepositionsOnly_data()
    {
        // bit here is a word from the German sentence that makes its line unique. svar is the word
        // clicked on a panel, and ratt says whether that click counts right.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        QTest::addColumn<bool>("ratt");
        QTest::newRow("in einem Konzert") << "VRS55110.DAT" << "Konzert" << "in" << true;
        QTest::newRow("auf einem Konzert") << "VRS55110.DAT" << "Konzert" << "auf" << true;
        QTest::newRow("bei der Arbeit") << "VRS55130.DAT" << "Arbeit" << "bei" << true;
        QTest::newRow("auf der Arbeit") << "VRS55130.DAT" << "Arbeit" << "auf" << true;
        QTest::newRow("in Urlaub") << "VRS55130.DAT" << "Urlaub" << "in" << true;
        QTest::newRow("An Heiligabend") << "VRS55130.DAT" << "Heiligabend" << "An" << true;
        QTest::newRow("am Bahnhof") << "VRS55120.DAT" << "Bahnhof" << "am" << true;
        QTest::newRow("im Bahnhof") << "VRS55120.DAT" << "Bahnhof" << "im" << true;
        QTest::newRow("bei der Haltestelle") << "VRS55120.DAT" << "Haltestelle" << "bei" << true;
        QTest::newRow("im Fenster") << "VRS55300.DAT" << "Fenster" << "im" << true;
        QTest::newRow("an einem Kurs") << "VRS55300.DAT" << "Kurs" << "an" << true;
        // "am" holds the article that "einem" gives again.
        QTest::newRow("am einem Kurs: wrong") << "VRS55300.DAT" << "Kurs" << "am" << false;
    }
    // The test needs the one real line; the course itself is built below from that line and
    // generated fillers.
    void aSentenceTakesTheRightPrepositionsOnly()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        QFETCH(bool, ratt);
        const QString rad = kursRad(fil, bit);
        QVERIFY2(!rad.isEmpty(), qPrintable(bit));
        // The sentence once, beside the sentences that put the other words of
        // the file on the panels; the sentence is met within the first pass.
        QStringList l{QStringLiteral("$Titel"), rad};
        SvarsordTabell ord;
        // Hittapreppar collects the answer words of the whole real file into ord, and antal is how
        // many it found. Each word gets a filler sentence "Satz <word> hier.", so the panels can
        // offer the same words the real file would. With 3 words found, the course holds 4 items:
        // the sentence and three fillers.
        const qint32 antal = Hittapreppar(kursRader(fil), ord);
        for (qint32 k = 1; k <= antal; ++k)
            l << QStringLiteral("Satz <%1> hier.").arg(ord[k]);
        m_course->write(QStringLiteral("DATA/") + fil, l);
        m_course->activate();
        std::unique_ptr<TFLERBAR> w;
        QVERIFY(openExercise(w, fil, 0));
        // The loop runs antal+1 rounds, one per item in the built course, so the target sentence
        // has to appear in one of them. In each round the test waits for the answer panel, then
        // checks whether the shown sentence (Label4 plus Label6) contains bit.
        for (qint32 i = 0; i <= antal; ++i) {
            QTRY_VERIFY(w->Svarspanel->isVisible() && w->Svarspanel->isEnabled());
            const bool malet = (w->Label4->text() + w->Label6->text()).contains(bit);
            // For a filler, the text of KorrektSvarLabel is clicked, so every filler counts right
            // and cannot disturb AntalFel.
            const QString klicka = malet ? svar : w->KorrektSvarLabel->text();
            QLabel *panel = nullptr;
            // Only visible panels from 1 to MaxSvarsord are searched, and the first one whose text
            // equals the word wins. A word with no visible panel fails with that word in the
            // message.
            for (int k = 1; k <= MaxSvarsord && !panel; ++k)
                if (w->OrdPanel[k]->isVisible() && w->OrdPanel[k]->text() == klicka)
                    panel = w->OrdPanel[k];
            QVERIFY2(panel, qPrintable(klicka));
            // fore is AntalRatt before the click, so each click is checked for the one step it
            // adds. AntalFel can be compared absolutely because every earlier click was a right
            // one.
            const int fore = AntalRatt;
            QTest::mouseClick(panel, Qt::LeftButton);
            if (malet) {
                QCOMPARE(int(AntalRatt), fore + (ratt ? 1 : 0));
                QCOMPARE(int(AntalFel), ratt ? 0 : 1);
                return;
            }
            QCOMPARE(int(AntalRatt), fore + 1);
        }
        // This is reached only if none of the antal+1 rounds showed the target sentence.
        QFAIL("the sentence never came");
    }

    // Typed answers: the whole answer.
    void anAnswerTakesEveryRightForm_data()
    {
        // svar is the whole typed sentence or phrase. Different word orders and word choices for
        // the same item are each expected to count right.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        QTest::newRow("det ska bli regn: werden") << "VRS56440.DAT" << "regn i morgon" << "Morgen wird es regnen.";
        QTest::newRow("det ska bli regn: sollen") << "VRS56440.DAT" << "regn i morgon" << "Morgen soll es regnen.";
        QTest::newRow("Hund, Katze, Pferd, Kuh: Haustiere") << "VRS23000.DAT" << "Hund, Katze" << "Haustiere";
        QTest::newRow("ni ska komma i tid: Sie") << "VRS56440.DAT" << "komma i tid" << "Sie sollen pünktlich kommen.";
        // A trailing '#' in bit only matches where the word is directly followed by '#' in the
        // stored line. So "ren#" picks its own item and not a line where "ren" is part of a longer
        // word.
        QTest::newRow("ren: rein") << "VRDIAG03.DAT" << "ren#" << "rein";
        QTest::newRow("varifrån kommer du") << "VRDIAG04.DAT" << "Varifrån" << "Wo kommst du her?";
        QTest::newRow("läkare: Ärztin") << "VRS56440.DAT" << "läkare" << "Ich will Ärztin werden.";
        QTest::newRow("abholen am Bahnhof") << "VRS56320.DAT" << "abholen" << "Am Bahnhof hole ich dich ab.";
        QTest::newRow("ursäkta: Entschuldigen Sie") << "VRDIAG04.DAT" << "Ursäkta" << "Entschuldigen Sie!";
        QTest::newRow("ursäkta: Entschuldige") << "VRDIAG04.DAT" << "Ursäkta" << "Entschuldige!";
        QTest::newRow("förlåt: Tut mir leid") << "VROVN104.DAT" << "Förlåt" << "Tut mir leid!";
        QTest::newRow("tala långsammare: Sie") << "VROVN104.DAT" << "långsammare" << "Sprechen Sie bitte langsamer.";
        QTest::newRow("regn i morgon: presens") << "VRS56440.DAT" << "regn i morgon" << "Morgen regnet es.";
        QTest::newRow("tåget ska komma: ankommen") << "VRS56440.DAT" << "Tåget ska komma"
                                                   << "Der Zug kommt um fünf Uhr an.";
        QTest::newRow("ringa dig i kväll: heute Abend först") << "VRS56440.DAT" << "ringa dig"
                                                              << "Heute Abend rufe ich dich an.";
        QTest::newRow("aktiv: den Hund först") << "VRS56730.DAT" << "von Peter" << "Den Hund füttert Peter.";
        QTest::newRow("en vän: eine Freundin") << "VRS54300.DAT" << "en vän#" << "eine Freundin";
    }
    // The flow is the same as for a single gap, but in a TSKRIV window and with one edit field for
    // the whole answer.
    void anAnswerTakesEveryRightForm()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        QVERIFY2(kursMedRaden(fil, bit), qPrintable(bit));
        std::unique_ptr<TSKRIV> w;
        QVERIFY(openExercise(w, fil, 0));
        QTRY_VERIFY(w->Edit1->isEnabled());
        typeAnswer(w->Edit1, svar);
        QCOMPARE(int(AntalRatt), 1);
        QCOMPARE(int(AntalFel), 0);
    }

    // The word lists of "Dina ord" are checked as the trainer does.
    void aWordListTakesEveryRightWord_data()
    {
        // These are items from the word-list files (.vr1, .vr2). They are checked without a
        // window, directly through the answer check.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        QTest::newRow("kakan: der Keks") << "VRSK2.vr1" << "kakan#" << "der Keks";
        QTest::newRow("frukten: die Frucht") << "VRSK2.vr1" << "frukten#" << "die Frucht";
        QTest::newRow("att öppna: aufmachen") << "REGVERB.vr2" << "att öppna#" << "aufmachen";
        QTest::newRow("att räkna: zählen") << "REGVERB.vr2" << "att räkna#" << "zählen";
        QTest::newRow("två: zwo") << "GRUNDZAH.vr2" << "två#" << "zwo";
        QTest::newRow("den sjunde: das siebente") << "ORDNUNG.vr2" << "den sjunde#" << "das siebente";
        // The same word in a word list as in a drill.
        QTest::newRow("soffan: die Couch") << "VRSK1.vr1" << "soffan#" << "die Couch";
        QTest::newRow("att prata: sprechen") << "REGVERB.vr2" << "att prata#" << "sprechen";
    }
    // str_postarray splits the line into fields, and field 2 is the stored answer. svarstest
    // compares the typed svar with it, and only SvarRatt passes. No window, course or counter is
    // involved.
    void aWordListTakesEveryRightWord()
    {
        QFETCH(QString, fil);
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        const QString rad = kursRad(fil, bit);
        QVERIFY2(!rad.isEmpty(), qPrintable(bit));
        str_postarray(rad);
        QCOMPARE(svarstest(postFalt(2), svar, 1), SvarRatt);
    }

    // The level items of the numbers: a number with and without "und", and
    // an ordinal of any gender, as the level window checks it.
    void aLevelItemTakesEveryRightForm_data()
    {
        // Every row reads from VRS53100.DAT. The digits in front of a bit are part of the stored
        // line and are matched literally along with the word.
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("svar");
        QTest::newRow("hundraett: hundertundeins") << "9hundraett#" << "hundertundeins";
        QTest::newRow("hundraett: hunderteins") << "9hundraett#" << "hunderteins";
        QTest::newRow("trehundrasextiofem: dreihundertundfünfundsechzig") << "9trehundrasextiofem#"
                                                                          << "dreihundertundfünfundsechzig";
        QTest::newRow("tvåtusenfem: zweitausendundfünf") << "10tvåtusenfem#" << "zweitausendundfünf";
        QTest::newRow("den första: die erste") << "12den första#" << "die erste";
        QTest::newRow("en och en halv: einundeinhalb") << "18en och en halv#" << "einundeinhalb";
        // A bit without '#' such as "12,99" still has to occur in only one item line.
        QTest::newRow("12,99: und Cent") << "12,99" << "zwölf Euro und neunundneunzig Cent";
        QTest::newRow("3,50: Cent without und") << "3,50" << "drei Euro fünfzig Cent";
        QTest::newRow("1,20: und without Cent") << "1,20" << "ein Euro und zwanzig";
        QTest::newRow("två: zwo") << "1två#" << "zwo";
    }
    void aLevelItemTakesEveryRightForm()
    {
        QFETCH(QString, bit);
        QFETCH(QString, svar);
        const QString rad = kursRad(QStringLiteral("VRS53100.DAT"), bit);
        QVERIFY2(!rad.isEmpty(), qPrintable(bit));
        // The line goes through NivaFil::utanNiva before it is split into fields. Field 2 is read
        // from the line as utanNiva returns it, not from the raw stored line.
        str_postarray(NivaFil::utanNiva(rad));
        QCOMPARE(svarstest(postFalt(2), svar, 1), SvarRatt);
    }

    // Every item of VRS22000.DAT whose field 2 is "F", in either case, is a false friend. Its
    // field 3 must contain a '(' or the word "inte ".
    void everyFalseFriendSaysWhyItIsFalse()
    {
        int falska = 0;
        for (const QString &rad : kursRader(QStringLiteral("VRS22000.DAT"))) {
            if (rad.isEmpty() || rad.startsWith(QLatin1Char(';')) || rad.startsWith(QLatin1Char('$')))
                continue;
            str_postarray(rad);
            if (postFalt(2).compare(QLatin1String("F"), Qt::CaseInsensitive) != 0)
                continue;
            ++falska;
            // The German meaning, and what the Swedish look-alike means.
            QVERIFY2(postFalt(3).contains(QLatin1Char('(')) || postFalt(3).contains(QStringLiteral("inte ")),
                     qPrintable(rad));
        }
        // At least ten false friends must be found. Otherwise an empty or unreadable file, which
        // kursRader returns as no lines, would pass without checking anything.
        QVERIFY(falska >= 10);
        // Swedish "gift" is married; "ett gift" is what German "Gift" means.
        str_postarray(kursRad(QStringLiteral("VRS22000.DAT"), QStringLiteral("das Gift")));
        QCOMPARE(postFalt(3), QStringLiteral("ett gift (gift med någon = verheiratet)"));
    }

    void everyHeaderFitsItsEightyCharacters()
    {
        // Every file in the course directory is read, not just the item files. Requiring more than
        // 100 guards against an empty or wrong directory passing with nothing checked.
        const QStringList filer = QDir(kursKatalog()).entryList(QDir::Files);
        QVERIFY(filer.size() > 100);
        for (const QString &fil : filer)
            for (const QString &rad : kursRader(fil)) {
                // Only header lines are checked. A line holding just "$" is skipped, and that also
                // keeps rad[1] in range below.
                if (!rad.startsWith(QLatin1Char('$')) || rad.size() < 2)
                    continue;
                // When the second character is '%' or U+00A7, the header text starts after two
                // characters; otherwise it starts after the '$'. So "$%" followed by 80 characters
                // passes, while "$" followed by 81 characters fails. The message names the file
                // and the line.
                const bool instruktion = rad[1] == QLatin1Char('%') || rad[1] == QChar(0x00A7);
                QVERIFY2(rad.mid(instruktion ? 2 : 1).size() <= 80, qPrintable(fil + QStringLiteral(": ") + rad));
            }
    }
};

VARMIKO_TEST_MAIN(TestCourseItems)
#include "test_courseitems.moc"
