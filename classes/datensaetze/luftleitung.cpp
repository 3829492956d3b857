#include "datensaetze/luftleitung.h"

#include "kern/wertebereiche.h"

#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

#include <QtGlobal>

#include <algorithm>

#include <cmath>

namespace {

// Leitungswerkstoff ausserhalb der Tabelle: der Index, der gilt, wenn sonst
// keiner bekannt ist.
int rauhigkeitIndexBegrenzt(int index)
{
    return index >= 0 && index < anzahlRauhigkeiten ? index : standardRauhigkeitIndex;
}

bool hatZweiteSeite(int form)
{
    return form == 2 || form == 3;   // rechteckig, oval
}

// Die Schluessel, die ein Abschnitt liest, mit den Einzelwiderstaenden
// ("Zeta..."): nur sie kommen in seine Tabelle
const Schluessel::Auswahl &abschnittGelesen()
{
    static const Schluessel::Auswahl gelesen({"Form", "Seite1", "Seite2", "Rauhigkeit", "FormInnenA", "FormAussenI",
                                              "Seite1InnenA", "Seite2InnenA", "RauhigkeitInnenA", "Laenge", "Hoehe",
                                              "AnzahlKanaele", "Zulufttemperatur"},
                                             {"Zeta"});
    return gelesen;
}

// Die Zeilen von getBereich(text, auf, zu), die ein Abschnitt liest
// (abschnittGelesen; seine Tabelle bleibt dieselbe). Stehen die Marken
// genau so nur vorn und hinten (wie fast immer), kommen sie aus dem Text,
// ohne die uebrigen als Text anzulegen: ein Abschnitt einer beschaedigten
// Datei kann Zehntausende Zeilen haben.
// Die erste (oder letzte) Stelle einer Marke im Text, ohne Ruecksicht auf
// Gross- und Kleinschreibung, wie QString::indexOf (lastIndexOf): verglichen
// wird nur an jedem "<" (ein Block kann ein Megabyte Zeilen ohne eines haben)
int markeImText(const QString &text, const QString &marke, bool letzte)
{
    auto passt = [&](int i) { return text.midRef(i, marke.size()).compare(marke, Qt::CaseInsensitive) == 0; };
    if (!letzte) {
        for (int i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1))
            if (passt(i))
                return i;
        return -1;
    }
    for (int i = text.lastIndexOf(QLatin1Char('<')); i >= 0; i = i > 0 ? text.lastIndexOf(QLatin1Char('<'), i - 1) : -1)
        if (passt(i))
            return i;
    return -1;
}

QStringList abschnittZeilen(const QString &text, const QString &auf, const QString &zu)
{
    Q_ASSERT(auf.startsWith(QLatin1Char('<')) && zu.startsWith(QLatin1Char('<')));
    const int a = markeImText(text, auf, false);
    const int e = a < 0 ? -1 : markeImText(text, zu, true);
    if (a >= 0 && e >= a + auf.size()) {
        const QStringRef block = text.midRef(a, e + zu.size() - a);
        const int vorn = block.startsWith(auf) ? auf.size() : 0;
        const QStringRef rest = block.mid(vorn);
        const int schluss = rest.indexOf(zu);
        if (block.indexOf(auf, vorn) < 0 && (schluss < 0 || schluss == rest.size() - zu.size())) {
            const QStringRef inhalt = rest.left(schluss < 0 ? rest.size() : schluss);
            QStringList zeilen;
            const Schluessel::Auswahl &gelesen = abschnittGelesen();
            const QChar *t = inhalt.constData();
            const int n = inhalt.size();
            for (int von = 0; von <= n;) {
                const int ende = int(std::find(t + von, t + n, QLatin1Char('\n')) - t);
                const int gleich = int(std::find(t + von, t + ende, QLatin1Char('=')) - t);
                if (ende > von && gleich != von
                    && gelesen(QStringRef(inhalt.string(), inhalt.position() + von, gleich - von)))
                    zeilen.append(QString(t + von, ende - von));
                von = ende + 1;
            }
            return zeilen;
        }
    }
    return getBereich(text, auf, zu);
}

} // namespace

