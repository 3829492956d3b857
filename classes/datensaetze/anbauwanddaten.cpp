/*
 * Keeps the inputs and results for the temperature of a wall next to a heat source, stores the
 * inputs as key lines, judges the result and fills the report with text and a curve. The input
 * lies in QuellSchichten, DaemmSchichten and WandSchichten; rechnenAusGruppen joins them into
 * rechenSchichten and calls berechnen. The judgement, the report and the curve then read
 * rechenSchichten. ergebnisGueltig and fehlerText tell whether there is a result to show, and
 * lesen resets both. urteilGerechnet obtains a judgement on a copy, so the object it is asked on
 * keeps its state.
 */
#include "datensaetze/anbauwanddaten.h"

#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "datensaetze/normvorgaben.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "aufbau/normbaustoff.h"
#include "aufbau/schichtenmodel.h"
#include "kern/meldung.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

using Schluessel::zahlText;




// Gives "Art=2" and a line feed for the key "Art" and the value "2". The value goes in unchanged,
// and a line break in it would start a new line of the file; that is why free text passes through
// Schluessel::textZeile first.
QString zeile(const QString &schluessel, const QString &wert)
{
    QString z;
    z.reserve(schluessel.size() + wert.size() + 2);
    z += schluessel;
    z += QLatin1Char('=');
    z += wert;
    z += QLatin1Char('\n');
    return z;
}

// Ties the tag of a layer group in the file to the list that holds it. The pointer to member names
// the list without an object, so one constant table serves all objects through this->*(g.liste).
struct Gruppe
{
    const char *tag;
    QList<AnbauWandSchicht> AnbauWandDaten::*liste;
};

// Writing, reading and recognising the groups all run over this table, so a group added here takes
// part in all three. The tags are part of the file format: under a changed tag, lesen would find
// no layers in existing files.
const Gruppe gruppen[] = {
    {"QuellSchichten", &AnbauWandDaten::QuellSchichten},
    {"DaemmSchichten", &AnbauWandDaten::DaemmSchichten},
    {"WandSchichten", &AnbauWandDaten::WandSchichten},
};

QString gruppeSchreiben(const QString &tag, const QList<AnbauWandSchicht> &liste)
{
    QString s = QStringLiteral("<%1>\n").arg(tag);
    s += zeile(QStringLiteral("Anzahl"), QString::number(liste.size()));
    // The numbers run from 0 without a gap because lesen stops at the first one missing. Two
    // layers give "<Schicht0>" and "<Schicht1>"; an empty group is still written, with "Anzahl=0".
    for (int i = 0; i < liste.size(); ++i) {
        s += QStringLiteral("<Schicht%1>\n").arg(i);
        s += liste.at(i).schreiben();
        s += QStringLiteral("</Schicht%1>\n").arg(i);
    }
    s += QStringLiteral("</%1>\n").arg(tag);
    return s;
}

// Text der Gruppe im ganzen Dateitext: vom ersten "<Tag>" bis zum letzten
// "</Tag>" (Gross-/Kleinschreibung zaehlt); leer, wenn es keine gibt.
QString gruppeText(const QString &text, const QString &tag)
{
    const QString auf = QStringLiteral("<%1>").arg(tag);
    const QString zu = QStringLiteral("</%1>").arg(tag);
    const int a = text.indexOf(auf, 0, Qt::CaseSensitive);
    if (a < 0)
        return QString();
    const int e = text.lastIndexOf(zu, -1, Qt::CaseSensitive);
    // The closing tag has to start behind the opening one. "<WandSchichten>" has 15 characters, so
    // if it starts at 10, a closing tag counts from position 25 on; a stray one further ahead
    // yields no group.
    if (e < a + auf.size())
        return QString();
    return text.mid(a, e + zu.size() - a);
}

// Die Schluesselzeilen des Abschnitts ohne die Zeilen der Schichtgruppen:
// sonst ersetzte etwa "Bezeichnung" der letzten Schicht die Bezeichnung der
// Anbauwand (die spaetere Zeile eines Schluessels gilt).
QStringList zeilenOhneGruppen(const QStringList &zeilen)
{
    QStringList ergebnis;
    QString offeneGruppe;   // Schlussmarke der Gruppe, in der wir stehen
    for (const QString &z : zeilen) {
        const QString t = z.trimmed();
        // Inside a group each line is dropped up to its own closing mark, the marks of the single
        // layers included. "d_i=0.2", "<WandSchichten>", "Anzahl=1", "</WandSchichten>", "Form=1"
        // leave "d_i=0.2" and "Form=1". If the closing mark is missing, the rest of the section is
        // dropped.
        if (!offeneGruppe.isEmpty()) {
            if (t == offeneGruppe)
                offeneGruppe.clear();
            continue;
        }
        bool gruppe = false;
        for (const Gruppe &g : gruppen) {
            if (t == QStringLiteral("<%1>").arg(QLatin1String(g.tag))) {
                offeneGruppe = QStringLiteral("</%1>").arg(QLatin1String(g.tag));
                gruppe = true;
                break;
            }
        }
        if (!gruppe)
            ergebnis << z;
    }
    return ergebnis;
}

// Temperaturprogramm als "Dauer:Temperatur;..." (min, Grad C).
QString programmText(const QList<AnbauWandDaten::ProgrammSchritt> &programm)
{
    // The steps (30, 400) and (60, 200) become "30:400;60:200". An empty programme gives an empty
    // text, which schreiben still stores under its key, so that reading it back empties the
    // programme.
    QStringList teile;
    for (const auto &schritt : programm)
        teile << zahlText(schritt.first) + QLatin1Char(':') + zahlText(schritt.second);
    return teile.join(QLatin1Char(';'));
}

// Wie die Seite die Tabelle uebernimmt: nur Schritte mit Dauer und
// Temperatur ueber 0.
QList<AnbauWandDaten::ProgrammSchritt> programmAusText(const QString &text)
{
    QList<AnbauWandDaten::ProgrammSchritt> programm;
    const QStringList teile = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        // The limit counts the accepted steps, so parts that were skipped do not use it up.
        if (programm.size() >= AnbauWandDaten::maxProgrammSchritte)
            break;
        const QStringList f = teil.split(QLatin1Char(':'));
        // value() returns an empty text where the colon or a half is missing, so a broken part
        // does not read past the end of the list.
        const double dauer = Schluessel::zahlAusText(f.value(0));
        const double temperatur = Schluessel::zahlAusText(f.value(1));
        // The comparisons also turn away NaN, since any comparison with it is false.
        if (dauer > 0 && temperatur > 0)
            programm << qMakePair(dauer, temperatur);
    }
    return programm;
}

