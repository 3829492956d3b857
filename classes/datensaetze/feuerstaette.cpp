/*
 * Brings very different heat sources, from a ready-made appliance to a hand-built stove, oven or
 * open fireplace, onto one common set of flue gas values. One of the uebernehme functions fills
 * the fields from its source and converts units on the way. schreiben and lesen carry part of the
 * fields through a project section as key lines, and the ausdruck functions put them into the
 * placeholders of a print template. The object is reused, so a field that a takeover does not set
 * keeps the value of the previous one; uebernehmeWarmluftofen builds on exactly that.
 */
#include "datensaetze/feuerstaette.h"
#include "datensaetze/wkoraummodel.h"
#include "datensaetze/warmluftofendaten.h"

#include "datensaetze/backofen.h"
#include "datenbank/fstdatenbank.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/grundofen15544.h"
#include "datensaetze/herd.h"
#include "ausdruck/ausdruck.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "datensaetze/offenerkamin.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "datensaetze/waermeerzeuger.h"

#include <QRegularExpression>

namespace {

// Both numbers are counts, so the highest valid index is one lower. They have to grow together
// with the tables that the indices address.
constexpr int anzahlBrennstoffIndizes = 17;   // Brennstoffindex 0..16
constexpr int anzahlStutzenFormen = 7;        // Formcode 0..6

// Brennstoffindex und Formcode indizieren Tabellen der Berechnung: was nicht
// in 0..16 bzw. 0..6 liegt, wird 0 (wie ein fehlender Schluessel).
int brennstoffBegrenzt(int index)
{
    // An invalid index is replaced and not moved to the nearest end: 16 stays 16, while 17 and -1
    // both give 0. The lower test is needed because the index is signed and may come from a file.
    return index >= 0 && index < anzahlBrennstoffIndizes ? index : 0;
}

int formBegrenzt(int form)
{
    return form >= 0 && form < anzahlStutzenFormen ? form : 0;
}

QString individuell()
{
    // A free function has no tr of its own; borrowing that of the class keeps the text in the same
    // translation context as the other texts here.
    return Feuerstaette::tr("Individuell");
}

QString nachTrol(const Projekt &projekt)
{
    return Feuerstaette::tr("nach ") + projekt.trolVersionText();
}

} // namespace

// Every plain number needs its entry here, since a double or int member without one would start
// with an arbitrary value. luftbedarfNorm is missing because the header initialises it in place,
// and the strings not listed start empty.
Feuerstaette::Feuerstaette()
    : Art(tr("unbekannt")), Brennstoff(11), Mab(0.0), Tab(0.0), Dp(0.0), CO2(0.0), Dpu(0.0),
      StutzenForm(0), StutzenAbm1(0.15), StutzenAbm2(0.0), ueberdruck(false),
      Luftbedarf1(0.0), Luftbedarf2(0.0), Luftbedarf1Volllast(0.0), Luftbedarf2Volllast(0.0),
      QN(0.0), Eta(0.0), QF(0.0), DhStutzen(0.0), FlaecheStutzen(0.0), UmfangStutzen(0.0),
      gaskonstanteAmStutzen(0.0), DichteAmStutzen(0.0), WmAmStutzen(0.0), PdAmStutzen(0.0),
      r_h2o(0.0)
{
}