// ---------------------------------------------------------------------------
// ZLAbschnitt
// ---------------------------------------------------------------------------

ZLAbschnitt::ZLAbschnitt()
    : Form(0), Seite1(0.0), Seite2(0.0), FormAussenI(0), FormInnenA(0), Seite1InnenA(0.0),
      Seite2InnenA(0.0), Laenge(0.0), Hoehe(0.0), Rauhigkeit(standardRauhigkeitIndex),
      RauhigkeitInnenA(standardRauhigkeitIndex), AnzahlKanaele(1), temperatur1(0.0),
      temperatur2(0.0), mittlereTemperatur(0.0)
{
    ergebnisseZuruecksetzen();
}

void ZLAbschnitt::ergebnisseZuruecksetzen()
{
    Dh = 0.0;
    Flaeche = 0.0;
    Umfang = 0.0;
    w_luft = 0.0;
    ro_luft = 0.0;
    dyn_vis = 0.0;
    reynolds = 0.0;
    psi_rauh = 0.0;
    PB = 0.0;
    Volumenstrom = 0.0;
    Auftrieb = 0.0;
    zetaQuer = 0.0;
    zetaQuerText = tr("Quer.Änd.");
}

QString ZLAbschnitt::schreiben() const
{
    using Schluessel::zahlText;
    QString s;
    s += QStringLiteral("Form=%1\n").arg(Form);
    s += QStringLiteral("FormInnenA=%1\n").arg(FormInnenA);
    s += QStringLiteral("FormAussenI=%1\n").arg(FormAussenI);
    s += QStringLiteral("Seite1=%1\n").arg(zahlText(Seite1));
    s += QStringLiteral("Seite2=%1\n").arg(zahlText(Seite2));
    s += QStringLiteral("Seite1InnenA=%1\n").arg(zahlText(Seite1InnenA));
    s += QStringLiteral("Seite2InnenA=%1\n").arg(zahlText(Seite2InnenA));
    s += QStringLiteral("Laenge=%1\n").arg(zahlText(Laenge));
    s += QStringLiteral("Hoehe=%1\n").arg(zahlText(Hoehe));
    s += QStringLiteral("Rauhigkeit=%1\n").arg(Rauhigkeit);
    s += QStringLiteral("RauhigkeitInnenA=%1\n").arg(RauhigkeitInnenA);
    s += QStringLiteral("AnzahlKanaele=%1\n").arg(AnzahlKanaele);
    s += einzelWiderstaende.schreiben();
    return s;
}

