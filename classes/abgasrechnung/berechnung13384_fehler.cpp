// Fehlerliste der Abgasberechnung: Eintraege "Name#kat#index\n" und die
// Meldungen des gepruefen Datensatzes.

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/abgaseigenschaften.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "ofenrechnung/berechnungfst.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

namespace {

QString kopf(const QString &muster, int kat, int index)
{
    return muster.arg(kat).arg(index);
}

// Ein Abschnitt des Einsatzrohrs, den die Pruefung nicht gelten laesst: in
// ihn wird nichts Abgeleitetes (Spalt, gestopfte Daemmung) geschrieben
bool einsatzrohrGesperrt(Projekt &p)
{
    if (!p.gesperrt())
        return false;
    for (const wb::Befund &b : p.befunde())
        if (!b.formular && (b.abschnitt.startsWith(QLatin1String("SCHER"), Qt::CaseInsensitive)
                            || b.abschnitt.compare(QLatin1String("SchEinsatzrohr"), Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

// Die Seite der Feuerstaette, auf der ihre Werte stehen
int feuerstaetteSeite(int typ)
{
    int index = 1;
    switch (typ) {
    case Projekt::TypOffenerKamin: index = 2; break;
    case Projekt::TypWarmluftofen: index = 3; break;
    case Projekt::TypGrundofen: index = 4; break;
    case Projekt::TypGrundofen15544: index = 5; break;
    case Projekt::TypBackofen: index = 6; break;
    case Projekt::TypHerd: index = 7; break;
    default: break;
    }
    return index;
}

// Ein Eintrag je Seite, wenn ihre Pruefung etwas gefunden hat.
// Der Kopf (Seite der Fehlerliste) entsteht erst, wenn es etwas zu melden
// gibt: die Pruefungen laufen vor jeder Rechnung.
void eintragen(QStringList &liste, const QString &muster, int kat, int index, const QString &text)
{
    if (!text.isEmpty())
        liste.append(kopf(muster, kat, index) + text.chopped(1));
}

// Werte der Feuerstaette ausserhalb ihres physikalischen Bereichs: ein
// Eintrag, der den Wert nennt, statt eines Ergebnisses (ein negativer
// CO2-Gehalt ging an der Pruefung auf 0 vorbei, ein Druck von 2^31 Pa ergab
// "erfuellt").
void unplausibleFeuerstaettenwerte(const Projekt &p, QStringList &liste)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("Berechnung13384", text); };
    const Feuerstaette &f = p.feuerstaette;
    QString text;
    const int brennstoff = qBound(0, f.Brennstoff, anzahlBrennstoffZeilen - 1);
    const double co2Max = brennstoffKoeffizienten[brennstoff][0];
    // Eine Regel fuer den CO2-Gehalt: 0 fehlt (wie die Datensaetze melden),
    // sonst der Bereich der Tabelle, dazu der hoechste Wert des Brennstoffs
    static const QVector<const Wertebereich *> co2Zeilen = wb::zeilenFuer(QStringLiteral("WE"), QStringLiteral("CO2-0"));
    if (f.CO2 == 0.0)
        text += tr("CO2-Gehalt fehlt") + QLatin1Char('\n');
    else if (!co2Zeilen.isEmpty() && !co2Zeilen.first()->gueltig(f.CO2))
        text += co2Zeilen.first()->meldung(f.CO2) + QLatin1Char('\n');
    else if (!(f.CO2 > 0.0) || f.CO2 > co2Max)
        text += tr("Der CO2-Gehalt von %1 % ist für diesen Brennstoff zu hoch (höchstens %2 %).")
                    .arg(wb::zahl(f.CO2), wb::zahl(co2Max))
                + QLatin1Char('\n');
    wb::pruefen(wb::FstMab, f.Mab * 1000.0, text);   // kg/s, in der Datei g/s
    wb::pruefen(wb::FstTab, f.Tab, text);
    wb::pruefen(wb::FstDp, f.Dp, text);
    wb::pruefen(wb::FstDpu, f.Dpu, text);
    if (p.typ == Projekt::TypDatenbank) {
        const Waermeerzeuger &we = p.waermeerzeuger;
        wb::pruefen(wb::FstStutzenAbm1, we.StutzenAbm1, text);
        wb::pruefen(wb::FstStutzenAbm2, we.StutzenAbm2, text);
    }
    eintragen(liste, QStringLiteral("Feuerstätte#%1#%2\n"), 1, feuerstaetteSeite(p.typ), text);
}

// Werte der Projektkenndaten, der Berechnungsvorgaben, des Schornsteins und
// der Nebenluftvorrichtung; jeder Eintrag fuehrt zu der Seite, auf der der
// Wert steht.
void unplausibleProjektwerte(const Projekt &p, QStringList &liste)
{
    const Umgebung &u = p.umgebung;
    QString text;
    wb::pruefen(wb::GeoHoehe, u.GeoHoehe, text);
    eintragen(liste, QStringLiteral("Projektkenndaten#%1#%2\n"), 0, 0, text);

    text.clear();
    const struct
    {
        wb::Id id;
        double wert;
    } vorgaben[] = {
        {wb::UmgTL, u.tLVorgabe.wert},
        {wb::UmgTL4PzMax, u.tL4PzMax.wert},
        {wb::UmgZulufttemperatur, u.Zulufttemperatur},
        {wb::UmgTuoFeucht, u.tuo_feucht.wert},
        {wb::UmgTuoTrocken, u.tuo_trocken.wert},
        {wb::UmgTub, u.tub.wert},
        {wb::UmgTuh, u.tuh.wert},
        {wb::UmgTuu, u.tuu.wert},
        {wb::UmgTuoGleFeucht5P, u.tuo_gle_feucht5P.wert},
        {wb::UmgTuoGleTrocken, u.tuo_gle_trocken.wert},
        {wb::UmgTubGle, u.tub_gle.wert},
        {wb::UmgTuhGle, u.tuh_gle.wert},
        {wb::UmgTulGle5M, u.tul_gle_5M.wert},
        {wb::UmgTuuGle5M, u.tuu_gle_5M.wert},
        {wb::UmgTuuGle5P, u.tuu_gle_5P.wert},
        {wb::UmgTuoGegFeucht, u.tuo_geg_feucht.wert},
        {wb::UmgTuoGegTrocken, u.tuo_geg_trocken.wert},
        {wb::UmgTubGeg, u.tub_geg.wert},
        {wb::UmgTuhGeg, u.tuh_geg.wert},
        {wb::UmgTulGeg5M, u.tul_geg_5M.wert},
        {wb::UmgTuuGeg5M, u.tuu_geg_5M.wert},
        {wb::NormSE, p.normVorgaben.SE.wert},
        {wb::NormSEUeberdruck, p.normVorgaben.SEUeberdruck.wert},
        {wb::NormSH, p.normVorgaben.SH.wert},
        {wb::NormSEB, p.normVorgaben.SEB.wert},
        {wb::NormSEZug, p.normVorgaben.SEZug.wert},
        {wb::NormMaxTempAnbau, p.normVorgaben.maxTempAnbau.wert},
        {wb::NormPBLvb, p.normVorgaben.PBLvb.wert},
        {wb::NormPBHzr, p.normVorgaben.PBHzr.wert},
    };
    for (const auto &v : vorgaben)
        wb::pruefen(v.id, v.wert, text);
    eintragen(liste, QStringLiteral("Berechnungsvorgaben#%1#%2\n"), 0, 1, text);

    const Schornstein &s = p.schornstein;
    text.clear();
    if (s.Eintritt == 40)   // Einfuehrung mit Winkel
        wb::pruefen(wb::SchWinkel, s.Winkel, text);
    if (s.Lage == 1)
        wb::pruefen(wb::SchAntUeberTraufe, s.AntUeberTraufe, text);
    eintragen(liste, QStringLiteral("Schornstein#%1#%2\n"), 4, -4, text);

    text.clear();
    if (s.DaemmungLaengeUser)
        wb::pruefen(wb::SchDaemmungLaenge, s.DaemmungLaenge, text);
    if (s.turUser)
        wb::pruefen(wb::SchTur, s.tur, text);
    if (s.MZetaIndex == 1000)   // eigener Widerstand der Muendung
        wb::pruefen(wb::SchMZetaWert, s.MZetaWert, text);
    text += s.widersprueche();
    eintragen(liste, QStringLiteral("Schornsteinkopf#%1#%2\n"), 4, -3, text);

    const Nebenluftvorrichtung &n = p.nebenluftvorrichtung;
    if (n.Vorhanden && p.vorhandenNLV > 0) {
        text.clear();
        wb::pruefen(wb::NlvTNL, n.tNL, text);
        wb::pruefen(wb::NlvRelFeuchte, n.relFeuchte, text);
        wb::pruefen(wb::NlvA0min, n.a0min, text);
        eintragen(liste, QStringLiteral("Nebenluftvorrichtung#%1#%2\n"), p.vorhandenNLV == 1 ? 3 : 4, -1, text);
    }
}

// Was an einem Innenrohr nicht in seinen Zuluftschacht passt: beide
// Querschnitte und um wie viel das Rohr zu gross ist (der Spalt auf jeder
// Seite, wenn es mittig steht, ist dann negativ).
QString innenrohrPassungText(const Leitung &schacht)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("Berechnung13384", text); };
    const double spalt = spaltweite(schacht.FormInnenA, schacht.Seite1InnenA, schacht.Seite2InnenA, schacht.Form,
                                    schacht.Seite1, schacht.Seite2);
    const double zuGrossMm = -2.0 * spalt * 1000.0;
    const QString um = zuGrossMm >= 0.05 ? tr("%1 mm zu groß").arg(zahlTextKomma(zuGrossMm, 0, 1))
                                         : tr("kein Spalt für die Verbrennungsluft");
    return tr(" (Abgasleitung außen %1, Zuluftschacht %2: %3)")
        .arg(querschnittText(schacht.FormInnenA, schacht.Seite1InnenA, schacht.Seite2InnenA),
             querschnittText(schacht.Form, schacht.Seite1, schacht.Seite2), um);
}

// Abschnitte der Feuerstaette: ihre Werte prueft die Feuerstaette (auch
// fuer ihre Seiten), die uebrigen die ganze Fehlerliste.
bool feuerstaettenAbschnitt(const QString &abschnitt)
{
    static const QStringList namen = {QStringLiteral("WE"), QStringLiteral("WKOHGR1"), QStringLiteral("WKOHGR2"),
                                      QStringLiteral("WKOHK"), QStringLiteral("Grundofen"),
                                      QStringLiteral("Grundofen15544"), QStringLiteral("OFKA"),
                                      QStringLiteral("Backofen"), QStringLiteral("Herd"),
                                      QStringLiteral("Nachheizflaeche")};
    return namen.contains(abschnitt, Qt::CaseInsensitive);
}

// Herd und Backofen zeigen ihre Zuege, den Rost, die Foerderdruecke und
// den Stutzen auf der Seite ihres Ergebnisses (eine Seite der Nachheizflaeche
// haben sie nicht)
bool aufOfenErgebnisseite(const Projekt &p, const wb::Befund &b)
{
    if (p.typ != Projekt::TypHerd && p.typ != Projekt::TypBackofen)
        return false;
    if (b.abschnitt.compare(QLatin1String("Nachheizflaeche"), Qt::CaseInsensitive) == 0)
        return true;
    static const QStringList herd = {QStringLiteral("FlaecheRost"), QStringLiteral("dP_Brennraum"),
                                     QStringLiteral("dP_Tuer"), QStringLiteral("StutzenForm"),
                                     QStringLiteral("StutzenAbm1"), QStringLiteral("StutzenAbm2")};
    static const QStringList backofen = {QStringLiteral("DpTuer"), QStringLiteral("DpBackraum"),
                                         QStringLiteral("StutzenForm"), QStringLiteral("StutzenAbm1"),
                                         QStringLiteral("StutzenAbm2")};
    if (p.typ == Projekt::TypHerd)
        return b.abschnitt.compare(QLatin1String("Herd"), Qt::CaseInsensitive) == 0 && herd.contains(b.schluessel);
    return b.abschnitt.compare(QLatin1String("Backofen"), Qt::CaseInsensitive) == 0 && backofen.contains(b.schluessel);
}

// Die Seite, auf der ein Wert der Datei steht, als Kopf eines Eintrags. Der
// Abschnitt, wie ihn das Lesen nimmt: ohne Steuerzeichen in seiner Marke
QString dateiKopf(const Projekt &p, const wb::Befund &b)
{
    const QString a = wb::ohneSteuerzeichen(b.abschnitt);
    auto ist = [&a](const char *name) { return a.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (aufOfenErgebnisseite(p, b))
        return p.typ == Projekt::TypHerd ? QStringLiteral("Ergebnis der Herdberechnung#1#12")
                                         : QStringLiteral("Ergebnis der Backofenberechnung#1#13");
    if (ist("Projekt") || (ist("Umgebung") && b.schluessel == QLatin1String("GeoHoehe")))
        return QStringLiteral("Projektkenndaten#0#0");
    if (ist("Umgebung") || ist("Norm"))
        return QStringLiteral("Berechnungsvorgaben#0#1");
    if (ist("WE") || ist("WKOHE"))
        return p.typ == Projekt::TypWarmluftofen ? QStringLiteral("Heiz-/Kamineinsatz #1#3")
                                                 : QStringLiteral("Feuerstätte#1#1");
    if (ist("OFKA"))
        return QStringLiteral("Offener Kamin#1#2");
    if (ist("Grundofen"))
        return QStringLiteral("Grundofen Feuerraum #1#4");
    if (ist("Grundofen15544"))
        return QStringLiteral("Grundofen Feuerraum #1#5");
    if (ist("Backofen"))
        return QStringLiteral("Backofen#1#6");
    if (ist("Herd"))
        return QStringLiteral("Herd#1#7");
    if (ist("WKOHGR1"))
        return QStringLiteral("Heizgasrohr1 #1#8");
    if (ist("WKOHGR2"))
        return QStringLiteral("Heizgasrohr2 #1#9");
    // (die Zuege aelterer Dateien setzt das Lesen in sie um)
    if (ist("Nachheizflaeche") || ist("Zuege") || ist("Zuege1"))
        return QStringLiteral("Nachheizfläche #1#10");
    if (ist("WKOHK"))
        return QStringLiteral("Luftverteilung der Heizkammer#1#11");
    if (a.startsWith(QLatin1String("VS")) && wb::ohneSteuerzeichen(b.pfad) == a)
        return QStringLiteral("Verbindungsstück Abschnitt %1#3#%2").arg(b.nummer + 1).arg(b.nummer);
    if (a.startsWith(QLatin1String("SCHER")) || ist("SchEinsatzrohr"))
        return QStringLiteral("Einsatzrohr#4#-2");
    if (a.startsWith(QLatin1String("SCH")))
        return QStringLiteral("Schornstein Abschnitt %1#4#%2").arg(b.nummer + 1).arg(b.nummer);
    if (ist("Schornstein")) {
        // Was die Muendung betrifft, steht auf der Seite des Schornsteinkopfs
        static const QStringList kopf = {
            QStringLiteral("tur"), QStringLiteral("turUser"), QStringLiteral("DaemmungLaenge"),
            QStringLiteral("DaemmungLaengeUser"), QStringLiteral("DaemmungArt"), QStringLiteral("DaemmungWdW"),
            QStringLiteral("MZetaIndex"), QStringLiteral("MZetaWert"), QStringLiteral("Aufsatz"),
            QStringLiteral("Region"), QStringLiteral("istWinddruck1"), QStringLiteral("istWinddruck2")};
        if (kopf.contains(b.schluessel) || b.schluessel.startsWith(QLatin1String("MLage"))
            || b.schluessel.startsWith(QLatin1String("MUmgebung")))
            return QStringLiteral("Schornsteinkopf#4#-3");
        return QStringLiteral("Schornstein#4#-4");
    }
    if (ist("NLV"))
        return QStringLiteral("Nebenluftvorrichtung#%1#-1").arg(p.vorhandenNLV == 2 ? 4 : 3);
    if (ist("LASSenkrecht"))
        return QStringLiteral("Senkrechter Abschnitt des Zuluftschachtes#6#0");
    if (ist("LASWaagerecht"))
        return QStringLiteral("Waagerechter Abschnitt des Zuluftschachtes#6#1");
    // die Zuluftleitung aelterer Dateien ("<Zuluftltg>", "<Zuluftltg1>", ...)
    static const QRegularExpression alteZuluftleitung(QStringLiteral("^Zuluftltg\\d*$"),
                                                      QRegularExpression::CaseInsensitiveOption);
    if (ist("Luftleitung") || alteZuluftleitung.match(a).hasMatch())
        return QStringLiteral("Zuluftleitung#6#0");
    if (ist("Luftverbund"))
        return QStringLiteral("Verbrennungsluftversorgung#6#0");
    if (ist("AnbauWand"))
        return QStringLiteral("Anbauwand#6#2");
    if (ist("RSA"))
        return QStringLiteral("Rauchsauger#5#0");
    if (ist("KonfErkl"))
        return QStringLiteral("Konformitätserklärung");
    if (ist("BImsSchV"))
        return QStringLiteral("Nachweis nach der 1. BImSchV");
    if (ist("TAFData"))
        return QStringLiteral("Technische Angaben (Anlage 7)");
    // ein Abschnitt, den keine Seite zeigt: sein Name, wie er dasteht
    // (ein Steuerzeichen sichtbar)
    return wb::zitat(b.abschnitt);
}

// Die Befunde, die eine Rechnung sperren (ohne die der Formulare). Meist
// sind es alle: dann geteilt statt kopiert (eine beschaedigte Datei kann
// hunderttausend haben, und jede Rechnung fragt).
QVector<wb::Befund> ohneFormulare(const QVector<wb::Befund> &alle)
{
    if (std::none_of(alle.cbegin(), alle.cend(), [](const wb::Befund &b) { return b.formular; }))
        return alle;
    QVector<wb::Befund> befunde;
    for (const wb::Befund &b : alle)
        if (!b.formular)
            befunde.append(b);
    return befunde;
}

// Die Meldung mit dem Feldnamen, wie ihn die Ergebnisseite von Herd und
// Backofen beschriftet ("Gesamt Zuglänge", nicht "Tatsächliche Zuglänge")
QString ofenFeldName(const Projekt &p, const wb::Befund &b)
{
    if (!aufOfenErgebnisseite(p, b) || b.pfad.compare(b.abschnitt, Qt::CaseInsensitive) != 0)
        return b.meldung;
    static const char *const namen[][2] = {
        {"GesamtLaenge", QT_TRANSLATE_NOOP("Berechnung13384", "Gesamt Zuglänge")},
        {"Aztat", QT_TRANSLATE_NOOP("Berechnung13384", "Mittl. Zugquerschnitt")},
        {"Anzahl90Knick", QT_TRANSLATE_NOOP("Berechnung13384", "Rechtwinklige Umlenkung (90°-Knick)")},
        {"Anzahl90Umlenkung", QT_TRANSLATE_NOOP("Berechnung13384", "Runde 90°-Umlenkung")},
        {"Anzahl180Wende", QT_TRANSLATE_NOOP("Berechnung13384", "Eckige 180°-Wende")},
        {"AnzahlTStueck", QT_TRANSLATE_NOOP("Berechnung13384", "T-Stück bzw. Zugteilung oder Prallplatte")},
        {"FlaecheRost", QT_TRANSLATE_NOOP("Berechnung13384", "Gewählte Rostfläche")},
    };
    for (const auto &n : namen) {
        if (b.schluessel != QLatin1String(n[0]))
            continue;
        const QByteArray abschnitt = b.abschnitt.toLatin1();
        std::size_t anzahl = 0;
        const Wertebereich *zeilen = wb::alle(&anzahl);
        for (std::size_t k = 0; k < anzahl; ++k) {
            const Wertebereich &w = zeilen[k];
            if (qstricmp(w.abschnitt, abschnitt.constData()) != 0 || b.schluessel != QLatin1String(w.schluessel))
                continue;
            const QString alt = w.feldName() + QLatin1Char(':');
            if (b.meldung.startsWith(alt))
                return QCoreApplication::translate("Berechnung13384", n[1]) + b.meldung.mid(alt.size() - 1);
        }
    }
    return b.meldung;
}

// Die Befunde der Datei (die der Feuerstaette oder die uebrigen) vorn in die
// Liste, hinter die ersten `vorn` Eintraege (Befunde von vorher), ein
// Eintrag je Seite. Was ein Datensatz ueber denselben Wert meldet (dieselbe
// Meldung, oder die ueber den Wert, den er aus einem unlesbaren Text machte),
// faellt dort weg. Ergebnis: die Zahl der neuen Eintraege.
int befundeEintragen(QStringList &liste, const QVector<wb::Befund> &befunde, const Projekt &p, bool feuerstaette,
                     int vorn)
{
    QStringList koepfe;
    QStringList texte;
    // Die Zeilen der Eintraege der Seiten; was davon ein Befund schon sagt,
    // faellt unten weg (gemeldet)
    QSet<QString> seitenZeilen;
    for (int k = vorn; k < liste.size(); ++k)
        for (const QStringRef &z : liste.at(k).splitRef(QLatin1Char('\n')))
            seitenZeilen.insert(z.toString());
    QSet<QString> gemeldet;
    // Die Zuege meldet die Nachheizflaeche je Zug ("Zug 3:", darunter "- ...");
    // was sie ueber einen Wert schon sagt, steht dort mit dem Namen des Zuges
    // und nicht noch einmal oben.
    QSet<QString> zugZeilen;
    for (int k = vorn; k < liste.size(); ++k)
        for (const QStringRef &z : liste.at(k).splitRef(QLatin1Char('\n')))
            if (z.startsWith(QLatin1String("- ")))
                zugZeilen.insert(z.mid(2).toString());
    // Die Zeile eines Befunds, leer wenn er nicht hierher gehoert
    auto zeileVon = [&](const wb::Befund &b) {
        const bool zug = b.teilNummer >= 0 && b.abschnitt.compare(QLatin1String("Nachheizflaeche"), Qt::CaseInsensitive) == 0
                         && (b.pfad.endsWith(QLatin1String("SimpleZug"), Qt::CaseInsensitive)
                             || b.pfad.endsWith(QLatin1String("DetailZug"), Qt::CaseInsensitive));
        if (zug && (zugZeilen.contains(b.meldung) || zugZeilen.contains(b.ersetzt)))
            return QString();
        if (seitenZeilen.contains(b.meldung))
            gemeldet.insert(b.meldung);
        if (!b.ersetzt.isEmpty() && seitenZeilen.contains(b.ersetzt))
            gemeldet.insert(b.ersetzt);
        if (feuerstaettenAbschnitt(b.abschnitt) != feuerstaette)
            return QString();
        // Die Meldung ist Text, die Liste HTML: ein zitierter Wert oder eine
        // zitierte Marke ("<NLV>") bleibt so sichtbar
        return (zug ? QCoreApplication::translate("Berechnung13384", "Zug %1: ").arg(b.teilNummer + 1) + b.meldung
                    : ofenFeldName(p, b))
            .toHtmlEscaped();
    };
    // Von vielen Befunden einer Art (eine beschaedigte Datei kann
    // hunderttausend haben) nur die, die Konsole und Fenster zeigen; je
    // Seite begrenzt, damit jede Seite mit einem Befund ihren Eintrag
    // behaelt (der Navigator liest daraus, welche Seite falsch ist)
    QVector<QString> zeilen(befunde.size()), seiten(befunde.size());
    QHash<QString, Meldung::Begrenzung> begrenzung;
    for (int k = 0; k < befunde.size(); ++k) {
        zeilen[k] = zeileVon(befunde.at(k));
        if (zeilen.at(k).isEmpty())
            continue;
        seiten[k] = dateiKopf(p, befunde.at(k));
        begrenzung[seiten.at(k)].zaehle(zeilen.at(k));
    }
    QString weitere;
    QHash<QString, int> kopfStelle;   // Stelle jedes Kopfs in koepfe
    for (int k = 0; k < befunde.size(); ++k) {
        if (zeilen.at(k).isEmpty() || !begrenzung[seiten.at(k)].zeige(zeilen.at(k), &weitere))
            continue;
        const QString &kopf = seiten.at(k);
        int i = kopfStelle.value(kopf, -1);
        if (i < 0) {
            koepfe.append(kopf);
            texte.append(QString());
            i = koepfe.size() - 1;
            kopfStelle.insert(kopf, i);
        }
        texte[i] += zeilen.at(k) + QLatin1Char('\n');
        if (!weitere.isEmpty())
            texte[i] += weitere + QLatin1Char('\n');
    }
    // Fehlt der Datei ein ganzer Abschnitt, sagt sein Befund es: was die
    // Seite an den Vorgaben seines Datensatzes findet, nicht noch einmal
    QSet<QString> fehlendeSeiten;
    for (int k = 0; k < befunde.size(); ++k)
        if (befunde.at(k).abschnittFehlt && !zeilen.at(k).isEmpty())
            fehlendeSeiten.insert(seiten.at(k));
    QStringList neu = liste.mid(0, vorn);
    // die Koepfe der Eintraege vorn, zum Vergleich unten (ein Eintrag kann
    // hunderttausend Meldungen tragen: nicht jedes Mal zerlegen)
    QStringList neuKoepfe;
    for (const QString &e : qAsConst(neu))
        neuKoepfe << e.left(e.indexOf(QLatin1Char('\n')));
    for (int i = 0; i < koepfe.size(); ++i) {
        texte[i].chop(1);
        neu.append(koepfe.at(i) + QLatin1Char('\n') + texte.at(i));
        neuKoepfe << koepfe.at(i);
        texte[i].clear();
    }
    const int befundEintraege = neu.size();
    for (int k = vorn; k < liste.size(); ++k) {
        const QString &eintrag = liste.at(k);
        if (!fehlendeSeiten.isEmpty() && fehlendeSeiten.contains(eintrag.left(eintrag.indexOf(QLatin1Char('\n')))))
            continue;
        QStringList zeilen = eintrag.split(QLatin1Char('\n'));
        const int vorher = zeilen.size();
        for (int z = zeilen.size() - 1; z >= 1; --z)
            if (gemeldet.contains(zeilen.at(z)))
                zeilen.removeAt(z);
        if (!std::any_of(zeilen.begin() + 1, zeilen.end(), [](const QString &z) { return !z.isEmpty(); }))
            continue;
        // dieselbe Seite wie ein Befund: ein Eintrag mit allem, was sie betrifft
        int gleich = -1;
        for (int i = 0; i < befundEintraege && gleich < 0; ++i)
            if (neuKoepfe.at(i) == zeilen.first())
                gleich = i;
        if (gleich >= 0) {
            QString rest = zeilen.mid(1).join(QLatin1Char('\n'));
            while (rest.endsWith(QLatin1Char('\n')))
                rest.chop(1);
            neu[gleich] += QLatin1Char('\n') + rest;
        } else {
            neu.append(zeilen.size() == vorher ? eintrag : zeilen.join(QLatin1Char('\n')));
        }
    }
    liste = neu;
    return koepfe.size();
}

} // namespace

QStringList Berechnung13384::feuerstaetteDateiMeldungen(Projekt &projekt, const QString &gemeldet)
{
    if (projekt.pruefungBeiRechnung())
        projekt.pruefungAuffrischen();
    QStringList meldungen;
    QSet<QString> schon;   // eine Meldung einmal (eine Datei kann Tausende haben)
    for (const wb::Befund &b : projekt.befunde())
        if (!b.formular && feuerstaettenAbschnitt(b.abschnitt) && !gemeldet.contains(b.meldung)
            && !schon.contains(b.meldung)) {
            schon.insert(b.meldung);
            meldungen << b.meldung;
        }
    return meldungen;
}

QVector<wb::Befund> Berechnung13384::rechnungsBefunde(Projekt &projekt)
{
    // Ein Projekt ohne Befund bleibt ohne, solange nur das Programm Werte
    // setzt (Optimierungen, Vorgaben, Werte der Datenbank: jeder davon liegt
    // in seinem Bereich); eines mit Befund wird neu beurteilt, sobald sich
    // sein Text geaendert hat (eine Optimierung ersetzt den abgelehnten
    // Wert, eine andere Feuerstaette die Werte der alten).
    return ohneFormulare(projekt.befundeFuerRechnung());
}

void Berechnung13384::feuerstaetteFehlerliste()
{
    Projekt *p = &projekt();
    // Werte der Datei gegen ihre Bereiche (einmal beurteilt, beim Lesen und
    // nach jeder Aenderung; im Lauf hat berechnen() das Urteil schon
    // aufgefrischt); ist einer der Feuerstaette falsch, rechnet ihre
    // Rechnung nicht mit ihm.
    dateiBefunde = ohneFormulare(urteilFrisch ? p->befunde() : p->befundeFuerRechnung());
    QStringList &liste = p->fehlerListe;
    liste.clear();
    const bool dateiFehler = std::any_of(dateiBefunde.cbegin(), dateiBefunde.cend(),
                                         [](const wb::Befund &b) { return feuerstaettenAbschnitt(b.abschnitt); });
    const auto eintragen = qScopeGuard([&] {
        // Mit einem abgelehnten Wert der Feuerstaette rechnet sie nicht:
        // ihre Abgaswerte stehen dann nicht fest und werden nicht noch
        // einmal als unplausibel gemeldet (die Ursache steht schon da).
        feuerstaetteGeprueft = liste.isEmpty() && !dateiFehler;
        dateiEintraege = befundeEintragen(liste, dateiBefunde, *p, true, 0);
    });

    // Was aus den Eingaben der Feuerstaette folgt, vor ihrer Pruefung (nach
    // dem Oeffnen einer Datei stuende sonst nichts darin)
    fstRechnung.feuerstaetteAbleiten();
    switch (p->typ) {
    case Projekt::TypDatenbank:
        if (p->waermeerzeuger.pruefen())
            liste.append(kopf(QStringLiteral("Feuerstätte#%1#%2\n"), 1, 1) + p->waermeerzeuger.fehlerText);
        break;
    case Projekt::TypOffenerKamin:
        if (p->offenerKamin.pruefen())
            liste.append(kopf(QStringLiteral("Offener Kamin#%1#%2\n"), 1, 2) + p->offenerKamin.fehlerText);
        break;
    case Projekt::TypWarmluftofen:
        if (p->waermeerzeuger.pruefen()) {
            liste.append(kopf(QStringLiteral("Heiz-/Kamineinsatz #%1#%2\n"), 1, 3) + p->waermeerzeuger.fehlerText);
            // Die Heizkammer zeigt ihre Bilanz auch dann (die Seite rechnet
            // sie bei jedem Zeigen); so stimmen ihre gespeicherten Werte
            // schon nach dem Oeffnen mit dem, was die Seite zeigt.
            p->wkoRaumModel.berechnen(p);
            break;
        }
        // Ohne keramische Zuege ("keinkz") rechnet nur Rohr 2; das verborgene
        // Rohr 1 darf die Rechnung nicht sperren.
        if (!p->waermeerzeuger.keinkz && p->heizgasrohr1.pruefen())
            liste.append(kopf(QStringLiteral("Heizgasrohr1 #%1#%2\n"), 1, 8) + p->heizgasrohr1.fehlerText);
        if (p->heizgasrohr2.pruefen())
            liste.append(kopf(QStringLiteral("Heizgasrohr2 #%1#%2\n"), 1, 9) + p->heizgasrohr2.fehlerText);
        if (!p->waermeerzeuger.keinkz
            && (!p->nachheizflaeche.anwendbarkeitPruefen(-1, p) || p->nachheizflaeche.pruefen(p)))
            liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
        if (liste.isEmpty() && !dateiFehler) {
            fstRechnung.heizeinsatzBerechnen();
            p->wkoRaumModel.berechnen(p);
            // Ein Rohr, dessen Abgastemperatur zu keinem Ruhepunkt kam, ist
            // nicht gerechnet: wie die Zuege, die nicht konvergieren.
            if (!p->heizgasrohr1.rechenMeldung.isEmpty())
                liste.append(kopf(QStringLiteral("Heizgasrohr1 #%1#%2\n"), 1, 8) + p->heizgasrohr1.rechenMeldung);
            if (!p->nachheizflaeche.berechnungOk)
                liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
            if (!p->heizgasrohr2.rechenMeldung.isEmpty())
                liste.append(kopf(QStringLiteral("Heizgasrohr2 #%1#%2\n"), 1, 9) + p->heizgasrohr2.rechenMeldung);
        } else {
            p->wkoRaumModel.berechnen(p);
        }
        break;
    case Projekt::TypGrundofen:
        // (den handwerklichen Feuerraum hat feuerstaetteAbleiten gerechnet)
        if (p->grundofen.pruefeFeuerraum(p))
            liste.append(kopf(QStringLiteral("Grundofen Feuerraum #%1#%2\n"), 1, 4) + p->grundofen.fehler);
        else if (!p->nachheizflaeche.anwendbarkeitPruefen(-1, p) || p->nachheizflaeche.pruefen(p))
            liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
        if (liste.isEmpty() && !dateiFehler) {
            fstRechnung.grundofenBerechnen();
            if (!p->nachheizflaeche.berechnungOk)
                liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
        }
        break;
    case Projekt::TypGrundofen15544:
        // Die Feuerraumregeln sind geprueft (feuerstaetteAbleiten), bevor
        // ihre Meldungen gelesen werden: ein zu niedriger Feuerraum ginge
        // sonst ohne Fehler in die Rechnung.
        if (p->grundofen15544.fehlerText())
            liste.append(kopf(QStringLiteral("Grundofen Feuerraum #%1#%2\n"), 1, 5) + p->grundofen15544.fehler);
        else if (!p->nachheizflaeche.anwendbarkeitPruefen(-1, p) || p->nachheizflaeche.pruefen(p))
            liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
        if (liste.isEmpty() && !dateiFehler) {
            fstRechnung.grundofen15544Berechnen();
            if (!p->nachheizflaeche.berechnungOk)
                liste.append(kopf(QStringLiteral("Nachheizfläche #%1#%2\n"), 1, 10) + p->nachheizflaeche.meldungen);
        }
        break;
    case Projekt::TypBackofen:
        if (p->backofen.pruefen())
            liste.append(kopf(QStringLiteral("Backofen#%1#%2\n"), 1, 6) + p->backofen.fehlerText);
        else if (!dateiFehler)
            fstRechnung.backofenBerechnen();
        break;
    case Projekt::TypHerd:
        if (p->herd.pruefen())
            liste.append(kopf(QStringLiteral("Herd#%1#%2\n"), 1, 7) + p->herd.fehlerText);
        else if (!dateiFehler)
            fstRechnung.herdBerechnen();
        break;
    default:
        liste.append(kopf(QStringLiteral("Feuerstätte#%1#%2\n"), 1, 0)
                     + tr("Keine Auswahl für die Feuerstätte getroffen\n"));
        break;
    }
}

QString Berechnung13384::einsatzrohrPassungText()
{
    Projekt *p = &projekt();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    const int nSch = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    const bool alleGleich = er.alleGleich;
    QString text;
    bool geprueft = false;
    double minimum = 0.0;

    for (int j = 1; j <= nSch; ++j) {
        const int k = alleGleich ? 0 : j - 1;
        if (k >= er.abschnitte.size())
            continue;
        const SchERAbschnitt &rohr = er.abschnitte[k];
        if (!alleGleich && rohr.nichtSanieren)
            continue;
        SchAbschnitt &schacht = p->schAbschnitte[j - 1];
        const double c = rohr.spaltZumSchacht(schacht);
        double w = rohr.BauartDicke;
        if (rohr.Daemmung > 0 && !rohr.DaemmungGestopft)
            w += rohr.DaemmungDicke;
        minimum = geprueft ? std::min(minimum, c) : c;
        schacht.spaltEinsatzrohr = c;
        if (c < 0.0) {
            const QString rohrText = querschnittText(rohr.Form, rohr.Seite1 + 2.0 * w / 1000.0,
                                                     rohr.Seite2 + 2.0 * w / 1000.0);
            const QString schachtText = querschnittText(schacht.Form, schacht.Seite1, schacht.Seite2);
            if (nSch == 1)
                text += tr("Einsatzrohr (außen %1) passt nicht in den Schacht (%2)\n").arg(rohrText, schachtText);
            else if (alleGleich)
                text += tr("Einsatzrohr (außen %1) passt nicht in den Schacht-Abschnitt %2 (%3)\n")
                            .arg(rohrText).arg(j).arg(schachtText);
            else
                text += tr("Einsatzrohr-Abschnitt %1 (außen %2) passt nicht in den Schacht-Abschnitt %3 (%4)\n")
                            .arg(j).arg(rohrText).arg(j).arg(schachtText);
        }
        geprueft = true;
    }
    if (!geprueft)
        minimum = 0.0;

    auto spaltSetzen = [](SchERAbschnitt &rohr, double spalt) {
        if (rohr.Daemmung > 0 && rohr.DaemmungGestopft) {
            rohr.LuftDicke = 0.0;
            rohr.DaemmungDicke = spalt;
        } else {
            rohr.LuftDicke = spalt;
        }
    };
    // in ein abgelehntes Einsatzrohr wird nichts Abgeleitetes geschrieben
    if (einsatzrohrGesperrt(*p)) {
    } else if (alleGleich) {
        if (!er.abschnitte.isEmpty())
            spaltSetzen(er.abschnitte[0], minimum);
    } else {
        for (int j = 0; j < nSch && j < er.abschnitte.size(); ++j)
            spaltSetzen(er.abschnitte[j], p->schAbschnitte[j].spaltEinsatzrohr);
    }
    return text;
}

void Berechnung13384::fehlerlisteErstellen(bool vollstaendig)
{
    Projekt *p = &projekt();
    QStringList &liste = p->fehlerListe;
    liste.clear();
    // 1. Werte der Datei gegen die Tabelle: die der Feuerstaette traegt sie
    // selbst ein, die uebrigen kommen am Ende vor die Eintraege der Seiten.
    const auto dateiwerteEintragen = qScopeGuard([&] {
        if (vollstaendig)
            befundeEintragen(liste, dateiBefunde, *p, false, dateiEintraege);
    });

    // 2. Feuerstaette, dann die Werte, die sie der Abgasrechnung gibt, und
    // die Werte von Kenndaten, Vorgaben, Schornstein und Nebenluft (die
    // Laeufe einer Optimierung rechnen mit den schon geprueften)
    if (vollstaendig) {
        feuerstaetteFehlerliste();
        // ohne Fehler der Feuerstaette selbst: die Werte, die sie gibt
        if (feuerstaetteGeprueft)
            unplausibleFeuerstaettenwerte(*p, liste);
        unplausibleProjektwerte(*p, liste);
    }

    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));
    const int nSch = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));

    // Was eine Rechnung ableitet, schreibt sie nie in einen Abschnitt, dessen
    // Werte die Pruefung nicht gelten laesst: ein abgelehnter Wert bleibt,
    // wie er dasteht, bis der Benutzer ihn aendert (Zeigen einer Seite
    // repariert nichts, und gespeichert bleibt die Datei abgelehnt).
    // 3. Stutzen als erster Abschnitt des Verbindungsstuecks
    p->verbindungsstueckWieStutzen();

    // 4. und 5. Abschnitte
    if (vollstaendig) {
        for (int i = 0; i < nVS; ++i) {
            if (p->vsAbschnitte[i].pruefen(p))
                liste.append(QStringLiteral("Verbindungsstück Abschnitt %1#%2#%3\n").arg(i + 1).arg(3).arg(i)
                             + p->vsAbschnitte[i].fehlerText);
        }
        for (int j = 0; j < nSch; ++j) {
            if (p->schAbschnitte[j].pruefen(p))
                liste.append(QStringLiteral("Schornstein Abschnitt %1#%2#%3\n").arg(j + 1).arg(4).arg(j)
                             + p->schAbschnitte[j].fehlerText);
        }
    }

    // 6. Nebenluftvorrichtung im Ueberdruck
    if (vollstaendig && p->nebenluftvorrichtung.Vorhanden && p->typ == Projekt::TypDatenbank
        && p->waermeerzeuger.ueberdruck && p->vorhandenNLV == 1) {
        liste.append(kopf(QStringLiteral("Nebenluftvorrichtung#%1#%2\n"), 3, 0)
                     + tr("Nebenluftvorrichtung ist im Überdruckbetrieb nicht erlaubt"));
    }

    const int bauart = p->schornstein.Bauart;

    // 7. Einsatzrohr
    if (bauart == Schornstein::BauartEinsatzrohr) {
        if (vollstaendig && p->schEinsatzrohr.pruefen(p)) {
            liste.append(kopf(QStringLiteral("Einsatzrohr#%1#%2\n"), 4, -2) + p->schEinsatzrohr.fehlerText);
        } else {
            const QString passung = einsatzrohrPassungText();
            if (!passung.isEmpty())
                liste.append(kopf(QStringLiteral("Einsatzrohr#%1#%2\n"), 4, -2) + passung);
        }
    }

    // 8. Luft-Abgas-Systeme
    if (Schornstein::istLuftAbgasSystem(bauart)) {
        if (nSch < 1)
            return;
        Leitung &senk = p->lasSenkrecht;
        const SchAbschnitt &s0 = p->schAbschnitte[0];
        const bool senkrechtKonz = bauart == 2 || bauart == 3;
        if (!p->gesperrt(QStringLiteral("LASSenkrecht"))) {
            if (senkrechtKonz)
                senk.innenrohrUebernehmen(s0);
            senk.Laenge = s0.Laenge;
            senk.Hoehe = s0.Hoehe;
        }
        if (senk.pruefen(p)) {
            liste.append(kopf(QStringLiteral("Senkrechter Abschnitt des Zuluftschachtes#%1#%2\n"), 6, 0)
                         + senk.fehlerText);
        } else if (senkrechtKonz && senk.innenrohrPasstNicht()) {
            liste.append(kopf(QStringLiteral("Senkrechter Abschnitt der Abgasleitung#%1#%2\n"), 6, 0)
                         + tr("passt nicht in den senkrechten Abschnitt des Zuluftschachtes") + innenrohrPassungText(senk));
        }

        if (bauart == 3 || bauart == 5) {
            if (p->anzVSAbsch != 1 || nVS != 1) {
                liste.append(kopf(QStringLiteral("Verbindungsstück #%1#%2\n"), 3, 0)
                             + tr("Bei der Schornsteinart \"Luft-Abgas-System - Verbindungsstück konzentrisch\" muss das "
                                "Verbindungsstück genau einen Abschnitt haben.\n"));
                return;
            }
            Leitung &waag = p->lasWaagerecht;
            const VSAbschnitt &v0 = p->vsAbschnitte[0];
            if (!p->gesperrt(QStringLiteral("LASWaagerecht"))) {
                waag.innenrohrUebernehmen(v0);
                waag.Laenge = v0.Laenge;
                waag.Hoehe = v0.Hoehe;
            }
            if (waag.pruefen(p)) {
                liste.append(kopf(QStringLiteral("Waagerechter Abschnitt des Zuluftschachtes#%1#%2\n"), 6, 1)
                             + waag.fehlerText);
            } else if (waag.innenrohrPasstNicht()) {
                liste.append(kopf(QStringLiteral("Waagerechter Abschnitt der Abgasleitung#%1#%2\n"), 6, 1)
                             + tr("passt nicht in den waagerechten Abschnitt des Zuluftschachtes")
                             + innenrohrPassungText(waag));
            }
            return;
        }
        if (vollstaendig && p->luftleitung.pruefen())
            liste.append(kopf(QStringLiteral("Waagerechter Abschnitt des Zuluftschachtes#%1#%2\n"), 6, 1)
                         + p->luftleitung.fehlerText);
        return;
    }

    // 9. Zuluftleitung
    if (vollstaendig && p->luftleitung.Vorhanden && p->luftleitung.pruefen())
        liste.append(kopf(QStringLiteral("Zuluftleitung#%1#%2\n"), 6, 0) + p->luftleitung.fehlerText);
}