// Each key written here must also stand in gelesenVonFeuerstaette and be fetched in lesen,
// otherwise its value is lost on the next load. Typ, Eta, QF, both full load air demands and
// luftbedarfNorm are not written, so after lesen they still hold whatever the object held before;
// a new takeover has to set them.
QString Feuerstaette::schreiben() const
{
    using namespace Schluessel;
    // Die Bezeichnung traegt "<br>" statt eines Zeilenumbruchs (auch im
    // Speicher, etwa "Hersteller<br>Typ"); andere spitze Klammern in Texten
    // werden maskiert (ein "</VS0>" im Namen beendete beim Lesen sonst einen
    // anderen Abschnitt).
    const QString br = QStringLiteral("<br>");
    QString s;
    // The order matters: masking comes first and also hits the brackets of "<br>", then the last
    // replace turns exactly this masked sequence back. For "A<br>B</x>" the line break stays
    // readable and "</x>" stays masked. Masking last would hide the separators as well.
    s += wertZeile("Bezeichnung", einzeilig(maskiert(Bezeichnung), br).replace(maskiert(br), br));
    s += wertZeile("Brennstoff", Brennstoff);
    s += wertZeile("Mab", Mab);
    s += wertZeile("Tab", Tab);
    s += wertZeile("Dp", Dp);
    s += wertZeile("Dpu", Dpu);
    s += wertZeile("CO2", CO2);
    s += wertZeile("ueberdruck", ueberdruck);
    s += wertZeile("StutzenForm", StutzenForm);
    s += wertZeile("StutzenAbm1", StutzenAbm1);
    s += wertZeile("StutzenAbm2", StutzenAbm2);
    s += wertZeile("Luftbedarf1", Luftbedarf1);
    s += wertZeile("Luftbedarf2", Luftbedarf2);
    s += wertZeile("QN", QN);
    s += wertZeile("Art", textZeile(Art));
    s += wertZeile("Hersteller", textZeile(Hersteller));
    s += wertZeile("Typ4TAF", textZeile(Typ4TAF));
    return s;
}

namespace {

// Die Schluessel, die Feuerstaette::lesen nimmt
const Schluessel::Auswahl &gelesenVonFeuerstaette()
{
    // Built once on the first call and shared by gelesen and lesen, so both agree on what counts
    // as a known key. lesen builds its table with this selection; a key left out here would
    // therefore read as 0 or empty even if the line exists.
    static const Schluessel::Auswahl namen({"Bezeichnung", "Brennstoff", "Mab", "Tab", "Dp", "Dpu", "CO2", "ueberdruck",
                                            "StutzenForm", "StutzenAbm1", "StutzenAbm2", "Luftbedarf1", "Luftbedarf2",
                                            "QN", "Art", "Hersteller", "Typ4TAF"});
    return namen;
}

} // namespace

// Returns positions instead of copies, in rising order. Repeated keys are all listed, so a table
// built from the chosen lines meets duplicates in the same order as one built from all lines.
QVector<int> Feuerstaette::gelesen(const QVector<QStringRef> &zeilen)
{
    // (der Schluessel wie in Schluessel::tabelle: bis zum "=", eine Zeile
    // ohne ganz)
    QVector<int> liste;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef &z = zeilen.at(i);
        // Only the first "=" separates, so "Mab=1=2" has the key "Mab". Without any "=" the result
        // is -1 and the whole line is taken as the key.
        const int gleich = z.indexOf(QLatin1Char('='));
        // A line starting with "=" would have an empty key and is passed over like an empty line.
        if (gleich == 0 || z.isEmpty())
            continue;
        if (gelesenVonFeuerstaette()(gleich < 0 ? z : z.left(gleich)))
            liste.append(i);
    }
    return liste;
}