int ZLAbschnitt::lesen(const QStringList &zeilen, Umgebung *umgebung)
{
    using namespace Schluessel;
    // Zeilen ohne "=" (Tags) geben einen Schluessel ohne Wert und stoeren nicht.
    // In die Tabelle kommen nur die Schluessel, die hier gelesen werden, mit
    // den Einzelwiderstaenden ("Zeta...")
    const Tabelle werte = tabelle(zeilen, abschnittGelesen());

    // immer gelesen, fehlend 0; ein Werkstoff ausserhalb der Tabelle gilt als 9
    Form = ganzzahl(werte, QStringLiteral("Form"));
    Seite1 = zahl(werte, QStringLiteral("Seite1"));
    Seite2 = zahl(werte, QStringLiteral("Seite2"));
    Rauhigkeit = ganzzahl(werte, QStringLiteral("Rauhigkeit"));
    if (werte.contains(QStringLiteral("Rauhigkeit")))
        Rauhigkeit = rauhigkeitIndexBegrenzt(Rauhigkeit);

    if (werte.contains(QStringLiteral("FormInnenA"))) {
        // nur zusammen mit "FormInnenA" gelesen, fehlend 0
        FormInnenA = ganzzahl(werte, QStringLiteral("FormInnenA"));
        FormAussenI = ganzzahl(werte, QStringLiteral("FormAussenI"));
        Seite1InnenA = zahl(werte, QStringLiteral("Seite1InnenA"));
        Seite2InnenA = zahl(werte, QStringLiteral("Seite2InnenA"));
        RauhigkeitInnenA = ganzzahl(werte, QStringLiteral("RauhigkeitInnenA"));
        if (werte.contains(QStringLiteral("RauhigkeitInnenA")))
            RauhigkeitInnenA = rauhigkeitIndexBegrenzt(RauhigkeitInnenA);
    } else {
        // Alte Dateien: der Ringspalt war zwei runde Rohre, Seite1 der
        // Aussendurchmesser des Innenrohrs, Seite2 der Innendurchmesser des
        // Aussenrohrs, beide aus demselben Werkstoff.
        RauhigkeitInnenA = Rauhigkeit;
        if (Form == 4) {
            Seite1InnenA = Seite1;
            Seite2InnenA = 0.0;
            FormInnenA = 0;
            Seite1 = Seite2;
            FormAussenI = 0;
            Seite2 = 0.0;
        }
    }

    // immer gelesen, fehlend 0
    Laenge = zahl(werte, QStringLiteral("Laenge"));
    Hoehe = zahl(werte, QStringLiteral("Hoehe"));

    // fehlt der Schluessel, bleibt die Kanalzahl
    if (werte.contains(QStringLiteral("AnzahlKanaele")))
        AnzahlKanaele = ganzzahl(werte, QStringLiteral("AnzahlKanaele"));

    // Alte Dateien hatten die Zulufttemperatur im Abschnitt; sie gehoert
    // zu den Umgebungsdaten.
    // Nur in die Umgebung des lesenden Projekts: ohne sie (Raeume des
    // Verbunds, Heizkammer) bleibt der Wert ungelesen, nie geht er in das
    // offene Projekt.
    if (umgebung && werte.contains(QStringLiteral("Zulufttemperatur")))
        umgebung->Zulufttemperatur = zahl(werte, QStringLiteral("Zulufttemperatur"));

    einzelWiderstaende.lesen(werte);
    return 0;
}

double ZLAbschnitt::summeZeta() const
{
    return einzelWiderstaende.summeZeta();
}

double ZLAbschnitt::summeZetaRechnung() const
{
    return summeZeta() + zetaQuer;
}

bool ZLAbschnitt::pruefen()
{
    fehlerText.clear();
    bool fehler = false;
    auto melde = [&](const QString &text) {
        fehlerText += text;
        fehler = true;
    };
    // false, wenn der Wert ausserhalb seines Bereichs liegt (mit Meldung)
    auto imBereich = [&](wb::Id id, double wert) {
        if (wb::pruefen(id, wert, fehlerText))
            return true;
        fehler = true;
        return false;
    };
    const bool seite1Ok = imBereich(wb::ZLSeite1, Seite1);
    const bool seite2Ok = imBereich(wb::ZLSeite2, Seite2);
    const bool laengeOk = imBereich(wb::ZLLaenge, Laenge);
    const bool hoeheOk = imBereich(wb::ZLHoehe, Hoehe);

    if (Form == 4) {
        bool innenOk = imBereich(wb::ZLSeite1InnenA, Seite1InnenA);
        innenOk = imBereich(wb::ZLSeite2InnenA, Seite2InnenA) && innenOk;
        // Ringspalt: Innenrohr aussen, Aussenrohr innen
        if (Seite1InnenA == 0.0)
            melde(FormInnenA != 0 ? tr("Außenmaße Innenrohr fehlt\n")
                                  : tr("Außendurchmesser Innenrohr fehlt\n"));
        if (hatZweiteSeite(FormInnenA) && Seite2InnenA == 0.0)
            melde(tr("Außenmaße 2 Innenrohr fehlt\n"));
        if (Seite1 == 0.0)
            melde(FormAussenI != 0 ? tr("Innenmaße Außenrohr fehlt\n")
                                   : tr("Innendurchmesser Außenrohr fehlt\n"));
        if (hatZweiteSeite(FormAussenI) && Seite2 == 0.0)
            melde(tr("Innenmaße 2 Außenrohr fehlt\n"));
        // auch bei fehlenden Massen: ohne Spalt keine Luft
        const double spalt = spaltweite(FormInnenA, Seite1InnenA, Seite2InnenA,
                                        FormAussenI, Seite1, Seite2);
        if (innenOk && seite1Ok && seite2Ok && !(spalt > 0.0))
            melde(tr("Das Außenrohr muss größer als das Innenrohr sein!"));
    } else {
        if (Seite1 == 0.0)
            melde(tr("die lichte Weite 1 fehlt\n"));
        if (hatZweiteSeite(Form) && Seite2 == 0.0)
            melde(tr("die lichte Weite 2 fehlt\n"));
    }

    if (!laengeOk || !hoeheOk)
        return true;
    if (Laenge == 0.0)
        melde(tr("die gestreckte Länge fehlt\n"));
    if (Hoehe > Laenge) {
        melde(tr("Fallhöhe kann nicht größer als gestreckte Länge sein!"));
        return true;
    }
    return fehler;
}

