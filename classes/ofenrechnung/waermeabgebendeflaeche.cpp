/*
 * Works out how large a heat-emitting surface is, what lies behind it and how thick its wall is,
 * and stores its inputs as a tagged text block. The size comes from the first source that applies:
 * a positive percentage of the pass's inner area, then counted sides and end faces, then an
 * entered area. The first two ask the pass through a pointer that is not owned, so it has to be
 * null or point to a living pass. The kind of surface selects a shared constant record or, for
 * type 501, one that the surface carries itself.
 */
#include "ofenrechnung/waermeabgebendeflaeche.h"

#include <QCoreApplication>

#include "ofenrechnung/basezug.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "aufbau/schichtenmodel.h"
#include "kern/schluessel.h"

namespace {

const QString tagAuf = QStringLiteral("<WaermeAbgebendeFlaeche>");
const QString tagZu = QStringLiteral("</WaermeAbgebendeFlaeche>");

// Texte im Block stehen auf einer Zeile und ohne spitze Klammern (wie im
// uebrigen Abschnitt "<Nachheizflaeche>"): ein Zeilenumbruch zerrisse den
// Block, ein "<...>" saehe wie eine Marke aus.
QString zugBlockText(const QString &text)
{
    // "Ton <hell>" is stored as "Ton (hell)"; lesen() itself does not turn the round brackets
    // back.
    QString s = Schluessel::einzeilig(text);
    s.replace(QLatin1Char('<'), QLatin1Char('('));
    s.replace(QLatin1Char('>'), QLatin1Char(')'));
    return s;
}

} // namespace

const FlaechenTyp &flaechenTypVorgabe(int typ)
{
    // The records are built on the first call and live until the program ends, so the references
    // handed out stay valid and every surface of one kind shares the same record.
    static const FlaechenTyp heizkammer{QStringLiteral("Heizkammer"),
                                        QStringLiteral("vorgabe_Heizkammer.ini"), 75.0};
    static const FlaechenTyp kachelwand{QStringLiteral("Kachelwand"),
                                        QStringLiteral("vorgabe_Kachelwand.ini"), 20.0};
    static const FlaechenTyp anbauwand{QStringLiteral("Anbauwand"),
                                       QStringLiteral("vorgabe_Anbauwand.ini"), 20.0};
    static const FlaechenTyp sonst{QString(), QString(), 20.0};
    switch (typ) {
    case WaermeAbgebendeFlaeche::Heizkammer:
        return heizkammer;
    case WaermeAbgebendeFlaeche::Kachelwand:
        return kachelwand;
    case WaermeAbgebendeFlaeche::Anbauwand:
        return anbauwand;
    default:
        return sonst;
    }
}

// Type 0 is Heizkammer. With no pass and all sizes 0, flaeche() gives 0.
WaermeAbgebendeFlaeche::WaermeAbgebendeFlaeche()
    : WaermeAbgebendeFlaeche(nullptr, 0)
{
}

WaermeAbgebendeFlaeche::WaermeAbgebendeFlaeche(BaseZug *zug, int typ)
    : wdk(0.0),
      qFlaeche(0.0),
      alphaA(0.0),
      typ(typ),
      flaecheEingabe(0.0),
      seiten(0),
      prozent(0.0),
      decken(0),
      zug(zug)
{
}

WaermeAbgebendeFlaeche::WaermeAbgebendeFlaeche(BaseZug *zug, const QString &text)
    : WaermeAbgebendeFlaeche(zug, 0)
{
    lesen(text);
}

double WaermeAbgebendeFlaeche::flaeche() const
{
    // 25 % of an inner area of 2.4 m² is 0.6 m². Without a pass the percentage and the counted
    // faces give 0; they do not fall back to the entered area.
    if (prozent > 0.0)
        return zug ? prozent * zug->innenflaeche() / 100.0 : 0.0;
    // Sides and end faces add up: two sides of 0.3 m² and one end face of 0.04 m² make 0.64 m².
    if (seiten > 0 || decken > 0)
        return zug ? seiten * zug->seitenflaeche() + decken * zug->querschnittsflaeche() : 0.0;
    return flaecheEingabe;
}

double WaermeAbgebendeFlaeche::prozentDerZugflaeche() const
{
    if (prozent > 0.0)
        return prozent;
    // Converts the other two ways of giving the size back into a share: 0.5 m² of an inner area of
    // 2 m² is 25 %. Without a pass or with an inner area of 0 the result is 0, which avoids the
    // division by zero.
    const double innen = zug ? zug->innenflaeche() : 0.0;
    if (innen > 0.0)
        return flaeche() / innen * 100.0;
    return 0.0;
}

const FlaechenTyp &WaermeAbgebendeFlaeche::flaechenTyp(const Projekt *projekt)
{
    // Beim Warmluftofen gilt eine Anbauwand als Heizkammer, beim Grundofen
    // nach TR OL eine Heizkammer als Anbauwand.
    const int projektTyp = Projekt::oder(projekt).typ;
    // The adjusted kind is stored in the surface, so a call made only for display changes it too,
    // and schreiben() and operator== then work with the new number. The temperature follows: in a
    // Grundofen project a Heizkammer at 75 °C becomes an Anbauwand at 20 °C.
    if (projektTyp == Projekt::TypWarmluftofen && typ == Anbauwand)
        typ = Heizkammer;
    else if (projektTyp == Projekt::TypGrundofen && typ == Heizkammer)
        typ = Anbauwand;
    // The record is created on first demand. The reference points into this object, so it must not
    // be kept beyond the next lesen(), which resets the record, or beyond the life of the surface.
    if (typ == EigenerTyp) {
        if (!eigenerTyp)
            eigenerTyp = FlaechenTyp{QString(), QString(), 20.0};
        return *eigenerTyp;
    }
    return flaechenTypVorgabe(typ);
}