// Fehlende Schluessel und unlesbare Werte ergeben "" oder 0, nicht die
// Vorgaben des Konstruktors (ohne "Brennstoff" also Index 0).
int Feuerstaette::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // Nearly every field below is overwritten, whether its key exists or not. ueberdruck is the
    // exception: without its key it keeps the current value.
    const Tabelle w = tabelle(zeilen, gelesenVonFeuerstaette());
    Bezeichnung = Schluessel::demaskiert(w.value(QStringLiteral("Bezeichnung")));
    // The number comes from a file, so it is limited before it can reach a table: 40 becomes 0.
    Brennstoff = brennstoffBegrenzt(ganzzahl(w, "Brennstoff"));
    Mab = zahl(w, "Mab");
    Tab = zahl(w, "Tab");
    Dp = zahl(w, "Dp");
    Dpu = zahl(w, "Dpu");
    CO2 = zahl(w, "CO2");
    // Ueberdruckbetrieb wird mitgelesen: sonst zeigt ein Ausdruck nach dem
    // Oeffnen Dp statt Dpu, bis die naechste Uebernahme ihn wieder setzt.
    if (w.contains(QStringLiteral("ueberdruck")))
        ueberdruck = ganzzahl(w, "ueberdruck") != 0;
    StutzenForm = formBegrenzt(ganzzahl(w, "StutzenForm"));
    StutzenAbm1 = zahl(w, "StutzenAbm1");
    StutzenAbm2 = zahl(w, "StutzenAbm2");
    Luftbedarf1 = zahl(w, "Luftbedarf1");
    Luftbedarf2 = zahl(w, "Luftbedarf2");
    QN = zahl(w, "QN");
    Art = Schluessel::demaskiert(w.value(QStringLiteral("Art")));
    Hersteller = Schluessel::demaskiert(w.value(QStringLiteral("Hersteller")));
    Typ4TAF = Schluessel::demaskiert(w.value(QStringLiteral("Typ4TAF")));
    // The result is constantly 0. Callers can recognise damaged input only by fields that are 0 or
    // empty.
    return 0;
}

// ---------------------------------------------------------------------------
// Uebernahmen
// ---------------------------------------------------------------------------

void Feuerstaette::uebernehmeWaermeerzeuger(const Waermeerzeuger &we, const Projekt *projekt)
{
    // Must be reset because the same object may have held a stove after DIN EN 15544 before, whose
    // air demand is a standard volume.
    luftbedarfNorm = false;
    // The case is fixed once and then used as the index for all values per operating case, so that
    // mass flow, temperature and pressures belong together.
    const int c = we.fall();   // 0 geschlossen, 1 Teillast, 2 offen
    Hersteller = we.Hersteller;
    QString t = we.typBezeichnung();
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    Typ = we.Typ;
    // Typ receives additions further down, while Typ4TAF keeps the bare type for the forms.
    Typ4TAF = we.Typ;

    // Betriebsfall nur nennen, wenn das Geraet mehr als einen hat (Teillast immer)
    QString zusatz;
    if (c == 2 && we.geschlossen)
        zusatz = tr(" (offen)");
    else if (c == 0 && we.offen)
        zusatz = tr(" (geschlossen)");
    else if (c == 1) {
        zusatz = tr(" (Teillast)");
        // Partial load is the only case that is also added to Typ; the other two additions appear
        // in Bezeichnung alone.
        Typ += zusatz;
    }
    if (!zusatz.isEmpty()) {
        // A type text with several lines gets the addition on a line of its own: "A<br>B" becomes
        // "A<br>B<br> (Teillast)", whereas "A" becomes "A (Teillast)".
        if (t.contains(QStringLiteral("<br>")))
            t += QStringLiteral("<br>");
        t += zusatz;
    }

    // Bemerkung; Angaben "bei QN am Abgas-/Heizgasstutzen" stehen schon im Typ
    if (!we.Bemerkung.endsWith(QStringLiteral("bei QN am Abgasstutzen"))
        && !we.Bemerkung.endsWith(QStringLiteral("bei QN am Heizgasstutzen"))) {
        // With one of these four uses set and keinkz not set, a fixed note replaces the remark of
        // the appliance.
        const bool speichereinsatz = we.wlo || we.wlo2g || we.hypokauste || we.zwlschkh;
        if (speichereinsatz && !we.keinkz)
            Typ += tr(", Daten bei Speicherbetrieb nach der NHF");
        else
            Typ += QStringLiteral(", ") + we.Bemerkung;
    }
    // Has to come after the additions above, because it replaces Typ completely and drops them.
    // Bezeichnung is built from t and is not affected.
    if (we.Typ.startsWith(QStringLiteral("GOF-GOT"))) {
        Typ4TAF = we.Ausfuehrung;
        Typ = we.Ausfuehrung;
    }

    // Composed from Hersteller and t, not from Typ, so the remark does not get into the name.
    // Without a manufacturer there is no leading "<br>".
    Bezeichnung = Hersteller;
    if (!Hersteller.isEmpty())
        Bezeichnung += QStringLiteral("<br>");
    Bezeichnung += t;

    Brennstoff = we.brennstoffIndex();
    // Art: Name der Kategorie OptKat aus der Feuerstaettendatenbank
    Art = FstDatenbank::instance()->kategorien().value(we.OptKat);
    if (Art.isEmpty())
        Art = tr("unbekannt");

    Mab = we.Mab[c] / 1000.0;   // g/s -> kg/s
    Tab = we.Tab[c];
    Dp = we.Dp[c];
    Dpu = we.Dpu[c];
    CO2 = we.CO2[c];
    StutzenForm = formBegrenzt(we.StutzenForm);
    StutzenAbm1 = we.StutzenAbm1;
    StutzenAbm2 = we.StutzenAbm2;
    ueberdruck = we.ueberdruck;

    // The flag chooses between the demand of the appliance alone and that in combination with
    // further fireplaces. Both are stored, and ausdruckKurz picks one later.
    Luftbedarf1 = we.luftVolumenstrom(c, false, projekt);
    Luftbedarf2 = we.luftVolumenstrom(c, true, projekt);
    const int volllast = we.nennFall();   // bei Teillast der geschlossene Betrieb
    Luftbedarf1Volllast = we.luftVolumenstrom(volllast, false, projekt);
    Luftbedarf2Volllast = we.luftVolumenstrom(volllast, true, projekt);

    QN = we.QN[c];
    QF = we.QF[c];

    // Wirkungsgrad: eigener Wert, sonst der der Kategorie, sonst 70 %.
    Eta = we.Eta[c];
    // Values up to 1 count as not given, so 0.85 is not read as 85 % but leads to the value of the
    // category.
    if (Eta <= 1) {
        Eta = FstDatenbank::instance()->kategorieEta(we.OptKat);
    }
    // Checks both origins. An own value of 135 skips the category above and ends here at 70, as
    // does a category value of 0.
    if (Eta <= 1 || Eta > 130)
        Eta = 70.0;
}