double ZLAbschnitt::kanalFlaeche() const
{
    bool ok = false;
    double aussen = 0.0;
    if (Form == 4) {
        double innen = 0.0;
        hydraulischerDurchmesser(FormAussenI, Seite1, Seite2, &ok, &aussen);
        if (!ok)
            return 0.0;
        hydraulischerDurchmesser(FormInnenA, Seite1InnenA, Seite2InnenA, &ok, &innen);
        return ok && aussen > innen ? aussen - innen : 0.0;
    }
    hydraulischerDurchmesser(Form, Seite1, Seite2, &ok, &aussen);
    return ok && std::isfinite(aussen) && aussen > 0.0 ? aussen : 0.0;
}

void ZLAbschnitt::ersetzeEingabePlatzhalter(QString &text, bool gerechnet) const
{
    QString quer;
    if (Form == 4) {
        quer = QStringLiteral("<b>Ringspalt:</b> %1 / %2")
                   .arg(querschnittTextHtml(FormInnenA, Seite1InnenA, Seite2InnenA),
                        querschnittTextHtml(FormAussenI, Seite1, Seite2));
    } else {
        if (AnzahlKanaele >= 2)
            quer = QStringLiteral("<b>%1 X</b> ").arg(AnzahlKanaele);
        quer += querschnittTextHtml(Form, Seite1, Seite2);
    }
    Vorlage::wertSetzen(text, QStringLiteral("%ZLQuer%"), quer);
    Vorlage::wertSetzen(text, QStringLiteral("%ZLLaenge%"), zahlTextKomma(Laenge, 2, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLHoehe%"), zahlTextKomma(Hoehe, 2, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLRauhigkeit%"),
                        zahlTextKomma(rauhigkeitWerte[rauhigkeitIndexBegrenzt(Rauhigkeit)], 4, 0));

    // Einzelwiderstaende, dahinter die Querschnittsaenderung bzw. die
    // Einfuehrung, sobald sie mit drei Stellen zaehlt: die Summe nennt sie mit
    QString widerstaende = Vorlage::htmlText(einzelWiderstaende.text());
    if (gerechnet && zetaQuer >= 0.0005) {
        if (!widerstaende.isEmpty())
            widerstaende += QStringLiteral("; ");
        widerstaende += QStringLiteral("%1 (%2)").arg(zetaQuerText, zahlTextKomma(zetaQuer, 3, 0));
    }
    if (widerstaende.isEmpty())
        widerstaende = QStringLiteral("Keine");
    Vorlage::wertSetzen(text, QStringLiteral("%ZLEinzelWiderstaende%"), widerstaende);
}

