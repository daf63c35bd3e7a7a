// The exercises' sounds: sub-directories by program number, where a sound is
// looked for, the missing-sound message, waiting and player errors.

#include "AnswerWindow.h"
#include "FakeSound.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "frame/sound.h"
#include "frame/vrsku1.h"
#include "platform/NoticeLine.h"

#include <QLabel>

namespace {

// The duel's five words T312001.WAV..T312005.WAV of program 31200, files
// that are no sound files when present.
void duellensOrd(TestCourse &pc, bool present)
{
    pc.mkdir(QStringLiteral("DATA"));
    // The loop condition stops at once when present is false, so no LJUD folder is made; otherwise
    // each word gets four bytes only, a file that exists but cannot be read as a WAV.
    for (int k = 1; k <= 5 && present; ++k)
        pc.writeBytes(QStringLiteral("LJUD/T312/T31200%1.WAV").arg(k), "RIFF");
    pc.activate();
    // Programtal is set before GeLjudDirectory, which derives LjudFilPrefix from it; program 31200
    // gives the T312 sub-directory.
    Programtal = 31200;
    GeLjudDirectory();
}

// Plays the five words as one sequence; true when it was cut short.
bool spelaOrden()
{
    // The sequence object lives across all five calls, so they count as one sequence, and its
    // cut-short flag is read before it goes out of scope.
    Ljudfoljd orden;
    for (int k = 1; k <= 5; ++k)
        SpelaUppWavLjud(QStringLiteral("T31200%1.WAV").arg(k));
    return orden.avbruten();
}

} // namespace