void Feuerstaette::uebernehmeGrundofen(const Grundofen &g, const Projekt *projekt)
{
    luftbedarfNorm = false;
    // Herstellerfeuerraum nur bei AuswahlFeuerraum 1: nur dann hat das Lesen
    // des Abschnitts ihn gefuellt.
    const bool industrie = g.AuswahlFeuerraum == 1;
    // The manufacturer of a bought combustion chamber appears only in Bezeichnung; the stove as a
    // whole counts as individually built.
    Hersteller = individuell();
    if (industrie)
        Bezeichnung = tr("Grundofen, Feuerraum %1 %2")
                          .arg(g.feuerraumIndustrie.FRHersteller, g.feuerraumIndustrie.FRTyp);
    else
        Bezeichnung = tr("Grundofen, Feuerraum individuell erstellt");
    Typ = Bezeichnung;
    Typ4TAF = Bezeichnung;
    // "Grundofen, Feuerraum individuell erstellt" leaves "Feuerraum individuell erstellt" for the
    // forms, while Typ keeps the full text.
    Typ4TAF.remove(QStringLiteral("Grundofen, "));
    Art = tr("Grundofen");
    Brennstoff = brennstoffBegrenzt(g.brennstoffIndex());

    Tab = g.Tab;
    Dp = g.DpGesamt;
    CO2 = 8.0;
    StutzenForm = formBegrenzt(g.StutzenForm);
    StutzenAbm1 = g.StutzenAbm1;
    StutzenAbm2 = g.StutzenAbm2;
    // Dpu is not set here and may be left over from an appliance. With this flag false
    // ausdruckKurz prints Dp and not the old Dpu.
    ueberdruck = false;

    double luft;   // m3/h
    if (industrie) {
        Mab = g.feuerraumIndustrie.FRMab / 1000.0;
        luft = g.feuerraumIndustrie.verbrennungsluftVolumenstrom(projekt);
        QN = QF = g.feuerraumIndustrie.FRQN;
        // A manufacturer's chamber gets a fixed efficiency, the individually built one below
        // brings its calculated value.
        Eta = 76.0;
    } else {
        Mab = g.feuerraumIndividuell.Mab / 1000.0;
        luft = g.feuerraumIndividuell.VLB;
        QN = QF = g.feuerraumIndividuell.QN.wert;
        Eta = g.feuerraumIndividuell.Wirkungsgrad;
    }
    // This stove has a single air demand. All four fields receive it, so neither partial load nor
    // further fireplaces change the value that is read later.
    Luftbedarf1 = Luftbedarf2 = Luftbedarf1Volllast = Luftbedarf2Volllast = luft;
}