// Eine Zahl mit drei gueltigen Ziffern, Dezimalkomma, ohne Nullen am Ende:
// 0,0346, 1,05, 50; so laesst sich d/lambda aus dem Gedruckten nachrechnen.
QString dreiStellen(double x)
{
    // Zero has no logarithm and must leave before the next step; infinite values and NaN are
    // printed as 0 too.
    if (!std::isfinite(x) || x == 0.0)
        return zahlTextKomma(std::isfinite(x) ? x : 0.0, 0, 0);
    // The power of ten of the first digit sets the number of decimals: 0.0346 has floor(log10) =
    // -2 and gets 4, 1.05 has 0 and gets 2, 50 has 1 and gets 1, whose zero then falls away. For
    // 1234 the value would be -1, which the bound lifts to 0.
    const int stellen = qBound(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(x)))), 8);
    return zahlTextKomma(x, stellen, 0);
}

} // namespace

// ---------------------------------------------------------------------------
// AnbauWandSchicht
// ---------------------------------------------------------------------------

AnbauWandSchicht::AnbauWandSchicht()
    : Index(-1), Dicke(0.0), Lambda(-1.0), Art(0), WdW(0.0), T_l(0.0), T_m(0.0), T_r(0.0),
      cp(0.0), rho(0.0), zellDicke(0.0), ersterKnoten(0), zellAnzahl(0)
{
}

AnbauWandSchicht::AnbauWandSchicht(const QString &schichtText) : AnbauWandSchicht()
{
    // Gelesen wie jede Schicht eines Aufbaus: fehlt ein Feld oder ist es
    // keine Zahl, gilt 0 (ohne Indexfeld also Index 0), Lambda nur mit 4.
    // Feld; die Marke der Anbauwand macht sie zur Wandschicht.
    const Schicht s(schichtText);
    Bezeichnung = s.Bezeichnung;
    Dicke = s.Dicke;
    Index = s.Index;
    Lambda = s.Lambda;
    // The layer text knows just the mark of the wall. Art 1 therefore does not survive the way
    // through alsText and back; it returns as 0.
    Art = s.Anbauwand ? 2 : 0;
}

QString AnbauWandSchicht::alsText() const
{
    // Geschrieben wie jede Schicht eines Aufbaus, eine Wandschicht mit ihrer
    // Marke
    Schicht s;
    // These five inputs are all that goes across. Layers that differ only in WdW, temperatures, cp
    // or rho thus have the same text, which aufbauMitWandSetzen relies on when it looks for
    // changes.
    s.Bezeichnung = Bezeichnung;
    s.Dicke = Dicke;
    s.Index = Index;
    s.Lambda = Lambda;
    s.Anbauwand = Art == 2;
    return s.alsText();
}

// Each key must be spelled as in lesen, or the value comes back as 0. zellDicke, ersterKnoten and
// zellAnzahl are not stored.
QString AnbauWandSchicht::schreiben() const
{
    QString s;
    s += zeile(QStringLiteral("Index"), QString::number(Index));
    s += zeile(QStringLiteral("Bezeichnung"), Schluessel::textZeile(Bezeichnung));
    s += zeile(QStringLiteral("Dicke"), zahlText(Dicke));
    s += zeile(QStringLiteral("Lambda"), zahlText(Lambda));
    s += zeile(QStringLiteral("Art"), QString::number(Art));
    s += zeile(QStringLiteral("WdW"), zahlText(WdW));
    s += zeile(QStringLiteral("T_l"), zahlText(T_l));
    s += zeile(QStringLiteral("T_m"), zahlText(T_m));
    s += zeile(QStringLiteral("T_r"), zahlText(T_r));
    s += zeile(QStringLiteral("cp"), zahlText(cp));
    s += zeile(QStringLiteral("rho"), zahlText(rho));
    return s;
}

void AnbauWandSchicht::lesen(const QStringList &zeilen)
{
    // Fehlende Schluessel ergeben 0 bzw. den leeren Text.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    Index = Schluessel::ganzzahl(t, QStringLiteral("Index"));
    // Undoes what textZeile did to the text on writing; the two belong together.
    Bezeichnung = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Bezeichnung")));
    Dicke = Schluessel::zahl(t, QStringLiteral("Dicke"));
    Lambda = Schluessel::zahl(t, QStringLiteral("Lambda"));
    Art = Schluessel::ganzzahl(t, QStringLiteral("Art"));
    WdW = Schluessel::zahl(t, QStringLiteral("WdW"));
    T_l = Schluessel::zahl(t, QStringLiteral("T_l"));
    T_m = Schluessel::zahl(t, QStringLiteral("T_m"));
    T_r = Schluessel::zahl(t, QStringLiteral("T_r"));
    cp = Schluessel::zahl(t, QStringLiteral("cp"));
    rho = Schluessel::zahl(t, QStringLiteral("rho"));
}

// ---------------------------------------------------------------------------
// AnbauWandDaten
// ---------------------------------------------------------------------------

AnbauWandDaten::AnbauWandDaten()
    : knotenAnzahl(0), schrittAnzahl(0), durchgaenge(0), ergebnisGueltig(false), abgebrochen(false), maxProfile(1001), QuellOrt(0), d_i(0.0), d_i2(0.0), Form(0), waagrecht(false), alpha_i(12.0),
      alpha_a(8.0),
      // Startwert der stationaeren Iteration: mit 0 rechnet der erste
      // Durchgang alle Schichten bei T_i und setzt dann k = 1/R.
      kWert(0.0), T_start(20.0), T_i(300.0), T_a(20.0), T_grenz(NormVorgaben().maxTempAnbau.wert),
      minSchritte(1), zeitSchritt(0.0), summeDeltaT(0.0), sollSek(0.0)
{
}

// The text lacks the marks "<AnbauWand>" and "</AnbauWand>", which lesen needs, so the caller has
// to put them around it. urteilGerechnet uses the same text as the key of its stored judgement: a
// new input that influences the calculation must be written here as well, or an old judgement
// would be returned for it.
QString AnbauWandDaten::schreiben() const
{
    QString s;
    s += zeile(QStringLiteral("Bezeichnung"), Schluessel::textZeile(Bezeichnung));
    s += zeile(QStringLiteral("QuellOrt"), QString::number(QuellOrt));
    s += zeile(QStringLiteral("d_i"), zahlText(d_i));
    s += zeile(QStringLiteral("d_i2"), zahlText(d_i2));
    s += zeile(QStringLiteral("Form"), QString::number(Form));
    s += zeile(QStringLiteral("waagrecht"), waagrecht ? QStringLiteral("1") : QStringLiteral("0"));
    s += zeile(QStringLiteral("alpha_i"), zahlText(alpha_i));
    s += zeile(QStringLiteral("alpha_a"), zahlText(alpha_a));
    s += zeile(QStringLiteral("kWert"), zahlText(kWert));
    s += zeile(QStringLiteral("T_i"), zahlText(T_i));
    s += zeile(QStringLiteral("T_a"), zahlText(T_a));
    s += zeile(QStringLiteral("T_grenz"), zahlText(T_grenz));
    s += zeile(QStringLiteral("sollSek"), zahlText(sollSek));
    // Das Temperaturprogramm gehoert zur Eingabe und wird mitgespeichert.
    s += zeile(QStringLiteral("quellProgramm"), programmText(quellProgramm));
    // The groups follow the plain keys. Both contain "Bezeichnung", which is why lesen takes the
    // group lines out before it builds its table.
    for (const Gruppe &g : gruppen)
        s += gruppeSchreiben(QLatin1String(g.tag), this->*(g.liste));
    return s;
}

