/*
 * Stores a wall next to a heat source as key=value lines with three nested layer groups, reads it
 * back from the project text, and derives two figures from the calculated layers. Writing and
 * reading both run over the same table of groups, so their tags agree. The writer emits no
 * enclosing "<AnbauWand>" marks, although the reader looks for them, so whoever assembles the file
 * has to add them. The layers of the calculation are neither written nor filled here; until
 * something else fills them, total thickness and highest wall temperature are 0.
 */
#include "anbauwanddaten.h"

#include "hilfsfunktione.h"
#include "normvorgaben.h"
#include "schluessel.h"

namespace {

using Schluessel::zahlText;




// The value goes in as it is. Free text therefore passes through Schluessel::textZeile first, and
// the readers undo that with Schluessel::demaskiert; change the two only together.
QString zeile(const QString &schluessel, const QString &wert)
{
    return schluessel + QLatin1Char('=') + wert + QLatin1Char('\n');
}

// Ties a tag to a pointer to member, so that one loop reaches the matching list of whichever
// object it runs on, by this->*(g.liste).
struct Gruppe
{
    const char *tag;
    QList<AnbauWandSchicht> AnbauWandDaten::*liste;
};

// The order here is the order in the written file; reading finds groups by tag and does not depend
// on it. A new row is at once written, read and kept out of the key lines of the wall.
const Gruppe gruppen[] = {
    {"QuellSchichten", &AnbauWandDaten::QuellSchichten},
    {"DaemmSchichten", &AnbauWandDaten::DaemmSchichten},
    {"WandSchichten", &AnbauWandDaten::WandSchichten},
};

// The layers are numbered from 0 without gaps, because lesen() stops at the first missing number.
// Two layers give Anzahl=2, then the blocks Schicht0 and Schicht1; an empty list still gives both
// group marks and Anzahl=0.
QString gruppeSchreiben(const QString &tag, const QList<AnbauWandSchicht> &liste)
{
    QString s = QStringLiteral("<%1>\n").arg(tag);
    s += zeile(QStringLiteral("Anzahl"), QString::number(liste.size()));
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
    // Catches both a missing closing mark (e is -1) and one that stands before the end of the
    // opening mark.
    if (e < a + auf.size())
        return QString();
    // Both marks stay in the result. For "<A>x</A>" a is 0, e is 4 and the closing mark has 4
    // characters, so all 8 are taken.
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
        // Inside a group each line is dropped, those of the nested layers too, until the closing
        // mark appears. If that mark is missing, the rest of the section is dropped with it.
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
    // An empty programme gives an empty text, which programmAusText() turns back into an empty
    // list.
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
        // The limit counts accepted steps, so parts that are skipped below do not use it up.
        if (programm.size() >= AnbauWandDaten::maxProgrammSchritte)
            break;
        const QStringList f = teil.split(QLatin1Char(':'));
        // value() returns an empty text for a missing field, which counts as 0, so a part without
        // ":" fails the check below. "60:200;0:300;30" leaves the single step 60 min at 200 °C.
        const double dauer = Schluessel::zahlAusText(f.value(0));
        const double temperatur = Schluessel::zahlAusText(f.value(1));
        if (dauer > 0 && temperatur > 0)
            programm << qMakePair(dauer, temperatur);
    }
    return programm;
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

// The default constructor runs first, so fields the text does not name keep their start values.
// "Putz:15:3" gives 15 mm, Index 3 and Lambda -1; "Putz:15:3:2" sets Lambda to 2.
AnbauWandSchicht::AnbauWandSchicht(const QString &schichtText) : AnbauWandSchicht()
{
    // Felder nach ihrer Stelle zwischen ":"; fehlt eines oder ist es keine
    // Zahl, gilt 0 (ohne Indexfeld also Index 0). Lambda nur mit 4. Feld.
    const QStringList f = schichtText.split(QLatin1Char(':'));
    Bezeichnung = f.value(0);
    Dicke = Schluessel::zahlAusText(f.value(1));
    Index = Schluessel::ganzzahlAusText(f.value(2));
    if (f.size() > 3 && !f.at(3).isEmpty())
        Lambda = Schluessel::zahlAusText(f.at(3));
}

QString AnbauWandSchicht::alsText() const
{
    QString s = QStringLiteral("%1:%2:%3").arg(Bezeichnung, zahlText(Dicke)).arg(Index);
    // -1 is the start value and stands for "not given". It is assigned, not calculated, so the
    // exact comparison holds; leaving the field out lets the text constructor arrive at -1 again.
    if (Lambda != -1.0)
        s += QLatin1Char(':') + zahlText(Lambda);
    return s;
}

// Unlike alsText(), this writes Lambda even when it is -1, since lesen() would make 0 of a missing
// key. The cell width, first node and cell count are not stored.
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

// Overwrites all eleven stored fields, whether their key is present or not. A missing Lambda thus
// becomes 0 instead of -1, which still means the catalogue value. The three cell fields keep what
// they had.
void AnbauWandSchicht::lesen(const QStringList &zeilen)
{
    // Fehlende Schluessel ergeben 0 bzw. den leeren Text.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    Index = Schluessel::ganzzahl(t, QStringLiteral("Index"));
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
    : knotenAnzahl(0), QuellOrt(0), d_i(0.0), Form(0), waagrecht(false), alpha_i(12.0),
      alpha_a(8.0),
      // Startwert der stationaeren Iteration: mit 0 rechnet der erste
      // Durchgang alle Schichten bei T_i und setzt dann k = 1/R.
      kWert(0.0), T_start(20.0), T_i(300.0), T_a(20.0), T_grenz(NormVorgaben().maxTempAnbau.wert),
      minSchritte(1), zeitSchritt(0.0), summeDeltaT(0.0), sollSek(0.0)
{
}

// T_start, minSchritte, zeitSchritt, summeDeltaT and the result lists are not written, and lesen()
// leaves them untouched. A field added here needs its counterpart there under the same key.
QString AnbauWandDaten::schreiben() const
{
    QString s;
    s += zeile(QStringLiteral("Bezeichnung"), Schluessel::textZeile(Bezeichnung));
    s += zeile(QStringLiteral("QuellOrt"), QString::number(QuellOrt));
    s += zeile(QStringLiteral("d_i"), zahlText(d_i));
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
    for (const Gruppe &g : gruppen)
        s += gruppeSchreiben(QLatin1String(g.tag), this->*(g.liste));
    return s;
}

void AnbauWandDaten::lesen(const QString &text)
{
    const QStringList abschnitt =
        getBereich(text, QStringLiteral("<AnbauWand>"), QStringLiteral("</AnbauWand>"));
    // Without a section the object stays entirely as it was, layers included.
    if (abschnitt.isEmpty())
        return;

    // Fehlende Schluessel ergeben 0, false bzw. den leeren Text.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilenOhneGruppen(abschnitt));
    Bezeichnung = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Bezeichnung")));
    QuellOrt = Schluessel::ganzzahl(t, QStringLiteral("QuellOrt"));
    d_i = Schluessel::zahl(t, QStringLiteral("d_i"));
    Form = Schluessel::ganzzahl(t, QStringLiteral("Form"));
    waagrecht = Schluessel::flag(t, QStringLiteral("waagrecht"));
    alpha_i = Schluessel::zahl(t, QStringLiteral("alpha_i"));
    alpha_a = Schluessel::zahl(t, QStringLiteral("alpha_a"));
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
        // Cleared before the search, so a group missing from the file leaves an empty list and not
        // the layers of the wall held before.
        liste.clear();
        // Cut out first because each group counts its layers from Schicht0; searching the whole
        // text would find the blocks of another group.
        const QString gruppe = gruppeText(text, QLatin1String(g.tag));
        if (gruppe.isEmpty())
            continue;
        // Reads Schicht0 to Schicht99 at most. With Schicht0 and Schicht2 but no Schicht1, only
        // the first is taken.
        for (int k = 0; k < maxSchichten; ++k) {
            const QStringList zeilen = getBereich(gruppe, QStringLiteral("<Schicht%1>").arg(k),
                                                  QStringLiteral("</Schicht%1>").arg(k));
            if (zeilen.isEmpty())
                break;
            AnbauWandSchicht schicht;
            schicht.lesen(zeilen);
            liste << schicht;
        }
    }
}

// Sums the layers of the calculation, not the three input groups: 30, 50 and 120 mm give 200.
double AnbauWandDaten::gesamtDicke() const
{
    double summe = 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten)
        summe += s.Dicke;
    return summe;
}

// Only wall layers (Art 2) count. With T_l of 80 on an insulation layer and 62 and 41 on two wall
// layers the result is 62. The search starts at 0, so it returns 0 without wall layers or when
// none is above 0 °C.
double AnbauWandDaten::maxWandTemperatur() const
{
    double tMax = 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten)
        if (s.Art == 2 && s.T_l > tMax)
            tMax = s.T_l;
    return tMax;
}