// Overwrites only part of the fields. Bezeichnung, Hersteller, Typ, Typ4TAF and Dpu remain as
// uebernehmeWaermeerzeuger left them, so that function must have run before with the same
// appliance.
void Feuerstaette::uebernehmeWarmluftofen(const WarmluftofenDaten &d, const Projekt *projekt)
{
    luftbedarfNorm = false;
    const Projekt *p = &Projekt::oder(projekt);
    const Waermeerzeuger &we = p->waermeerzeuger;
    const int c = we.fall();
    Art = p->wkoRaumModel.artText();
    Brennstoff = brennstoffBegrenzt(waermeerzeugerBrennstoffIndex(p));
    Mab = d.Mab / 1000.0;   // g/s -> kg/s
    Tab = d.Tab;
    Dp = d.DpGesamt;
    StutzenForm = formBegrenzt(d.StutzenForm);
    StutzenAbm1 = d.StutzenAbm1;
    StutzenAbm2 = d.StutzenAbm2;
    CO2 = we.CO2[c];
    ueberdruck = false;
    Luftbedarf1 = Luftbedarf1Volllast = we.luftVolumenstrom(c, false, projekt);
    Luftbedarf2 = Luftbedarf2Volllast = we.luftVolumenstrom(c, true, projekt);
    // Mit Nachheizflaeche: Heizgasrohre und Zuege (W -> kW) plus Heizeinsatz
    QN = we.keinkz ? we.QN[c] : d.QNachheizGesamt / 1000.0 + we.QHE[c];
    QF = we.QF[c];
    // Replaces the efficiency that the takeover of the appliance had determined.
    Eta = 80;
}

void Feuerstaette::uebernehmeGrundofen15544(const Grundofen15544 &g)
{
    // The only takeover that sets this to true: the air demand below is a standard volume, and
    // whoever uses it has to convert it accordingly.
    luftbedarfNorm = true;
    Hersteller = individuell();
    Bezeichnung = tr("Grundofen nach DIN EN 15544");
    Typ = Bezeichnung;
    Typ4TAF = Bezeichnung;
    Typ4TAF.remove(QStringLiteral("Grundofen "));
    Art = tr("Grundofen");
    Brennstoff = brennstoffBegrenzt(g.brennstoffIndex());

    // groesste Brennstoffmenge je Abbrand in kg
    const double m = g.QN.wert * g.Speicherdauer / 3.25;
    // With QN 3.25 and Speicherdauer 12, m is 12 kg, and the mass flow becomes 12 * 3.5 / 1000 =
    // 0.042 kg/s.
    Mab = m * 3.5 / 1000.0;
    CO2 = 7.05;
    ueberdruck = false;
    Tab = g.tabAusFeuer;
    Dp = g.dpGesamt;
    StutzenForm = formBegrenzt(g.stutzenForm);
    StutzenAbm1 = g.stutzenAbm1;
    StutzenAbm2 = g.stutzenAbm2;
    // The factor 4.0 is the 4 m3 of air per kg of wood. For 12 kg this gives 110.4 m3/h.
    const double luft = m * 0.78 * 4.0 * 2.95;   // m3/h
    Luftbedarf1 = Luftbedarf2 = Luftbedarf1Volllast = Luftbedarf2Volllast = luft;
    QN = g.QN.wert;
    // For 12 kg this is about 38.9 kW, far above the QN of 3.25 kW, because QN spreads the heat of
    // one load over the whole storage period.
    QF = m * 0.78 * 4.16;
    Eta = g.wirkungsgrad;
}