void ZLAbschnitt::ersetzePlatzhalter(QString &text, bool gerechnet) const
{
    ersetzeEingabePlatzhalter(text, gerechnet);
    Vorlage::wertSetzen(text, QStringLiteral("%ZLSumZeta%"),
                        gerechnet ? zahlTextKomma(summeZetaRechnung(), 3, 0) : tr("nicht berechnet"));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLDh%"), zahlTextKomma(Dh, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLFlaeche%"), zahlTextKomma(Flaeche, 4, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLUmfang%"), zahlTextKomma(Umfang, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLw_luft%"), zahlTextKomma(w_luft, 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLro_luft%"), zahlTextKomma(ro_luft, 3, 0));
    // Viskositaet in 10^-6 Pa s
    Vorlage::wertSetzen(text, QStringLiteral("%ZLdyn_vis%"), zahlTextKomma(dyn_vis * 1000000.0, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLreynolds%"), zahlTextKomma(reynolds, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLpsi_rauh%"), zahlTextKomma(psi_rauh, 4, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%ZLPB%"), zahlTextKomma(PB, 2, 0));
}

// ---------------------------------------------------------------------------
// Luftleitung
// ---------------------------------------------------------------------------

Luftleitung::Luftleitung()
    : Vorhanden(false), Art(0), AnzahlKanaele(2), AnzahlAbschnitte(2), Volumenstrom(0.0),
      Druckverlust(0.0)
{
    zuruecksetzen();
}

Luftleitung::Luftleitung(const Luftleitung &andere)
    : Luftleitung()
{
    *this = andere;
}

Luftleitung &Luftleitung::operator=(const Luftleitung &andere)
{
    // Sich selbst zugewiesen: erst leeren und dann kopieren verloere alle Abschnitte.
    if (this == &andere)
        return *this;
    Vorhanden = andere.Vorhanden;
    Art = andere.Art;
    AnzahlKanaele = andere.AnzahlKanaele;
    AnzahlAbschnitte = andere.AnzahlAbschnitte;
    // nur die Abschnitte in Gebrauch; fehlt einer, kommt ein neuer
    abschnitte.clear();
    const int n = andere.anzahlInGebrauch();
    for (int i = 0; i < n; ++i)
        abschnitte.insert(i, andere.abschnitte.value(i));
    return *this;
}

void Luftleitung::zuruecksetzen()
{
    Art = 0;
    Volumenstrom = 0.0;
    Druckverlust = 0.0;
    fehlerText.clear();
    AnzahlKanaele = 2;
    AnzahlAbschnitte = 2;
    Vorhanden = false;
    abschnitte.clear();
    abschnitte.insert(0, ZLAbschnitt());
}

ZLAbschnitt &Luftleitung::abschnitt(int i)
{
    return abschnitte[i];
}

int Luftleitung::anzahlInGebrauch() const
{
    if (Art != 1)
        return 1;
    return qBound(0, AnzahlAbschnitte, maxAbschnitte);
}

Luftleitung::Masse Luftleitung::masse() const
{
    Masse m;
    const int n = anzahlInGebrauch();
    for (int i = 0; i < n; ++i) {
        if (!abschnitte.contains(i))
            return Masse();
        const ZLAbschnitt &ab = abschnitte[i];
        const int kanaele = ab.AnzahlKanaele > 0 ? ab.AnzahlKanaele : 1;
        const double flaeche = kanaele * ab.kanalFlaeche();
        if (!(flaeche > 0.0))
            return Masse();
        if (m.kanaele == 0 || flaeche < m.flaeche) {
            m.flaeche = flaeche;
            m.kanaele = kanaele;
        }
        m.laenge += std::isfinite(ab.Laenge) && ab.Laenge > 0.0 ? ab.Laenge : 0.0;
    }
    return m;
}

QString Luftleitung::schreiben() const
{
    QString s;
    s += QStringLiteral("<ZLGlobal>\n");
    s += QStringLiteral("Vorhanden=%1\n").arg(Vorhanden ? 1 : 0);
    s += QStringLiteral("Art=%1\n").arg(Art);
    s += QStringLiteral("AnzahlAbschnitte=%1\n").arg(AnzahlAbschnitte);
    s += QStringLiteral("AnzahlKanaele=%1\n").arg(AnzahlKanaele);
    s += QStringLiteral("</ZLGlobal>\n");

    // Ein fehlender Abschnitt wird mit den Vorgaben geschrieben, so wie ihn
    // der Zugriff anlegen wuerde.
    if (Art != 1) {
        s += QStringLiteral("<ZLAbschnitt>\n");
        s += abschnitte.value(0).schreiben();
        s += QStringLiteral("</ZLAbschnitt>\n");
        return s;
    }
    const int n = anzahlInGebrauch();
    for (int i = 0; i < n; ++i) {
        s += QStringLiteral("<ZLAbschnitt%1>\n").arg(i);
        s += abschnitte.value(i).schreiben();
        s += QStringLiteral("</ZLAbschnitt%1>\n").arg(i);
    }
    return s;
}

void Luftleitung::lesen(const QString &text, Umgebung *umgebung, bool vorhanden)
{
    using namespace Schluessel;
    // fehlende Schluessel ergeben 0
    const Tabelle global =
        getBereichMap(text, QStringLiteral("<ZLGlobal>"), QStringLiteral("</ZLGlobal>"));
    Vorhanden = global.contains(QStringLiteral("Vorhanden")) ? flag(global, QStringLiteral("Vorhanden")) : vorhanden;
    Art = ganzzahl(global, QStringLiteral("Art"));
    // Die Abschnittszahl kommt aus der Datei: mehr als das Programm je
    // schreibt wird nicht angelegt, weniger als keiner auch nicht.
    AnzahlAbschnitte = qBound(0, ganzzahl(global, QStringLiteral("AnzahlAbschnitte")), maxAbschnitte);
    AnzahlKanaele = ganzzahl(global, QStringLiteral("AnzahlKanaele"));

    abschnitte.clear();
    if (Art != 1) {
        ZLAbschnitt a;
        a.lesen(abschnittZeilen(text, QStringLiteral("<ZLAbschnitt>"), QStringLiteral("</ZLAbschnitt>")), umgebung);
        // parallele Kanaele: die Zahl steht bei der Leitung, gerechnet wird mit der des Abschnitts
        if (Art == 2)
            a.AnzahlKanaele = qMax(1, AnzahlKanaele);
        abschnitte.insert(0, a);
        return;
    }
    for (int i = 0; i < AnzahlAbschnitte; ++i) {
        ZLAbschnitt a;
        a.lesen(abschnittZeilen(text, QStringLiteral("<ZLAbschnitt%1>").arg(i),
                                QStringLiteral("</ZLAbschnitt%1>").arg(i)), umgebung);
        abschnitte.insert(i, a);
    }
}

int Luftleitung::lesenEinzelabschnitt(const QStringList &zeilen)
{
    Art = 0;
    AnzahlKanaele = 2;
    AnzahlAbschnitte = 2;
    Vorhanden = true;
    abschnitte.clear();
    abschnitte.insert(0, ZLAbschnitt());
    return abschnitte[0].lesen(zeilen);
}

bool Luftleitung::pruefen()
{
    fehlerText.clear();
    if (Art != 1) {
        ZLAbschnitt &a = abschnitt(0);
        if (!a.pruefen())
            return false;
        fehlerText += a.fehlerText;
        return true;
    }
    bool fehler = false;
    const int n = anzahlInGebrauch();
    for (int i = 0; i < n; ++i) {
        ZLAbschnitt &a = abschnitt(i);
        if (a.pruefen()) {
            fehlerText += tr("<i><b>Abschnitt %1</b></i>:</li><li> ").arg(i + 1) + a.fehlerText;
            fehler = true;
        }
    }
    return fehler;
}

void Luftleitung::uebernehmeLAS()
{
    Projekt *projekt = Projekt::instanz();
    // 2 senkrecht konzentrisch, waagerecht getrennt; 3 beides konzentrisch;
    // 4 senkrecht nebeneinander, waagerecht getrennt; 5 senkrecht nebeneinander,
    // waagerecht konzentrisch
    const int bauart = projekt->schornstein.Bauart;
    const Leitung &senkrecht = projekt->lasSenkrecht;
    const Leitung &waagerecht = projekt->lasWaagerecht;

    Vorhanden = true;

    // der senkrechte Zuluftschacht
    ZLAbschnitt schacht;
    if (bauart == 2 || bauart == 3) {
        // Ringspalt zwischen Schacht und Abgasrohr
        schacht.Form = 4;
        schacht.FormAussenI = senkrecht.Form;
        schacht.Seite1 = senkrecht.Seite1;
        schacht.Seite2 = senkrecht.Seite2;
        schacht.FormInnenA = senkrecht.FormInnenA;
        schacht.Seite1InnenA = senkrecht.Seite1InnenA;
        schacht.Seite2InnenA = senkrecht.Seite2InnenA;
    } else {
        schacht.Form = senkrecht.Form;
        schacht.Seite1 = senkrecht.Seite1;
        schacht.Seite2 = senkrecht.Seite2;
    }
    // die Luft stroemt auch an der Strecke zwischen Abgaseintritt und Zuluftaustritt
    schacht.Laenge = senkrecht.Laenge + senkrecht.ZwischenLaenge;
    schacht.Rauhigkeit = senkrecht.Rauhigkeit;
    schacht.RauhigkeitInnenA = senkrecht.RauhigkeitInnenA;
    schacht.einzelWiderstaende = senkrecht.einzelWiderstaende;

    if (bauart == 3 || bauart == 5) {
        // waagerechter Teil konzentrisch: er wird Abschnitt 1
        AnzahlAbschnitte = 2;
        abschnitt(0) = schacht;

        ZLAbschnitt waag;
        waag.Form = 4;
        waag.FormAussenI = waagerecht.Form;
        waag.Seite1 = waagerecht.Seite1;
        waag.Seite2 = waagerecht.Seite2;
        waag.FormInnenA = waagerecht.FormInnenA;
        waag.Seite1InnenA = waagerecht.Seite1InnenA;
        waag.Seite2InnenA = waagerecht.Seite2InnenA;
        waag.Laenge = waagerecht.Laenge;
        waag.Hoehe = waagerecht.Hoehe;
        waag.Rauhigkeit = waagerecht.Rauhigkeit;
        waag.RauhigkeitInnenA = waagerecht.RauhigkeitInnenA;
        waag.einzelWiderstaende = waagerecht.einzelWiderstaende;
        // Uebergang vom waagerechten Ringspalt in den senkrechten Schacht
        waag.einzelWiderstaende.append(WiderstandKatalog::instanz()->widerstand(40));
        abschnitt(1) = waag;
    } else {
        // waagerechter Teil getrennt: die vorhandene Zuluftleitung beschreibt
        // ihn, der Schacht kommt vorne davor
        if (Art == 1) {
            int n = qBound(0, AnzahlAbschnitte, maxAbschnitte);
            const bool voll = n >= maxAbschnitte;
            if (!voll)
                ++n;
            AnzahlAbschnitte = n;
            if (voll) {
                // Mehr als fuenf Abschnitte kennt die Zuluftleitung nicht: der
                // letzte faellt weg. Das darf nicht unbemerkt geschehen.
                Meldung::zeige(Meldung::Warnung, tr("Zuluftleitung"),
                               tr("Die Zuluftleitung hat schon %1 Abschnitte. Der senkrechte "
                                  "Zuluftschacht wird Abschnitt 1, der bisherige Abschnitt %1 "
                                  "entfällt. Bitte prüfen Sie die Zuluftleitung.")
                                   .arg(maxAbschnitte));
            }
            for (int i = n - 1; i >= 1; --i) {
                const ZLAbschnitt davor = abschnitt(i - 1);
                abschnitt(i) = davor;
            }
        } else {
            AnzahlAbschnitte = 2;
            const ZLAbschnitt einziger = abschnitt(0);
            abschnitt(1) = einziger;
        }
        abschnitt(0) = schacht;
    }
    Art = 1;
}