class TestSoundFiles : public QObject
{
    Q_OBJECT
private slots:
    void subDirectoryByProgramNumber_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("prefix");
        // The prefix is "T" and the first three digits only for the listed programs: 31250 shares
        // its first three digits with 31200 yet gets no sub-directory, and 52100 gets none either.
        const std::pair<int, const char *> rows[] = {{31100, "T311"}, {31200, "T312"}, {31300, "T313"},
                                                     {31400, "T314"}, {32000, "T320"}, {43000, "T430"},
                                                     {44000, "T440"}, {45000, "T450"}, {46000, "T460"},
                                                     {47000, "T470"}, {52100, ""},     {31250, ""}};
        for (const auto &[program, prefix] : rows)
            QTest::addRow("%d", program) << program << QString::fromLatin1(prefix);
    }
    void subDirectoryByProgramNumber()
    {
        QFETCH(int, program);
        QFETCH(QString, prefix);
        LjudFilPrefix = QStringLiteral("T470"); // left by the exercise before
        // Programtal takes a quint16, and every row's number fits in it.
        Programtal = quint16(program);
        GeLjudDirectory();
        // The rows that expect an empty prefix pass only if GeLjudDirectory overwrites the stale
        // T470 rather than leaving it.
        QCOMPARE(LjudFilPrefix, prefix);
    }

    void soundIsLookedForUnderPCPathThenCDPath_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("onPc");
        QTest::addColumn<QString>("onCd");
        QTest::addColumn<bool>("fromPc");
        // The file is written as "ljud/t312/Hund.wav" but asked for as HUND.WAV, so the match on
        // PCPath ignores letter case in folders and name alike.
        QTest::newRow("sub-directory, other letter case") << "T312" << "ljud/t312/Hund.wav" << "" << true;
        QTest::newRow("only under CDPath") << "T312" << "" << "LJUD/T312/HUND.WAV" << false;
        QTest::newRow("under both") << "T312" << "LJUD/T312/HUND.WAV" << "LJUD/T312/HUND.WAV" << true;
        QTest::newRow("no sub-directory") << "" << "Ljud/hund.WAV" << "" << true;
        // A file directly in LJUD on PCPath is not taken when the prefix names a sub-directory, so
        // the CDPath copy in LJUD/T312 is played.
        QTest::newRow("not in LJUD itself when the exercise has a sub-directory")
            << "T312" << "LJUD/HUND.WAV" << "LJUD/T312/HUND.WAV" << false;
    }
    void soundIsLookedForUnderPCPathThenCDPath()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, onPc);
        QFETCH(QString, onCd);
        QFETCH(bool, fromPc);
        TestCourse pc;
        TestCourse cd;
        // Only the rows that name a file write one, so a course can hold no sound at all.
        for (const auto &[course, file] : {std::pair{&pc, onPc}, std::pair{&cd, onCd}})
            if (!file.isEmpty())
                course->writeBytes(file, "RIFF");
        pc.mkdir(QStringLiteral("DATA"));
        // CDPath is given as the fallback root that is searched after PCPath.
        pc.activate(cd.root());
        // The prefix is set directly instead of through GeLjudDirectory, so each row picks its own
        // sub-directory; 52100 is one of the programs whose sounds are not waited for.
        LjudFilPrefix = prefix;
        Programtal = 52100;
        FakeSound sound;
        MessageRecorder m;
        SpelaUppWavLjud(QStringLiteral("HUND.WAV"));
        QCOMPARE(m.texts(), QStringList());
        QCOMPARE(sound.calls().size(), 1);
        // The expected path is the file as written, in its on-disk letter case, not the name that
        // was asked for.
        QCOMPARE(sound.calls()[0].file, fromPc ? pc.path(onPc) : cd.path(onCd));
    }

    void missingSoundIsReported_data()
    {
        QTest::addColumn<bool>("withCd");
        QTest::newRow("PCPath and CDPath") << true;
        QTest::newRow("PCPath only") << false;
    }
    void missingSoundIsReported()
    {
        QFETCH(bool, withCd);
        TestCourse pc;
        TestCourse cd;
        pc.mkdir(QStringLiteral("DATA"));
        // The sound lies only in LJUD itself, which the T312 sub-directory of program 31200 rules
        // out, so it counts as missing.
        pc.writeBytes(QStringLiteral("ljud/hund.wav"), "RIFF");
        // An empty string leaves the course without a CDPath, so PCPath is the last place looked
        // in.
        pc.activate(withCd ? cd.root() : QString());
        Programtal = 31200;
        GeLjudDirectory();
        FakeSound sound;
        MessageRecorder m;
        SpelaUppWavLjud(QStringLiteral("hund.wav"));
        // The path looked in last, its folders in the letters they have on disk.
        const QString path = withCd ? cd.root() + QStringLiteral("/LJUD/T312/hund.wav")
                                    : pc.root() + QStringLiteral("/ljud/T312/hund.wav");
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Ljudfilen ") + path
                                        + QStringLiteral("  finns inte eller är felaktig.")});
        // A missing sound is an Information box, unlike a player failure, which is an Error.
        QCOMPARE(m.requests()[0].kind, MessageBox::Kind::Information);
        // Nothing reaches the player when no file was found.
        QCOMPARE(sound.calls().size(), 0);
    }

    void onlyThePronunciationDuelWaits_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("wait");
        QTest::newRow("31100") << 31100 << true;
        QTest::newRow("31300") << 31300 << true;
        QTest::newRow("31400") << 31400 << true;
        QTest::newRow("31000") << 31000 << false;
        QTest::newRow("32000") << 32000 << false;
        QTest::newRow("52100") << 52100 << false;
    }
    void onlyThePronunciationDuelWaits()
    {
        QFETCH(int, program);
        QFETCH(bool, wait);
        TestCourse pc;
        pc.mkdir(QStringLiteral("DATA"));
        pc.writeBytes(QStringLiteral("LJUD/ORD.WAV"), "RIFF");
        pc.activate();
        Programtal = quint16(program);
        // GeLjudDirectory is not called, so the cleared prefix lets every row find LJUD/ORD.WAV
        // while Programtal alone varies.
        LjudFilPrefix.clear();
        FakeSound sound;
        SpelaUppWavLjud(QStringLiteral("ORD.WAV"));
        QCOMPARE(sound.calls().size(), 1);
        // Only 31100, 31300 and 31400 ask the player to wait; 31000, 32000 and 52100 do not.
        QCOMPARE(sound.calls()[0].wait, wait);
    }

    void playerErrorIsShownAndTheExerciseGoesOn()
    {
        TestCourse pc;
        pc.mkdir(QStringLiteral("DATA"));
        pc.writeBytes(QStringLiteral("LJUD/ORD.WAV"), "RIFF");
        pc.activate();
        Programtal = 32000;
        LjudFilPrefix.clear();
        FakeSound sound;
        MessageRecorder m;
        // The failure applies to the next play only, which the second call below relies on.
        sound.failNextWith(QStringLiteral("Ljudfilen kunde inte spelas upp."));
        SpelaUppWavLjud(QStringLiteral("ORD.WAV"));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Ljudfilen kunde inte spelas upp.")});
        QCOMPARE(m.requests()[0].kind, MessageBox::Kind::Error);
        // The exercise plays again after the error: the player is called a second time, and with
        // no failure queued it adds no message.
        SpelaUppWavLjud(QStringLiteral("ORD.WAV"));
        QCOMPARE(sound.calls().size(), 2);
        QCOMPARE(m.count(), 1);
    }

    // The five words of the duel, each missing or each no sound file: one
    // message for the five, and every one of them tried.
    void aSequenceGivesOneMessage_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("first");
        QTest::newRow("missing") << false << QStringLiteral("  finns inte eller är felaktig.");
        QTest::newRow("no WAV files") << true << QStringLiteral(" är ingen giltig WAV-fil.");
    }
    void aSequenceGivesOneMessage()
    {
        QFETCH(bool, present);
        QFETCH(QString, first);
        TestCourse pc;
        duellensOrd(pc, present);
        MessageRecorder m;
        // A missing or unreadable file does not cut the sequence short; each of the five words is
        // still tried.
        QVERIFY(!spelaOrden());
        QCOMPARE(m.count(), 1);
        // The one message names the first word, e.g. LJUD/T312/T312001.WAV, with the ending of its
        // row.
        QCOMPARE(m.last(), QStringLiteral("Ljudfilen ") + pc.path(QStringLiteral("LJUD/T312/T312001.WAV")) + first);
    }

    // A sound system that does not take a sound, or has gone away: the rest
    // of the sequence is passed over as without sound, and the player's
    // message (which it gives for the first sound of an outage only) is a
    // line across the window that asked for the sound, where the pupil goes
    // on typing; never a box. With no window there it is a box.
    void anOutageOfTheSoundSystemIsALineInTheWindow_data()
    {
        QTest::addColumn<SoundPlayer::Result>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("no answer") << SoundPlayer::Result::NoAnswer
                                   << QStringLiteral(
                                          "Ljudfilen T312001.WAV kan inte spelas upp eftersom ljudsystemet inte svarar.");
        QTest::newRow("gone away") << SoundPlayer::Result::Lost
                                   << QStringLiteral("Ljudfilen T312001.WAV kunde inte spelas upp eftersom ljudsystemet inte tog emot den.");
    }
    void anOutageOfTheSoundSystemIsALineInTheWindow()
    {
        QFETCH(SoundPlayer::Result, result);
        QFETCH(QString, text);
        TestCourse pc;
        duellensOrd(pc, true);
        FakeSound sound;
        MessageRecorder m;
        {
            AnswerWindow fonster;
            QLineEdit *svar = fonster.answer;
            sound.failNextWith(text, result);
            QVERIFY(spelaOrden());
            // After the outage only the first word reached the player; the other four were passed
            // over.
            QCOMPARE(sound.calls().size(), 1);
            QCOMPARE(m.texts(), QStringList());
            const auto *rad = fonster.findChild<QLabel *>(QLatin1String(NoticeLine::ObjectName));
            QVERIFY(rad && rad->isVisible());
            QCOMPARE(rad->text(), text);
            // The line's right edge lies inside the window's width, so the whole text is seen.
            QVERIFY(rad->geometry().right() < fonster.width());
            QVERIFY(svar->hasFocus());
            QTest::keyClicks(svar, QStringLiteral("Haus"));
            QCOMPARE(svar->text(), QStringLiteral("Haus"));
            // Closing the window stops its sound.
            const int stopps = sound.stops();
            fonster.close();
            QCOMPARE(sound.stops(), stopps + 1);
        }

        // The same failure, now with no answer window, goes to a box of kind Error.
        sound.failNextWith(text, result);
        SpelaUppWavLjud(QStringLiteral("T312002.WAV"));
        QCOMPARE(m.texts(), QStringList{text});
        QCOMPARE(m.requests()[0].kind, MessageBox::Kind::Error);
    }
};

VARMIKO_TEST_MAIN(TestSoundFiles)
#include "test_soundfiles.moc"