void AnbauWandDaten::lesen(const QString &text)
{
    const QStringList abschnitt =
        getBereich(text, QStringLiteral("<AnbauWand>"), QStringLiteral("</AnbauWand>"));
    // Without the section nothing is touched, so the object keeps its previous inputs and results.
    if (abschnitt.isEmpty())
        return;
    // Gespeichert sind nur die Eingaben: die Ergebnisse gelten erst nach
    // einer neuen Rechnung.
    ergebnisGueltig = false;
    // Both belong to the previous calculation. A fehlerText left standing would also make
    // urteilGerechnet take the new inputs for already calculated and failed.
    abgebrochen = false;
    fehlerText.clear();

    // Fehlende Schluessel ergeben 0, false bzw. den leeren Text.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilenOhneGruppen(abschnitt));
    Bezeichnung = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Bezeichnung")));
    QuellOrt = Schluessel::ganzzahl(t, QStringLiteral("QuellOrt"));
    d_i = Schluessel::zahl(t, QStringLiteral("d_i"));
    // Aeltere Dateien haben keine zweite Weite: gedruckt wurde dann die erste.
    d_i2 = t.contains(QStringLiteral("d_i2")) ? Schluessel::zahl(t, QStringLiteral("d_i2")) : d_i;
    Form = Schluessel::ganzzahl(t, QStringLiteral("Form"));
    waagrecht = Schluessel::flag(t, QStringLiteral("waagrecht"));
    alpha_i = Schluessel::zahl(t, QStringLiteral("alpha_i"));
    alpha_a = Schluessel::zahl(t, QStringLiteral("alpha_a"));
    // The stored value is kept for display and writing; rechnenAusGruppen sets it back to 0 before
    // it calculates.
    kWert = Schluessel::zahl(t, QStringLiteral("kWert"));
    T_i = Schluessel::zahl(t, QStringLiteral("T_i"));
    T_a = Schluessel::zahl(t, QStringLiteral("T_a"));
    T_grenz = Schluessel::zahl(t, QStringLiteral("T_grenz"));
    sollSek = Schluessel::zahl(t, QStringLiteral("sollSek"));
    // Aeltere Dateien haben kein Programm: dann bleibt es, wie es ist.
    if (t.contains(QStringLiteral("quellProgramm")))
        quellProgramm = programmAusText(Schluessel::text(t, QStringLiteral("quellProgramm")));

    // Schichten: die Bloecke "<Schicht0>", "<Schicht1>", ... bis zum ersten,
    // der fehlt; "Anzahl" wird nicht gebraucht.
    for (const Gruppe &g : gruppen) {
        QList<AnbauWandSchicht> &liste = this->*(g.liste);
        // Cleared before the search, so a group missing in the file ends up empty and does not
        // keep the layers of the previous data.
        liste.clear();
        // The search for layers must stay within one group, because "<Schicht0>" can occur in each
        // of them.
        const QString gruppe = gruppeText(text, QLatin1String(g.tag));
        if (gruppe.isEmpty())
            continue;
        for (int k = 0; k < maxSchichten; ++k) {
            const QStringList zeilen = getBereich(gruppe, QStringLiteral("<Schicht%1>").arg(k),
                                                  QStringLiteral("</Schicht%1>").arg(k));
            // A gap ends the group: with "<Schicht0>" and "<Schicht2>" only the first is read.
            // maxSchichten bounds the loop for overlong files.
            if (zeilen.isEmpty())
                break;
            AnbauWandSchicht schicht;
            schicht.lesen(zeilen);
            liste << schicht;
        }
    }
}

