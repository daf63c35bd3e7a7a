/*
 * Runs worksheet mode: five panels share one grid cell of SkrivutHelaPanelen, and tillFronten
 * keeps only the front one shown. Items are added only in laggTillPoster, which asks the
 * ArbetsbladsAgare owner for a section heading when UtskriftNyRubrik is 1 and then for each item's
 * lines, numbered by the running UtskriftPostNr. The sheet is the Utskrift object, checked for
 * null before each use; whether it holds lines enables the view, print and clear buttons. The
 * counters used are not members: start resets only MedFacit and UtskriftNyRubrik, and numbering
 * runs on until RensaButtonClick. m_valjaUtLage, the window's flag held by reference, picks the
 * panel that printing returns to.
 */
#include "drills/writing/ArbetsbladsLage.h"
#include "frame/scale.h"

#include "frame/vrsku1.h"
#include "platform/ArrowButton.h"
#include "platform/Farger.h"
#include "platform/ShapeWidget.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// By default the standard heading, which also refreshes UtskriftRubrik from the current file's
// titles.
QList<TUtskrift::Rad> ArbetsbladsAgare::arbetsbladAvsnitt()
{
    return ArbetsbladsLage::standardAvsnitt();
}

qint32 ArbetsbladsAgare::arbetsbladPostAntal() const
{
    // PostAntal is indexed by list number from 1; an out-of-range ListNummer gives 0, and the
    // count panel's count then can't rise.
    return ListNummer >= 1 && ListNummer <= MaxListor ? PostAntal[ListNummer] : 0;
}

ArbetsbladsLage::ArbetsbladsLage(QWidget *fonster, QFrame *helaPanelen, ArbetsbladsAgare &agare,
                                 quint8 &valjaUtLage)
    : m_fonster(fonster)
    , m_agare(agare)
    , m_valjaUtLage(valjaUtLage)
{
    // Set before byggPaneler, which parents and lays out every panel in this frame.
    SkrivutHelaPanelen = helaPanelen;
    byggPaneler();
}

ArbetsbladsLage::~ArbetsbladsLage()
{
    // The printing window may be shown over the closing exercise window.
    if (Utskrift)
        Utskrift->slappAgare(m_fonster);
}

