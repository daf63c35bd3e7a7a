// Rule pages: the page of each program number, where it is looked for, the
// messages when it is missing, and the two viewers' keys.

#include "TestCourse.h"
#include "TestMain.h"
#include "frame/TRegelform.h"
#include "frame/TRegler.h"
#include "frame/regelsidor.h"
#include "frame/vrsku1.h"
#include "platform/Cp1252.h"
#include "platform/ProgramPath.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QSet>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

// A page declared Windows-1252 whose text names the page.
QByteArray page(const QString &text)
{
    // The meta tag declares Windows-1252 and the body is encoded that way, so the viewer must
    // decode by the declared charset.
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
           "<body><p>"
           + Cp1252::encode(text) + "</p></body></html>";
}

QString shown(const TRegler &w)
{
    // The viewer's plain text, trimmed, so the page's own whitespace doesn't matter to
    // comparisons.
    return w.WebBrowser1->toPlainText().trimmed();
}

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    // A rule page grows with the screen as the exercise windows do: its
    // heading and its text stand twice as high at 200 % as at 100 %.
    void rulePagesGrowWithTheScreen()
    {
        // Uses a real page from the bundled course.
        const QString sida = qEnvironmentVariable("VARMIKO_COURSE") + QStringLiteral("/REGLER/R52101.htm");
        QList<qreal> hojder[2];
        for (int i = 0; i < 2; ++i) {
            // Skalning is the screen scale in percent. It is set before the browser is created and
            // the page loaded.
            Skalning = i == 0 ? 100 : 200;
            QTextBrowser b;
            // Very wide, with the same text width set on the document, so no block wraps and
            // heights change only with the font size.
            b.resize(4000, 2000); // no line wraps
            QVERIFY(visaHtmlFil(&b, sida));
            b.document()->setTextWidth(4000);
            QTextBlock block = b.document()->begin();
            // The first two blocks of the document are measured at each scale.
            for (int k = 0; k < 2; ++k, block = block.next()) // the heading, the table's first cell
                hojder[i] << b.document()->documentLayout()->blockBoundingRect(block).height();
        }
        // Restores 100 % so later tests lay out at the normal scale.
        Skalning = 100;
        for (int k = 0; k < 2; ++k)
            QVERIFY2(hojder[1][k] >= 1.8 * hojder[0][k], qPrintable(QStringLiteral("%1: %2 and %3")
                                                                         .arg(k)
                                                                         .arg(hojder[0][k])
                                                                         .arg(hojder[1][k])));
    }
    void init()
    {
        // Cleared before each test so a page name left from an earlier test cannot satisfy a
        // check.
        RegelSida.clear();
    }

    void pageByProgramNumber_data()
    {
        QTest::addColumn<int>("programtal");
        QTest::addColumn<QString>("sida");
        // Every number from 56710 to 56770 maps to the same page, R56711.htm.
        QTest::newRow("56745 in the passive range") << 56745 << "R56711.htm";
        QTest::newRow("56710 first of the range") << 56710 << "R56711.htm";
        QTest::newRow("56770 last of the range") << 56770 << "R56711.htm";
        QTest::newRow("52200 shares the page of 52100") << 52200 << "R52101.htm";
        QTest::newRow("52100") << 52100 << "R52101.htm";
        QTest::newRow("51220 genitive, hard") << 51220 << "R51211.htm";
        QTest::newRow("31400") << 31400 << "R31400.htm";
        QTest::newRow("63000 spelling rules") << 63000 << "R63000.htm";
    }
    void pageByProgramNumber()
    {
        QFETCH(int, programtal);
        QFETCH(QString, sida);
        TestCourse c;
        // Each page's text names its own file, so the shown text proves which file was loaded.
        c.writeBytes(QStringLiteral("REGLER/") + sida, page(QStringLiteral("Seite ") + sida));
        c.activate();
        MessageRecorder m;
        Programtal = quint16(programtal);
        TRegler w;
        QCOMPARE(m.count(), 0);
        // RegelSida records the file name chosen for Programtal.
        QCOMPARE(RegelSida, sida);
        QCOMPARE(shown(w), QStringLiteral("Seite ") + sida);
        QCOMPARE(w.windowTitle(), QStringLiteral("Regler"));
    }

    void theCdCopyWins_data()
    {
        QTest::addColumn<bool>("onCd");
        QTest::addColumn<bool>("onPc");
        QTest::addColumn<QString>("expected");
        // When the page exists on both, the CD copy is shown.
        QTest::newRow("on both") << true << true << "CD-Seite";
        QTest::newRow("only installed") << false << true << "PC-Seite";
        QTest::newRow("only on the CD") << true << false << "CD-Seite";
    }
    void theCdCopyWins()
    {
        QFETCH(bool, onCd);
        QFETCH(bool, onPc);
        QFETCH(QString, expected);
        TestCourse pc;
        TestCourse cd;
        if (onPc)
            pc.writeBytes(QStringLiteral("REGLER/R52101.htm"), page(QStringLiteral("PC-Seite")));
        if (onCd)
            cd.writeBytes(QStringLiteral("regler/r52101.HTM"), page(QStringLiteral("CD-Seite")));
        // pc becomes the installed course and cd the second root searched.
        pc.activate(cd.root());
        MessageRecorder m;
        Programtal = 52100;
        TRegler w;
        QCOMPARE(m.count(), 0);
        QCOMPARE(shown(w), expected);
    }

    void aMissingPageIsReported()
    {
        TestCourse pc;
        TestCourse cd;
        // The rule folder exists but holds no page, so the message names the expected file under
        // the installed course.
        pc.mkdir(QStringLiteral("REGLER"));
        pc.activate(cd.root());
        MessageRecorder m;
        Programtal = 54800;
        TRegler w;
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Filen ") + ProgramPath::normalise(pc.root() + "/REGLER/R54800.htm")
                                        + QStringLiteral(" finns inte eller är felaktig")});
        QVERIFY(shown(w).isEmpty());
        // The window stays open with its way back.
        w.show();
        QVERIFY(w.isVisible());
        // Button1 closes the window, even though no page was loaded.
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void aNumberWithoutPageNeverShowsAnEarlierPage_data()
    {
        QTest::addColumn<int>("programtal");
        QTest::newRow("52500 adjectives without article") << 52500;
        QTest::newRow("56900 infinitive") << 56900;
        QTest::newRow("56771 just past the passive range") << 56771;
    }
    void aNumberWithoutPageNeverShowsAnEarlierPage()
    {
        QFETCH(int, programtal);
        TestCourse pc;
        TestCourse cd;
        pc.writeBytes(QStringLiteral("REGLER/R52101.htm"), page(QStringLiteral("Komparation")));
        pc.activate(cd.root());
        MessageRecorder m;
        Programtal = 52100;
        {
            // Loads 52100's page first, so RegelSida holds a name when the next window opens.
            TRegler first;
            QCOMPARE(shown(first), QStringLiteral("Komparation"));
        }
        Programtal = quint16(programtal);
        TRegler w;
        // A number with no page shows nothing and clears RegelSida instead of reusing the earlier
        // page.
        QVERIFY(shown(w).isEmpty());
        QVERIFY(RegelSida.isEmpty());
        // The message calls no folder a file.
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Det finns ingen regelsida till den här övningen.")});
    }

    void pagesAreDecodedByTheirCharset_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Characters that differ between Windows-1252, ISO-8859-1 and UTF-8, such as quotes, the
        // dash and the euro sign.
        const QString text = QStringLiteral("Die Straße „über“ Äpfel – 5 €");
        QTest::newRow("windows-1252") << page(text);
        // Declared ISO-8859-1 but encoded as Windows-1252. The euro sign and the typographic
        // quotes show that the page is read as Windows-1252.
        QTest::newRow("iso-8859-1 read as Windows-1252")
            << QByteArray("<html><head><meta charset=\"ISO-8859-1\"></head><body>" + Cp1252::encode(text) + "</body></html>");
        QTest::newRow("utf-8")
            << QByteArray("<html><head><meta charset=utf-8></head><body>" + text.toUtf8() + "</body></html>");
        // Without a declaration, both UTF-8 and 8-bit bytes must still produce the same text.
        QTest::newRow("undeclared utf-8") << QByteArray("<html><body>" + text.toUtf8() + "</body></html>");
        QTest::newRow("undeclared 8-bit") << QByteArray("<html><body>" + Cp1252::encode(text) + "</body></html>");
    }
    void pagesAreDecodedByTheirCharset()
    {
        QFETCH(QByteArray, bytes);
        TestCourse c;
        c.writeBytes(QStringLiteral("REGLER/R54101.htm"), bytes);
        c.activate();
        Programtal = 54100;
        TRegler w;
        QCOMPARE(shown(w), QStringLiteral("Die Straße „über“ Äpfel – 5 €"));
    }

    void picturesAndLinksAreRelativeToThePage()
    {
        TestCourse c;
        c.mkdir(QStringLiteral("REGLER"));
        // A 12×7 image saved beside the page. Its size proves the browser resolved tabell.png
        // relative to the page's folder.
        QImage bild(12, 7, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(c.path(QStringLiteral("REGLER/tabell.png"))));
        c.writeBytes(QStringLiteral("REGLER/R57101.htm"),
                     page(QStringLiteral("Satz")).replace("</p>", "</p><img src=\"tabell.png\"><a href=\"mehr.htm\">mehr</a>"));
        c.writeBytes(QStringLiteral("REGLER/mehr.htm"), page(QStringLiteral("Noch mehr über Sätze")));
        c.activate();
        Programtal = 57100;
        TRegler w;
        const QVariant res = w.WebBrowser1->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("tabell.png")));
        QCOMPARE(res.value<QImage>().size(), QSize(12, 7));
        // Emitting anchorClicked stands for a click on the link. The relative href resolves to
        // mehr.htm inside the rule folder.
        emit w.WebBrowser1->anchorClicked(QUrl(QStringLiteral("mehr.htm")));
        QCOMPARE(shown(w), QStringLiteral("Noch mehr über Sätze"));
    }

    // A link never leads out of the rule pages, whatever lies there.
    void linksStayInTheRulePages_data()
    {
        QTest::addColumn<QString>("href"); // %1: the course
        QTest::addColumn<QString>("mal");  // the file the message names, %1: the course
        // Each target lies outside the rule folder. The message names the resolved path, and the
        // page stays as it was.
        QTest::newRow("up to DATA") << "../DATA/VRS52100.DAT" << "%1/REGLER/../DATA/VRS52100.DAT";
        QTest::newRow("up to the course") << "../geheim.htm" << "%1/REGLER/../geheim.htm";
        QTest::newRow("a file address") << "file://%1/geheim.htm" << "%1/geheim.htm";
    }
    void linksStayInTheRulePages()
    {
        QFETCH(QString, href);
        QFETCH(QString, mal);
        TestCourse c;
        c.writeBytes(QStringLiteral("REGLER/R57101.htm"), page(QStringLiteral("Satz")));
        c.writeBytes(QStringLiteral("REGLER/unter/mehr.htm"), page(QStringLiteral("Noch mehr")));
        c.writeBytes(QStringLiteral("geheim.htm"), page(QStringLiteral("Geheim")));
        c.write(QStringLiteral("DATA/VRS52100.DAT"), {QStringLiteral("Geheim#hemlig")});
        c.activate();
        Programtal = 57100;
        TRegler w;
        MessageRecorder m;
        // The file link's address gets the course root filled in.
        emit w.WebBrowser1->anchorClicked(QUrl(href.arg(c.root())));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Filen ") + mal.arg(c.root())
                                        + QStringLiteral(" finns inte eller är felaktig")});
        QCOMPARE(shown(w), QStringLiteral("Satz"));
        // A page further down in the rule pages is shown.
        emit w.WebBrowser1->anchorClicked(QUrl(QStringLiteral("unter/mehr.htm")));
        QCOMPARE(shown(w), QStringLiteral("Noch mehr"));
        // Following a link deeper inside the rule folder adds no message, so the count stays at 1.
        QCOMPARE(m.count(), 1);
    }

    void bothViewersCloseOnEscape()
    {
        TestCourse c;
        c.writeBytes(QStringLiteral("REGLER/R63000.htm"), page(QStringLiteral("Neue Rechtschreibung")));
        c.writeBytes(QStringLiteral("REGLER/R51450.htm"), page(QStringLiteral("Akkusativ")));
        c.activate();
        MessageRecorder m;
        QString seen;
        // Runs from the event loop once the modal viewer is open. It records the viewer's name and
        // text, then closes it with Esc.
        auto pressEscape = [&seen] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            seen = modal->objectName() + QLatin1Char(':')
                   + modal->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"))->toPlainText().trimmed();
            QTest::keyClick(modal->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1")), Qt::Key_Escape);
        };

        Programtal = 51450;
        // Queued before TRegler_Visa blocks in its modal loop, so the lambda fires inside that
        // loop.
        QTimer::singleShot(0, pressEscape);
        TRegler_Visa();
        QCOMPARE(seen, QStringLiteral("Regler:Akkusativ"));

        QTimer::singleShot(0, pressEscape);
        TRegelform_Visa(63000);
        QCOMPARE(seen, QStringLiteral("Regelform:Neue Rechtschreibung"));
        // TRegelform_Visa also sets Programtal to the number it was given.
        QCOMPARE(int(Programtal), 63000);
        QCOMPARE(RegelformSida, QStringLiteral("R63000.htm"));
        // After Esc, no modal window is left open.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m.count(), 0);
    }

    void theBundledCourseHasEveryPage()
    {
        PCPath = qEnvironmentVariable("VARMIKO_COURSE");
        CDPath.clear();
        MessageRecorder m;
        QSet<QString> pages;
        // Tries every nonzero 16-bit program number. Each distinct page is opened once, and
        // numbers with no page are skipped.
        for (int nr = 1; nr <= 65535; ++nr) {
            const QString sida = regelSidaFor(quint16(nr));
            if (sida.isEmpty() || pages.contains(sida))
                continue;
            pages.insert(sida);
            Programtal = quint16(nr);
            TRegler w;
            // More than 200 characters, so the page really loaded and isn't empty.
            QVERIFY2(shown(w).size() > 200, qPrintable(sida));
            // Windows-1252 read as such: no replacement characters, no stray C1 controls.
            QVERIFY2(!shown(w).contains(QChar(0xFFFD)) && !shown(w).contains(QChar(0x96)), qPrintable(sida));
        }
        // The bundled course has exactly 28 distinct rule pages, and none of them raises a
        // message.
        QCOMPARE(pages.size(), 28);
        QCOMPARE(m.texts(), QStringList());
    }

    void theSecondViewerDropsOtherKeysAndLoadsOnce()
    {
        TestCourse c;
        c.mkdir(QStringLiteral("REGLER"));
        c.activate();
        MessageRecorder m;
        Programtal = 63000;
        TRegelform w;
        w.show();
        // Letter keys and Return leave the second viewer open. Only Esc closes it.
        QTest::keyClick(&w, Qt::Key_A);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // One message for the missing page, not another when the window shows.
        QCOMPARE(m.count(), 1);
    }
};

VARMIKO_TEST_MAIN(TestRules)
#include "test_rules.moc"