void Feuerstaette::uebernehmeBackofen(const Backofen &b, const Projekt *projekt)
{
    luftbedarfNorm = false;
    Hersteller = individuell();
    Bezeichnung = tr("Backofen");
    Typ = Bezeichnung;
    // The forms get a reference to the rules version of the project instead of a type name.
    Typ4TAF = nachTrol(Projekt::oder(projekt));
    Art = tr("Backofen");
    Brennstoff = brennstoffBegrenzt(b.brennstoffIndex());   // Holz
    Mab = b.Mab / 1000.0;
    Tab = b.Tab;
    Dp = b.DpGesamt;
    CO2 = 8.0;
    Luftbedarf1 = Luftbedarf2 = Luftbedarf1Volllast = Luftbedarf2Volllast = b.VLB;
    QN = b.QN;
    QF = b.QF;
    StutzenForm = formBegrenzt(b.StutzenForm);
    StutzenAbm1 = b.StutzenAbm1;
    StutzenAbm2 = b.StutzenAbm2;
    ueberdruck = false;
    Eta = 75.0;
}

void Feuerstaette::uebernehmeHerd(const Herd &h, const Projekt *projekt)
{
    luftbedarfNorm = false;
    Hersteller = individuell();
    Bezeichnung = tr("Herd");
    Typ = Bezeichnung;
    Typ4TAF = nachTrol(Projekt::oder(projekt));
    Art = tr("Herd");
    Brennstoff = brennstoffBegrenzt(h.Brennstoff);
    Mab = h.Mab / 1000.0;
    Tab = h.Tab;
    Dp = h.DpGesamt;
    CO2 = 8.0;
    Luftbedarf1 = Luftbedarf2 = Luftbedarf1Volllast = Luftbedarf2Volllast = h.vlb;
    QN = QF = h.NennLeistung.wert;
    StutzenForm = formBegrenzt(h.StutzenForm);
    StutzenAbm1 = h.StutzenAbm1;
    StutzenAbm2 = h.StutzenAbm2;
    ueberdruck = false;
    // Herd keeps its efficiency as a fraction, this class in percent: 0.78 becomes 78.
    Eta = h.eta * 100.0;
}

void Feuerstaette::uebernehmeOffenerKamin(const OffenerKamin &k, const Projekt *projekt)
{
    luftbedarfNorm = false;
    Hersteller = individuell();
    // The reference to the rules is added below only if all four flue gas values are calculated. A
    // single value entered by hand leaves the plain name.
    Bezeichnung = tr("Offener Kamin");
    if (k.rechneMab && k.rechneTab && k.rechneDp && k.rechneCO2)
        Bezeichnung += tr(" nach %1").arg(Projekt::oder(projekt).trolVersionText());
    Typ = Bezeichnung;
    Typ4TAF = nachTrol(Projekt::oder(projekt));
    Art = tr("Offener Kamin");
    Brennstoff = brennstoffBegrenzt(k.brennstoffIndex());

    Mab = k.Mab / 1000.0;
    Tab = k.Tab;
    Dp = k.Dp;
    CO2 = k.CO2;
    StutzenForm = formBegrenzt(k.StutzenForm);
    StutzenAbm1 = k.StutzenAbm1;
    StutzenAbm2 = k.StutzenAbm2;
    ueberdruck = false;

    // Separates a demand derived from the opening from one entered by the user.
    if (k.rechneVlb) {
        // Oeffnung mal 0,1 m/s bzw. 0,15 m/s im Verbund mit weiteren Feuerstaetten
        Luftbedarf1 = Luftbedarf1Volllast = k.flaecheOeffnung * 360.0;
        // 0.15 m/s over 3600 s gives the factor 540. An opening of 0.5 m2 needs 270 m3/h here,
        // against 180 m3/h without further fireplaces.
        Luftbedarf2 = Luftbedarf2Volllast = k.flaecheOeffnung * 540.0;
    } else {
        Luftbedarf1 = Luftbedarf2 = Luftbedarf1Volllast = Luftbedarf2Volllast = k.Vlb;
    }
    // Set to zero explicitly, so that the output of a source taken over earlier does not remain.
    QN = QF = Eta = 0.0;
}

