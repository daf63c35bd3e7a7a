// The end of a round of the typed-answer window and its end panel: the
// reward picture, the diagnosis bookkeeping, praise, and the panel's error
// round, new round, settings and closing.

#include "drills/writing/TSKRIV.h"

#include "frame/Ovningsrunda.h"
#include "frame/TDiagnosPost.h"
#include "frame/TStallin.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/pictures.h"
#include "frame/praise.h"
#include "frame/vrsku1.h"
#include "platform/ShapeWidget.h"
#include "results/diagnoskoppling.h"
#include "results/diagnosstatus.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

// --- The round end -----------------------------------------------------------

void TSKRIV::Avslutning()
{
    regelknapp->hide();
    if (visarBeloningsbild()) {
        BildPanelen->show();
        BildPanelen->raise();
        BildTextPanel->hide();
        visaBeloningsbild();
    }

    if (OvningsLage == DiagnosTest)
        DiagOvningNr = 0;

    // diagnosOvningSlut chooses the step: TillTestet marks the area practised, with exercise
    // number 5, and closes the window at once. AndraRundan and Ingen fall through to the usual
    // round end.
    switch (diagnosOvningSlut()) {
    case DiagnosSteg::TillTestet:
        omradetOvat(5);
        stangFonstret();
        return;
    case DiagnosSteg::AndraRundan:
    case DiagnosSteg::Ingen:
        break;
    }

    // A diagnosis test hands its count of right answers back and closes, so it never shows praise
    // or the end panel.
    if (OvningsLage == DiagnosTest) {
        diagnosback(AntalRatt);
        stangFonstret();
        return;
    }

    if (fortjanarLovord()) {
        LovordPanel->show();
        LovordPanel->raise();
        Tabell<QString, 3> rader;
        // haemtaLovordText fills rows 1 to 3 of the table, which is indexed from 1. If it finds no
        // text, the label is cleared so no earlier praise stays on the panel.
        if (haemtaLovordText(AntalRatt, quint16(AntalPoster), rader))
            RitaLovord(rader[1], rader[2], rader[3]);
        else
            LovordLabel1->clear();
    }

    visaSlutpanelen();
}

void TSKRIV::visaBeloningsbild()
{
    // Keeps the panel's x position and size, and moves it down to just below the outer heading
    // shape.
    BildPanelen->setGeometry(BildPanelen->x(), OverskriftYtterShape->y() + OverskriftYtterShape->height(),
                             BildPanelen->width(), BildPanelen->height());
    // Only picture settings 1 and 3 show a picture; any other value hides the image and skips the
    // caption.
    if (BildInst != 1 && BildInst != 3) {
        Image1->hide();
        return;
    }
    BildNummer = haemta_Bildslumptal(BildIndex);
    BildTextPanel->move(0, 0);
    BildTextPanel->setText(BildText);
    // The caption is as wide as its text plus one margin on each side, and as tall as the label's
    // own size hint.
    BildTextPanel->resize(BildTextPanel->fontMetrics().horizontalAdvance(BildText) + 2 * Marginal,
                          BildTextPanel->sizeHint().height());
    BildTextPanel->show();
    BildFilNamn = bildFilNamn(QStringLiteral("VRS"), BildNummer);
    const QPixmap bild = laddaBild(BildFilNamn, Image1->size());
    // If the file is missing or cannot be read, the image is hidden rather than left showing an
    // empty or old picture.
    if (bild.isNull()) {
        Image1->hide();
    } else {
        Image1->setPixmap(bild);
        Image1->show();
    }
    BildTextPanel->raise();
}

void TSKRIV::omradetOvat(qint32 ovningNr)
{
    // The area counts as practised: it is ready for its test.
    AktivDiagnos.Status[DiagRad] = 2;
    // The status is set to 2 before GeStatusTal and the protocol line read it, so both show the
    // area as practised.
    GeStatusTal(DiagRad);
    DiagOvningNr = ovningNr;
    skrivProtokollStatus(DiagRad, QStringLiteral("    ") + StatusNamn[2]);
    doljProtokollPanel2();
    tillTestet();
    aktiveraProtokollet();
}

void TSKRIV::RitaLovord(const QString &t1, const QString &t2, const QString &t3)
{
    const int M = Marginal;
    LovordYttershape->setGeometry(0, 0, LovordPanel->width(), LovordPanel->height());
    lovordinnershape->setGeometry(M / 2, M / 2, LovordPanel->width() - M, LovordPanel->height() - M);
    QFont f = LovordLabel1->font();
    f.setBold(true);
    f.setPointSize(30);
    LovordLabel1->setFont(f);
    sattText(LovordLabel1, t1 + QLatin1Char(' ') + t2 + QLatin1Char(' ') + t3);
    const int iw = lovordinnershape->width();
    const int ih = lovordinnershape->height();
    // The font starts at 30 points and shrinks one point at a time, first until the label fits the
    // inner width, then until it fits the height. The loops stop at 10 points, so very long praise
    // can still overflow. Each step calls adjustSize so the next check sees the new size.
    while (iw - M < LovordLabel1->width() && f.pointSize() >= 11) {
        f.setPointSize(f.pointSize() - 1);
        LovordLabel1->setFont(f);
        LovordLabel1->adjustSize();
    }
    while (ih - M / 2 < LovordLabel1->height() && f.pointSize() >= 11) {
        f.setPointSize(f.pointSize() - 1);
        LovordLabel1->setFont(f);
        LovordLabel1->adjustSize();
    }
    // Centres the label in the inner shape. The height used is the same reduced height as the fit
    // check, ih - M/2.
    LovordLabel1->move((iw - LovordLabel1->width()) / 2, (ih - M / 2 - LovordLabel1->height()) / 2);
}