double WaermeAbgebendeFlaeche::gesamtDicke() const
{
    double summe = 0.0;   // mm
    const QList<Schicht> schichten = schichtenAusAufbau(aufbau);
    for (const Schicht &s : schichten)
        summe += s.Dicke;
    // Layers are given in mm, the result in m: 30 mm and 10 mm give 0.04. With no layers it is 0.
    return summe / 1000.0;
}

QString WaermeAbgebendeFlaeche::beschreibung() const
{
    QString text;
    if (seiten >= 1)
        text = seiten == 1 ? tr("1 Seite") : tr("%1 Seiten").arg(seiten);
    if (decken > 0) {
        if (!text.isEmpty())
            text += QLatin1Char('+');
        text += decken == 1 ? tr("1 Zugabschlussfläche") : tr("%1 Zugabschlussflächen").arg(decken);
    }
    // The percentage is named only where neither sides nor end faces are counted, the entered area
    // only where there is no percentage either.
    if (seiten < 1 && decken <= 0) {
        if (prozent > 0.0)
            text = tr("%1 % der gesamten Zugfläche").arg(zahlTextKomma(prozent, 1, 0));
        else if (flaecheEingabe > 0.0)
            text = tr("%1 m²").arg(zahlTextKomma(flaecheEingabe, 4, 0));
    }
    // The build-up is added only to an existing size text, so a surface without any size yields an
    // empty string.
    if (!text.isEmpty())
        text += QLatin1Char('\n') + aufbauText(aufbau, QStringLiteral("\n"));
    return text;
}

bool WaermeAbgebendeFlaeche::operator==(const WaermeAbgebendeFlaeche &andere) const
{
    // Only inputs are compared. The calculated results and the owning pass do not count, so a
    // calculation alone does not make two surfaces differ.
    if (typ != andere.typ || seiten != andere.seiten || prozent != andere.prozent
        || decken != andere.decken || aufbau != andere.aufbau)
        return false;
    // Die eingegebene Flaeche zaehlt nur, wenn sie die Groesse bestimmt.
    if (seiten == 0 && prozent == 0.0 && decken == 0)
        return flaecheEingabe == andere.flaecheEingabe;
    return true;
}

QString WaermeAbgebendeFlaeche::schreiben() const
{
    // The results (wdk, qFlaeche, alphaA, schichtErgebnisse) are not written, and lesen() leaves
    // them and the pointer to the pass as they are.
    QString s = tagAuf + QLatin1Char('\n');
    s += QStringLiteral("Typ=%1\n").arg(typ);
    s += QStringLiteral("Flaeche=%1\n").arg(Schluessel::zahlText(flaecheEingabe));
    s += QStringLiteral("FlaecheString=%1\n").arg(zugBlockText(flaecheString));
    s += QStringLiteral("Seiten=%1\n").arg(seiten);
    s += QStringLiteral("Prozent=%1\n").arg(Schluessel::zahlText(prozent));
    s += QStringLiteral("Decken=%1\n").arg(decken);
    s += QStringLiteral("Aufbau=%1\n").arg(zugBlockText(aufbau));
    if (typ == EigenerTyp) {
        // wie flaechenTyp() ihn liefert: ohne eigenen Datensatz leer und 20 °C
        const FlaechenTyp eigen = eigenerTyp ? *eigenerTyp : FlaechenTyp{QString(), QString(), 20.0};
        s += QStringLiteral("Bezeichnung=%1\n").arg(zugBlockText(eigen.bezeichnung));
        s += QStringLiteral("Temperatur=%1\n").arg(Schluessel::zahlText(eigen.temperatur));
    }
    s += tagZu + QLatin1Char('\n');
    return s;
}

void WaermeAbgebendeFlaeche::lesen(const QString &text)
{
    const QMap<QString, QString> werte = getBereichMap(text, tagAuf, tagZu);
    // Fehlende oder unlesbare Werte ergeben 0 oder den leeren Text.
    typ = Schluessel::ganzzahl(werte, QStringLiteral("Typ"));
    flaecheEingabe = Schluessel::zahl(werte, QStringLiteral("Flaeche"));
    flaecheString = Schluessel::text(werte, QStringLiteral("FlaecheString"));
    seiten = Schluessel::ganzzahl(werte, QStringLiteral("Seiten"));
    prozent = Schluessel::zahl(werte, QStringLiteral("Prozent"));
    decken = Schluessel::ganzzahl(werte, QStringLiteral("Decken"));
    aufbau = Schluessel::text(werte, QStringLiteral("Aufbau"));
    // The object may have been of type 501 before; without the reset it would keep its old record
    // after reading a different kind.
    eigenerTyp.reset();
    if (typ == EigenerTyp) {
        FlaechenTyp eigen{QString(), QString(), 20.0};
        eigen.bezeichnung = Schluessel::text(werte, QStringLiteral("Bezeichnung"));
        // Ohne "Temperatur" bleiben 20 °C.
        if (werte.contains(QStringLiteral("Temperatur")))
            eigen.temperatur = Schluessel::zahl(werte, QStringLiteral("Temperatur"));
        eigenerTyp = eigen;
    }
}
