// The diagnosis register dialog, driven as a pupil and a teacher would: the
// name list, new pupils, pupil passwords, deleting, archiving, the teacher
// lock with its password file, the new-password dialog and the ways out.

#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "frame/fields.h"
#include "frame/vrsku1.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/OpenClaim.h"
#include "results/TDiag.h"
#include "results/TNLOS.h"
#include "results/diagnosregister.h"
#include "results/diagnosstatus.h"
#include "results/lararlosen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

#include <memory>

namespace {

// A register record built byte by byte.
QByteArray rawRecord(const QByteArray &name, const QByteArray &password = {}, qint32 result1 = 0)
{
    // Builds one register record in a zeroed 348-byte buffer: a length byte at offset 0 with the
    // name from offset 1, a length byte at 22 with the password from 23, and the first result as a
    // little-endian 32-bit value at 36. Every byte not written stays zero, so `rawRecord("")` is a
    // record with an empty name, no password and result 0.
    QByteArray r(348, '\0');
    r[0] = char(name.size());
    r.replace(1, name.size(), name);
    r[22] = char(password.size());
    r.replace(23, password.size(), password);
    // Written little-endian by `qToLittleEndian`, so the bytes in the file are the same on any
    // host and the dialog must read them back the same way to show result 17 for Anna.
    qToLittleEndian<qint32>(result1, r.data() + 36);
    return r;
}

// Anna has a password and a result, Bert has neither, Rolf has a password;
// the last record has no name.
QByteArray threePupils()
{
    // Four records back to back make the register file. The nameless record still counts:
    // `inRegister` returns it as an empty string and the dialog's list shows it as an empty first
    // entry.
    return rawRecord("Anna", "a1", 17) + rawRecord("Bert") + rawRecord("Rolf", "r9") + rawRecord("");
}

// Gives an empty array when the file cannot be opened, so a missing file makes a byte comparison
// fail instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One Return key click on the given widget; in the name list it is how a pupil opens the chosen
// name.
void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Collects the entries in the order the list shows them, so comparisons with it also check the
// dialog's sorting.
QStringList listed(const TDiag &d)
{
    QStringList names;
    for (int i = 0; i < d.ListBox1->count(); ++i)
        names << d.ListBox1->item(i)->text();
    return names;
}

// Chooses a name by exact text. On a miss, `QVERIFY2` records the failure with the name as its
// message and returns from this helper only, leaving the current item unchanged.
void select(TDiag &d, const QString &name)
{
    const auto items = d.ListBox1->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    d.ListBox1->setCurrentItem(items.first());
}

// The name of the teacher and a password, as the teacher types them.
void teacherLogin(TDiag &d, const QString &password, const QString &name = QStringLiteral("Lärare"))
{
    // The teacher logs in through the new-pupil name field. It is opened with the button only when
    // it is not already showing; without a register it shows from the start. Only a name taken as
    // the teacher's makes the masked password field appear, which the check below requires before
    // the password is typed.
    if (!d.Edit1->isVisible())
        d.NyAnvandareButton->click();
    typeAndEnter(d.Edit1, name);
    QVERIFY(d.MaskEdit1->isVisible());
    typeAndEnter(d.MaskEdit1, password);
}

} // namespace

// Each test gets a new course directory from `init` and drives the dialog either directly, as a
// plain shown window, or through `TDiag_Visa`, as the program opens it. The protocol hook
// installed in `init` records which pupil's protocol the dialog asked to show.
class TestRegisterDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    QStringList m_protocolFor; // the pupils whose protocol was shown
    // Password of the active diagnosis at the moment the protocol hook ran.
    QString m_protocolPassword;
    // `AktivDiagnos.Resultat[1]` at that moment; for Anna's record it is 17, read from offset 36
    // of her record.
    qint32 m_protocolResult1 = 0;
    bool m_protocolClaimed = false; // while it was shown, other programs saw it open

    // Every file the tests inspect lives in the course's RESULTAT directory; the password and
    // register file names are fixed.
    QString dir() const { return m_course->path(QStringLiteral("RESULTAT")); }
    QString passwordFile() const { return dir() + QStringLiteral("/VRS45444.DOT"); }
    QString registerFile() const { return dir() + QStringLiteral("/TDIAG.DIA"); }
    // Writes through the course so the register lands in the same directory that `dir()` and
    // `registerFile()` report.
    void writeRegister(const QByteArray &bytes) { m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), bytes); }

    // Reads the names with the program's own register reader, in file order, not in the list's
    // sorted order.
    static QStringList inRegister()
    {
        QStringList names;
        readRegisterNames(names);
        return names;
    }

    // Shown without a modal loop, so the test can click and type straight into its widgets and
    // inspect it after it hides. The `unique_ptr` keeps the object alive after it closes.
    std::unique_ptr<TDiag> openDialog()
    {
        auto d = std::make_unique<TDiag>();
        d->show();
        return d;
    }

    // Runs the dialog as the "Diagnos" button does and acts in it once it is
    // up. False when it stayed open after the steps (it is then closed).
    template <typename Steps>
    bool runModal(Steps steps, bool *opened = nullptr)
    {
        // The zero-delay timer is queued before `TDiag_Visa` and only fires inside its modal event
        // loop, when the dialog is the active modal widget. If no `TDiag` is active, the lambda
        // does nothing and `seen` stays false.
        bool leftOpen = false;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TDiag *>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen = true;
            steps(*d);
            if (d->isVisible()) {
                leftOpen = true;
                // Ending the dialog here keeps a step that left it open from blocking the test
                // forever; the caller learns of it through the false return.
                d->done(QDialog::Rejected);
            }
        });
        // Returns only after the modal dialog has closed, or at once if it never opened.
        TDiag_Visa();
        // When `TDiag_Visa` opened nothing, the queued timer has not fired yet. Processing events
        // here spends it, so it cannot act in a later test.
        QCoreApplication::processEvents(); // a timer not used is spent here
        if (opened)
            *opened = seen;
        return !leftOpen;
    }

    // Answers the new-password dialog that the next step opens.
    template <typename Steps>
    void answerNewPassword(Steps steps)
    {
        // `steps` is captured by value because the timer fires after this function has returned,
        // when the keystroke of the caller opens the modal new-password dialog. The dialog is
        // rejected if the steps left it showing, so the caller's keystroke can return.
        QTimer::singleShot(0, [steps] {
            auto *n = qobject_cast<TNLOS *>(QApplication::activeModalWidget());
            if (!n)
                return;
            steps(*n);
            if (n->isVisible())
                n->reject();
        });
    }