// --- The end panel -----------------------------------------------------------

void TSKRIV::visaSlutpanelen()
{
    m_cykel.oppnaSlutpanelen();
    visaCykeln();
    const bool ratta = kanRattaFel();
    Button1->setEnabled(ratta);
    (ratta ? Button1 : Button2)->setFocus();
}

bool TSKRIV::kanRattaFel() const
{
    return Postcykel::kanRattaFel(FelPerLista[ListNummer]);
}

bool TSKRIV::harSvenskaKnappar() const
{
    return ovningsdrag(Programtal).svenska;
}

void TSKRIV::Button1Click()
{
    BildPanelen->hide();
    // An error round starts only in modes other than worksheet and diagnosis test, and only if the
    // current list has errors. In every other case the button just goes on with the next item.
    if (OvningsLage != Arbetsblad && OvningsLage != DiagnosTest && FelPerLista[ListNummer] > 0) {
        LovordPanel->hide();
        startaFelRunda();
        NyStartaAster(true);
    }
    visaLampan();
    Edit1->setVisible(skrivsSvaret());
    Edit1->setEnabled(skrivsSvaret());
    m_cykel.fortsatt();
    visaCykeln();
    BitBtn1->setEnabled(true);
    FrageLabel2->show();
    // The diagnosis strip stands where the squares would.
    if (Ovningsrunda::arDiagnos())
        NyStartaAster(false);
    NyPost();
    if (skrivsSvaret())
        Edit1->setFocus();
}

void TSKRIV::Button2Click()
{
    // In the middle of a round the button only resumes it. A new round starts only once the round
    // has ended. Practice mode restarts the squares; the other modes restart the strip and set the
    // test heading.
    if (!rundanSlut()) {
        fortsattRundan();
        rensa();
        return;
    }
    m_cykel.fortsatt();
    visaCykeln();
    BildPanelen->hide();
    LovordPanel->hide();
    startaNyRunda();
    if (arDiagnos())
        UppDateraDiagnosResultatet();
    if (OvningsLage == Ovning) {
        NyStartaAster(true);
    } else {
        NyStartaAster(false);
        TestOverSkrift();
    }
    NyPost();
    aktiveraSvar();
    rensa();
}

void TSKRIV::fortsattRundan()
{
    // An item that was already answered moves on to the next one. An unanswered item stays, and
    // only the cycle goes on.
    if (m_cykel.postBesvarad()) {
        NyPost();
    } else {
        m_cykel.fortsatt();
        visaCykeln();
    }
    aktiveraSvar();
}

void TSKRIV::rensa()
{
    // the lamp button stands in for the lamp only while it is off
    visaLampan();
    if (Postcykel::lampknappErbjuds())
        lampknapp->setEnabled(true);
    BitBtn1->setEnabled(true);
    Helpknapp1->setEnabled(true);
    HelpKnapp2->setEnabled(true);
}

void TSKRIV::aktiveraSvar()
{
    if (!skrivsSvaret()) {
        Edit1->setEnabled(false);
        return;
    }
    aktivtSvar()->setEnabled(true);
    aktivtSvar()->setFocus();
}

void TSKRIV::Button3Click()
{
    lamnaTestet();
    // The protocol is enabled again for the diagnosis test and for every mode ordered after it.
    if (OvningsLage >= DiagnosTest)
        aktiveraProtokollet();
    stangFonstret();
}

void TSKRIV::BitBtn1Click()
{
    // The state of the round is read before the settings dialog opens, so the path taken matches
    // the moment the button was pressed.
    const bool mittIRundan = !rundanSlut();
    if (harInstallningar())
        TStallin_Visa();
    if (mittIRundan) {
        fortsattRundan();
        return;
    }
    // The pause before the round end, with the panel over it, runs on.
    if (m_cykel.lage() != Postcykel::Lage::SlutPaus)
        m_cykel.rundanSlut();
    visaCykeln();
    // The keys go on where they were, on the end panel.
    if (BitBtn1->isVisible())
        BitBtn1->setFocus();
}

bool TSKRIV::harInstallningar() const
{
    return Postcykel::harInstallningar();
}

// --- Closing -----------------------------------------------------------------

void TSKRIV::stangFonstret()
{
    // The flag lets closeEvent accept this close instead of sending it through Button3Click again.
    m_stangs = true;
    done(QDialog::Accepted);
}

void TSKRIV::reject()
{
    // Esc and the window manager's close both reach closeEvent, so they take the same path.
    close(); // the same way as the window manager's close
}

void TSKRIV::closeEvent(QCloseEvent *e)
{
    if (m_stangs) {
        e->accept();
        return;
    }
    // The window manager's close takes the way of "Abbrechen" (a test keeps
    // the right answers so far, the protocol is enabled again), and of "Till
    // menyn" in worksheet mode.
    e->ignore();
    // The worksheet's cancel is used only when a worksheet window exists and the mode is
    // worksheet.
    if (m_arbetsblad && OvningsLage == Arbetsblad)
        m_arbetsblad->SkrivutAvbryt1ButtonClick();
    else
        Button3Click();
}