// ---------------------------------------------------------------------------
// Ausdrucke
// ---------------------------------------------------------------------------

void Feuerstaette::ausdruckKurz(QString &text) const
{
    // "<br>" trennt Hersteller und Typzeilen; jede Zeile ist Klartext.
    QStringList zeilen = Bezeichnung.split(QRegularExpression(QStringLiteral("<br>|\\n"),
                                                              QRegularExpression::CaseInsensitiveOption));
    // Escaping happens after the split and line by line; on the whole text it would also destroy
    // the "<br>" separators, which the join puts back.
    for (QString &z : zeilen)
        z = Vorlage::htmlText(z);
    Vorlage::wertSetzen(text, QStringLiteral("%weBezeichnung%"), zeilen.join(QStringLiteral("<br>")));
    Vorlage::wertSetzen(text, QStringLiteral("%weBrennstoff%"),
                        Vorlage::htmlText(Ausdruck::brennstoffText(brennstoffBegrenzt(Brennstoff))));
    // Back from kg/s to g/s: 0.0125 is printed as 12.5.
    Vorlage::wertSetzen(text, QStringLiteral("%weMab%"), zahlTextKomma(Mab * 1000.0, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weTab%"), zahlTextKomma(Tab, 1, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weQuer%"), querschnittTextHtml(StutzenForm, StutzenAbm1, StutzenAbm2));
    Vorlage::wertSetzen(text, QStringLiteral("%weDp%"), zahlTextKomma(ueberdruck ? Dpu : Dp, 2, 2));
    // mit weiteren Feuerstaetten im Verbrennungsluftverbund Luftbedarf2
    const Projekt *projekt = Projekt::instanz();
    // The project is that of the process, not one handed in, so the fields should come from a
    // takeover for this same project.
    const bool mitWeiteren = projekt->luftverbund.weitereFST;
    Vorlage::wertSetzen(text, QStringLiteral("%weLuftBedarf%"),
                        zahlTextKomma(mitWeiteren ? Luftbedarf2 : Luftbedarf1, 1, 0));
    // Der Bedarf des gerechneten Falls; in Teillast steht auf derselben
    // Seite die Luftbilanz mit dem Bedarf bei Nennlast
    Vorlage::wertSetzen(text, QStringLiteral("%weLuftBedarfFall%"),
                        projekt->teillastGerechnet() ? tr(" (Teillast)") : QString());
}

void Feuerstaette::ausdruckLang(QString &text) const
{
    // Starts with the short set and adds values under further placeholders. All but CO2 are
    // results of the calculation: they are 0 in a new object, and lesen does not bring them back.
    ausdruckKurz(text);
    Vorlage::wertSetzen(text, QStringLiteral("%weCO2%"), zahlTextKomma(CO2, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weDhStutzen%"), zahlTextKomma(DhStutzen, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weFlaecheStutzen%"), zahlTextKomma(FlaecheStutzen, 4, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weUmfangStutzen%"), zahlTextKomma(UmfangStutzen, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%wegaskon%"), zahlTextKomma(gaskonstanteAmStutzen, 1, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weDichteAmStutzen%"), zahlTextKomma(DichteAmStutzen, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%weWmAmStutzen%"), zahlTextKomma(WmAmStutzen, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%wer_h2o%"), zahlTextKomma(r_h2o, 2, 0));
}
