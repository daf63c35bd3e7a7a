/*
 * Shows the grammar rule page of the running exercise in a maximised dialog with a yellow panel, a
 * text browser and a back button. The constructor builds the widgets and then calls Webregel,
 * which loads the page for Programtal into the browser and sets the layout. TRegler_Visa opens the
 * dialog modally over the active window.
 */
#include "frame/TRegler.h"
#include "frame/scale.h"

#include "frame/regelsidor.h"
#include "frame/vrsku1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

TRegler::TRegler(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Regler"));
    setWindowTitle(QStringLiteral("Regler"));
    const QSize skarm = skarmStorlek();
    resize(skarm);
    setWindowState(Qt::WindowMaximized);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    fyllFarg(Panel1, Qt::yellow);
    Panel1->setGeometry(0, 0, skarm.width(), skarm.height());

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    WebBrowser1 = new QTextBrowser(Panel1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));

    Button1 = tillbakaKnapp(Panel1, this);
    // The button and its margins grow as the exercise windows do.
    skalaRuta(Button1, Skalning / 100.0);
    Button1->move(skaladPixel(30), Button1->y());

    // Webregel reads Button1's height for its layout, so the button has to exist and be sized
    // before this call.
    Webregel();
}

void TRegler::Webregel()
{
    // Looked up afresh for every opening: a number without a page must never
    // show the page of an earlier exercise.
    RegelSida = laddaRegelSida(WebBrowser1, Programtal);

    const QSize skarm = skarmStorlek();
    const auto s = [](int px) { return skaladPixel(px); };
    // The panel is shrunk to 7/8 of the screen, replacing the full-screen size set in the
    // constructor.
    Panel1->setGeometry(s(5), s(2), skarm.width() * 7 / 8, skarm.height() * 7 / 8);
    WebBrowser1->setGeometry(s(20), s(20), Panel1->width() - s(40), Panel1->height() - Button1->height() - s(40));
    // The browser ends s(40) above the panel's bottom minus the button's height, so the button
    // sits in the strip below it, s(10) from the edge.
    Button1->move(Button1->x(), Panel1->height() - Button1->height() - s(10));
}

void TRegler_Visa()
{
    // The dialog lives on the stack; exec blocks until the back button rejects it or the window is
    // closed.
    TRegler Regler(QApplication::activeWindow());
    Regler.exec();
}
