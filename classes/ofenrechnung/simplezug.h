#ifndef SIMPLEZUG_H
#define SIMPLEZUG_H

#include <QCoreApplication>
#include "ofenrechnung/basezug.h"

// Zug des tabellarischen Verfahrens: Art (liegend, Sturz, Steige),
// Querschnitt, Laenge und die Anteile der Innenflaeche zur Kachelwand und
// zur Rueckwand. Die beiden Flaechen baut er daraus selbst; gespeichert
// werden sie nicht.
class SimpleZug : public BaseZug
{
    Q_DECLARE_TR_FUNCTIONS(SimpleZug)
public:
    enum { Liegend = 0, Sturzzug = 1, Steigezug = 2 };

    // Neue Tabellenzeile: nach vorheriger (Art wechselt Sturz/Steige) oder
    // ohne Vorgaenger mit den Vorgaben des Besitzers.
    SimpleZug(Nachheizflaeche *besitzer, const SimpleZug *vorheriger);
    // Eintrag alter Projektdateien; art1 beginnt bei 1. Umlenkung und Hoehe fest.
    SimpleZug(Nachheizflaeche *besitzer, int art1, double abm1, double abm2, double laenge,
              int umlenkung, double hoehe, double prozentKachel, double prozentRueck);
    // Eintrag alter Grundofen-Dateien: je 50 %, nur die Umlenkung fest.
    SimpleZug(Nachheizflaeche *besitzer, int art1, double abm1, double abm2, double laenge,
              int umlenkung);
    // Block "<SimpleZug>" ... "</SimpleZug>".
    SimpleZug(Nachheizflaeche *besitzer, const QString &text);
    ~SimpleZug() override;

    BaseZug *kopie(Nachheizflaeche *neuerBesitzer) const override;

    QList<WaermeAbgebendeFlaeche> &waermeAbgebendeFlaechen(const Projekt *projekt = nullptr) override;
    QString artText() override;
    double prozentKachel() override { return prozentKachelWert; }
    double prozentRueck() override { return prozentRueckWert; }
    QVector<Eingabe> eingaben() const override;
    QString schreiben() const override;
    QString berichtText1() override { return QString(); }
    QString berichtText2() override { return QString(); }

    using BaseZug::lesen;
    void lesen(const QString &text) override;

    int art;
    double prozentKachelWert;   // %
    double prozentRueckWert;    // %

private:
    SimpleZug(const SimpleZug &andere) = default;
};

#endif // SIMPLEZUG_H