void ArbetsbladsLage::byggPaneler()
{
    farg(SkrivutHelaPanelen, Qt::white, kMaroon);
    auto *stapel = new QGridLayout(SkrivutHelaPanelen);
    stapel->setContentsMargins(0, 0, 0, 0);

    // Makes one hidden panel with its own row of buttons, stacked over the others by the grid.
    auto panel = [&](const char *name) {
        auto *p = new QFrame(SkrivutHelaPanelen);
        p->setObjectName(QLatin1String(name));
        farg(p, Qt::white, kMaroon);
        auto *rad = new QHBoxLayout(p);
        rad->setContentsMargins(4, 4, 4, 4);
        stapel->addWidget(p, 0, 0); // all panels in the same place
        p->hide();
        return p;
    };
    // Makes a button in a panel's row, wired to a handler of this class; the event filter sends
    // its key presses to tangent first, so Up, Down and Esc work while it has the focus.
    auto button = [this](QFrame *p, const char *name, const QString &text, const QString &hint,
                         void (ArbetsbladsLage::*handler)()) {
        auto *b = new QPushButton(text, p);
        b->setObjectName(QLatin1String(name));
        b->setFont(skaladArial(15));
        b->setAutoDefault(false);
        b->setDefault(false);
        svartKnapptext(b);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        p->layout()->addWidget(b);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    SkrivutPanel1 = panel("SkrivutPanel1");
    SkrivutAntalButton = button(SkrivutPanel1, "SkrivutAntalButton", QStringLiteral("Välja &antal"),
                                QStringLiteral("Datorn väljer uppgifter"), &ArbetsbladsLage::SkrivutAntalButtonClick);
    ValjaUtButton = button(SkrivutPanel1, "ValjaUtButton", QStringLiteral("Välja &ut"),
                           QStringLiteral("Du själv väljer uppgifter"), &ArbetsbladsLage::ValjaUtButtonClick);
    VisaUtSkriftListaButton = button(SkrivutPanel1, "VisaUtSkriftListaButton", QStringLiteral("Se ditt &val"),
                                     QStringLiteral("Förhandsgranskning"),
                                     &ArbetsbladsLage::VisaUtSkriftListaButtonClick);
    Skrivut1Button = button(SkrivutPanel1, "Skrivut1Button", QStringLiteral("&Skriv ut"),
                            QStringLiteral("Du får välja utskrift med eller utan svar här. "),
                            &ArbetsbladsLage::Skrivut1ButtonClick);
    RensaButton = button(SkrivutPanel1, "RensaButton", QStringLiteral("&Rensa"),
                         QStringLiteral("Tar bort allt som valts till utskrift. "), &ArbetsbladsLage::RensaButtonClick);
    SkrivutAvbryt1Button = button(SkrivutPanel1, "SkrivutAvbryt1Button", QStringLiteral("Till &menyn"),
                                  QStringLiteral("Utskriften kan utökas med andra förhör."),
                                  &ArbetsbladsLage::SkrivutAvbryt1ButtonClick);

    SkrivutAntalPanel = panel("SkrivutAntalPanel");
    SkrivutSpinButton = new QWidget(SkrivutAntalPanel);
    SkrivutSpinButton->setObjectName(QStringLiteral("SkrivutSpinButton"));
    auto *spin = new QVBoxLayout(SkrivutSpinButton);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    SkrivutSpinUpp = new ArrowButton(Qt::UpArrow, SkrivutSpinButton);
    SkrivutSpinUpp->setObjectName(QStringLiteral("SkrivutSpinUpp"));
    SkrivutSpinNer = new ArrowButton(Qt::DownArrow, SkrivutSpinButton);
    SkrivutSpinNer->setObjectName(QStringLiteral("SkrivutSpinNer"));
    // Each half about three quarters of a line of the count high and twice
    // as wide, so that both stacked stay inside the panel.
    const int halvHojd = QFontMetrics(skaladArial(19)).height() * 3 / 4;
    for (QToolButton *t : {SkrivutSpinUpp, SkrivutSpinNer}) {
        t->setFocusPolicy(Qt::NoFocus);
        // Holding a half down keeps clicking, which steps the count repeatedly.
        t->setAutoRepeat(true);
        t->setFixedSize(2 * halvHojd, halvHojd);
        spin->addWidget(t);
    }
    connect(SkrivutSpinUpp, &QToolButton::clicked, this, &ArbetsbladsLage::SkrivutSpinButtonUpClick);
    connect(SkrivutSpinNer, &QToolButton::clicked, this, &ArbetsbladsLage::SkrivutSpinButtonDownClick);
    SkrivutAntalPanel->layout()->addWidget(SkrivutSpinButton);
    SkrivutAntalTextLabel = new QLabel(QStringLiteral("Antal :"), SkrivutAntalPanel);
    SkrivutAntalTextLabel->setObjectName(QStringLiteral("SkrivutAntalTextLabel"));
    SkrivutAntalTextLabel->setFont(skaladArial(19));
    farg(SkrivutAntalTextLabel, kLime);
    SkrivutAntalPanel->layout()->addWidget(SkrivutAntalTextLabel);
    SkrivutAntalLabel = new QLabel(QStringLiteral("1"), SkrivutAntalPanel);
    SkrivutAntalLabel->setObjectName(QStringLiteral("SkrivutAntalLabel"));
    SkrivutAntalLabel->setFont(skaladArial(19));
    // Room for four digits, so the label keeps its width as the count grows.
    SkrivutAntalLabel->setMinimumWidth(SkrivutAntalLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    farg(SkrivutAntalLabel, kYellow);
    SkrivutAntalPanel->layout()->addWidget(SkrivutAntalLabel);
    SkrivutKlartButton = button(SkrivutAntalPanel, "SkrivutKlartButton", QStringLiteral("&Klart"), QString(),
                                &ArbetsbladsLage::SkrivutKlartButtonClick);
    SkrivutAvbryt4Button = button(SkrivutAntalPanel, "SkrivutAvbryt4Button", QStringLiteral("&Avbryt"), QString(),
                                  &ArbetsbladsLage::SkrivutAvbryt4ButtonClick);

    SkrivutValPanel = panel("SkrivutValPanel");
    SkrivutNextButton = button(SkrivutValPanel, "SkrivutNextButton", QStringLiteral("&Nästa uppgift"), QString(),
                               &ArbetsbladsLage::SkrivutNextButtonClick);
    SkrivutSkickaButton = button(SkrivutValPanel, "SkrivutSkickaButton", QStringLiteral("Skickas &till utskrift"),
                                 QString(), &ArbetsbladsLage::SkrivutSkickaButtonClick);
    VisaUtskriftLista2Button = button(SkrivutValPanel, "VisaUtskriftLista2Button", QStringLiteral("Se ditt &val"),
                                      QString(), &ArbetsbladsLage::VisaUtskriftLista2ButtonClick);
    Skrivut2Button = button(SkrivutValPanel, "Skrivut2Button", QStringLiteral("&Skriv ut"), QString(),
                            &ArbetsbladsLage::Skrivut2ButtonClick);
    SkrivutAvbryt2Button = button(SkrivutValPanel, "SkrivutAvbryt2Button", QStringLiteral("&Avbryt"), QString(),
                                  &ArbetsbladsLage::SkrivutAvbryt2ButtonClick);

    SkrivutListValPanel = panel("SkrivutListValPanel");
    SeListUtanButton = button(SkrivutListValPanel, "SeListUtanButton", QStringLiteral("Se ditt val &utan svar"),
                              QString(), &ArbetsbladsLage::SeListUtanButtonClick);
    SelistMedButton = button(SkrivutListValPanel, "SelistMedButton", QStringLiteral("Se ditt val &med svar"),
                             QString(), &ArbetsbladsLage::SelistMedButtonClick);
    SkrivutAvbryt5Button = button(SkrivutListValPanel, "SkrivutAvbryt5Button", QStringLiteral("&Avbryt"), QString(),
                                  &ArbetsbladsLage::SkrivutAvbryt5ButtonClick);

    SkrivutSvarPanel = panel("SkrivutSvarPanel");
    SkrivutUtanButton = button(SkrivutSvarPanel, "SkrivutUtanButton", QStringLiteral("Skriv ut &utan svaren"),
                               QString(), &ArbetsbladsLage::SkrivutUtanButtonClick);
    SkrivutMedButton = button(SkrivutSvarPanel, "SkrivutMedButton", QStringLiteral("Skriv ut &med svaren"),
                              QString(), &ArbetsbladsLage::SkrivutMedButtonClick);
    SkrivutAvbryt3Button = button(SkrivutSvarPanel, "SkrivutAvbryt3Button", QStringLiteral("&Avbryt"), QString(),
                                  &ArbetsbladsLage::SkrivutAvbryt3ButtonClick);

    // The main panel stays in front until start or a handler changes it; m_framst must match it
    // for visar to answer correctly.
    SkrivutPanel1->show();
    SkrivutPanel1->raise();
    m_framst = SkrivutPanel1;
}

void ArbetsbladsLage::start()
{
    const int M = Marginal;
    const int W = m_fonster->width();
    const int H = m_fonster->height();
    // Example: a window 768 high gives (768 / 48) * 5 = 80, used unless the main panel needs more;
    // the frame sits M / 5 above the bottom and is inset by M on each side.
    const int h = qMax((H / 48) * 5, SkrivutPanel1->sizeHint().height());
    SkrivutHelaPanelen->setGeometry(M, H - h - M / 5, W - 2 * M, h);

    // Each opening starts without answers, with a new section heading before the next item added.
    MedFacit = 0;
    UtskriftNyRubrik = 1;
    SkrivutHelaPanelen->show();
    SkrivutHelaPanelen->raise();
    tillFronten(SkrivutPanel1);
    uppdateraKnappar();
}

void ArbetsbladsLage::tillFronten(QFrame *panel)
{
    m_framst = panel;
    panel->show();
    panel->raise();
    // The panels lie in one place: those under the one in front are hidden,
    // so that their buttons take no mnemonic, Tab or Enter.
    for (QFrame *p : {SkrivutPanel1, SkrivutAntalPanel, SkrivutValPanel, SkrivutListValPanel, SkrivutSvarPanel})
        if (p != panel)
            p->hide();
    // The keys of the window then reach the new panel's buttons.
    for (QPushButton *b : panel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (b->isEnabled()) {
            // Only the first enabled direct child button takes the focus; with none enabled, the
            // focus stays where it was.
            b->setFocus();
            break;
        }
}

void ArbetsbladsLage::uppdateraKnappar()
{
    // A missing Utskrift counts as an empty sheet, so these five buttons are disabled.
    const bool rader = Utskrift && !Utskrift->arTom();
    for (QPushButton *b : {Skrivut1Button, Skrivut2Button, VisaUtSkriftListaButton, VisaUtskriftLista2Button,
                           RensaButton})
        b->setEnabled(rader);
}

bool ArbetsbladsLage::tangent(QKeyEvent *e)
{
    // Checked before Esc, and only while the count panel is in front; otherwise Up and Down pass
    // on.
    if (visar(SkrivutAntalPanel) && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        if (e->key() == Qt::Key_Up)
            SkrivutSpinButtonUpClick();
        else
            SkrivutSpinButtonDownClick();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        // Esc is the cancel button of the panel in front.
        QPushButton *avbryt = visar(SkrivutPanel1)         ? SkrivutAvbryt1Button
                              : visar(SkrivutListValPanel) ? SkrivutAvbryt5Button
                              : visar(SkrivutSvarPanel)    ? SkrivutAvbryt3Button
                                                           : nullptr;
        // The count and pick panels have no entry, so Esc there returns false; so does Esc while
        // the button is disabled, as during printing.
        if (avbryt && avbryt->isEnabled()) {
            avbryt->click();
            return true;
        }
    }
    return false;
}

bool ArbetsbladsLage::eventFilter(QObject *o, QEvent *e)
{
    // A button would take Up and Down for moving the focus.
    if (e->type() == QEvent::KeyPress && tangent(static_cast<QKeyEvent *>(e)))
        return true;
    return QObject::eventFilter(o, e);
}

// --- Lines ------------------------------------------------------------------

QString ArbetsbladsLage::nummerPrefix(qint32 k)
{
    const QString nr = QString::number(k) + QStringLiteral(". ");
    // The padding keeps the dot in one column up to 999; numbers from 1000 on get none and are
    // wider.
    if (k < 10)
        return QStringLiteral("   ") + nr;
    if (k < 100)
        return QStringLiteral(" ") + nr;
    return nr;
}

QString ArbetsbladsLage::skrivLinje(int understreck)
{
    return QString(7, QLatin1Char(' ')) + QString(understreck, QLatin1Char('_'));
}

QString ArbetsbladsLage::avsnittsRubrik()
{
    QStringList delar;
    for (int i = 1; i <= 3; ++i)
        if (!OvningsRubrik[i].isEmpty())
            delar << OvningsRubrik[i];
    return kortad(delar.join(QLatin1Char(' ')), KortStrang);
}

QList<TUtskrift::Rad> ArbetsbladsLage::standardAvsnitt()
{
    // Always the current file's title, so that a file without one never
    // carries the previous exercise's title.
    UtskriftRubrik = avsnittsRubrik();
    // When UtskriftInstruktion is empty the empty string is passed, and avsnitt then adds no
    // instruction line.
    return avsnitt(UtskriftInstruktion.isEmpty()
                       ? QString()
                       : QStringLiteral("      ") + UtskriftInstruktion + QLatin1Char(':'));
}

QList<TUtskrift::Rad> ArbetsbladsLage::avsnitt(const QString &instruktionsrad)
{
    // Incremented before use, so the first section after a reset (UtskriftAvsnitt 0) is numbered
    // 1; for example 2 and the title "Verb" give "3.  Verb".
    ++UtskriftAvsnitt;
    const QString rubrik = QString::number(UtskriftAvsnitt) + QStringLiteral(".  ") + UtskriftRubrik;
    QList<TUtskrift::Rad> rader{{TUtskrift::RadKlass::Rubrik, rubrik, rubrik}};
    if (!instruktionsrad.isEmpty())
        rader.append({TUtskrift::RadKlass::Fortsattning, instruktionsrad, instruktionsrad});
    return rader;
}

void ArbetsbladsLage::laggTillPoster(qint32 antal, bool franKlart)
{
    // Without a sheet nothing is added, and m_franKlart is left unchanged.
    if (!Utskrift)
        return;
    // Set before any call to the owner, so arbetsbladAvsnitt and arbetsbladUppgift can read
    // franKlart().
    m_franKlart = franKlart;
    // The heading is written once, before the first item after start or Rensa; with antal 0, only
    // the heading is added when it is due.
    if (UtskriftNyRubrik == 1) {
        Utskrift->LaggTill(m_agare.arbetsbladAvsnitt());
        UtskriftNyRubrik = 0;
    }
    for (qint32 i = 0; i < antal; ++i) {
        // Numbers run on across sections until Rensa; the owner's lines are taken before
        // arbetsbladNastaPost moves on, so each entry is the item that was on screen.
        ++UtskriftPostNr;
        Utskrift->LaggTill(m_agare.arbetsbladUppgift(nummerPrefix(UtskriftPostNr), franKlart));
        m_agare.arbetsbladNastaPost();
    }
    // The first line added enables the view, print and clear buttons.
    uppdateraKnappar();
}

// --- Main panel ---------------------------------------------------------------

void ArbetsbladsLage::SkrivutAntalButtonClick()
{
    // Each opening of the count panel starts again from 1.
    UtskriftAntal = 1;
    SkrivutAntalLabel->setText(QStringLiteral("1"));
    tillFronten(SkrivutAntalPanel);
}

void ArbetsbladsLage::ValjaUtButtonClick()
{
    tillFronten(SkrivutValPanel);
    // Printing and its cancel now return to the pick panel.
    m_valjaUtLage = 1;
}

void ArbetsbladsLage::VisaUtSkriftListaButtonClick()
{
    m_valjaUtLage = 0;
    tillFronten(SkrivutListValPanel);
    // Records the main panel as the place the view panel's cancel returns to.
    UtskriftListaVisas = 1;
}

void ArbetsbladsLage::Skrivut1ButtonClick()
{
    // Printing returns to the panel it was started from.
    m_valjaUtLage = 0;
    tillFronten(SkrivutSvarPanel);
}

void ArbetsbladsLage::RensaButtonClick()
{
    // Restarts everything the sheet is numbered by: items and sections from 1, page 1, and a
    // heading before the next item.
    SkrivRubrik = 1;
    UtskriftNyRubrik = 1;
    if (Utskrift)
        Utskrift->TomArbetsbladet();
    UtskriftPostNr = 0;
    SidNummer = 1;
    UtskriftAvsnitt = 0;
    // Run before tillFronten, so that the now disabled sheet buttons can't take the focus.
    uppdateraKnappar();
    tillFronten(SkrivutPanel1);
}

void ArbetsbladsLage::SkrivutAvbryt1ButtonClick()
{
    if (Utskrift)
        Utskrift->slappAgare(m_fonster);
    // start sets this back to 1 when worksheet mode opens again.
    UtskriftNyRubrik = 0;
    m_agare.arbetsbladStang();
}

// --- Count panel -------------------------------------------------------------

void ArbetsbladsLage::SkrivutSpinButtonUpClick()
{
    // Capped at the owner's item count; when that count is 0, the count can't rise.
    if (UtskriftAntal < m_agare.arbetsbladPostAntal())
        ++UtskriftAntal;
    SkrivutAntalLabel->setText(QString::number(UtskriftAntal));
}

void ArbetsbladsLage::SkrivutSpinButtonDownClick()
{
    // The floor is 0, and Klart with 0 adds no items.
    if (UtskriftAntal > 0)
        --UtskriftAntal;
    SkrivutAntalLabel->setText(QString::number(UtskriftAntal));
}

void ArbetsbladsLage::SkrivutKlartButtonClick()
{
    // Adds UtskriftAntal items, starting with the one on screen, each followed by a move to the
    // next.
    laggTillPoster(UtskriftAntal, true);
    tillFronten(SkrivutPanel1);
}

void ArbetsbladsLage::SkrivutAvbryt4ButtonClick()
{
    m_valjaUtLage = 0;
    tillFronten(SkrivutPanel1);
}

// --- Pick panel ----------------------------------------------------------------

void ArbetsbladsLage::SkrivutNextButtonClick()
{
    // Moves past the item on screen without adding it.
    m_agare.arbetsbladNastaPost();
}

void ArbetsbladsLage::SkrivutSkickaButtonClick()
{
    // Adds the item on screen; laggTillPoster then moves to the next one.
    laggTillPoster(1, false);
}

void ArbetsbladsLage::VisaUtskriftLista2ButtonClick()
{
    m_valjaUtLage = 1;
    tillFronten(SkrivutListValPanel);
    // 0 sends the view panel's cancel back to the pick panel.
    UtskriftListaVisas = 0;
}

void ArbetsbladsLage::Skrivut2ButtonClick()
{
    m_valjaUtLage = 1;
    // 1 makes the print panel's cancel return to the pick panel.
    tillFronten(SkrivutSvarPanel);
}

void ArbetsbladsLage::SkrivutAvbryt2ButtonClick()
{
    tillFronten(SkrivutPanel1);
}

// --- View panel ----------------------------------------------------------------

void ArbetsbladsLage::SeListUtanButtonClick()
{
    if (Utskrift)
        Utskrift->visaLista(1, m_fonster);
}

void ArbetsbladsLage::SelistMedButtonClick()
{
    if (Utskrift)
        Utskrift->visaLista(2, m_fonster);
}

void ArbetsbladsLage::SkrivutAvbryt5ButtonClick()
{
    if (Utskrift)
        Utskrift->slappAgare(m_fonster);
    // Returns to the panel the view was opened from, as UtskriftListaVisas recorded.
    tillFronten(UtskriftListaVisas == 1 ? SkrivutPanel1 : SkrivutValPanel);
}

// --- Print panel ---------------------------------------------------------------

void ArbetsbladsLage::SkrivutAv(bool av)
{
    // While these are disabled, Esc does nothing on this panel either, because tangent checks
    // isEnabled.
    for (QPushButton *b : {SkrivutUtanButton, SkrivutMedButton, SkrivutAvbryt3Button})
        b->setEnabled(!av);
}

void ArbetsbladsLage::skrivUt(quint8 medFacit)
{
    SkrivutAv(true);
    // SkrivRubrik and MedFacit are set before SkrivutFraga runs; the buttons are enabled again
    // whether or not a sheet exists.
    SkrivRubrik = 1;
    MedFacit = medFacit;
    if (Utskrift)
        Utskrift->SkrivutFraga(m_fonster);
    SkrivutAv(false);
}

void ArbetsbladsLage::SkrivutUtanButtonClick()
{
    skrivUt(0);
}

void ArbetsbladsLage::SkrivutMedButtonClick()
{
    skrivUt(1);
}

void ArbetsbladsLage::SkrivutAvbryt3ButtonClick()
{
    // Shows the whole frame again in case it was hidden, then returns to the panel that
    // m_valjaUtLage records.
    SkrivutSvarPanel->hide();
    SkrivutHelaPanelen->show();
    tillFronten(m_valjaUtLage == 1 ? SkrivutValPanel : SkrivutPanel1);
}