bool AnbauWandDaten::istSchichtGruppe(const QString &name)
{
    // The whole name must match, but case does not count: "wandschichten" is recognised here,
    // while gruppeText insists on the exact spelling.
    for (const Gruppe &g : gruppen)
        if (name.compare(QLatin1String(g.tag), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

double AnbauWandDaten::gesamtDicke() const
{
    double summe = 0.0;
    // Adds up the layers of the calculation in mm, not those of the groups, so the sum is 0 as
    // long as rechenSchichten is empty.
    for (const AnbauWandSchicht &s : rechenSchichten)
        summe += s.Dicke;
    return summe;
}

QList<AnbauWandSchicht> AnbauWandDaten::schichtenAusGruppen() const
{
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    QList<AnbauWandSchicht> schichten;
    // The position in this array becomes the Art of the layer: 0 source, 1 insulation, 2 wall. The
    // order is also the way from the source outwards, and the checks for the wall test for 2, so
    // it must not be changed.
    const QList<AnbauWandSchicht> *gruppenListen[3] = {&QuellSchichten, &DaemmSchichten, &WandSchichten};
    for (int art = 0; art < 3; ++art) {
        for (const AnbauWandSchicht &g : *gruppenListen[art]) {
            AnbauWandSchicht s;
            s.Index = g.Index;
            s.Bezeichnung = g.Bezeichnung;
            s.Dicke = g.Dicke;
            // The conductivity comes from the catalogue by way of the layer's text, so the stored
            // Lambda reaches the calculation only through that lookup. A result that is not finite
            // or not above 0 becomes 0.
            const double lambda = katalog->baustoffAusSchicht(g.alsText()).Lambda;
            s.Lambda = std::isfinite(lambda) && lambda > 0.0 ? lambda : 0.0;
            s.Art = art;
            s.WdW = g.WdW;
            // Temperatures from an earlier calculation or a file must not pass for new results, so
            // they start at 0 like cp and rho.
            s.T_l = s.T_m = s.T_r = 0.0;
            s.cp = s.rho = 0.0;
            schichten << s;
        }
    }
    return schichten;
}

int AnbauWandDaten::rechnenAusGruppen()
{
    // Builds the list anew each time and leaves the groups alone, so a repeated call starts from
    // the same layers.
    rechenSchichten = schichtenAusGruppen();
    // Jede Rechnung beginnt beim selben Startwert: sonst haengt das Ende der
    // stationaeren Iteration davon ab, was vorher gerechnet wurde.
    kWert = 0.0;
    return berechnen();
}

double AnbauWandDaten::maxWandTemperatur() const
{
    // Nach einer zeitlichen Rechnung die hoechste Temperatur, die die
    // Flaeche der Wand zur Quelle erreicht hat: erkaltet die Quelle vor dem
    // Ende (Programm), war die Wand vorher waermer als am Ende.
    const bool zeitlich = sollSek > 0.0 && flaechenMaximum.size() == rechenSchichten.size();
    // The search starts at 0, so the result is never below 0 and is also 0 if there is no wall
    // layer. urteil therefore checks for a wall before it uses the value.
    double tMax = 0.0;
    for (int k = 0; k < rechenSchichten.size(); ++k) {
        const AnbauWandSchicht &s = rechenSchichten.at(k);
        if (s.Art != 2)
            continue;
        // flaechenMaximum runs parallel to rechenSchichten, hence the comparison of sizes above.
        // If the face ends at 60 °C but reached 92 °C on the way, 92 counts.
        const double t = zeitlich ? std::max(s.T_l, flaechenMaximum.at(k)) : s.T_l;
        if (t > tMax)
            tMax = t;
    }
    return tMax;
}

// ---------------------------------------------------------------------------
// Ausdruck
// ---------------------------------------------------------------------------

AnbauWandKurve AnbauWandDaten::ausdruckKurve() const
{
    AnbauWandKurve kurve;
    // Die Wand beginnt hinter allen Schichten vor der ersten Wandschicht.
    double vorWand = 0.0;
    bool wand = false;
    for (const AnbauWandSchicht &s : rechenSchichten) {
        if (s.Art == 2) {
            wand = true;
            break;
        }
        // With 2 and 50 mm ahead of the wall the line stands at 52 mm. The loop stops at the first
        // wall layer, so layers behind it no longer count.
        vorWand += s.Dicke;
    }
    // Without a wall the line moves to the outer face of the last layer.
    kurve.setXLevel(wand ? vorWand : gesamtDicke(), true);
    kurve.setYLevel(T_grenz, true);
    // Rounded up to full tens: 167 mm gives an axis up to 170. Without layers the range is empty,
    // and zeichnen then widens it to 10.
    const double xMax = rechenSchichten.isEmpty() ? 0.0 : std::ceil(gesamtDicke() / 10.0) * 10.0;
    // Oben bis T_i; mit einem Programm (T_i gilt dann nicht) bis zur
    // hoechsten Temperatur der Kurve oder der zulaessigen, was hoeher ist:
    // die Kurve wird nie abgeschnitten, und die Grenzlinie bleibt sichtbar.
    double oben = std::ceil(T_i / 10.0) * 10.0;
    // With a peak of 412 °C and a limit of 85 °C the axis ends at 430: 412 is rounded up to 420,
    // and 10 more leave room above the curve.
    if (sollSek > 0.0 && !quellProgramm.isEmpty())
        oben = std::ceil(std::max(maxTemperatur(true), T_grenz) / 10.0) * 10.0 + 10.0;
    kurve.setPunkte(0.0, xMax, std::floor(T_a / 10.0) * 10.0, oben, kurvenText(-1));
    return kurve;
}

void AnbauWandDaten::ausdruck(QString &text) const
{
    using Vorlage::wertSetzen;
    // The values go into the placeholders of the template step by step, and text is changed in
    // place. Blocks that do not apply are cut out whole.
    const auto eineStelle = [](double x) { return zahlTextKomma(x, 1, 1); };

    wertSetzen(text, QStringLiteral("%FRvor%"), QString());
    wertSetzen(text, QStringLiteral("%abwTi%"), zahlTextKomma(T_i, 0, 1));

    QString form;
    QString weite1;
    QString weite2;
    // Lichte Weiten in m mit den Stellen, die sie haben (0,26 m, nicht 0,3 m)
    const QString weite = zahlTextKomma(d_i, 3, 0);
    const QString zweiteWeite = zahlTextKomma(d_i2, 3, 0);
    // Form decides the word and how many widths are shown. A second width belongs to 3 and 4
    // alone; an empty weite1 or weite2 is the signal further down to remove its block.
    switch (Form) {
    case 1:
        form = QStringLiteral("rund");
        weite1 = weite;
        break;
    case 2:
        form = QStringLiteral("quadratisch");
        weite1 = weite;
        break;
    case 3:
        form = QStringLiteral("rechteckig");
        weite1 = weite;
        weite2 = zweiteWeite;
        break;
    case 4:
        form = QStringLiteral("oval");
        weite1 = weite;
        weite2 = zweiteWeite;
        break;
    default:
        form = QStringLiteral("eben");
        break;
    }
    wertSetzen(text, QStringLiteral("%Form%"), form);
    // Die Marken der Bloecke bleiben stehen; die Vorlage verbirgt sie.
    const QString weite1Block = QStringLiteral("%Weite1Pruefen%");
    const QString weite2Block = QStringLiteral("%Weite2Pruefen%");
    if (!weite1.isEmpty())
        wertSetzen(text, QStringLiteral("%Weite1%"), weite1);
    else
        Vorlage::blockEntfernen(text, weite1Block, weite1Block);
    if (!weite2.isEmpty())
        wertSetzen(text, QStringLiteral("%Weite2%"), weite2);
    else
        Vorlage::blockEntfernen(text, weite2Block, weite2Block);

    wertSetzen(text, QStringLiteral("%T_i%"), eineStelle(T_i));
    wertSetzen(text, QStringLiteral("%Alpha_i%"), eineStelle(alpha_i));
    wertSetzen(text, QStringLiteral("%T_a%"), eineStelle(T_a));
    wertSetzen(text, QStringLiteral("%Orientierung%"), QString());
    wertSetzen(text, QStringLiteral("%Alpha_a%"), eineStelle(alpha_a));
    // sollSek is in seconds, the report in minutes: 5400 is printed as 90,0.
    wertSetzen(text, QStringLiteral("%sollSek%"), eineStelle(sollSek / 60.0));

    // Grundlage: wie gerechnet wurde und woher die Leitfaehigkeiten kommen
    const bool zeitlich = sollSek > 0.0;
    // Layers around an inner width count in the steady calculation alone; with a duration the
    // report describes flat layers even for Form 1. The same flag drives the formula and the note
    // on R below, so that the two agree.
    const bool zylinder = !zeitlich && Form >= 1 && d_i > 0.0;
    QString verfahren;
    if (zeitlich)
        verfahren = tr("Zeitlicher Verlauf über %1 min, eindimensional durch ebene Schichten "
                       "(explizites Differenzenverfahren nach Binder und Schmidt); die Wand hat zu Beginn "
                       "die Raumtemperatur T<sub>a</sub>")
                        .arg(zahlTextKomma(sollSek / 60.0, 1, 0));
    else if (zylinder)
        verfahren = tr("Beharrungszustand (stationär), Schichten um die lichte Weite d<sub>i</sub>: "
                       "R = d<sub>i</sub>·f/(2λ)·ln(d<sub>außen</sub>/d<sub>innen</sub>) je Schicht, "
                       "f = %1; Widerstände auf die Innenfläche bezogen")
                        .arg(Form == 2 || Form == 3 ? QStringLiteral("1,1") : QStringLiteral("1"));
    else
        verfahren = tr("Beharrungszustand (stationär), ebene Wand: R = d/λ je Schicht, "
                       "k = 1/(1/α<sub>i</sub> + ΣR + 1/α<sub>a</sub>)");
    wertSetzen(text, QStringLiteral("%abwVerfahren%"), verfahren);
    wertSetzen(text, QStringLiteral("%abwLambdaHerkunft%"),
               zeitlich ? tr("aus dem Baustoffkatalog des Programms bei der höchsten Temperatur, die die "
                             "Schichtfläche zur Wärmequelle während der Rechnung erreicht (wiederholt gerechnet, bis "
                             "jede Leitfähigkeit auf 0,5 % zu ihrer Temperatur passt); Baustoffe ohne Katalogeintrag "
                             "mit ihrem eigenen Wert")
                        : tr("aus dem Baustoffkatalog des Programms bei der Temperatur der Schichtfläche zur "
                             "Wärmequelle (iterativ); Baustoffe ohne Katalogeintrag mit ihrem eigenen Wert"));
    wertSetzen(text, QStringLiteral("%abwRBezug%"), zylinder ? tr(", auf die Innenfläche bezogen") : QString());
    // Die Tabelle zeigt den Endzustand; die hoechste Temperatur der Wand
    // einer zeitlichen Rechnung kann vorher erreicht sein.
    wertSetzen(text, QStringLiteral("%abwZeitpunkt%"),
               zeitlich ? tr(" nach %1&nbsp;min").arg(zahlTextKomma(sollSek / 60.0, 1, 0)) : QString());
    wertSetzen(text, QStringLiteral("%abwHoechsteWann%"), zeitlich ? tr(" während der Rechnung") : QString());
    wertSetzen(text, QStringLiteral("%abwRechenart%"),
               zeitlich ? tr("zeitlicher Verlauf über %1 min").arg(zahlTextKomma(sollSek / 60.0, 1, 0))
                        : tr("Beharrungszustand (stationär)"));

    // Die Temperatur der Quelle: ein Programm treibt nur die zeitliche
    // Rechnung; dann steht es hier statt T_i, die es nicht benutzt.
    QString quelle;
    if (zeitlich && !quellProgramm.isEmpty()) {
        QStringList schritte;
        // Durations are added up to points in time, in minutes. The steps (30, 400) and (60, 200)
        // print as "0 bis 30 min: 400 °C" and "30 bis 90 min: 200 °C".
        double beginn = 0.0;
        for (const ProgrammSchritt &schritt : quellProgramm) {
            const double ende = beginn + schritt.first;
            schritte << tr("%1 bis %2&nbsp;min: %3&nbsp;°C")
                            .arg(zahlTextKomma(beginn, 1, 0), zahlTextKomma(ende, 1, 0),
                                 zahlTextKomma(schritt.second, 1, 0));
            beginn = ende;
        }
        // beginn is in minutes and sollSek in seconds, hence the factor. A programme of 90 min
        // gives 5400; with a duration of 7200 s the remaining time is listed at T_a.
        if (beginn * 60.0 < sollSek)
            schritte << tr("ab %1&nbsp;min: %2&nbsp;°C (Raumtemperatur)")
                            .arg(zahlTextKomma(beginn, 1, 0), zahlTextKomma(T_a, 1, 0));
        quelle = tr("nach Programm: %1").arg(schritte.join(QStringLiteral("; ")));
    } else {
        quelle = tr("T<sub>i</sub> %1&nbsp;°C").arg(eineStelle(T_i));
    }
    wertSetzen(text, QStringLiteral("%abwQuelle%"), quelle);

    // Eine Zeile je Schicht; jede Kopie behaelt ihre Marken.
    const QString zeilenMarke = QStringLiteral("%abwSchichtZeile%");
    int anfang = 0;
    int laenge = 0;
    // The block serves as the pattern for one row. If the template has none, the table is left out
    // and the rest of the report goes on.
    if (Vorlage::findeBlock(text, zeilenMarke, zeilenMarke, Vorlage::Gierig, 0, &anfang, &laenge)) {
        const QString muster = text.mid(anfang, laenge);
        QString zeilen;
        for (int i = 0; i < rechenSchichten.size(); ++i) {
            const AnbauWandSchicht &s = rechenSchichten.at(i);
            // Each layer needs a fresh copy, because filling it uses up the placeholders.
            QString zeile = muster;
            wertSetzen(zeile, QStringLiteral("%SchichtNr%"), QString::number(i + 1));
            // The name is free text and lands in HTML, so it passes through htmlText.
            wertSetzen(zeile, QStringLiteral("%SchichtName%"), Vorlage::htmlText(s.Bezeichnung));
            wertSetzen(zeile, QStringLiteral("%SchichtLambda%"), dreiStellen(s.Lambda));
            wertSetzen(zeile, QStringLiteral("%SchichtDicke%"), eineStelle(s.Dicke));
            wertSetzen(zeile, QStringLiteral("%SchichtWdW%"), dreiStellen(s.WdW));
            wertSetzen(zeile, QStringLiteral("%SchichtTemp1%"), eineStelle(s.T_l));
            wertSetzen(zeile, QStringLiteral("%SchichtTemp2%"), eineStelle(s.T_r));
            zeilen += zeile;
        }
        // Replaced once after the loop, so that anfang and laenge still fit the text. Without
        // layers the pattern itself disappears.
        text.replace(anfang, laenge, zeilen);
    }

    // Ein Ergebnis gibt es nur nach einer gelungenen Rechnung; ohne sie
    // stuende "0,0 °C ... zulaessig" im Nachweis. Geurteilt wird wie ueberall
    // (urteil()).
    const bool ergebnis = ergebnisGueltig && !rechenSchichten.isEmpty();
    const AnbauWandUrteil u = urteil();
    // Also false when there is no valid result, because urteil then gives up before it looks for a
    // wall.
    const bool mitWand = u.art != AnbauWandUrteil::NichtNachgewiesen;
    wertSetzen(text, QStringLiteral("%T_grenz%"), eineStelle(T_grenz));
    wertSetzen(text, QStringLiteral("%T_wand%"), mitWand ? eineStelle(u.tWand) : QStringLiteral("–"));
    QString satz;
    // The missing result has to be asked first: mitWand is false in that case too, and the
    // sentence would otherwise blame a missing wall.
    if (!ergebnis)
        satz = fehlerText.isEmpty() ? tr("Die Temperatur der Anbauwand ist für diese Angaben nicht berechnet.")
                                    : tr("Die Temperatur der Anbauwand ist nicht berechnet: %1")
                                          .arg(Vorlage::htmlText(fehlerText));
    else if (!mitWand)
        satz = tr("Keine Schicht ist als Anbauwand angegeben; ihre Temperatur lässt sich nicht beurteilen.");
    else if (u.art == AnbauWandUrteil::NichtZulaessig)
        satz = tr("Teile der Anbauwand sind wärmer als zulässig! (%1)").arg(u.vergleich());
    else
        satz = tr("Die Temperaturen der Anbauwand sind zulässig!");
    wertSetzen(text, QStringLiteral("%Ergebnis%"), satz);
    wertSetzen(text, QStringLiteral("%abwKeinErgebnis%"), satz);
    // Exactly one of the two blocks goes, so the report has either the result or the sentence on
    // why there is none.
    if (ergebnis)
        Vorlage::blockEntfernen(text, QStringLiteral("%IfKeinAbwErgebnis%"), QStringLiteral("%EndIfKeinAbwErgebnis%"));
    else
        Vorlage::blockEntfernen(text, QStringLiteral("%IfAbwErgebnis%"), QStringLiteral("%EndIfAbwErgebnis%"));
    if (!mitWand)
        Vorlage::blockEntfernen(text, QStringLiteral("%IfAbwWand%"), QStringLiteral("%EndIfAbwWand%"));
    if (!ergebnis)
        return;

    // Das Bild neben dem Ausdruck, unter dem Namen, den die Vorlage nennt.
    QString datei = global ? global->ausgabeAbw : QStringLiteral("abwAusdruck.html");
    if (global && !global->WAusdruckDir.isEmpty())
        datei = global->WAusdruckDir + QLatin1Char('/') + datei;
    // The picture takes the name of the report: "abwAusdruck.html" gives "abwAusdruck.png" in the
    // same directory.
    datei.replace(QStringLiteral(".html"), QStringLiteral(".png"));
    ausdruckKurve().speichern(datei, 500, 300);
}

// ---------------------------------------------------------------------------
// Urteil
// ---------------------------------------------------------------------------

QString AnbauWandUrteil::wort() const
{
    switch (art) {
    case Erfuellt: return tr("erfüllt");
    case NichtZulaessig: return tr("NICHT zulässig");
    default: return tr("nicht nachgewiesen");
    }
}

QString AnbauWandUrteil::vergleich() const
{
    // Without a proof tWand is not a calculated temperature, so no comparison is formed.
    if (art == NichtNachgewiesen)
        return QString();
    if (art == NichtZulaessig)
        return AnbauWandDaten::grenzVergleich(tWand, tGrenz);
    return QStringLiteral("%1 °C ≤ %2 °C").arg(zahlTextKomma(tWand, 1, 1), zahlTextKomma(tGrenz, 1, 1));
}

QString AnbauWandUrteil::satz() const
{
    // The first two cases carry the comparison, the last one the reason in grund, since vergleich
    // is empty there.
    switch (art) {
    case Erfuellt:
        return tr("Temperatur der Anbauwand erfüllt: %1").arg(vergleich());
    case NichtZulaessig:
        return tr("Temperatur der Anbauwand NICHT zulässig: %1 (höchste Temperatur der Anbauwand gegen die "
                  "zulässige)")
            .arg(vergleich());
    default:
        return tr("Temperatur der Anbauwand nicht nachgewiesen: %1").arg(grund);
    }
}

AnbauWandUrteil AnbauWandDaten::urteil() const
{
    AnbauWandUrteil u;
    u.tGrenz = T_grenz;
    // A list of layers alone is no result: rechenSchichten is filled before berechnen runs and
    // stays filled if that fails. On this path art keeps its initial value and grund alone is
    // filled.
    if (!ergebnisGueltig || rechenSchichten.isEmpty()) {
        // Der Grund der Rechnung in einer Zeile, ohne Punkt am Ende (er steht
        // nach einem Doppelpunkt)
        QString grund = fehlerText.simplified();
        // "Abbruch der Rechnung." becomes "Abbruch der Rechnung"; just one full stop is taken off.
        if (grund.endsWith(QLatin1Char('.')))
            grund.chop(1);
        u.grund = grund.isEmpty() ? tr("sie ist für diese Angaben nicht berechnet") : grund;
        return u;
    }
    bool mitWand = false;
    for (const AnbauWandSchicht &s : rechenSchichten)
        mitWand = mitWand || s.Art == 2;
    if (!mitWand) {
        u.grund = tr("keine Schicht ist als Anbauwand angegeben");
        return u;
    }
    u.tWand = maxWandTemperatur();
    // Exactly at the limit still counts as fulfilled: 85 °C against 85 °C passes, 85.04 °C does
    // not. The unrounded value is compared, not the printed one.
    u.art = u.tWand > T_grenz ? AnbauWandUrteil::NichtZulaessig : AnbauWandUrteil::Erfuellt;
    return u;
}

AnbauWandUrteil AnbauWandDaten::urteilGerechnet() const
{
    // A valid result or a recorded error means that the calculation has already been done; urteil
    // can answer from it at once.
    if (ergebnisGueltig || !fehlerText.isEmpty())
        return urteil();
    // Dieselben Angaben (mit den Baustoffen des Katalogs, die sie nennen)
    // geben dasselbe Urteil: eine zeitliche Rechnung dauert, und Navigator
    // und Dokumente fragen oft
    QString schluessel = schreiben();
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    // The data of the materials belong to the key, because a changed catalogue can give another
    // result for the same layers.
    for (const AnbauWandSchicht &s : schichtenAusGruppen())
        schluessel += katalog->baustoffAusSchicht(s.alsText()).schreiben();
    // Each thread remembers its own last judgement, so no lock is needed. There is room for one:
    // switching between two sets of inputs calculates anew each time.
    static thread_local QString letzterSchluessel;
    static thread_local AnbauWandUrteil letztesUrteil;
    if (schluessel == letzterSchluessel)
        return letztesUrteil;
    const Meldung::Stille still;   // gemeldet wird auf der Seite, nicht hier
    AnbauWandDaten kopie = *this;
    // The copy would otherwise take over the progress hook of the original and use it for a
    // calculation that was not started there.
    kopie.fortschritt = nullptr;
    kopie.rechnenAusGruppen();
    letztesUrteil = kopie.urteil();
    // The key is stored after the judgement, so it never stands for one that was not finished.
    letzterSchluessel = schluessel;
    return letztesUrteil;
}

QString AnbauWandDaten::aufbauMitWand() const
{
    QStringList texte;
    const QList<AnbauWandSchicht> *gruppenListen[3] = {&QuellSchichten, &DaemmSchichten, &WandSchichten};
    for (int art = 0; art < 3; ++art)
        for (AnbauWandSchicht s : *gruppenListen[art]) {
            // Set on the copy according to the group, so the layers of WandSchichten get their
            // mark in the text whatever Art they have stored.
            s.Art = art;
            texte << s.alsText();
        }
    return texte.join(QLatin1Char(';'));
}

void AnbauWandDaten::aufbauMitWandSetzen(const QString &aufbau)
{
    QList<AnbauWandSchicht> quelle;
    QList<AnbauWandSchicht> wand;
    for (const QString &teil : aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The mark in the text splits the layers into wall and all others; their order within each
        // part stays. Source and insulation cannot be told apart here.
        const AnbauWandSchicht s(teil);
        (s.Art == 2 ? wand : quelle) << s;
    }
    // Quelle und Daemmung einer Datei bleiben getrennt, solange ihre
    // Schichten dieselben sind
    QStringList bisher;
    QStringList neu;
    // Both groups are compared as one row, since the text no longer shows where one ends and the
    // other starts.
    for (const AnbauWandSchicht &s : QuellSchichten + DaemmSchichten)
        bisher << s.alsText();
    for (const AnbauWandSchicht &s : qAsConst(quelle))
        neu << s.alsText();
    if (neu != bisher) {
        // After a change all layers ahead of the wall land in QuellSchichten. schichtenAusGruppen
        // then still lists them in the same order, but with Art 0.
        QuellSchichten = quelle;
        DaemmSchichten.clear();
    }
    // Die Wandschichten einer Datei bleiben, wie sie sind (mit ihren Werten),
    // wenn der Aufbau sie nicht aendert
    QStringList wandBisher;
    QStringList wandNeu;
    for (AnbauWandSchicht s : qAsConst(WandSchichten)) {
        // The new layers carry the mark of the wall, so the old ones need it for the comparison.
        // Without it, a layer stored with another Art would count as changed and lose its values.
        s.Art = 2;
        wandBisher << s.alsText();
    }
    for (const AnbauWandSchicht &s : qAsConst(wand))
        wandNeu << s.alsText();
    // The replacement layers come from text and bring no WdW, temperatures, cp or rho with them.
    if (wandNeu != wandBisher)
        WandSchichten = wand;
}

QString AnbauWandDaten::grenzVergleich(double tWand, double tGrenz)
{
    int stellen = 1;
    // Rounded to one decimal, 85.04 and 85 would read "85,0 °C > 85,0 °C". In that case two
    // decimals are used: "85,04 °C > 85,00 °C"; 86.3 stays at "86,3 °C > 85,0 °C".
    if (zahlTextKomma(tWand, 1, 1) == zahlTextKomma(tGrenz, 1, 1))
        stellen = 2;
    return QStringLiteral("%1 °C > %2 °C")
        .arg(zahlTextKomma(tWand, stellen, stellen), zahlTextKomma(tGrenz, stellen, stellen));
}

// ---------------------------------------------------------------------------
// AnbauWandKurve
// ---------------------------------------------------------------------------

void AnbauWandKurve::setPunkte(double minX_, double maxX_, double minY_, double maxY_, const QString &punkte_)
{
    // Takes the values as they come; zeichnen deals with empty or infinite ranges and unreadable
    // points.
    minX = minX_;
    maxX = maxX_;
    minY = minY_;
    maxY = maxY_;
    punkte = punkte_;
}

void AnbauWandKurve::setXLevel(double x, bool sichtbar)
{
    xLevel = x;
    xLevelSichtbar = sichtbar;
}

void AnbauWandKurve::setYLevel(double y, bool sichtbar)
{
    yLevel = y;
    yLevelSichtbar = sichtbar;
}

namespace {

// Teilung einer Achse: 1, 2 oder 5 mal einer Zehnerpotenz, etwa 5 bis 10
// Striche.
double teilung(double spanne)
{
    // Written as a negation so that NaN is caught as well. The step of 1 keeps the logarithm away
    // from zero and negative spans.
    if (!(spanne > 0.0) || !std::isfinite(spanne))
        return 1.0;
    // A span of 170 gives roh = 28.3, p = 10 and m = 2.83, hence a step of 20. A span of 400 gives
    // m = 6.67 and a step of 50; a span of 50 gives m = 8.33 and a step of 10.
    const double roh = spanne / 6.0;
    const double p = std::pow(10.0, std::floor(std::log10(roh)));
    const double m = roh / p;
    if (m < 1.5)
        return p;
    if (m < 3.5)
        return 2.0 * p;
    if (m < 7.5)
        return 5.0 * p;
    return 10.0 * p;
}

bool mitSchrift()
{
    // QFont braucht eine QGuiApplication (Konsole ohne sie: nur Linien).
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

// Works from back to front: background, grid and frame, limit lines, curve, names. What comes
// later covers what came before, so the order decides what stays visible.
void AnbauWandKurve::zeichnen(QPainter &painter, const QRect &rahmen) const
{
    const bool schrift = mitSchrift();
    double x0 = minX, x1 = maxX, y0 = minY, y1 = maxY;
    // One bound that is not finite discards all four, because a mix of given and default bounds
    // could be meaningless.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        x0 = 0.0, x1 = 10.0, y0 = 0.0, y1 = 10.0;
    // An empty or reversed range would make px and py below divide by zero or mirror the picture.
    if (!(x1 > x0))
        x1 = x0 + 10.0;
    if (!(y1 > y0))
        y1 = y0 + 10.0;

    // Pen, font, brush and clipping are changed further down. Both ways out of the method restore
    // them for the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rahmen, Qt::white);

    QFont font;   // ohne QGuiApplication nie benutzt
    int zeilenHoehe = 0;
    if (schrift) {
        font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        zeilenHoehe = QFontMetrics(font).height();
    }
    // Links: der gedrehte Achsentitel, daneben die Zahlen der Teilung; die
    // breiteste Zahl bestimmt den Rand, damit keine in den Titel reicht.
    const double dy = teilung(y1 - y0);
    int zahlBreite = 0;
    if (schrift) {
        const QFontMetrics fm(font);
        // Runs over the same marks as the drawing loop below, so the two must stay alike. The
        // first mark is the first multiple of the step: from 20 with step 50 it is 50. The small
        // tolerance keeps the last mark from being lost to rounding.
        for (double y = std::ceil(y0 / dy) * dy; y <= y1 + dy * 1e-9; y += dy)
            zahlBreite = qMax(zahlBreite, fm.horizontalAdvance(zahlAnzeige(y)));
    }
    const int titelBreite = zeilenHoehe + 4;
    // With a line height of 14 and numbers 21 wide the sum is 18 + 21 + 8 = 47, so the minimum of
    // 58 applies; wider numbers push the field to the right.
    const int links = schrift ? qMax(58, titelBreite + zahlBreite + 8) : 10;
    // Two lines of text fit below the field, the numbers and the axis title.
    const int unten = schrift ? 2 * zeilenHoehe + 10 : 10;
    const QRectF feld(rahmen.left() + links, rahmen.top() + 10, rahmen.width() - links - 15,
                      rahmen.height() - unten - 10);
    // No room is left for the field, for instance in a very small picture; the white background is
    // all that is drawn.
    if (feld.width() <= 1.0 || feld.height() <= 1.0) {
        painter.restore();
        return;
    }
    const auto px = [&](double x) { return feld.left() + (x - x0) / (x1 - x0) * feld.width(); };
    // Painter coordinates grow downwards, so the value is taken off the bottom edge: y0 lies at
    // the bottom and y1 at the top.
    const auto py = [&](double y) { return feld.bottom() - (y - y0) / (y1 - y0) * feld.height(); };

    // Gitter und Teilung
    const QPen gitter(QColor(220, 220, 220), 1);
    const QPen schwarz(Qt::black, 1);
    const double dx = teilung(x1 - x0);
    for (double x = std::ceil(x0 / dx) * dx; x <= x1 + dx * 1e-9; x += dx) {
        painter.setPen(gitter);
        painter.drawLine(QPointF(px(x), feld.top()), QPointF(px(x), feld.bottom()));
        if (schrift) {
            painter.setPen(schwarz);
            const QRectF r(px(x) - 30, feld.bottom() + 3, 60, zeilenHoehe);
            painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop, zahlAnzeige(x));
        }
    }
    for (double y = std::ceil(y0 / dy) * dy; y <= y1 + dy * 1e-9; y += dy) {
        painter.setPen(gitter);
        painter.drawLine(QPointF(feld.left(), py(y)), QPointF(feld.right(), py(y)));
        if (schrift) {
            painter.setPen(schwarz);
            const QRectF r(rahmen.left() + titelBreite, py(y) - zeilenHoehe / 2.0, links - 6 - titelBreite,
                           zeilenHoehe);
            painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, zahlAnzeige(y));
        }
    }
    painter.setPen(schwarz);
    painter.drawRect(feld);
    if (schrift) {
        const QRectF xTitel(feld.left(), feld.bottom() + 3 + zeilenHoehe, feld.width(), zeilenHoehe);
        painter.drawText(xTitel, Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("Abstand von Innenfläche (mm)"));
        painter.save();
        // The origin moves to the middle of the left edge before turning. After the rotation the
        // width of the rectangle runs along the height of the field, which is why feld.height()
        // stands in its place.
        painter.translate(rahmen.left() + zeilenHoehe / 2.0 + 1, feld.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-feld.height() / 2.0, -zeilenHoehe / 2.0, feld.height(), zeilenHoehe),
                         Qt::AlignCenter, QStringLiteral("Temperatur (°C)"));
        painter.restore();
    }

    // Keeps the lines and the curve inside the field even for values beyond the axes. The extra
    // pixel leaves lines on the edge at their full look.
    painter.setClipRect(feld.adjusted(-1, -1, 1, 1));

    // Grenzlinien: Beginn der Wand und zulaessige Temperatur
    if (xLevelSichtbar && std::isfinite(xLevel)) {
        painter.setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(px(xLevel), feld.top()), QPointF(px(xLevel), feld.bottom()));
    }
    if (yLevelSichtbar && std::isfinite(yLevel)) {
        painter.setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(feld.left(), py(yLevel)), QPointF(feld.right(), py(yLevel)));
    }

    // Die Kurve
    QPainterPath pfad;
    QList<QPair<QPointF, QString>> namen;
    // The points are given as "x;y" or "x;y;Name", separated by "#", with a decimal point:
    // "0;300;Ti#52;80" is a named point and a plain one.
    const QStringList teile = punkte.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        const QStringList f = teil.split(QLatin1Char(';'));
        if (f.size() < 2)
            continue;
        bool okX = false, okY = false;
        const double x = f.at(0).toDouble(&okX);
        const double y = f.at(1).toDouble(&okY);
        // An unreadable point is left out, and the line joins its neighbours directly.
        if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y))
            continue;
        const QPointF p(px(x), py(y));
        // Asks the path and not the loop counter, because the first parts may have been skipped.
        if (pfad.elementCount() == 0)
            pfad.moveTo(p);
        else
            pfad.lineTo(p);
        if (f.size() > 2 && !f.at(2).isEmpty())
            namen.append(qMakePair(p, f.at(2)));
    }
    painter.setPen(QPen(QColor(0, 70, 170), 2));
    // drawPath also fills with the current brush; without this the area under the curve could be
    // coloured.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pfad);
    painter.setBrush(QColor(0, 70, 170));
    for (const auto &n : namen)
        painter.drawEllipse(n.first, 2.5, 2.5);
    if (schrift) {
        // Namen duerfen ueber das Feld hinaus, aber nicht aus dem Bild.
        painter.setClipping(false);
        painter.setPen(schwarz);
        const QFontMetrics fm(font);
        for (const auto &n : namen) {
            const int breite = fm.horizontalAdvance(n.second);
            double x = n.first.x() + 4;
            // A name that would leave the picture on the right goes to the left of its point.
            if (x + breite > rahmen.right())
                x = n.first.x() - 4 - breite;
            double y = n.first.y() - 4;
            // The text is placed by its baseline, so its top lies one ascent higher. If that is
            // above the picture, the name moves below the point.
            if (y - fm.ascent() < rahmen.top())
                y = n.first.y() + 4 + fm.ascent();
            painter.drawText(QPointF(x, y), n.second);
        }
    }
    painter.restore();
}

QImage AnbauWandKurve::bild(int breite, int hoehe) const
{
    // The null image is the sign of failure that speichern checks for.
    if (breite <= 0 || hoehe <= 0)
        return QImage();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    zeichnen(painter, bild.rect());
    // The painter has to let go of the image before it is returned.
    painter.end();
    return bild;
}

bool AnbauWandKurve::speichern(const QString &datei, int breite, int hoehe) const
{
    const QImage b = bild(breite, hoehe);
    if (b.isNull())
        return false;
    // QSaveFile writes to a temporary file and puts it in place of the target at commit, so a
    // failed attempt leaves an existing picture as it was.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!b.save(&f, "PNG")) {
        f.cancelWriting();
        return false;
    }
    // The result counts only here: commit returns false if an earlier write to the file failed.
    return f.commit();
}