private slots:
    // Resets the globals the dialog reads. `PCPath` points to the course root, `DiagnosPath`
    // points to its RESULTAT directory with a backslash separator and is marked usable. The cached
    // teacher password is cleared, so the first login reads or creates the password file.
    void init()
    {
        m_course = std::make_unique<TestCourse>();
        m_course->mkdir(QStringLiteral("RESULTAT"));
        PCPath = m_course->root();
        DiagnosPath = m_course->root() + QStringLiteral("\\RESULTAT");
        DiagnosPathKlar = 1;
        LararLosen.clear();
        LosenOk = 0;
        // Set to 2 so that a test can see whether the dialog left it or set it to 0.
        OvningsLage = 2;
        DiagAvbruten = 0;
        RaderaLage = 0;
        RaderaTyp = 0;
        NollstallDiagnos();
        m_protocolFor.clear();
        m_protocolPassword.clear();
        m_protocolResult1 = 0;
        m_protocolClaimed = false;
        // The dialog calls this hook where it would show a protocol. It records the pupil's name,
        // whether the protocol counted as open while it was shown, and the password and first
        // result of the active diagnosis.
        setShowProtocol([this] {
            m_protocolFor << AktivDiagnos.Namn;
            m_protocolClaimed = protocolIsOpen(AktivDiagnos.Namn);
            m_protocolPassword = AktivDiagnos.Losen;
            m_protocolResult1 = AktivDiagnos.Resultat[1];
        });
        // Clears any clock source a test has set, such as the fixed time in
        // `archivingAllDiagnoses`.
        Clock::setSource({});
    }

    void cleanup()
    {
        // The hook captures `this`, so it is removed before the test object's state goes away; the
        // course directory is deleted last.
        setShowProtocol({});
        Clock::setSource({});
        m_course.reset();
    }

    // The teacher's name is matched regardless of letter case: "lärare" and "LÄRARE" both reach
    // the password field. Both passwords must match exactly, so "klostrab", "eld brus" and "ELD
    // BRUS" are refused, as is an empty entry.
    void teacherLock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("first password") << "Lärare" << "KLOSTRAB" << true;
        QTest::newRow("name in small letters") << "lärare" << "KLOSTRAB" << true;
        QTest::newRow("password in small letters") << "LÄRARE" << "klostrab" << false;
        QTest::newRow("backup password") << "Lärare" << "Eld Brus" << true;
        QTest::newRow("backup in small letters") << "Lärare" << "eld brus" << false;
        QTest::newRow("backup in capitals") << "Lärare" << "ELD BRUS" << false;
        QTest::newRow("empty entry") << "Lärare" << "" << false;
    }
    void teacherLock()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, admitted);
        writeRegister(threePupils());
        MessageRecorder m;
        auto d = openDialog();
        teacherLogin(*d, password, name);

        // `Panel3` is the teacher's panel. It appears only on admission, and the dialog stays open
        // in every row.
        QCOMPARE(d->Panel3->isVisible(), admitted);
        QVERIFY(d->isVisible());
        if (admitted) {
            QVERIFY(d->ListBox1->isVisible());
            QVERIFY(!d->ListBox1->isEnabled()); // until a delete is chosen
            QVERIFY(!d->MaskEdit1->isVisible());
        } else {
            QVERIFY(d->FelLosenLabel->isVisible());
            QCOMPARE(d->FelLosenLabel->text(), QStringLiteral("Felaktigt lösen. Försök igen!"));
            QVERIFY(!d->SkrivLosenLabel->isVisible());
            // A refused password is cleared from the field for the next try.
            QVERIFY(d->MaskEdit1->text().isEmpty());
        }
        // Neither admission nor refusal raises a message box.
        QCOMPARE(m.count(), 0);

        // The first login has created the password file: one record of two
        // scrambled fields, "LÄRARE" and "KLOSTRAB".
        const QByteArray b = readAll(passwordFile());
        // 54 bytes are two fields, each a length byte followed by 26 bytes: 1 + 26 + 1 + 26. Even
        // the refused rows leave the file, because it was created from the defaults when the login
        // read it.
        QCOMPARE(b.size(), 54);
        // The length bytes are read as unsigned, so a length above 127 cannot become negative.
        const QByteArray roll = b.mid(1, quint8(b[0]));
        const QByteArray losen = b.mid(28, quint8(b[27]));
        // Each stored field begins with ')', the scrambling mark, and `dekryptradBytes` must
        // restore the role and password from the whole field, mark included.
        QVERIFY(roll.startsWith(')'));
        QVERIFY(losen.startsWith(')'));
        QCOMPARE(Cp1252::decode(dekryptradBytes(roll)), QStringLiteral("LÄRARE"));
        QCOMPARE(Cp1252::decode(dekryptradBytes(losen)), QStringLiteral("KLOSTRAB"));
        QVERIFY(!losen.contains("KLOSTRAB"));
        // The bytes after each field up to its 26-byte end are zero; for a field of n bytes that
        // is 26 - n zeros.
        QCOMPARE(b.mid(1 + roll.size(), 26 - roll.size()), QByteArray(26 - roll.size(), '\0'));
        QCOMPARE(b.mid(28 + losen.size(), 26 - losen.size()), QByteArray(26 - losen.size(), '\0'));
    }

    // Typing "ä" while `Button2` has focus opens the new-password dialog from the teacher's panel,
    // whereas a click on `Button2` opens the help panel (see `helpPanel`).
    void changingTheTeacherPassword()
    {
        writeRegister(threePupils());
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        QVERIFY(d->Panel3->isVisible());

        QStringList shown;
        // Queued before the keystroke, because the new-password dialog is modal and the keystroke
        // returns only after it closes.
        answerNewPassword([&shown](TNLOS &n) {
            auto say = [&](const QString &text) {
                typeAndEnter(n.maskedit1, text);
                shown << n.Label1->text();
            };
            say(QStringLiteral("KLOSTRAB"));     // the old password is refused
            say(QStringLiteral("Sommerferien")); // twelve letters
            say(QStringLiteral("Sommerferie"));
            say(QStringLiteral("Sommerferien"));
        });
        // The four entries take the dialog through refusal, a request for confirmation, a mismatch
        // and a final match. The last label is still the request for confirmation, because
        // acceptance closes the dialog without changing the label.
        typeText(d->Button2, QStringLiteral("ä"));

        QCOMPARE(shown, (QStringList{QStringLiteral("Alte Losung gilt nicht!"),
                                     QStringLiteral("Noch einmal die neue Losung, bitte!"),
                                     QStringLiteral("Die gleiche Losung, bitte!"),
                                     QStringLiteral("Noch einmal die neue Losung, bitte!")}));
        // "Sommerferien" has twelve letters, but the file stores "Sommerferi", its first ten.
        // `lararLosenPost` builds the expected bytes of the whole 54-byte record.
        QCOMPARE(readAll(passwordFile()), lararLosenPost(QStringLiteral("Sommerferi")));
        d.reset();

        // The next opening takes the new password, cut to ten characters.
        for (const auto &[password, admitted] :
             {std::pair{QStringLiteral("KLOSTRAB"), false}, std::pair{QStringLiteral("Sommerferi"), true}}) {
            // Clears the cached password so each opening reads the rewritten file again rather
            // than the value cached by the change.
            LararLosen.clear();
            auto again = openDialog();
            teacherLogin(*again, password);
            QCOMPARE(again->Panel3->isVisible(), admitted);
        }
    }

    void teacherPasswordsReadBack_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("letters") << "Sommer";
        QTest::newRow("the scrambling mark first") << ")Sommer";
        QTest::newRow("a comment mark first") << ";Sommer";
        QTest::newRow("a header mark first") << "$Sommer";
        QTest::newRow("a field mark first") << "#Sommer";
        QTest::newRow("German letters") << "Üß€äöÅ";
    }
    // Mode 2 of `LararLosenFil` writes `AktivDiagnos.Losen` as the teacher password, and mode 1
    // reads it back into `LararLosen`. A password beginning with ')', ';', '$' or '#' must come
    // back whole, so the reader may strip only the mark it wrote itself. The German letters and
    // the euro sign check the round trip through Windows-1252.
    void teacherPasswordsReadBack()
    {
        QFETCH(QString, password);
        AktivDiagnos.Losen = password;
        QVERIFY(LararLosenFil(2));
        const QByteArray b = readAll(passwordFile());
        QCOMPARE(b.size(), 54);
        QCOMPARE(b[28], ')'); // scrambled, whatever the password begins with
        LararLosen.clear();
        QVERIFY(LararLosenFil(1));
        QCOMPARE(LararLosen, password);
    }

    // `LosenOk` stays 0 until a new password is confirmed. On confirmation it becomes 1 and
    // `AktivDiagnos.Losen` takes the new password.
    void newPasswordDialog()
    {
        AktivDiagnos.Losen = QStringLiteral("alt");
        TNLOS n;
        n.show();
        QCOMPARE(LosenOk, quint8(0));
        // Types one entry with Enter, then checks the prompt in `Label1` and whether `Label2` is
        // showing.
        auto step = [&n](const QString &typed, const QString &label1, bool label2) {
            typeAndEnter(n.maskedit1, typed);
            QCOMPARE(n.Label1->text(), label1);
            QCOMPARE(n.Label2->isVisible(), label2);
        };
        // An empty entry asks for a proper password and shows no second label.
        step(QString(), QStringLiteral("Die richtige Losung, bitte!"), false);
        // Any change to the field puts the request for the new password back in place of the
        // complaint.
        typeText(n.maskedit1, QStringLiteral("x")); // a change puts the request back
        QCOMPARE(n.Label1->text(), QStringLiteral("Noch einmal die neue Losung, bitte!"));
        n.maskedit1->clear();
        // Entering the current password again is refused with the second label showing, and the
        // field is emptied.
        step(QStringLiteral("alt"), QStringLiteral("Alte Losung gilt nicht!"), true);
        QVERIFY(n.maskedit1->text().isEmpty());
        step(QStringLiteral("neu"), QStringLiteral("Noch einmal die neue Losung, bitte!"), false);
        // A confirmation that differs from the first entry gives the mismatch prompt and the
        // second label, and the dialog stays open for another try.
        step(QStringLiteral("nei"), QStringLiteral("Die gleiche Losung, bitte!"), true);
        QCOMPARE(n.Label1->x(), 15);
        QVERIFY(n.isVisible());
        typeAndEnter(n.maskedit1, QStringLiteral("neu"));
        QVERIFY(!n.isVisible());
        QCOMPARE(LosenOk, quint8(1));
        QCOMPARE(AktivDiagnos.Losen, QStringLiteral("neu"));
    }

    void cancellingThePasswordChange_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Abbrechen") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("window closed") << 2;
    }
    // `LosenOk` is preset to 1 to show that each way of cancelling resets it to 0. In the
    // new-password dialog, "Neu1" is entered once and typed a second time without Enter, so a
    // confirmation is pending at the moment of cancelling. After all three ways, the file, the
    // cached password and the teacher's panel are unchanged.
    void cancellingThePasswordChange()
    {
        QFETCH(int, way);
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        const QByteArray before = readAll(passwordFile());
        QCOMPARE(before.size(), 54);
        LosenOk = 1; // left from an earlier confirmation

        answerNewPassword([way](TNLOS &n) {
            typeAndEnter(n.maskedit1, QStringLiteral("Neu1"));
            typeText(n.maskedit1, QStringLiteral("Neu1"));
            if (way == 0)
                n.BitBtn1->click();
            else if (way == 1)
                QTest::keyClick(n.maskedit1, Qt::Key_Escape);
            else
                n.close();
        });
        typeText(d->Button2, QStringLiteral("Ä"));

        QCOMPARE(LosenOk, quint8(0));
        QCOMPARE(readAll(passwordFile()), before);
        QCOMPARE(LararLosen, QStringLiteral("KLOSTRAB"));
        QVERIFY(d->Panel3->isVisible());
    }

    void storingTheTeacherPassword_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("file removed meanwhile") << true;
        QTest::newRow("file cannot be written") << false;
    }
    // The password file is deleted after the login has created it, so storing the new password
    // must create the file again. A directory in its place makes that fail with one message box;
    // the directory stays and the cached password remains the old one.
    void storingTheTeacherPassword()
    {
        QFETCH(bool, writable);
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        QVERIFY(QFile::remove(passwordFile()));
        if (!writable)
            QVERIFY(QDir().mkdir(passwordFile())); // a directory in the file's place

        MessageRecorder m;
        answerNewPassword([](TNLOS &n) {
            typeAndEnter(n.maskedit1, QStringLiteral("Winter"));
            typeAndEnter(n.maskedit1, QStringLiteral("Winter"));
        });
        typeText(d->Button2, QStringLiteral("ä"));

        if (writable) {
            QCOMPARE(m.count(), 0);
            QCOMPARE(readAll(passwordFile()), lararLosenPost(QStringLiteral("Winter")));
            QCOMPARE(LararLosen, QStringLiteral("Winter"));
        } else {
            QCOMPARE(m.count(), 1);
            QVERIFY(m.last().startsWith(QStringLiteral("Kunde inte skapa lärarlösenfilen.")));
            QVERIFY(QFileInfo(passwordFile()).isDir());
            QCOMPARE(LararLosen, QStringLiteral("KLOSTRAB"));
        }
    }

    void damagedPasswordFile_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("message");
        const QString unreadable = QStringLiteral("Lärarlösenfilen ");
        QTest::newRow("missing, cannot be created") << 0 << QStringLiteral("Kunde inte skapa lärarlösenfilen.");
        QTest::newRow("short by one byte") << 1 << unreadable;
        QTest::newRow("role length past its field") << 2 << unreadable;
        QTest::newRow("password length past its field") << 3 << unreadable;
        QTest::newRow("no password in it") << 4 << unreadable;
        QTest::newRow("a directory") << 5 << unreadable;
    }
    // Each damage leaves a password file, or a path for it, that cannot serve the login. Case 0
    // points `DiagnosPath` at a directory that does not exist, so the file cannot be created. Case
    // 1 drops the last byte. Cases 2 and 3 set a length byte to 27 or 40, past the 26 bytes of its
    // field. Case 4 sets the password length to zero. Case 5 puts a directory where the file
    // should be.
    void damagedPasswordFile()
    {
        QFETCH(int, damage);
        QFETCH(QString, message);
        QByteArray bytes = lararLosenPost(QStringLiteral("KLOSTRAB"));
        switch (damage) {
        case 0:
            DiagnosPath = m_course->root() + QStringLiteral("\\FEHLT");
            break;
        case 1:
            bytes.chop(1);
            break;
        case 2:
            bytes[0] = char(27);
            break;
        case 3:
            bytes[27] = char(40);
            break;
        case 4:
            bytes[27] = char(0);
            break;
        }
        if (damage == 5)
            QVERIFY(QDir().mkdir(passwordFile()));
        else if (damage != 0)
            m_course->writeBytes(QStringLiteral("RESULTAT/VRS45444.DOT"), bytes);

        MessageRecorder m;
        auto d = openDialog();
        // The stored password cannot be read, so even "KLOSTRAB" is refused and a message names
        // the problem.
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        QVERIFY(!d->Panel3->isVisible());
        QVERIFY(m.count() >= 1);
        QVERIFY2(m.last().startsWith(message), qPrintable(m.last()));
        // An empty entry is refused too, so a password that could not be read does not admit
        // anyone.
        typeAndEnter(d->MaskEdit1, QString());
        QVERIFY(!d->Panel3->isVisible());
        // The backup password still admits the teacher whatever state the file is in.
        typeAndEnter(d->MaskEdit1, QStringLiteral("Eld Brus"));
        QVERIFY(d->Panel3->isVisible());

        // Nothing was written over the damaged file.
        if (damage == 0)
            QVERIFY(!QFileInfo::exists(m_course->path(QStringLiteral("FEHLT"))));
        else if (damage == 5)
            QVERIFY(QFileInfo(passwordFile()).isDir());
        else
            QCOMPARE(readAll(passwordFile()), bytes);
    }

    void wrongPasswordsCloseTheDialog_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("pupil") << false;
        QTest::newRow("teacher") << true;
    }
    // The pupil path and the teacher path share one count of wrong passwords. The third wrong
    // entry closes the dialog with the count at 3, without a message box and without opening any
    // protocol.
    void wrongPasswordsCloseTheDialog()
    {
        QFETCH(bool, teacher);
        writeRegister(threePupils());
        MessageRecorder m;
        auto d = openDialog();
        if (teacher) {
            teacherLogin(*d, QStringLiteral("falsch1"));
        } else {
            select(*d, QStringLiteral("Anna"));
            enter(d->ListBox1);
            QVERIFY(d->MaskEdit1->isVisible());
            typeAndEnter(d->MaskEdit1, QStringLiteral("falsch1"));
        }
        QVERIFY(d->isVisible());
        QCOMPARE(d->FelLosenLabel->text(), QStringLiteral("Felaktigt lösen. Försök igen!"));
        typeAndEnter(d->MaskEdit1, QStringLiteral("falsch2"));
        QVERIFY(d->isVisible());
        typeAndEnter(d->MaskEdit1, QStringLiteral("falsch3"));
        QVERIFY(!d->isVisible()); // no fourth try
        QCOMPARE(d->felaktigaLosen(), 3);
        QCOMPARE(m.count(), 0);
        QVERIFY(m_protocolFor.isEmpty());
        QVERIFY(!d->Panel3->isVisible());
    }

    void everyWayOutLeavesPractice_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("protocolFor");
        QTest::newRow("Abbrechen") << 0 << QStringList();
        QTest::newRow("Esc") << 1 << QStringList();
        QTest::newRow("window closed") << 2 << QStringList();
        QTest::newRow("three wrong pupil passwords") << 3 << QStringList();
        QTest::newRow("archive") << 4 << QStringList();
        QTest::newRow("pupil without password") << 5 << QStringList{QStringLiteral("Bert")};
        QTest::newRow("pupil with password") << 6 << QStringList{QStringLiteral("Anna")};
        QTest::newRow("new pupil") << 7 << QStringList{QStringLiteral("Dora")};
    }
    // Every way runs through `TDiag_Visa` and ends with the dialog closed and `OvningsLage` at 0,
    // down from the 2 set by `init`, even when a protocol was shown. Only choosing Bert, entering
    // Anna's password or creating Dora shows a protocol; archiving and three wrong passwords show
    // none.
    void everyWayOutLeavesPractice()
    {
        QFETCH(int, way);
        QFETCH(QStringList, protocolFor);
        writeRegister(threePupils());
        MessageRecorder m;
        bool opened = false;
        const bool closed = runModal(
            [way](TDiag &d) {
                switch (way) {
                case 0:
                    d.AvbrytButton->click();
                    break;
                case 1:
                    QTest::keyClick(d.ListBox1, Qt::Key_Escape);
                    break;
                case 2:
                    d.close();
                    break;
                case 3:
                    select(d, QStringLiteral("Rolf"));
                    // Rolf has a password, so Enter on his name brings up the masked field, and
                    // three wrong entries in it close the dialog.
                    enter(d.ListBox1);
                    for (int i = 0; i < 3; ++i)
                        typeAndEnter(d.MaskEdit1, QStringLiteral("nein"));
                    break;
                case 4:
                    teacherLogin(d, QStringLiteral("KLOSTRAB"));
                    // The backup password is not needed here: "KLOSTRAB" creates the default
                    // password file on first use, and then `Button1` archives and closes.
                    d.Button1->click();
                    break;
                case 5:
                    select(d, QStringLiteral("Bert"));
                    enter(d.ListBox1);
                    break;
                case 6:
                    select(d, QStringLiteral("Anna"));
                    enter(d.ListBox1);
                    typeAndEnter(d.MaskEdit1, QStringLiteral("a1"));
                    break;
                case 7:
                    d.NyAnvandareButton->click();
                    typeAndEnter(d.Edit1, QStringLiteral("Dora"));
                    break;
                }
            },
            &opened);
        QVERIFY(opened);
        // True only if the steps of the chosen way closed the dialog themselves, without
        // `runModal` having to end it.
        QVERIFY(closed);
        QCOMPARE(m_protocolFor, protocolFor);
        // An exercise opened next from "Skriva" runs as practice.
        QCOMPARE(OvningsLage, quint8(0));
    }

    // With `DiagAvbruten` set, `TDiag_Visa` opens no dialog, yet it still sets `OvningsLage` to 0.
    void nothingOpensAfterTheProtocolWasCancelled()
    {
        DiagAvbruten = 1;
        bool opened = true;
        QVERIFY(runModal([](TDiag &) {}, &opened));
        QVERIFY(!opened);
        QCOMPARE(OvningsLage, quint8(0));
    }

    void choosingAPupil_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("protocolInstalled");
        QTest::addColumn<qint32>("result1");
        QTest::newRow("with password") << "Anna" << "a1" << false << true << 17;
        QTest::newRow("without password") << "Bert" << "" << false << true << 0;
        QTest::newRow("double click") << "Bert" << "" << true << true << 0;
        QTest::newRow("no protocol window yet") << "Anna" << "a1" << false << false << 17;
    }
    // The list shows the names sorted, with the nameless record as an empty first entry. Enter
    // with nothing chosen does nothing. A pupil with a password must type it before the dialog
    // closes, and the new-user button is disabled meanwhile. Whichever way the choice is made, the
    // dialog closes, and `ElevLosen` and `AktivDiagnos` hold the pupil's password, name and first
    // result. With no hook installed, the dialog still closes and nothing is recorded.
    void choosingAPupil()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, doubleClick);
        QFETCH(bool, protocolInstalled);
        QFETCH(qint32, result1);
        writeRegister(threePupils());
        if (!protocolInstalled)
            setShowProtocol({});
        auto d = openDialog();
        QCOMPARE(listed(*d), (QStringList{QString(), QStringLiteral("Anna"), QStringLiteral("Bert"),
                                          QStringLiteral("Rolf")}));
        QVERIFY(d->ListOverskriftLabel->isVisible());
        QVERIFY(!d->Edit1->isVisible());

        enter(d->ListBox1); // nothing chosen yet
        QVERIFY(d->isVisible());
        QVERIFY(!d->MaskEdit1->isVisible());

        select(*d, name);
        if (doubleClick) {
            const QRect r = d->ListBox1->visualItemRect(d->ListBox1->currentItem());
            // A double click is a click and then the second press.
            QTest::mouseClick(d->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(d->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            enter(d->ListBox1);
        }
        if (!password.isEmpty()) {
            QVERIFY(d->isVisible());
            QVERIFY(!d->ListBox1->isVisible());
            QVERIFY(d->SkrivLosenLabel->isVisible());
            QVERIFY(!d->NyAnvandareButton->isEnabled());
            QVERIFY(m_protocolFor.isEmpty());
            typeAndEnter(d->MaskEdit1, password);
        }
        // The dialog hides rather than staying open in both cases: directly for Bert, after the
        // correct password for Anna.
        QVERIFY(!d->isVisible());
        QCOMPARE(ElevLosen, password);
        QCOMPARE(AktivDiagnos.Namn, name);
        QCOMPARE(AktivDiagnos.Resultat[1], result1);
        if (protocolInstalled) {
            QCOMPARE(m_protocolFor, QStringList{name});
            QCOMPARE(m_protocolPassword, password);
            QCOMPARE(m_protocolResult1, result1);
        } else {
            QVERIFY(m_protocolFor.isEmpty());
        }
    }

    // The protocol is held open where others can see it. A second login of
    // a pupil whose protocol another program has open is told so and what
    // happens if it goes on; "Nej" opens nothing.
    void aSecondLoginIsTold_data()
    {
        // The first row holds no claim, so the dialog must see Bert's protocol as free; the other
        // rows take the claim first, so the dialog sees it as open in another program.
        QTest::addColumn<bool>("openElsewhere");
        QTest::addColumn<bool>("yes");
        QTest::newRow("not open elsewhere") << false << false;
        QTest::newRow("open elsewhere, Ja") << true << true;
        QTest::newRow("open elsewhere, Nej") << true << false;
    }
    void aSecondLoginIsTold()
    {
        QFETCH(bool, openElsewhere);
        QFETCH(bool, yes);
        writeRegister(threePupils());
        OpenClaim other(protocolMarker(QStringLiteral("Bert")));
        if (openElsewhere)
            QCOMPARE(other.take(), OpenClaim::Outcome::Alone);
        MessageRecorder m;
        m.answer(yes ? QMessageBox::Yes : QMessageBox::No);
        auto d = openDialog();
        select(*d, QStringLiteral("Bert"));
        enter(d->ListBox1);
        QVERIFY(!d->isVisible());
        if (openElsewhere) {
            QCOMPARE(m.texts(), QStringList{QStringLiteral(
                                    "Protokollet för \"Bert\" är redan öppet i ett annat program. Om du öppnar det "
                                    "här också sparas det du gör i båda programmen, men de nya resultaten från det "
                                    "andra programmet syns här först när du har sparat.\n\nVill du öppna protokollet "
                                    "här ändå?")});
            // Asked as a question, so the answer queued with `m.answer` decides whether the
            // protocol opens.
            QCOMPARE(m.requests().first().kind, MessageBox::Kind::Question);
        } else {
            QCOMPARE(m.count(), 0);
        }
        const bool shown = !openElsewhere || yes;
        QCOMPARE(m_protocolFor, shown ? QStringList{QStringLiteral("Bert")} : QStringList());
        // While the protocol was shown, it counted as open: in the first row through the dialog's
        // own claim, in the Ja row at least through the test's claim.
        QCOMPARE(m_protocolClaimed, shown);
        other.release();
        // With the test's claim released, nothing holds Bert's marker, so the dialog's own claim
        // ended when the hook returned.
        QVERIFY(!protocolIsOpen(QStringLiteral("Bert"))); // the claim ended with the protocol
        // Shown through the plainly opened dialog, `OvningsLage` keeps the 2 from `init`; after
        // Nej it is 0.
        QCOMPARE(int(OvningsLage), shown ? 2 : 0);
    }

    // A marker that cannot be used (here a directory in its place) cannot
    // show whether the protocol is open elsewhere: the pupil is told so,
    // with the remedy, and chooses; "Nej" opens nothing.
    void anUnusableMarkerIsToldAtLogin_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nej") << false;
    }
    // The message names the marker path, says that it is a directory, and ends with the command
    // that removes it, followed by the question. The answer decides as it does for a protocol open
    // elsewhere.
    void anUnusableMarkerIsToldAtLogin()
    {
        QFETCH(bool, yes);
        writeRegister(threePupils());
        const QString marker = protocolMarker(QStringLiteral("Bert"));
        QVERIFY(QDir().mkdir(marker));
        MessageRecorder m;
        m.answer(yes ? QMessageBox::Yes : QMessageBox::No);
        auto d = openDialog();
        select(*d, QStringLiteral("Bert"));
        enter(d->ListBox1);
        QVERIFY(!d->isVisible());
        QCOMPARE(m.count(), 1);
        QCOMPARE(m.requests().first().kind, MessageBox::Kind::Question);
        QVERIFY(m.last().startsWith(QStringLiteral("Låsfilen ") + marker + QStringLiteral(" är en katalog.")));
        QVERIFY(m.last().endsWith(QStringLiteral("rm -r ") + marker
                                  + QStringLiteral("\n\nVill du öppna protokollet ändå?")));
        QCOMPARE(m_protocolFor, yes ? QStringList{QStringLiteral("Bert")} : QStringList());
        QCOMPARE(int(OvningsLage), yes ? 2 : 0);
    }

    void nameListOfTheDirectoryInUse()
    {
        // The diagnosis directory cannot be used: the list comes from the
        // register in RESULTAT, where the diagnoses will be saved.
        writeRegister(rawRecord("\xD6rjan") + rawRecord("\xC5sa") + rawRecord("\xC4rling") + rawRecord("bo")
                      + rawRecord("Anna"));
        // The diagnosis directory is marked unusable and points where nothing exists. Opening the
        // dialog warns once, and the names still come from the RESULTAT register.
        DiagnosPath = m_course->root() + QStringLiteral("\\FEHLT");
        DiagnosPathKlar = 0;
        MessageRecorder m;
        auto d = openDialog();
        QCOMPARE(m.count(), 1);
        QVERIFY(m.last().startsWith(QStringLiteral("Diagnosen kan inte sparas i katalogen ")));
        // "bo" sorts right after "Anna" regardless of letter case, and the names with accented
        // first letters come after the plain ones, in the order Å, Ä, Ö.
        QCOMPARE(listed(*d), (QStringList{QStringLiteral("Anna"), QStringLiteral("bo"), QStringLiteral("Åsa"),
                                          QStringLiteral("Ärling"), QStringLiteral("Örjan")}));
    }

    void newPupil_data()
    {
        QTest::addColumn<bool>("withRegister");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt"); // empty: the protocol opens
        QTest::newRow("new name") << true << "Dora" << "";
        QTest::newRow("first pupil, no register") << false << "Dora" << "";
        QTest::newRow("name taken, other letter case") << true << "anna" << "Namnet finns redan. Skriv ett nytt!";
        QTest::newRow("empty") << true << "" << "Skriv ett riktigt namn!";
        QTest::newRow("blanks only") << true << "   " << "Skriv ett riktigt namn!";
    }
    // With a register, the new-user button opens the name field and then disables itself. Without
    // one, the name field shows from the start, with no list and the button disabled. A name is
    // refused if it differs from an existing one only in letter case, and blanks alone count as
    // empty. A refused name keeps the dialog open with the complaint in the label and shows no
    // protocol.
    void newPupil()
    {
        QFETCH(bool, withRegister);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        if (withRegister)
            writeRegister(threePupils());
        auto d = openDialog();
        if (withRegister) {
            QVERIFY(d->NyAnvandareButton->isEnabled());
            d->NyAnvandareButton->click();
            QVERIFY(!d->NyAnvandareButton->isEnabled());
            QVERIFY(!d->ListBox1->isVisible());
        } else {
            QVERIFY(!d->ListBox1->isVisible());
            QVERIFY(!d->NyAnvandareButton->isEnabled());
        }
        QVERIFY(d->Edit1->isVisible());
        QCOMPARE(d->SkrivDittNamnLabel->text(), QStringLiteral("Namen schreiben. Enter drücken:"));

        typeAndEnter(d->Edit1, typed);
        if (prompt.isEmpty()) {
            QVERIFY(!d->isVisible());
            QCOMPARE(m_protocolFor, QStringList{typed});
            QVERIFY(m_protocolPassword.isEmpty());
            // A new pupil starts with the first status at `StatusBorja`, the second at
            // `StatusVanta` and the first result at 0.
            QCOMPARE(AktivDiagnos.Status[1], StatusBorja);
            QCOMPARE(AktivDiagnos.Status[2], StatusVanta);
            QCOMPARE(AktivDiagnos.Resultat[1], 0);
            // A new pupil reaches the register only when the protocol saves.
            QCOMPARE(QFileInfo::exists(registerFile()), withRegister);
        } else {
            QVERIFY(d->isVisible());
            QCOMPARE(d->SkrivDittNamnLabel->text(), prompt);
            QVERIFY(m_protocolFor.isEmpty());
        }
    }

    void deletingOnePupil_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        const QStringList all{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Rolf"), QString()};
        QTest::newRow("with password, Ja") << "Anna" << "a1" << true
                                           << QStringList{QStringLiteral("Bert"), QStringLiteral("Rolf")};
        QTest::newRow("with password, Nej") << "Anna" << "a1" << false << all;
        QTest::newRow("without password, Ja") << "Bert" << "" << true
                                              << QStringList{QStringLiteral("Anna"), QStringLiteral("Rolf")};
        QTest::newRow("without password, Nej") << "Bert" << "" << false << all;
    }
    // The pupil types a password even to delete a record without one, where an empty entry
    // matches. "Nej" leaves all four records. After "Ja", a second message confirms the deletion,
    // and the rewritten register keeps the remaining names in file order without the nameless
    // record. In both cases the dialog returns to the list with deletion mode off.
    void deletingOnePupil()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        writeRegister(threePupils());
        MessageRecorder m;
        m.answer(yes ? QMessageBox::Yes : QMessageBox::No);
        auto d = openDialog();
        select(*d, name);
        // "R" deletes the chosen pupil; the list's search by first letter
        // must not move the choice to "Rolf" first.
        QTest::keyClick(d->ListBox1, Qt::Key_R);
        QVERIFY(!d->ListBox1->isVisible());
        QVERIFY(!d->NyAnvandareButton->isVisible());
        QVERIFY(d->SkrivLosenLabel->isVisible());
        // The entered password leads straight to the question, whose answer is taken from the
        // queue set up with `m.answer`.
        typeAndEnter(d->MaskEdit1, password);

        QCOMPARE(m.texts().value(0), QStringLiteral("Vill du verkligen ta bort diagnosen \"%1\"?").arg(name));
        if (yes)
            QCOMPARE(m.texts().value(1), QStringLiteral("Diagnosen \"%1\" är borttagen.").arg(name));
        QCOMPARE(m.count(), yes ? 2 : 1);
        QCOMPARE(inRegister(), left);
        // Sorted before comparing, because the list shows names in its own order while `left` is
        // in file order.
        left.sort();
        QStringList shown = listed(*d);
        shown.sort();
        QCOMPARE(shown, left);
        QVERIFY(d->isVisible());
        QVERIFY(d->ListBox1->isVisible() && d->ListBox1->isEnabled());
        QVERIFY(d->NyAnvandareButton->isVisible() && d->NyAnvandareButton->isEnabled());
        QVERIFY(!d->MaskEdit1->isVisible());
        // `RaderaLage` back at 0 means deletion mode has ended whatever the answer was.
        QCOMPARE(RaderaLage, quint8(0));
        QVERIFY(m_protocolFor.isEmpty());
    }

    // "R" with nobody chosen does not enter deletion mode. In deletion mode, a wrong password
    // gives a message box and a shorter label each time. It neither closes the dialog nor counts
    // toward the three wrong logins, and the register bytes stay as they were.
    void deletingNeedsAChoiceAndThePassword()
    {
        writeRegister(threePupils());
        const QByteArray before = readAll(registerFile());
        MessageRecorder m;
        auto d = openDialog();

        QTest::keyClick(d->ListBox1, Qt::Key_R); // nobody chosen
        QVERIFY(d->ListBox1->isVisible());
        QVERIFY(d->NyAnvandareButton->isVisible());
        QVERIFY(!d->MaskEdit1->isVisible());
        QCOMPARE(RaderaLage, quint8(0));

        select(*d, QStringLiteral("Rolf"));
        QTest::keyClick(d->ListBox1, Qt::Key_R);
        for (int i = 0; i < 4; ++i) { // wrong passwords here are not counted
            typeAndEnter(d->MaskEdit1, QStringLiteral("r8"));
            QVERIFY(d->isVisible());
            QCOMPARE(d->FelLosenLabel->text(), QStringLiteral("Felaktigt lösen!"));
            QCOMPARE(m.last(), QStringLiteral("Felaktigt lösen."));
        }
        QCOMPARE(m.count(), 4);
        QCOMPARE(readAll(registerFile()), before);
        QCOMPARE(d->felaktigaLosen(), 0);
    }

    void teacherDeletesOnePupil_data()
    {
        QTest::addColumn<bool>("withPassword");
        QTest::newRow("with password") << true;
        QTest::newRow("without password") << false;
    }
    // The list in the teacher's panel stays disabled until a delete is chosen. `Button3` deletes
    // after the pupil's password, `Button4` without it, so with `Button4` "R" goes straight to the
    // question. Enter on a name in the panel opens nothing. After the deletion, the list and the
    // register hold only Anna and Bert, and the panel stays.
    void teacherDeletesOnePupil()
    {
        QFETCH(bool, withPassword);
        writeRegister(threePupils());
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        QVERIFY(!d->ListBox1->isEnabled());

        (withPassword ? d->Button3 : d->Button4)->click();
        QVERIFY(d->ListBox1->isEnabled());
        // In the teacher's panel Enter on a name opens nothing.
        select(*d, QStringLiteral("Anna"));
        enter(d->ListBox1);
        QVERIFY(d->isVisible());
        QVERIFY(d->ListBox1->isVisible());
        QVERIFY(!d->MaskEdit1->isVisible());

        select(*d, QStringLiteral("Rolf"));
        QTest::keyClick(d->ListBox1, Qt::Key_R);
        if (withPassword) {
            QVERIFY(d->MaskEdit1->isVisible());
            QCOMPARE(m.count(), 0);
            typeAndEnter(d->MaskEdit1, QStringLiteral("r9"));
        }
        // The queued "Ja" answers the question, so the record is removed in both rows.
        QCOMPARE(m.texts().value(0), QStringLiteral("Vill du verkligen ta bort diagnosen \"Rolf\"?"));
        QCOMPARE(inRegister(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert")}));
        QCOMPARE(listed(*d), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert")}));
        QVERIFY(d->Panel3->isVisible());
        QVERIFY(d->ListBox1->isEnabled());
        QVERIFY(m_protocolFor.isEmpty());
    }

    // Archiving moves the register, byte for byte, into an archive file named from the fixed clock
    // reading, leaves no register behind and closes the dialog without a message. The backup
    // password is enough to reach it.
    void archivingAllDiagnoses()
    {
        writeRegister(threePupils());
        const QByteArray before = readAll(registerFile());
        Clock::setSource([] { return QDateTime(QDate(2002, 12, 1), QTime(8, 23)); });
        MessageRecorder m;
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("Eld Brus"));
        d->Button1->click();
        QVERIFY(!d->isVisible());
        QVERIFY(!QFileInfo::exists(registerFile()));
        QCOMPARE(readAll(dir() + QStringLiteral("/VR0212010823.DIS")), before);
        QCOMPARE(m.count(), 0);
    }

    // With a protocol open in another program, "Ta bort alla diagnoser"
    // asks first; "Nej" leaves the register and the teacher's panel.
    void archivingWhileAProtocolIsOpen()
    {
        // The answers are used in order: "Nej" for the first click, "Ja" for the second. The claim
        // on Rolf's protocol is still held at the second click, so "Ja" archives even though the
        // protocol is open elsewhere.
        writeRegister(threePupils());
        const QByteArray before = readAll(registerFile());
        OpenClaim other(protocolMarker(QStringLiteral("Rolf")));
        QCOMPARE(other.take(), OpenClaim::Outcome::Alone);
        MessageRecorder m;
        m.answer(QMessageBox::No);
        m.answer(QMessageBox::Yes);
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        d->Button1->click();
        // Only one message so far, the warning about Rolf; after "Nej" the register bytes and the
        // teacher's panel are untouched.
        QCOMPARE(m.count(), 1);
        QVERIFY(m.last().startsWith(QStringLiteral("Protokollet för \"Rolf\" är öppet i ett annat program just nu.")));
        QVERIFY(d->isVisible());
        QVERIFY(d->Panel3->isVisible());
        QCOMPARE(readAll(registerFile()), before);
        d->Button1->click();
        QCOMPARE(m.count(), 2);
        QVERIFY(!d->isVisible());
        QVERIFY(!QFileInfo::exists(registerFile()));
    }

    // A click on `Button2` shows the rules panel with its heading and the default password line,
    // and `Button5` hides it again while the dialog stays open.
    void helpPanel()
    {
        auto d = openDialog();
        teacherLogin(*d, QStringLiteral("KLOSTRAB"));
        QVERIFY(!d->Regelpanel->isVisible());
        d->Button2->click();
        QVERIFY(d->Regelpanel->isVisible());
        QCOMPARE(d->RegelRubrik->text(), QStringLiteral("Ta bort diagnoser"));
        QVERIFY(d->RegelText->text().contains(QStringLiteral("- Skriv lösenordet som till en början är KLOSTRAB")));
        // Every line fits the panel.
        const QFontMetrics fm(d->RegelText->font());
        // Measured in a rectangle far larger than the text, so only its own line breaks count. The
        // height of all lines together must not exceed the height of the label.
        QVERIFY(fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, d->RegelText->text()).height()
                <= d->RegelText->height());
        d->Button5->click();
        QVERIFY(!d->Regelpanel->isVisible());
        QVERIFY(d->isVisible());
    }
};

// Runs the test class. The moc include that follows is needed because `Q_OBJECT` is declared in
// this .cpp file.
VARMIKO_TEST_MAIN(TestRegisterDialog)
#include "test_registerdialog.moc"
