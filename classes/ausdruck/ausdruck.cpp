#include "ausdruck/ausdruck.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>

#include "abgasrechnung/rauchsaugerzustand.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/verbrennungsluft.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/vorlage.h"

namespace Ausdruck {

namespace {

// Uebersetzungen unter dem Kontext "Ausdruck"
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Ausdruck)
};

QString html(const QString &wert)
{
    return Vorlage::htmlText(wert);
}

// Die nicht leeren Teile, maskiert, mit dem Trenner verbunden
QString verbunden(std::initializer_list<QString> teile, const QString &trenner)
{
    QStringList liste;
    for (const QString &t : teile)
        if (!t.trimmed().isEmpty())
            liste << html(t.trimmed());
    return liste.join(trenner);
}

void dateiFehler(const QString &pfad)
{
    Meldung::zeige(Meldung::Kritisch, Text::tr("Fehler"),
                   Text::tr("Datei %1 konnte nicht geöffnet werden!").arg(pfad));
}

QString vorlagenOrdner()
{
    return global ? global->RAusdruckVorlagenDir : QStringLiteral("ausdruck");
}

QString ausgabeOrdner()
{
    return global ? global->WAusdruckDir : QStringLiteral("ausdruck");
}

QString vorlageName(int art)
{
    switch (art) {
    case Kurz: return global ? global->vorlageKurz : QStringLiteral("kurzAusdruckVorlage5.xml");
    case Lang: return global ? global->vorlageDetail : QStringLiteral("detailAusdruckVorlage5.xml");
    case FstKurz:
    case FstLang: return global ? global->vorlageFst : QStringLiteral("fstAusdruckVorlage5.xml");
    case Luftverbund: return global ? global->vorlageVlb : QStringLiteral("vlbAusdruckVorlage5.xml");
    default: return QString();
    }
}

// Abschnittsnummer "Abschnitt %1" nur bei mehr als einem Abschnitt
QString abschnittNr(int anzahl, int nr)
{
    return anzahl < 2 ? QString() : QStringLiteral("Abschnitt %1").arg(nr);
}

bool luftAbgasSystem(int bauart)
{
    return bauart >= 2 && bauart <= 5;
}

// Druckbetrieb: nur ein Geraet aus der Datenbank kann im Ueberdruck arbeiten.
void druckBetrieb(const Projekt &p, QString &text)
{
    const bool ueber = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck;
    Vorlage::bedingung(text, QStringLiteral("%UeberdruckBetrieb%"), ueber, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%UnterdruckBetrieb%"), !ueber, Vorlage::Paarweise);
    // Im Ueberdruck steckt P_B schon in P_ZOe; die zweite Bedingung
    // P_ZOe - P_B (beim Luft-Abgas-System die Luftseite des Luftschachts)
    // wird trotzdem geprueft und steht wie jede Bedingung mit Zahl und Urteil
    // da, erfuellt oder nicht.
    Vorlage::bedingung(text, QStringLiteral("%UeberdruckPBPruefen%"), ueber, Vorlage::Paarweise);
}

void artEntfernen(QString &text, const QString &art)
{
    Vorlage::blockEntfernen(text, QLatin1Char('%') + art + QStringLiteral("Start%"),
                            QLatin1Char('%') + art + QStringLiteral("Ende%"));
}

// Die Nennwaermeleistung der Feuerstaette mit ihrer Grundlage ("%FstQN%",
// "%FstQNGrundlage%", "%FstQNBez%", Block "%FstQNPruefen%"), wie jedes
// Dokument sie nennt. nurZusammengesetzt: nur, wenn sie nicht die des
// Heizeinsatzes ist (Warmluftofen mit Nachheizflaeche); die Nachweise der
// Abgasanlage nennen den Heizeinsatz selbst.
void ofenLeistung(const Projekt &p, QString &text, bool nurZusammengesetzt)
{
    const Nachweise::Leistung l = Nachweise::nennwaermeleistung(p);
    const bool zeigen = l.kW > 0.0 && (l.zusammengesetzt || !nurZusammengesetzt);
    Vorlage::bedingung(text, QStringLiteral("%FstQNPruefen%"), zeigen, Vorlage::Paarweise);
    Vorlage::wertSetzen(text, QStringLiteral("%FstQNBez%"),
                        p.typ == Projekt::TypWarmluftofen ? Text::tr("Nennwärmeleistung des Warmluftofens")
                                                          : Text::tr("Nennwärmeleistung der Feuerstätte"));
    Vorlage::wertSetzen(text, QStringLiteral("%FstQN%"), html(l.zahl()));
    Vorlage::wertSetzen(text, QStringLiteral("%FstQNGrundlage%"), html(l.grundlage));
}

// Heizquellen-Arten des Kurz- und Langausdrucks; lang waehlt die
// ausfuehrlichen Fueller.
void heizquelle(Projekt &p, QString &text, bool lang)
{
    ofenLeistung(p, text, true);
    const QString normTyp = QStringLiteral("%NormTypPruefen%");
    auto entferne = [&text](std::initializer_list<const char *> arten) {
        for (const char *a : arten)
            artEntfernen(text, QLatin1String(a));
    };
    auto nhf = [&]() {
        if (lang)
            p.nachheizflaeche.berichtAnforderungen(text);
        else
            p.nachheizflaeche.anforderungenText(text);
    };
    // Bleibt die Rechnung des Ofens stehen, ist er nicht bemessen: wie die
    // bestaetigenden Dokumente sagt die Zeile seiner Nennwaermeleistung,
    // dass der Nachweis nicht gefuehrt ist, beim Warmluftofen und Backofen
    // (ohne eine solche Zeile) eine Zeile "Bemessung"
    const QString nichtGefuehrtSatz = Nachweise::feuerstaetteNichtGefuehrt(p);
    Vorlage::bedingung(text, QStringLiteral("%FstNichtGefuehrtPruefen%"), !nichtGefuehrtSatz.isEmpty(),
                       Vorlage::Paarweise);
    Vorlage::wertSetzen(text, QStringLiteral("%FstNichtGefuehrt%"), html(nichtGefuehrtSatz));
    auto nichtGefuehrt = [&]() {
        if (!nichtGefuehrtSatz.isEmpty())
            Vorlage::wertSetzen(text, QStringLiteral("%weQN% kW"), html(nichtGefuehrtSatz));
    };
    switch (p.typ) {
    case Projekt::TypWarmluftofen:
        entferne({"DB", "OK", "GKO", "GKO15544", "Herd", "Backofen"});
        if (p.waermeerzeuger.keinkz)
            Vorlage::blockEntfernen(text, QStringLiteral("%IfNHFVorhanden%"), QStringLiteral("%EndIfNHFVorhanden%"));
        if (lang) {
            p.waermeerzeuger.ausdruckLang(text);
            ersetzeHeizgasrohrPlatzhalterLang(text);
        } else {
            p.waermeerzeuger.ausdruckKurz(text);
            ersetzeHeizgasrohrPlatzhalter(text);
        }
        if (!p.waermeerzeuger.keinkz)
            nhf();
        break;
    case Projekt::TypGrundofen:
        entferne({"DB", "OK", "GKO15544", "WKO", "Herd", "Backofen"});
        Vorlage::blockEntfernen(text, normTyp, normTyp);
        nichtGefuehrt();
        if (lang)
            p.grundofen.ausdruckLang(text);
        else
            p.grundofen.ausdruckKurz(text);
        nhf();
        break;
    case Projekt::TypDatenbank:
        entferne({"OK", "WKO", "GKO", "GKO15544", "Herd", "Backofen", "NHF"});
        if (lang)
            p.waermeerzeuger.ausdruckLang(text);
        else
            p.waermeerzeuger.ausdruckKurz(text);
        break;
    case Projekt::TypOffenerKamin:
        entferne({"DB", "WKO", "GKO", "GKO15544", "Herd", "Backofen", "NHF"});
        Vorlage::blockEntfernen(text, normTyp, normTyp);
        if (lang)
            p.offenerKamin.ausdruckLang(text);
        else
            p.offenerKamin.ausdruckKurz(text);
        break;
    case Projekt::TypBackofen:
        entferne({"DB", "OK", "WKO", "GKO", "GKO15544", "Herd"});
        Vorlage::blockEntfernen(text, normTyp, normTyp);
        if (lang)
            p.backofen.ausdruckLang(text);
        else
            p.backofen.ausdruckKurz(text);
        nhf();
        break;
    case Projekt::TypHerd:
        entferne({"DB", "OK", "WKO", "GKO", "GKO15544", "Backofen"});
        Vorlage::blockEntfernen(text, normTyp, normTyp);
        nichtGefuehrt();
        Vorlage::blockFuellen(text, QStringLiteral("%HerdStart%"), QStringLiteral("%HerdEnde%"),
                              [&p, lang](QString &block) {
                                  if (lang)
                                      p.herd.ausdruckLang(block);
                                  else
                                      p.herd.ausdruckKurz(block);
                              });
        nhf();
        break;
    case Projekt::TypGrundofen15544: {
        entferne({"DB", "OK", "GKO", "WKO", "Herd", "Backofen"});
        Vorlage::blockEntfernen(text, normTyp, normTyp);
        nichtGefuehrt();
        if (lang)
            p.grundofen15544.ausdruckLang(text);
        else
            p.grundofen15544.ausdruckKurz(text);
        nhf();
        break;
    }
    default:
        break;
    }
}

// Verbrennungsluftversorgung "%VLVersorgung%" mit ihrem Urteil "%VLUrteil%";
// fuer die Ergebnistabelle die Zeile der Luftbilanz ("%VLErgebnisPruefen%"
// mit "%VLErgebnisBez%", "%VLVergleich%", "%VLUrteilWort%"), wenn die Luft
// aus dem Aufstellraum oder dem Verbund kommt. Dieselbe Ableitung wie in
// Protokollen und Formularen. Geht die Zuluft in die Druckbedingung ein,
// ist ihr Nachweis ohne Ergebnis der Abgasanlage (gerechnet false) so wenig
// gefuehrt wie deren.
void versorgung(const Projekt &p, QString &text, bool gerechnet = true)
{
    const Verbrennungsluft::Versorgung v = Verbrennungsluft::ermitteln(p);
    Vorlage::wertSetzen(text, QStringLiteral("%VLVersorgung%"), html(v.bezeichnung));
    Vorlage::wertSetzen(text, QStringLiteral("%VLUrteil%"),
                        !gerechnet && v.urteil == Verbrennungsluft::UeberDruckbedingung
                            ? Text::tr("nicht geführt: Förderdruck der Verbrennungsluft in der Druckbedingung, "
                                       "deren Nachweis nicht geführt ist")
                            : html(v.urteilText()));
    const bool zeile = v.imVerbund();
    if (zeile) {
        const bool bilanz = v.urteil != Verbrennungsluft::OhneNachweis;
        Vorlage::wertSetzen(text, QStringLiteral("%VLErgebnisBez%"),
                            bilanz ? Text::tr("Verbrennungsluft (%1) %2")
                                         .arg(html(v.bezeichnung),
                                              v.bedarfBeiNennlast ? Text::tr("vorhanden ≥ benötigt bei Nennlast")
                                                                  : Text::tr("vorhanden ≥ benötigt"))
                            : v.ohneBedarf
                                ? Text::tr("Verbrennungsluft (%1), ohne Bedarf der Feuerstätte").arg(html(v.bezeichnung))
                                : Text::tr("Verbrennungsluft (%1), ohne Raumangaben").arg(html(v.bezeichnung)));
        Vorlage::wertSetzen(text, QStringLiteral("%VLVergleich%"), bilanz ? html(v.vergleich()) : QStringLiteral("–"));
        Vorlage::wertSetzen(text, QStringLiteral("%VLUrteilWort%"), html(v.urteilWort()));
    }
    Vorlage::bedingung(text, QStringLiteral("%VLErgebnisPruefen%"), zeile, Vorlage::Paarweise);
}

// Temperatur der Anbauwand in der Ergebnistabelle ("%ABWErgebnisPruefen%"
// mit "%ABWErgebnisBez%", "%ABWVergleich%", "%ABWUrteilWort%"), wenn das
// Projekt eine Anbauwand hat: dasselbe Urteil wie auf Seite, Navigator,
// Ergebnisseite und in den Nachweisen, nicht nachgewiesen mit dem Grund.
void anbauwandErgebnis(const Projekt &p, QString &text)
{
    const bool zeile = p.anbauWandVorhanden != 0;
    if (zeile) {
        const AnbauWandUrteil u = p.anbauWand.urteilGerechnet();
        Vorlage::wertSetzen(text, QStringLiteral("%ABWErgebnisBez%"),
                            u.art == AnbauWandUrteil::NichtNachgewiesen
                                ? Text::tr("Temperatur der Anbauwand: %1").arg(html(u.grund))
                                : Text::tr("Temperatur der Anbauwand T<sub>Wand</sub> ≤ T<sub>zul</sub>"));
        Vorlage::wertSetzen(text, QStringLiteral("%ABWVergleich%"),
                            u.art == AnbauWandUrteil::NichtNachgewiesen ? QStringLiteral("–") : html(u.vergleich()));
        Vorlage::wertSetzen(text, QStringLiteral("%ABWUrteilWort%"), html(u.wort()));
    }
    Vorlage::bedingung(text, QStringLiteral("%ABWErgebnisPruefen%"), zeile, Vorlage::Paarweise);
}

// Luftschacht des Luft-Abgas-Systems: konzentrisch (Bauart 2, 3) oder
// nebenliegend (4, 5); die Zwischenlaenge gibt es nur bei getrennter
// waagerechter Zuluft (2, 4). Das Zwischenstueck ist ein Rechenabschnitt:
// ohne Ergebnis der Abgasanlage (gerechnet false) steht es nicht da.
void luftSchacht(Projekt &p, QString &text, bool lang, bool gerechnet)
{
    const int bauart = p.schornstein.Bauart;
    auto schacht = [&](const QString &marke, int mitZwischen, int ohneZwischen) {
        if (!text.contains(marke))
            return;
        const bool zeigen = bauart == mitZwischen || bauart == ohneZwischen;
        Vorlage::blockWiederholen(text, marke, zeigen ? 1 : 0, [&](QString &kopie, int) {
            Vorlage::bedingung(kopie, QStringLiteral("%ZwischenLaengePruefen%"), bauart == mitZwischen);
            if (lang)
                p.lasSenkrecht.ersetzePlatzhalter(kopie, gerechnet);
            else
                p.lasSenkrecht.ersetzeEingabePlatzhalter(kopie, gerechnet);
        });
    };
    schacht(QStringLiteral("%schLuft%"), 2, 3);
    schacht(QStringLiteral("%schLuftNeben%"), 4, 5);
    if (lang && text.contains(QStringLiteral("%schLuftZS%"))) {
        const bool zeigen = gerechnet && (bauart == 2 || bauart == 4) && p.lasSenkrecht.ZwischenLaenge > 0;
        Vorlage::blockWiederholen(text, QStringLiteral("%schLuftZS%"), zeigen ? 1 : 0,
                                  [&](QString &kopie, int) { p.lasRechnung.ersetzePlatzhalter(kopie); });
    }
    if (text.contains(QStringLiteral("%vsLuft%"))) {
        const bool zeigen = bauart == 3 || bauart == 5;
        Vorlage::blockWiederholen(text, QStringLiteral("%vsLuft%"), zeigen ? 1 : 0, [&](QString &kopie, int) {
            if (lang)
                p.lasWaagerecht.ersetzePlatzhalter(kopie, gerechnet);
            else
                p.lasWaagerecht.ersetzeEingabePlatzhalter(kopie, gerechnet);
        });
    }
}

// Waagerechte Zuluftleitung und ihre Abschnitte
void zuluft(Projekt &p, QString &text, bool lang, bool gerechnet)
{
    const int bauart = p.schornstein.Bauart;
    const QString waagerecht = QStringLiteral("%ZLWaagerechtPruefen%");
    bool abschnitte = true;
    if (bauart == 2 || bauart == 4) {
        if (lang)
            Vorlage::wertSetzen(text, QStringLiteral("%ZLBeta%"), zahlTextKomma(p.normVorgaben.Beta, 2, 0));
        Vorlage::blockBehalten(text, waagerecht);
    } else if (!p.luftleitung.Vorhanden || bauart == 3 || bauart == 5) {
        Vorlage::blockEntfernen(text, waagerecht, waagerecht);
        abschnitte = false;
    } else {
        if (lang)
            Vorlage::wertSetzen(text, QStringLiteral("%ZLBeta%"), zahlTextKomma(p.normVorgaben.Beta, 2, 0));
        Vorlage::blockEntfernen(text, waagerecht, waagerecht);
    }
    if (!abschnitte) {
        Vorlage::blockWiederholen(text, QStringLiteral("%ZLAbschnitt%"), 0, [](QString &, int) {});
        return;
    }
    Luftleitung &ll = p.luftleitung;
    const bool einzeln = ll.Art == 1;
    const int anzahl = einzeln ? qBound(0, ll.AnzahlAbschnitte, ll.anzahlInGebrauch()) : 1;
    Vorlage::blockWiederholen(text, QStringLiteral("%ZLAbschnitt%"), anzahl, [&](QString &kopie, int i) {
        QString kopfZeile;
        if (einzeln)
            kopfZeile = QStringLiteral("Abschnitt %1:").arg(i + 1);
        else if (!lang)
            kopfZeile = QStringLiteral("Leitungsangaben:");
        Vorlage::wertSetzen(kopie, QStringLiteral("%abschZL%"), kopfZeile);
        if (lang)
            ll.abschnitt(i).ersetzePlatzhalter(kopie, gerechnet);
        else
            ll.abschnitt(i).ersetzeEingabePlatzhalter(kopie, gerechnet);
    });
}

bool nlvAktiv(const Projekt &p)
{
    return p.nebenluftvorrichtung.Vorhanden && p.nebenluftvorrichtung.Aktiv;
}

// Folgt die Gruppe der Nebenluftvorrichtung der Empfehlung, waehlt sie erst
// die Rechnung: ohne Ergebnis "nicht berechnet" wie in bauteileSatz
void nlvGruppe(const Projekt &p, QString &text, bool gerechnet)
{
    if (!gerechnet && p.nebenluftvorrichtung.GruppeSetzen)
        Vorlage::wertSetzen(text, QStringLiteral("Gruppe %nlvGruppe%"), Text::tr("nicht berechnet"));
}

QString ordnerPfad(const QString &ordner, const QString &name)
{
    return pfadVerbinden(ordner, name);
}

// Hat die Abgasanlage kein Ergebnis, der Satz dafuer mit dem Grund; leer
// mit Ergebnis. Es zaehlen die Rechnung mit den Angaben von jetzt (an einer
// Kopie, wie in den Nachweisen) und die, deren Werte im Projekt stehen (ein
// Eintrag in seiner Fehlerliste: sie ist stehen geblieben). Hat eine von
// beiden keines, urteilt kein Bericht ueber die Bedingungen und nennt keinen
// ihrer Rechenwerte, gleich auf welchem Weg er gebaut wird.
QString abgasNichtGefuehrt(const Projekt &p)
{
    const QString satz = Nachweise::abgasNichtGefuehrt(p);
    if (!satz.isEmpty() || p.fehlerListe.isEmpty())
        return satz;
    return Text::tr("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: %1")
        .arg(Nachweise::fehlerGrund(p.fehlerListe.first()));
}

// Urteile und Rechenwerte der Abgasanlage (Bloecke "%AbgasGerechnet%") nur
// mit Ergebnis, sonst der Satz, warum der Nachweis fehlt
// ("%AbgasNichtGefuehrt%", Block "%AbgasNichtGefuehrtPruefen%"). Ohne
// Ergebnis auch kein P_B, das erst die Rechnung bildet
// (ersetzeFoerderdruckZuluft); die Fueller der Abschnitte und des
// Schornsteins bekommen das Ergebnis mit. true mit Ergebnis.
bool abgasErgebnis(const Projekt &p, QString &text)
{
    const QString satz = abgasNichtGefuehrt(p);
    Vorlage::bedingung(text, QStringLiteral("%AbgasGerechnet%"), satz.isEmpty(), Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%AbgasNichtGefuehrtPruefen%"), !satz.isEmpty(), Vorlage::Paarweise);
    Vorlage::wertSetzen(text, QStringLiteral("%AbgasNichtGefuehrt%"), html(satz));
    ersetzeFoerderdruckZuluft(p, text, satz.isEmpty());
    return satz.isEmpty();
}

} // namespace

bool abgasGerechnet(const Projekt &p)
{
    return abgasNichtGefuehrt(p).isEmpty();
}

void ersetzeFoerderdruckZuluft(const Projekt &p, QString &text, bool gerechnet)
{
    // Mit Ergebnis der der Rechnung (Umgebung::ersetzePlatzhalter)
    if (gerechnet)
        return;
    if (luftAbgasSystem(p.schornstein.Bauart) || p.luftleitung.Vorhanden)
        Vorlage::wertSetzen(text, QStringLiteral("%GdFoerderdruckZuluft% Pa"), Text::tr("nicht berechnet"));
    else
        Vorlage::wertSetzen(text, QStringLiteral("%GdFoerderdruckZuluft%"),
                            zahlTextKomma(p.normVorgaben.foerderdruckZuluft(p.umgebung.LuftKategorie), 2, 2));
}

// Einbauort der Nebenluftvorrichtung
QString nlvOrt(const Projekt &p)
{
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    if (p.vorhandenNLV == 1) {
        if (nlv.Pos != 0)
            return Text::tr("Verbindungsstück, zwischen Abschnitt %1 und %2").arg(nlv.Pos).arg(nlv.Pos + 1);
        return Text::tr("hinter Feuerstätte");
    }
    if (nlv.Pos != 0)
        return Text::tr("Abgasanlage, zwischen Abschnitt %1 und %2").arg(nlv.Pos).arg(nlv.Pos + 1);
    if (nlv.Unterhalb)
        return Text::tr("Abgasanlage, unterhalb der Abgaseinführung");
    return Text::tr("Abgasanlage, oberhalb der Abgaseinführung");
}

QString nlvZustand(const Projekt &p)
{
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    if (p.vorhandenNLV <= 0 || !nlv.Vorhanden)
        return QString();
    return nlv.Aktiv ? Text::tr("wirksam") : Text::tr("geschlossen");
}

QString stromsichZustand(const Projekt &p)
{
    if (p.vorhandenStromSich == 0)
        return QString();
    // Im Ueberdruck rechnet der Lauf ohne sie
    if (p.ueberdruckGeraet())
        return Text::tr("nicht berücksichtigt");
    // Nebenluft zieht sie nur, wo beide Druckbedingungen ohne sie Reserve
    // haben; neben einer Nebenluftvorrichtung mischt der Lauf auch an ihr
    // Nebenluft zu, solange die Vorrichtung offen ist
    return p.nebenluftvorrichtung.Aktiv ? Text::tr("wirksam") : Text::tr("ohne Nebenluft");
}

namespace {

// Die Berichte zeigen den letzten Lauf auf dem Projekt
RauchsaugerZustand saugerZustandDesLaufs(const Projekt &p)
{
    return RauchsaugerZustand::ermitteln(p, p.fehlerListe.isEmpty());
}

} // namespace

QString saugerZustand(const Projekt &p)
{
    return saugerZustandDesLaufs(p).text();
}

QString bauteileSatz(const Projekt &p, bool gerechnet, bool saugerBedingungGenannt)
{
    QStringList teile;
    const QString nlv = nlvZustand(p);
    // Folgt die Gruppe der Empfehlung, waehlt sie erst die Rechnung nach dem
    // Querschnitt; bleibt die stehen, steht keine Gruppe da
    if (!nlv.isEmpty() && !gerechnet && p.nebenluftvorrichtung.GruppeSetzen)
        teile << Text::tr("Nebenluftvorrichtung (%1) nicht berechnet").arg(nlvOrt(p));
    else if (!nlv.isEmpty())
        teile << Text::tr("Nebenluftvorrichtung (%1, Gruppe %2 nach DIN 4795) %3")
                     .arg(nlvOrt(p))
                     .arg(p.nebenluftvorrichtung.Gruppe + 1)
                     .arg(gerechnet ? nlv : Text::tr("nicht berechnet"));
    const QString stromsich = stromsichZustand(p);
    if (!stromsich.isEmpty())
        teile << Text::tr("Strömungssicherung %1").arg(gerechnet ? stromsich : Text::tr("nicht berechnet"));
    const RauchsaugerZustand sauger = RauchsaugerZustand::ermitteln(p, gerechnet);
    if (sauger.art != RauchsaugerZustand::KeinSauger) {
        const Rauchsauger &r = p.rsAuslegung.gewaehlterRauchsauger;
        const QString name = (r.Hersteller.trimmed() + QLatin1Char(' ') + r.typText().trimmed()).trimmed();
        // Nennt der Satz davor die Bedingungen, die er rettet, reicht das Wort
        const QString zustand = saugerBedingungGenannt && sauger.art == RauchsaugerZustand::Wirksam
                                    ? sauger.wort()
                                    : sauger.text();
        teile << (name.isEmpty() ? Text::tr("Rauchsauger %1").arg(zustand)
                                 : Text::tr("Rauchsauger %1 %2").arg(name, zustand));
    }
    if (teile.isEmpty())
        return QString();
    // Bleibt die Rechnung stehen, stehen die Bauteile trotzdem da, jedes
    // als nicht berechnet
    return (gerechnet ? Text::tr("Zusätzliche Bauteile in der Berechnung: %1.")
                      : Text::tr("Zusätzliche Bauteile der Abgasanlage: %1."))
        .arg(teile.join(QStringLiteral("; ")));
}

// ---------------------------------------------------------------------------
// Kopf
// ---------------------------------------------------------------------------

void ersetzeKopfPlatzhalter(const Projekt &p, QString &text)
{
    using Vorlage::wertSetzen;
    wertSetzen(text, QStringLiteral("%PkDatum%"), html(p.Datum));
    wertSetzen(text, QStringLiteral("%PkProjektBezeichnung%"), html(p.Bezeichnung));
    wertSetzen(text, QStringLiteral("%PkProjektStrasse%"), html(p.Strasse));
    wertSetzen(text, QStringLiteral("%PkBauherr%"), html(p.Bauherr));
    wertSetzen(text, QStringLiteral("%PkStandort%"), html(p.PLZOrt));

    QStringList bez, werte;
    const QString nummern[3] = {p.Telefon, p.Fax, p.Mobil};
    const char *namen[3] = {"Telefon", "Fax", "Mobil"};
    for (int i = 0; i < 3; ++i) {
        if (!nummern[i].isEmpty()) {
            bez << QLatin1String(namen[i]);
            werte << html(nummern[i]);
        }
    }
    wertSetzen(text, QStringLiteral("%PkTelefonBez%"),
               bez.isEmpty() ? QStringLiteral("Telefon") : bez.join(QLatin1Char(',')));
    wertSetzen(text, QStringLiteral("%PkTelefon%"), werte.join(QStringLiteral(", ")));
    // Zeilen ohne Wert fallen weg, statt leer oder mit einem einsamen Komma
    // dazustehen.
    Vorlage::bedingung(text, QStringLiteral("%TelefonPruefen%"), !werte.isEmpty(), Vorlage::Paarweise);
    wertSetzen(text, QStringLiteral("%PkAnschrift%"), verbunden({p.Strasse, p.PLZOrt}, QStringLiteral(", ")));
    Vorlage::bedingung(text, QStringLiteral("%StandortPruefen%"), !(p.Strasse + p.PLZOrt).trimmed().isEmpty(),
                       Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%BauherrPruefen%"), !p.Bauherr.trimmed().isEmpty(), Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%BearbeiterPruefen%"), !p.Bearbeiter.trimmed().isEmpty(),
                       Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%BemerkungenPruefen%"), !p.Bemerkungen.trimmed().isEmpty(),
                       Vorlage::Paarweise);

    if (p.StandortGleichWohnsitz) {
        Vorlage::blockEntfernen(text, QStringLiteral("%WohnsitzPruefen%"), QStringLiteral("%WohnsitzPruefen%"),
                                Vorlage::Paarweise);
    } else {
        wertSetzen(text, QStringLiteral("%PkStrasseWohnsitz%"), html(p.StrasseWohnsitz));
        wertSetzen(text, QStringLiteral("%PkStandortWohnsitz%"), html(p.PLZOrtWohnsitz));
        wertSetzen(text, QStringLiteral("%PkWohnsitz%"),
                   verbunden({p.StrasseWohnsitz, p.PLZOrtWohnsitz}, QStringLiteral(", ")));
    }

    const QString bemerkungen = Vorlage::htmlText(p.Bemerkungen, true);
    wertSetzen(text, QStringLiteral("%PkProjektBemerkungen%"), bemerkungen);
    wertSetzen(text, QStringLiteral("%PkBearbeiter%"), html(p.Bearbeiter));

    QString anschrift = anwender::Anwender1;
    for (const QString &zeile : {anwender::Anwender2, anwender::Strasse, anwender::PLZOrt})
        if (!zeile.isEmpty())
            anschrift += QStringLiteral(", ") + zeile;
    wertSetzen(text, QStringLiteral("%AnwAnschrift%"), html(anschrift));
    Vorlage::bedingung(text, QStringLiteral("%AnwPruefen%"), !anschrift.trimmed().isEmpty(), Vorlage::Paarweise);
    // Unterschriftblock: Ort des Betriebs (ohne Postleitzahl), Datum des
    // Projekts, Firma
    QString ort = anwender::PLZOrt.trimmed();
    static const QRegularExpression plz(QStringLiteral("^[A-Z]{0,2}-?\\d{4,5}\\s+"));
    ort.remove(plz);
    wertSetzen(text, QStringLiteral("%AnwOrtDatum%"), verbunden({ort, p.Datum}, QStringLiteral(", ")));
    wertSetzen(text, QStringLiteral("%AnwFirma%"),
               verbunden({anwender::Anwender1, anwender::Anwender2}, QStringLiteral(", ")));

    if (!p.EmpfName1.isEmpty()) {
        Vorlage::blockBehalten(text, QStringLiteral("%EmpfPruefen%"));
        wertSetzen(text, QStringLiteral("%EmpfName1%"), html(p.EmpfName1));
        wertSetzen(text, QStringLiteral("%EmpfName2%"), html(p.EmpfName2));
        wertSetzen(text, QStringLiteral("%EmpfStrasse%"), html(p.EmpfStrasse));
        wertSetzen(text, QStringLiteral("%EmpfOrt%"), html(p.EmpfPLZOrt));
        auto mitBez = [](const QString &muster, const QString &wert) {
            return wert.isEmpty() ? QString() : muster.arg(html(wert));
        };
        wertSetzen(text, QStringLiteral("%EmpfTel%"), mitBez(QStringLiteral("Tel.: %1"), p.EmpfTel));
        wertSetzen(text, QStringLiteral("%EmpfFax%"), mitBez(QStringLiteral("Fax: %1"), p.EmpfFax));
        wertSetzen(text, QStringLiteral("%EmpfMobil%"), mitBez(QStringLiteral("Mobil: %1"), p.EmpfMobil));
        wertSetzen(text, QStringLiteral("%EmpfEMail%"), mitBez(QStringLiteral("E-Mail: %1"), p.EmpfEmail));
        // Die Anschrift des Empfaengers in Zeilen, leere Teile weggelassen
        QStringList nummern;
        for (const QString &n : {mitBez(QStringLiteral("Tel.: %1"), p.EmpfTel), mitBez(QStringLiteral("Fax: %1"), p.EmpfFax),
                                 mitBez(QStringLiteral("Mobil: %1"), p.EmpfMobil),
                                 mitBez(QStringLiteral("E-Mail: %1"), p.EmpfEmail)})
            if (!n.isEmpty())
                nummern << n;
        QStringList zeilen = {verbunden({p.EmpfName1, p.EmpfName2}, QStringLiteral(" ")),
                              verbunden({p.EmpfStrasse, p.EmpfPLZOrt}, QStringLiteral(", ")),
                              nummern.join(QStringLiteral(", "))};
        zeilen.removeAll(QString());
        wertSetzen(text, QStringLiteral("%EmpfAnschrift%"), zeilen.join(QStringLiteral("<br>")));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%EmpfPruefen%"), QStringLiteral("%EmpfPruefen%"));
    }
}

void ersetzeVersorgungPlatzhalter(const Projekt &p, QString &text)
{
    versorgung(p, text);
}

void fuegeUnterschriftEin(QString &text)
{
    if (global && !global->SignatureFile.isEmpty()) {
        QImage bild(global->SignatureFile);
        if (!bild.isNull()) {
            const QImage klein = global->SignatureHeight > 0
                                     ? bild.scaledToHeight(global->SignatureHeight, Qt::FastTransformation)
                                     : QImage();
            // Neben die Ausdrucke; ohne Ausgabeordner neben das Programm
            // (Arbeitsordner), nie in das Wurzelverzeichnis.
            if (!klein.isNull()) {
                QSaveFile datei(pfadVerbinden(global->WAusdruckDir, QStringLiteral("signature.png")));
                if (datei.open(QIODevice::WriteOnly) && klein.save(&datei, "PNG"))
                    datei.commit();
            }
            return;
        }
    }
    Vorlage::blockEntfernen(text, QStringLiteral("%IfSignature%"), QStringLiteral("%EndIfSignature%"));
}

// ---------------------------------------------------------------------------
// Grundlagen, Betriebsfall, notwendiger Foerderdruck
// ---------------------------------------------------------------------------

namespace {

QString pa(double x)
{
    // zwei Nachkommastellen wie die Summe und die Ergebnisseite
    return zahlTextKomma(x, 2, 2);
}

// "a Pa + b Pa − c Pa" aus Gliedern mit Vorzeichen; ein negatives Glied
// dreht das Rechenzeichen, statt "+ -1,6" zu schreiben.
QString glieder(const QVector<double> &werte)
{
    QString s;
    bool erstes = true;
    for (double x : werte) {
        if (erstes)
            s = pa(x) + QStringLiteral(" Pa");
        else
            s += (x < 0.0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + pa(std::fabs(x)) + QStringLiteral(" Pa");
        erstes = false;
    }
    return s;
}

// Zerlegung des notwendigen Foerderdrucks, so wie der Lauf ihn gebildet hat.
// Stimmt die Summe der gespeicherten Teile nicht mit dem gespeicherten
// Ergebnis ueberein (etwa nach einer Rechnung ohne diese Teile), bleibt die
// Zeile leer, statt eine Rechnung vorzutaeuschen.
QString pzeZerlegung(const Projekt &p)
{
    const Schornstein &sch = p.schornstein;
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    const int anzVS = qBound(0, p.anzVSAbsch, p.vsAbschnitte.size());
    double PFV = 0.0;
    for (int i = 0; i < anzVS; ++i)
        PFV += p.vsAbschnitte[i].PFV;
    const double PB = p.umgebung.FoerderdruckZuluft;
    auto passt = [](double summe, double ergebnis) {
        return std::isfinite(summe) && std::fabs(summe - ergebnis) <= 1e-6 * (1.0 + std::fabs(ergebnis));
    };
    if (p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck) {
        // Ueberdruck: der hoechste zulaessige Ueberdruck an der Einfuehrung
        const double PWO = p.feuerstaette.Dpu;
        if (!passt(PWO - PFV - PB, sch.PZ))
            return QString();
        return Text::tr("P<sub>ZOe</sub> = P<sub>WO</sub> − P<sub>FV</sub> − P<sub>B</sub> = %1 = %2 Pa")
            .arg(glieder({PWO, -PFV, -PB}), pa(sch.PZ));
    }
    if (nlv.Aktiv && (p.vorhandenNLV > 0 || p.vorhandenStromSich != 0)) {
        // Mit Nebenluft: Foerderdruck an der Vorrichtung, Widerstand dahinter,
        // Zuluft fuer Verbrennungs- und Nebenluft
        if (!passt(nlv.PNL + nlv.PFV2 + nlv.PBNL, sch.PZe))
            return QString();
        return Text::tr("P<sub>Ze</sub> = P<sub>W</sub>' + P<sub>FV</sub>' + P<sub>B</sub>' = %1 = %2 Pa "
                        "(P<sub>W</sub>': notwendiger Förderdruck an der Nebenluftvorrichtung, "
                        "P<sub>FV</sub>': Verbindungsstück dahinter, P<sub>B</sub>': Verbrennungs- und Nebenluft)")
            .arg(glieder({nlv.PNL, nlv.PFV2, nlv.PBNL}), pa(sch.PZe));
    }
    const double PW = p.feuerstaette.Dp;
    if (!passt(PW + PFV + PB, sch.PZe))
        return QString();
    return Text::tr("P<sub>Ze</sub> = P<sub>W</sub> + P<sub>FV</sub> + P<sub>B</sub> = %1 = %2 Pa")
        .arg(glieder({PW, PFV, PB}), pa(sch.PZe));
}

// Was die zweite Druckbedingung abzieht, so wie der Lauf sie gebildet hat:
// beim Luft-Abgas-System Auftrieb und Widerstand der Luft im senkrechten
// Luftschacht (nicht den ganzen Foerderdruck P_B der Zuluft), mit
// Nebenluft P_B' der Verbrennungs- und Nebenluft, sonst P_B.
enum class PBArt { PB, PBNebenluft, Luftschacht };

PBArt pbArt(const Projekt &p)
{
    const bool ueber = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck;
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    if (!ueber && nlv.Aktiv && (p.vorhandenNLV > 0 || p.vorhandenStromSich != 0))
        return PBArt::PBNebenluft;
    if (luftAbgasSystem(p.schornstein.Bauart))
        return PBArt::Luftschacht;
    return PBArt::PB;
}

QString pzpbBezeichnung(const Projekt &p)
{
    const bool ueber = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck;
    // Braucht auch diese Bedingung den Rauchsauger, steht sein Foerderdruck darin
    const bool sauger = p.vorhandenRS && p.rsAuslegung.Einsetzbar && p.schornstein.PZMinusPB < 0.0;
    const QString pz = p.schornstein.zugMitSauger(p, sauger);
    switch (pbArt(p)) {
    case PBArt::Luftschacht:
        return Text::tr("Druckbedingung %1 − (P<sub>H,L</sub> + P<sub>R,L</sub>) ≥ 0 (Luftseite des senkrechten "
                        "Luftschachts)")
            .arg(pz);
    case PBArt::PBNebenluft:
        return Text::tr("Druckbedingung %1 − P<sub>B</sub>' ≥ 0 (Unterdruck im Aufstellraum, mit Nebenluft)").arg(pz);
    case PBArt::PB:
        break;
    }
    return ueber ? Text::tr("Druckbedingung %1 − P<sub>B</sub> ≥ 0").arg(pz)
                 : Text::tr("Druckbedingung %1 − P<sub>B</sub> ≥ 0 (Unterdruck im Aufstellraum)").arg(pz);
}

// Die Luftseite des senkrechten Luftschachts "P_H,L + P_R,L = a + b = c Pa";
// leer, wenn es kein Luft-Abgas-System ist oder die gespeicherten Teile
// nicht zum Ergebnis passen (dann stuende eine Rechnung da, die es nicht gab).
QString pzpbTeile(const Projekt &p)
{
    if (pbArt(p) != PBArt::Luftschacht)
        return QString();
    const Leitung &senk = p.lasSenkrecht;
    const double PH = senk.druck(Leitung::DruckPH, Leitung::FallDruck);
    const double PR = senk.druck(Leitung::DruckPR, Leitung::FallDruck);
    const double summe = PH + PR;
    // P_Z - P_B ist am Rand (knapp unter 0) auf 0 gekappt
    if (!std::isfinite(summe) || std::fabs(p.schornstein.PZ - summe - p.schornstein.PZMinusPB) > 0.01)
        return QString();
    // Dazu die Bedingung selbst aus den Zahlen, die sie nimmt: P_B ist hier
    // die Luftseite, nicht der Foerderdruck der Verbrennungsluft
    return Text::tr("P<sub>H,L</sub> + P<sub>R,L</sub> = %1 = %2 Pa; %3 − (P<sub>H,L</sub> + P<sub>R,L</sub>) = %4 = %5 Pa")
        .arg(glieder({PH, PR}), pa(summe), p.schornstein.zugMitSauger(p, false),
             glieder({p.schornstein.PZ, -summe}), pa(p.schornstein.PZMinusPB));
}

} // namespace

bool uebrigeNachweise(const Projekt &p)
{
    return p.schornstein.temperaturBedingungErfuellt() && p.schornstein.systemeGeeignet()
           && Verbrennungsluft::ermitteln(p).nachgewiesen();
}

namespace {

// Der Zustand des Rauchsaugers ("%RSGZustand%") mit der Bedingung, die ihn
// entscheidet; Eignung, Arbeitspunkt und Kennlinie (Block "%RSGWirksam%")
// nur, wenn die Rechnung ihn braucht. Die Eignung ("%RSGUrteil%",
// "%RSGText%") folgt demselben Zustand: ein Sauger, der die Bedingung nicht
// rettet, heisst nirgends einsetzbar; ohne Ergebnis der Abgasanlage
// (gerechnet false) ist er nicht berechnet. true, wenn die Rechnung ihn
// braucht.
bool rauchsaugerZustand(const Projekt &p, QString &text, RSAuslegung *eignung, bool gerechnet)
{
    const RauchsaugerZustand z = RauchsaugerZustand::ermitteln(p, gerechnet);
    Vorlage::wertSetzen(text, QStringLiteral("%RSGZustand%"), z.text(true));
    Vorlage::bedingung(text, QStringLiteral("%RSGWirksam%"), z.gebraucht(), Vorlage::Paarweise);
    // Im Ueberdruck ist der Zugbedarf P_ZO − P_ZOe: so heissen die Zahlen,
    // die der Bericht druckt
    if (z.ueberdruck)
        Vorlage::wertSetzen(text, QStringLiteral("%RSZugbedarfTeile%"),
                            z.drosselklappe ? QStringLiteral("P<sub>ZO</sub> − P<sub>ZOe</sub> + P<sub>DK</sub>")
                                            : QStringLiteral("P<sub>ZO</sub> − P<sub>ZOe</sub>"));
    *eignung = p.rsAuslegung;
    eignung->Einsetzbar = z.einsetzbar();
    return z.gebraucht();
}

QString fallName(int fall, const Waermeerzeuger &we)
{
    switch (fall) {
    case 1: return Text::tr("Teillast");
    case 2: return Text::tr("offener Betrieb");
    default: return we.offen ? Text::tr("Nennlast, geschlossener Betrieb") : Text::tr("Nennlast");
    }
}

} // namespace

void ersetzeGrundlagePlatzhalter(const Projekt &p, QString &text)
{
    using Vorlage::wertSetzen;
    wertSetzen(text, QStringLiteral("%Norm13384%"),
               p.normVorgaben.Option2012 ? Text::tr("DIN EN 13384-1 mit der Überarbeitung von 2012")
                                         : Text::tr("DIN EN 13384-1 ohne die Überarbeitung von 2012"));
    QString ofen;
    switch (p.typ) {
    case Projekt::TypWarmluftofen:
    case Projekt::TypGrundofen:
    case Projekt::TypOffenerKamin:
    case Projekt::TypBackofen:
    case Projekt::TypHerd:
        ofen = Text::tr("Fachregeln des Ofen- und Luftheizungsbauerhandwerks, %1").arg(p.trolVersionText());
        break;
    case Projekt::TypGrundofen15544:
        ofen = Text::tr("DIN EN 15544 (Grundöfen)");
        break;
    default:
        break;
    }
    wertSetzen(text, QStringLiteral("%NormFeuerstaette%"), ofen);
    Vorlage::bedingung(text, QStringLiteral("%NormFeuerstaettePruefen%"), !ofen.isEmpty(), Vorlage::Paarweise);

    // Gerechnet wird je Lauf ein Betriebsfall: der eingestellte des Geraets.
    QString fall;
    QStringList weitere;
    if (p.typ == Projekt::TypDatenbank) {
        const Waermeerzeuger &we = p.waermeerzeuger;
        const int c = we.fall();
        fall = fallName(c, we);
        const bool hat[3] = {we.geschlossen, we.teillast, we.offen};
        for (int f = 0; f < 3; ++f)
            if (hat[f] && f != c)
                weitere << fallName(f, we);
    } else if (p.typ == Projekt::TypOffenerKamin) {
        fall = Text::tr("offener Betrieb");
    } else {
        fall = Text::tr("Nennlast");
    }
    wertSetzen(text, QStringLiteral("%Betriebsfall%"), fall);
    wertSetzen(text, QStringLiteral("%BetriebsfallHinweis%"),
               Text::tr("Die Feuerstätte hat weitere Betriebsfälle (%1); sie sind in dieser Berechnung nicht "
                        "nachgewiesen. Für den Nachweis den Betriebsfall auf der Seite „Ergebnis“ wählen und "
                        "erneut ausdrucken.")
                   .arg(weitere.join(QStringLiteral(", "))));
    Vorlage::bedingung(text, QStringLiteral("%BetriebsfallHinweisPruefen%"), !weitere.isEmpty(), Vorlage::Paarweise);

    wertSetzen(text, QStringLiteral("%PZPBBez%"), pzpbBezeichnung(p));
    const QString luftschacht = pzpbTeile(p);
    wertSetzen(text, QStringLiteral("%PZPBTeile%"), luftschacht);
    Vorlage::bedingung(text, QStringLiteral("%PZPBTeilePruefen%"), !luftschacht.isEmpty(), Vorlage::Paarweise);

    const QString zerlegung = pzeZerlegung(p);
    wertSetzen(text, QStringLiteral("%PZeZerlegung%"), zerlegung);
    Vorlage::bedingung(text, QStringLiteral("%PZeZerlegungPruefen%"), !zerlegung.isEmpty(), Vorlage::Paarweise);
}

// ---------------------------------------------------------------------------
// Ganze Anlage, kurz
// ---------------------------------------------------------------------------

namespace {

// Einsatzrohr: je Schornsteinabschnitt ein Rohrabschnitt, oder einer fuer
// alle, und der Schacht, in dem es liegt ("%schERSchacht%": der
// ausfuehrliche Ausdruck rechnet nur im Rohr, der kurze nennt den Schacht in
// seinen Schornsteinabschnitten)
void einsatzrohrBloecke(const Projekt &p, QString &text)
{
    if (p.schornstein.Bauart != Schornstein::BauartEinsatzrohr) {
        Vorlage::blockWiederholen(text, QStringLiteral("%schERAbschnitt%"), 0, [](QString &, int) {});
        Vorlage::blockEntfernen(text, QStringLiteral("%schERGesamt%"), QStringLiteral("%schERGesamt%"));
        return;
    }
    const int anzSch = qBound(0, p.anzSchAbsch, p.schAbschnitte.size());
    const SchEinsatzrohr &er = p.schEinsatzrohr;
    const int n = qBound(0, er.alleGleich ? 1 : anzSch, er.abschnitte.size());
    QVector<int> saniert;
    for (int i = 0; i < n; ++i)
        if (!er.abschnitte[i].nichtSanieren)
            saniert << i;
    Vorlage::blockWiederholen(text, QStringLiteral("%schERAbschnitt%"), saniert.size(), [&](QString &kopie, int k) {
        const int i = saniert[k];
        Vorlage::wertSetzen(kopie, QStringLiteral("%schERAbschnittNr%"), abschnittNr(n, i + 1));
        er.abschnitte[i].ersetzePlatzhalter(kopie);
    });
    Vorlage::blockBehalten(text, QStringLiteral("%schERGesamt%"));
    er.ersetzePlatzhalter(text);
    // Der Schacht je Abschnitt, gleiche nur einmal
    QStringList schacht;
    for (int i = 0; i < anzSch; ++i)
        schacht << FormularWerte::schachtText(p.schAbschnitte[i]);
    schacht.removeDuplicates();
    if (schacht.size() > 1)
        for (int i = 0; i < anzSch; ++i)
            schacht[i] = Text::tr("Abschnitt %1: %2").arg(i + 1).arg(FormularWerte::schachtText(p.schAbschnitte[i]));
    Vorlage::wertSetzen(text, QStringLiteral("%schERSchacht%"), Vorlage::htmlText(schacht.join(QStringLiteral("; "))));
}

} // namespace

void ersetzePlatzhalter(Projekt &p, QString &text)
{
    const bool gerechnet = abgasErgebnis(p, text);
    druckBetrieb(p, text);
    ersetzeKopfPlatzhalter(p, text);
    ersetzeGrundlagePlatzhalter(p, text);
    p.umgebung.ersetzePlatzhalter(text);
    p.normVorgaben.ersetzePlatzhalter(text);
    heizquelle(p, text, false);
    p.feuerstaette.ausdruckKurz(text);

    const int anzVS = qBound(0, p.anzVSAbsch, p.vsAbschnitte.size());
    Vorlage::blockWiederholen(text, QStringLiteral("%vsAbschnitt%"), anzVS, [&](QString &kopie, int i) {
        Vorlage::wertSetzen(kopie, QStringLiteral("%vsAbschnittNr%"), abschnittNr(anzVS, i + 1));
        p.vsAbschnitte[i].ersetzeEingabePlatzhalter(kopie, gerechnet);
    });
    const int anzSch = qBound(0, p.anzSchAbsch, p.schAbschnitte.size());
    Vorlage::blockWiederholen(text, QStringLiteral("%schAbschnitt%"), anzSch, [&](QString &kopie, int i) {
        Vorlage::wertSetzen(kopie, QStringLiteral("%schAbschnittNr%"), abschnittNr(anzSch, i + 1));
        p.schAbschnitte[i].ersetzeEingabePlatzhalter(kopie, gerechnet);
    });

    einsatzrohrBloecke(p, text);

    versorgung(p, text, gerechnet);
    anbauwandErgebnis(p, text);
    luftSchacht(p, text, false, gerechnet);
    zuluft(p, text, false, gerechnet);

    bool zusatz = false;
    // Jedes vorhandene Bauteil mit seinem Zustand in der Rechnung, auch eine
    // geschlossene Vorrichtung und ein Sauger, der nicht noetig ist
    if (!nlvZustand(p).isEmpty()) {
        Vorlage::blockBehalten(text, QStringLiteral("%nlvPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%nlvort%"), nlvOrt(p));
        Vorlage::wertSetzen(text, QStringLiteral("%nlvZustand%"),
                            gerechnet ? nlvZustand(p) : Text::tr("nicht berechnet"));
        nlvGruppe(p, text, gerechnet);
        p.nebenluftvorrichtung.ersetzePlatzhalter(text);
        zusatz = true;
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%nlvPruefen%"), QStringLiteral("%nlvPruefen%"),
                                Vorlage::Paarweise);
    }
    if (p.vorhandenStromSich != 0) {
        Vorlage::blockBehalten(text, QStringLiteral("%stromsichPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%stromsichZustand%"),
                            gerechnet ? stromsichZustand(p) : Text::tr("nicht berechnet"));
        zusatz = true;
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%stromsichPruefen%"), QStringLiteral("%stromsichPruefen%"),
                                Vorlage::Paarweise);
    }
    if (p.vorhandenRS) {
        Vorlage::blockBehalten(text, QStringLiteral("%RSG%"));
        RSAuslegung eignung;
        rauchsaugerZustand(p, text, &eignung, gerechnet);
        eignung.berichtText(text, uebrigeNachweise(p));
        Vorlage::blockBehalten(text, QStringLiteral("%ZusatzKomp%"));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%RSG%"), QStringLiteral("%RSG%"), Vorlage::Paarweise);
        Vorlage::bedingung(text, QStringLiteral("%ZusatzKomp%"), zusatz, Vorlage::Paarweise);
    }
    p.schornstein.ersetzePlatzhalter(text, p.vorhandenRS && p.rsAuslegung.Einsetzbar, gerechnet);
}

// ---------------------------------------------------------------------------
// Ganze Anlage, ausfuehrlich
// ---------------------------------------------------------------------------

void ersetzePlatzhalterLang(Projekt &p, QString &text)
{
    const bool gerechnet = abgasErgebnis(p, text);
    druckBetrieb(p, text);
    ersetzeKopfPlatzhalter(p, text);
    ersetzeGrundlagePlatzhalter(p, text);
    p.umgebung.ersetzePlatzhalterLang(text);
    p.normVorgaben.ersetzePlatzhalterLang(text);
    // Abgaswerte vor der Heizquelle: gemeinsame Marken kommen aus der Feuerstaette
    p.feuerstaette.ausdruckLang(text);
    heizquelle(p, text, true);

    const int anzVS = qBound(0, p.anzVSAbsch, p.vsAbschnitte.size());
    Vorlage::blockWiederholen(text, QStringLiteral("%vsAbschnitt%"), anzVS, [&](QString &kopie, int i) {
        Vorlage::wertSetzen(kopie, QStringLiteral("%vsAbschnittNr%"), abschnittNr(anzVS, i + 1));
        p.vsAbschnitte[i].ersetzePlatzhalter(kopie, gerechnet);
    });
    // Mit Einsatzrohr die Rechenabschnitte des Einsatzrohrs; die bildet erst
    // die Rechnung, ohne Ergebnis stehen die Abschnitte des Schachts da (wie
    // im Kurzausdruck, mit Rohr und Spalt darunter)
    const bool einsatzrohr = p.schornstein.Bauart == Schornstein::BauartEinsatzrohr && gerechnet;
    QVector<SchAbschnitt> &liste = einsatzrohr ? p.erAbschnitteRechnung : p.schAbschnitte;
    const int anzSch = qBound(0, einsatzrohr ? p.anzERAbschnitteRechnung : p.anzSchAbsch, liste.size());
    Vorlage::blockWiederholen(text, QStringLiteral("%schAbschnitt%"), anzSch, [&](QString &kopie, int i) {
        Vorlage::wertSetzen(kopie, QStringLiteral("%schAbschnittNr%"), abschnittNr(anzSch, i + 1));
        liste[i].ersetzePlatzhalter(kopie, gerechnet);
    });
    einsatzrohrBloecke(p, text);

    Vorlage::bedingung(text, QStringLiteral("%SEBPruefen%"),
                       luftAbgasSystem(p.schornstein.Bauart) || p.luftleitung.Vorhanden);
    versorgung(p, text, gerechnet);
    anbauwandErgebnis(p, text);
    luftSchacht(p, text, true, gerechnet);
    zuluft(p, text, true, gerechnet);

    if (!nlvZustand(p).isEmpty()) {
        Vorlage::blockBehalten(text, QStringLiteral("%nlvPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%nlvort%"), nlvOrt(p));
        Vorlage::wertSetzen(text, QStringLiteral("%nlvZustand%"),
                            gerechnet ? nlvZustand(p) : Text::tr("nicht berechnet"));
        // Geschlossen hat die Rechnung keinen Einstelldruck gebildet
        Vorlage::bedingung(text, QStringLiteral("%nlvWirksam%"), gerechnet && nlvAktiv(p), Vorlage::Paarweise);
        nlvGruppe(p, text, gerechnet);
        p.nebenluftvorrichtung.ersetzePlatzhalterLang(text);
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%nlvPruefen%"), QStringLiteral("%nlvPruefen%"),
                                Vorlage::Paarweise);
    }
    if (p.vorhandenStromSich != 0) {
        Vorlage::blockBehalten(text, QStringLiteral("%stromsichPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%stromsichZustand%"),
                            gerechnet ? stromsichZustand(p) : Text::tr("nicht berechnet"));
        p.nebenluftvorrichtung.ersetzePlatzhalterLang(text);
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%stromsichPruefen%"), QStringLiteral("%stromsichPruefen%"),
                                Vorlage::Paarweise);
    }
    // Rechenwerte der Nebenluft: nur, wenn der Lauf mit Nebenluft gerechnet hat
    Vorlage::bedingung(text, QStringLiteral("%NebenluftPruefen%"),
                       gerechnet && p.nebenluftvorrichtung.Aktiv && (nlvAktiv(p) || p.vorhandenStromSich != 0),
                       Vorlage::Paarweise);
    const bool rauchsauger = p.vorhandenRS != 0;
    if (rauchsauger) {
        Vorlage::blockBehalten(text, QStringLiteral("%RSG%"));
        RSAuslegung eignung;
        if (rauchsaugerZustand(p, text, &eignung, gerechnet))
            p.rsAuslegung.kennlinieBild(ordnerPfad(ausgabeOrdner(), QStringLiteral("RSKennl.png")), "PNG", 350, 300);
        eignung.berichtWerte(text, uebrigeNachweise(p));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%RSG%"), QStringLiteral("%RSG%"), Vorlage::Paarweise);
    }
    // Die Ueberschrift der zusaetzlichen Bauteile nur, wenn eines da ist
    Vorlage::bedingung(text, QStringLiteral("%ZusatzKomp%"),
                       rauchsauger || !nlvZustand(p).isEmpty() || p.vorhandenStromSich != 0, Vorlage::Paarweise);
    p.schornstein.ersetzeErgebnisPlatzhalter(text, gerechnet);
}

// ---------------------------------------------------------------------------
// Heizquelle (Feuerstaettenausdruck)
// ---------------------------------------------------------------------------

namespace {

// Ein Teil des notwendigen Foerderdrucks der Feuerstaette, wie er oben im
// Ausdruck steht; abziehen: er zaehlt mit Minus (der Auftrieb des
// Feuerraums nach DIN EN 15544)
struct DruckTeil
{
    QString name;
    double wert;
    bool abziehen = false;
};

// Die Teile des notwendigen Foerderdrucks (gesamt), so wie die
// Ofenrechnung ihn gebildet hat
QList<DruckTeil> druckTeile(Projekt &p, double *gesamt)
{
    const Nachheizflaeche &nhf = p.nachheizflaeche;
    const QString zuege = Text::tr("Züge");
    switch (p.typ) {
    case Projekt::TypWarmluftofen: {
        const Waermeerzeuger &we = p.waermeerzeuger;
        *gesamt = p.warmluftofen.DpGesamt;
        QList<DruckTeil> t{{Text::tr("Einsatz"), we.Dp[we.fall()]}};
        if (p.heizgasrohr1.vorhanden && p.heizgasrohr1.druckBerechnet)
            t.append({Text::tr("Heizgasrohr 1"), p.heizgasrohr1.pFV});
        if (p.heizgasrohr2.vorhanden && p.heizgasrohr2.druckBerechnet)
            t.append({Text::tr("Heizgasrohr 2"), p.heizgasrohr2.pFV});
        if (!we.keinkz)
            t.append({zuege, nhf.dpZuege});
        return t;
    }
    case Projekt::TypGrundofen: {
        Grundofen &g = p.grundofen;
        *gesamt = g.DpGesamt;
        const double feuer = g.AuswahlFeuerraum != 0 ? g.feuerraumIndustrie.FRDp
                                                     : g.feuerraumIndividuell.feuerraumDruckverlust(&p);
        return {{Text::tr("Feuerraum"), feuer}, {zuege, nhf.dpZuege}};
    }
    case Projekt::TypGrundofen15544:
        *gesamt = p.grundofen15544.dpGesamt;
        return {{zuege, nhf.dpZuege}, {Text::tr("Förderdruck des Feuerraums"), -p.grundofen15544.dpFeuer, true}};
    case Projekt::TypHerd:
        *gesamt = p.herd.DpGesamt;
        return {{Text::tr("Brennraum"), p.herd.dP_Brennraum}, {Text::tr("Tür"), p.herd.dP_Tuer}, {zuege, nhf.dpZuege}};
    case Projekt::TypBackofen:
        *gesamt = p.backofen.DpGesamt;
        return {{Text::tr("Backraum"), p.backofen.DpBackraum}, {Text::tr("Tür"), p.backofen.DpTuer},
                {zuege, nhf.dpZuege}};
    default:
        return {};
    }
}

// "%wgkoDpTeile%" (" = Feuerraum + Züge") und "%wgkoDpTeileWerte%" ("3,20 Pa
// + 14,02 Pa = "): der notwendige Foerderdruck (gesamt) aus den Teilen, die
// oben stehen. Passt ihre Summe nicht zum Ergebnis (eine Rechnung ohne
// diese Teile), bleibt nur das Ergebnis stehen.
void druckTeileSetzen(Projekt &p, QString &text)
{
    double gesamt = qQNaN();
    const QList<DruckTeil> teile = druckTeile(p, &gesamt);
    QString namen;
    QVector<double> werte;
    double summe = 0.0;
    for (const DruckTeil &t : teile) {
        namen += namen.isEmpty() ? (t.abziehen ? QStringLiteral(" = −") : QStringLiteral(" = "))
                                 : (t.abziehen ? QStringLiteral(" − ") : QStringLiteral(" + "));
        namen += t.name;
        werte.append(t.abziehen ? -t.wert : t.wert);
        summe += werte.last();
    }
    const bool passt = werte.size() > 1 && std::isfinite(summe) && std::isfinite(gesamt)
                       && std::fabs(summe - gesamt) <= 1e-6 * (1.0 + std::fabs(gesamt));
    Vorlage::wertSetzen(text, QStringLiteral("%wgkoDpTeile%"), passt ? namen : QString());
    Vorlage::wertSetzen(text, QStringLiteral("%wgkoDpTeileWerte%"),
                        passt ? glieder(werte) + QStringLiteral(" = ") : QString());
}

} // namespace

void ersetzeFeuerstaettenPlatzhalter(Projekt &p, QString &text, bool details, const QString &detailVorlage)
{
    static const QRegularExpression blockMuster(QStringLiteral("%WKOGKOERG%.*%WKOGKOERG%"),
                                                QRegularExpression::DotMatchesEverythingOption);
    QString block;
    const QRegularExpressionMatch m = blockMuster.match(detailVorlage);
    if (m.hasMatch())
        block = m.captured(0);

    ersetzeKopfPlatzhalter(p, text);
    ersetzeGrundlagePlatzhalter(p, text);
    Vorlage::wertSetzen(text, QStringLiteral("%GdGeoHoehe%"), zahlTextKomma(p.umgebung.GeoHoehe, 0, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%TROLString%"), p.trolVersionText());

    auto entferne = [&text](std::initializer_list<std::pair<const char *, const char *>> bloecke) {
        for (const auto &b : bloecke)
            Vorlage::blockEntfernen(text, QLatin1String(b.first), QLatin1String(b.second));
    };
    ofenLeistung(p, text, false);
    Nachheizflaeche &nhf = p.nachheizflaeche;
    const bool rohrDetails = nhf.ArtDerBerechnung == 0 || nhf.ArtDerBerechnung == 1;
    QString detail;
    bool mitDetail = false;
    switch (p.typ) {
    case Projekt::TypWarmluftofen:
        entferne({{"%BeginGrundofen%", "%EndGrundofen%"},
                  {"%BeginGrundofen15544%", "%EndGrundofen15544%"},
                  {"%BackOfenStart%", "%BackOfenEnde%"},
                  {"%HerdStart%", "%HerdEnde%"}});
        ersetzeHeizgasrohrPlatzhalterTROL(p.warmluftofen, text);
        if (p.waermeerzeuger.keinkz)
            entferne({{"%BeginNhf%", "%EndNhf%"}});
        else
            nhf.nachheizflaecheBericht(text);
        p.wkoRaumModel.ersetzePlatzhalter(text);
        if (!p.waermeerzeuger.keinkz) {
            mitDetail = true;
            if (p.heizgasrohr1.vorhanden && rohrDetails)
                detail += p.heizgasrohr1.ersetzeWaermePlatzhalter(block).replace(QStringLiteral("%HgrNr%"),
                                                                                QStringLiteral("1"));
            detail += nachheizflaecheBerichtZuege(nhf, block);
            if (p.heizgasrohr2.vorhanden && rohrDetails)
                detail += p.heizgasrohr2.ersetzeWaermePlatzhalter(block).replace(QStringLiteral("%HgrNr%"),
                                                                                QStringLiteral("2"));
        }
        break;
    case Projekt::TypGrundofen:
        entferne({{"%BeginWarmluftofen%", "%EndWarmluftofen%"},
                  {"%BeginGrundofen15544%", "%EndGrundofen15544%"},
                  {"%IfHeizkammer%", "%EndIfHeizkammer%"},
                  {"%BackOfenStart%", "%BackOfenEnde%"},
                  {"%HerdStart%", "%HerdEnde%"}});
        p.grundofen.ausdruckFst(text);
        nhf.nachheizflaecheBericht(text);
        mitDetail = true;
        detail = nachheizflaecheBerichtZuege(nhf, block);
        break;
    case Projekt::TypBackofen:
        entferne({{"%BeginGrundofen%", "%EndGrundofen%"},
                  {"%BeginGrundofen15544%", "%EndGrundofen15544%"},
                  {"%BeginWarmluftofen%", "%EndWarmluftofen%"},
                  {"%IfHeizkammer%", "%EndIfHeizkammer%"},
                  {"%HerdStart%", "%HerdEnde%"},
                  {"%BeginNhf%", "%EndNhf%"}});
        p.backofen.ausdruckFst(text);
        break;
    case Projekt::TypHerd:
        entferne({{"%BeginGrundofen%", "%EndGrundofen%"},
                  {"%BeginGrundofen15544%", "%EndGrundofen15544%"},
                  {"%BeginWarmluftofen%", "%EndWarmluftofen%"},
                  {"%BackOfenStart%", "%BackOfenEnde%"},
                  {"%IfHeizkammer%", "%EndIfHeizkammer%"},
                  {"%BeginNhf%", "%EndNhf%"}});
        p.herd.ausdruckFst(text);
        break;
    case Projekt::TypGrundofen15544:
        entferne({{"%BeginWarmluftofen%", "%EndWarmluftofen%"},
                  {"%BeginGrundofen%", "%EndGrundofen%"},
                  {"%IfHeizkammer%", "%EndIfHeizkammer%"},
                  {"%BackOfenStart%", "%BackOfenEnde%"},
                  {"%HerdStart%", "%HerdEnde%"}});
        p.grundofen15544.ausdruckFst(text);
        nhf.nachheizflaecheBericht(text);
        mitDetail = true;
        detail = nachheizflaecheBerichtZuege(nhf, block);
        break;
    default:
        // Geraet aus der Datenbank, offener Kamin: kein Ofenteil. Die
        // ungefuellten Artbloecke kommen heraus, statt als rohe Platzhalter
        // im Ausdruck zu stehen.
        entferne({{"%BeginWarmluftofen%", "%EndWarmluftofen%"},
                  {"%BeginGrundofen%", "%EndGrundofen%"},
                  {"%BeginGrundofen15544%", "%EndGrundofen15544%"},
                  {"%IfHeizkammer%", "%EndIfHeizkammer%"},
                  {"%BackOfenStart%", "%BackOfenEnde%"},
                  {"%HerdStart%", "%HerdEnde%"},
                  {"%BeginNhf%", "%EndNhf%"}});
        break;
    }
    druckTeileSetzen(p, text);
    // Die Einzelwerte stehen, wo die Vorlage "%Detailwerte%" hat (vor dem
    // Schluss mit der Unterschrift); eine Vorlage ohne diese Marke bekommt
    // sie ans Ende.
    const QString detailMarke = QStringLiteral("%Detailwerte%");
    QString rahmen;
    if (details && mitDetail) {
        rahmen = detailVorlage;
        rahmen.replace(blockMuster, QString());
        // an die Stelle des Blocks die gefuellten Zeilen
        const int stelle = m.hasMatch() ? m.capturedStart(0) : rahmen.size();
        rahmen.insert(qMin(stelle, rahmen.size()), detail);
    }
    if (text.contains(detailMarke))
        Vorlage::wertSetzen(text, detailMarke, rahmen);
    else
        text += rahmen;
    // Was die Druecke der Einzelwerte sind: nach DIN EN 15544 anders
    // gebildet als nach den Fachregeln
    Vorlage::wertSetzen(
        text, QStringLiteral("%PLegende%"),
        p.typ == Projekt::TypGrundofen15544
            ? Text::tr("P<sub>G</sub> Staudruck ρ/2 · w² im Zug, P<sub>E</sub> Reibungsdruck, P<sub>H</sub> "
                       "Auftrieb (bei fallendem Zug negativ), P<sub>R</sub> Widerstand der Umlenkungen ζ · "
                       "P<sub>G</sub>; jeder Zug braucht P<sub>E</sub> + P<sub>R</sub> − P<sub>H</sub>.")
            : Text::tr("P<sub>G</sub> Änderung des Staudrucks ρ/2 · w² gegenüber dem Abschnitt davor, P<sub>E</sub> "
                       "Reibungsdruck mit den Einzelwiderständen, P<sub>H</sub> Auftrieb, P<sub>R</sub> "
                       "Strömungswiderstand (P<sub>G</sub> + P<sub>E</sub>) mit der Sicherheitszahl, P<sub>FV</sub> "
                       "notwendiger Förderdruck P<sub>R</sub> − P<sub>H</sub>."));
}

// ---------------------------------------------------------------------------
// Strukturmarken, Reste
// ---------------------------------------------------------------------------

void strukturMarkenEntfernen(QString &text)
{
    // Art-, If-/Else- und Pruef-Marken, die gefuellte Bloecke stehen lassen
    static const QRegularExpression muster(QStringLiteral(
        "%(?:(?:If|EndIf|Else|EndElse|ElseIf|Begin|End)[A-Z][A-Za-z0-9_]*"
        "|[A-Za-z0-9_]+(?:Start|Ende)"
        "|[A-Za-z0-9_]*Pruefen[A-Za-z0-9_]*"
        "|UeberdruckBetrieb|UnterdruckBetrieb|ZusatzKomp|RSG|RSGWirksam|nlvWirksam|schERGesamt"
        // Zeilenmarken der Detailzeilen (Heizgasrohr, Zug, Flaeche, Schicht)
        "|WKOGKOERG|HGR|Zug|Zug15544|Flaeche|Schicht"
        // Zeilenmarke der Anbauwand, die jede Kopie behaelt
        "|abwSchichtZeile)%"));
    text.remove(muster);
    // Kommentare ganz heraus: Qts Rich Text verschluckt hinter einem leeren
    // Kommentar "<!---->" alles bis zum naechsten "-->" ("a<!---->b" wird
    // "a"), und eine Marke in einem Kommentar hinterliesse genau diesen.
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    text.remove(kommentar);
    // Ueberschriften und Absaetze, die nach dem Fuellen leer sind (eine
    // Abschnittsnummer bei nur einem Abschnitt), fallen weg.
    static const QRegularExpression leer(QStringLiteral("<(h[1-6]|p)\\b[^>]*>(?:\\s|&nbsp;|</?b>)*</\\1>"));
    text.remove(leer);
    // Eine Zeile aus Beschriftung und Wert, deren Wert leer ist (etwa die
    // Lage eines Abschnitts ohne Anteile), steht nicht leer im Nachweis.
    static const QRegularExpression ohneWert(
        QStringLiteral("<tr>\\s*<td[^>]*>(?:(?!</td>).)*</td>\\s*<td[^>]*>(?:\\s|&nbsp;)*</td>\\s*</tr>"),
        QRegularExpression::DotMatchesEverythingOption);
    text.remove(ohneWert);
}

QStringList restPlatzhalter(const QString &text)
{
    static const QRegularExpression muster(QStringLiteral("%[A-Za-z_][A-Za-z0-9_]*%"));
    QStringList rest;
    auto it = muster.globalMatch(text);
    while (it.hasNext()) {
        const QString marke = it.next().captured(0);
        if (!rest.contains(marke))
            rest << marke;
    }
    return rest;
}

QString brennstoffText(int index)
{
    // Die Tabelle nennt bei Holz den Wassergehalt, bezogen auf die feuchte
    // Masse (23,1 % entsprechen 30 % Holzfeuchte, bezogen auf die
    // Trockenmasse; 33,3 % entsprechen 50 %).
    switch (index) {
    case 11: return Text::tr("Holz (23,1 % Wassergehalt, bezogen auf die feuchte Masse)");
    case 12: return Text::tr("Holz (33,3 % Wassergehalt, bezogen auf die feuchte Masse)");
    default: break;
    }
    QString name = brennstoffName(index);
    static const QRegularExpression prozent(QStringLiteral("(\\d)%"));
    static const QRegularExpression kleiner(QStringLiteral("<(\\d)"));
    name.replace(prozent, QStringLiteral("\\1 %"));
    name.replace(kleiner, QStringLiteral("< \\1"));
    return name;
}

void feuerraumMasse(double breite, double tiefe, double flaeche, QString *b, QString *t)
{
    const double form = breite > 0.0 && tiefe > 0.0 ? flaeche / (breite * tiefe) : 1.0;
    int stellen = 1;
    for (; stellen < 3; ++stellen) {
        const double bg = zahlText(breite, stellen, 0).toDouble();
        const double tg = zahlText(tiefe, stellen, 0).toDouble();
        if (vergleicheGerundet(form * bg * tg, flaeche, 0) == 0)
            break;
    }
    *b = zahlTextKomma(breite, stellen, 0);
    *t = zahlTextKomma(tiefe, stellen, 0);
}

namespace {

// Ende (hinter dem letzten Zeichen) des Tags, Kommentars oder Stils, der
// bei i ("<") beginnt
int markeEnde(const QString &html, int i)
{
    QString ende = QStringLiteral(">");
    if (html.midRef(i, 4) == QLatin1String("<!--"))
        ende = QStringLiteral("-->");
    else if (html.midRef(i, 6).compare(QLatin1String("<style"), Qt::CaseInsensitive) == 0)
        ende = QStringLiteral("</style>");
    const int e = html.indexOf(ende, i + 1, Qt::CaseInsensitive);
    return e < 0 ? html.size() : e + ende.size();
}

// Beginnt bei i (Tags davor uebersprungen) eine Einheit, die hinter einer
// Zahl steht?
bool einheitAb(const QString &html, int i)
{
    while (i < html.size() && html.at(i) == QLatin1Char('<'))
        i = markeEnde(html, i);
    static const QRegularExpression einheit(QStringLiteral(
        "(?:mm|cm|m|kPa|hPa|Pa|kW|W|g/s|kg/h|kg|°C|&deg;C|&#176;C|K|%|&#37;|Liter|l|h|J)(?![\\p{L}\\d])"));
    return einheit.match(html, i, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchoredMatchOption).hasMatch();
}

// Das Leerzeichen zwischen einer Zahl und ihrer Einheit wird geschuetzt;
// eine Zahl in einem Wort ("P7 m") zaehlt nicht
void zahlenBinden(QString &html)
{
    QChar zuletzt(QLatin1Char(' '));   // das letzte Zeichen des Texts (Tags uebersprungen)
    bool zahl = false;                 // es gehoert zu einer Zahl, die fuer sich steht
    int i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            i = markeEnde(html, i);
            continue;
        }
        if (c == QLatin1Char(' ') && zahl && einheitAb(html, i + 1))
            html[i] = QChar(QChar::Nbsp);
        if (c.isDigit())
            zahl = zahl || !(zuletzt.isLetter() || zuletzt == QLatin1Char('_'));
        else if (!((c == QLatin1Char(',') || c == QLatin1Char('.')) && zuletzt.isDigit()))
            zahl = false;
        zuletzt = c;
        ++i;
    }
}

// Steht ab i (Tags uebersprungen) ein Leerraum und dann eine Einheit?
bool einheitNach(const QString &html, int i)
{
    while (i < html.size() && html.at(i) == QLatin1Char('<'))
        i = markeEnde(html, i);
    if (i < html.size() && (html.at(i) == QLatin1Char(' ') || html.at(i) == QChar(QChar::Nbsp)))
        ++i;
    else if (html.midRef(i, 6) == QLatin1String("&nbsp;"))
        i += 6;
    else
        return false;
    return einheitAb(html, i);
}

// Text vor einer Zahl ohne Tags und Leerraum am Ende: endet er mit einem
// Vergleichs- oder Gleichheitszeichen, ist die Zahl ein Wert ("Re = 2300")
bool nachVergleich(const QString &aus)
{
    int e = aus.size();
    for (;;) {
        while (e > 0 && (aus.at(e - 1) == QLatin1Char(' ') || aus.at(e - 1) == QChar(QChar::Nbsp)))
            --e;
        if (e >= 6 && aus.midRef(e - 6, 6) == QLatin1String("&nbsp;")) {
            e -= 6;
            continue;
        }
        if (e > 0 && aus.at(e - 1) == QLatin1Char('>')) {
            const int a = aus.lastIndexOf(QLatin1Char('<'), e - 1);
            if (a >= 0) {
                e = a;
                continue;
            }
        }
        break;
    }
    const QStringRef ende = aus.leftRef(e);
    for (const char *z : {"=", "\u2248", "\u2265", "\u2264", "&lt;", "&gt;", "\u00b1", "&plusmn;"})
        if (ende.endsWith(QString::fromUtf8(z)))
            return true;
    return false;
}

// Zahlen ab 1000 in Tausendergruppen mit geschuetztem Leerzeichen, wie die
// Meldungen sie schreiben ("1 579 cm²", "Re = 12 793", "−1 234,5 Pa"). Nur,
// was sicher ein Wert des Ausdrucks ist: eine Zahl mit Dezimalkomma, vor
// einer Einheit, nach einem Vergleichszeichen, vor "bis" oder "–" und einer
// Zahl, oder allein in einer rechtsbuendigen Tabellenzelle. Jahre,
// Postleitzahlen, Telefon- und Kennnummern, Normen ("DIN 4795", "13384-1"),
// Datum und Uhrzeit bleiben, wie sie sind; Nachkommastellen auch.
void tausenderGliedern(QString &html)
{
    // "1389 bis 1698 cm²", "zwischen 1389 und 1698 cm²": die zweite Zahl
    // steht vor ihrer Einheit
    static const QRegularExpression bereich(QStringLiteral(
        "\\G(?:<[^>]*>|\\s|&nbsp;|\\x{00A0})+(?:bis|und|\\x{2013}|&ndash;)(?:<[^>]*>|\\s|&nbsp;|\\x{00A0})+"
        "[\\x{2212}-]?\\d+(?:,\\d+)?"));
    static const QRegularExpression rechtsZelle(QStringLiteral("^<td\\b[^>]*\\balign=\"?right\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zellenEnde(QStringLiteral("\\G(?:,\\d+)?\\s*</td>"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString aus;
    aus.reserve(html.size() + html.size() / 64);
    QChar vorher(QLatin1Char(' '));   // das letzte Zeichen des Texts
    QString letzterTag;               // der Tag direkt vor der Stelle, sonst leer
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int e = markeEnde(html, i);
            letzterTag = html.mid(i, e - i);
            aus += letzterTag;
            vorher = QLatin1Char(' ');
            i = e;
            continue;
        }
        if (!c.isDigit()) {
            aus += c;
            // Eine Zeichenreferenz ("&nbsp;") trennt wie ein Leerzeichen
            vorher = c == QLatin1Char(';') ? QChar(QLatin1Char(' ')) : c;
            letzterTag.clear();
            ++i;
            continue;
        }
        int e = i;
        while (e < n && html.at(e).isDigit())
            ++e;
        const QChar danach = e < n ? html.at(e) : QChar(QLatin1Char(' '));
        const QChar danach2 = e + 1 < n ? html.at(e + 1) : QChar(QLatin1Char(' '));
        // Teil eines Worts, einer Nummer, eines Datums, einer Uhrzeit oder
        // die Nachkommastellen einer Zahl
        const bool fremd = vorher.isLetterOrNumber() || QStringLiteral("_-./,:#&+").contains(vorher)
                           || danach.isLetter() || danach == QLatin1Char('-') || danach == QLatin1Char('/')
                           || ((danach == QLatin1Char('.') || danach == QLatin1Char(':')) && danach2.isDigit());
        bool wert = false;
        if (e - i >= 4 && c != QLatin1Char('0') && !fremd) {
            wert = (danach == QLatin1Char(',') && danach2.isDigit()) || einheitNach(html, e) || nachVergleich(aus)
                   || [&] {
                          const QRegularExpressionMatch m = bereich.match(html, e);
                          return m.hasMatch() && einheitNach(html, m.capturedEnd());
                      }()
                   || (rechtsZelle.match(letzterTag).hasMatch() && zellenEnde.match(html, e).hasMatch());
        }
        if (wert) {
            for (int k = i; k < e; ++k) {
                if (k > i && (e - k) % 3 == 0)
                    aus += QChar(QChar::Nbsp);
                aus += html.at(k);
            }
        } else {
            aus += html.midRef(i, e - i);
        }
        vorher = html.at(e - 1);
        letzterTag.clear();
        i = e;
    }
    html = aus;
}

} // namespace

void minuszeichen(QString &html)
{
    const QChar minus(0x2212);
    // Ein Bindestrich nach einem Wortzeichen gehoert zum Wort oder zur Nummer
    auto wortzeichen = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')
               || c == QLatin1Char('/');
    };
    QChar vorher(QLatin1Char(' '));
    int i = 0;
    const int n = html.size();
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            // Kommentar, Stil oder Tag ueberspringen
            i = markeEnde(html, i);
            vorher = QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && html.at(i + 1).isDigit() && !wortzeichen(vorher))
            html[i] = minus;
        // Eine Zeichenreferenz ("&nbsp;") trennt wie ein Leerzeichen
        vorher = c == QLatin1Char(';') ? QChar(QLatin1Char(' ')) : c;
        ++i;
    }
    tausenderGliedern(html);
    zahlenBinden(html);
}

// ---------------------------------------------------------------------------
// Dateien
// ---------------------------------------------------------------------------

bool vorlageLesen(const QString &pfad, QString *text)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dateiFehler(pfad);
        return false;
    }
    QTextStream ein(&datei);
    ein.setCodec("UTF-8");
    *text = ein.readAll();
    return true;
}

bool ausgabeSchreiben(const QString &pfad, const QString &text)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text)) {
        dateiFehler(pfad);
        return false;
    }
    QString gesetzt = text;
    minuszeichen(gesetzt);
    QTextStream aus(&datei);
    aus.setCodec("UTF-8");
    aus << gesetzt;
    aus.flush();
    if (aus.status() != QTextStream::Ok || !datei.commit()) {
        dateiFehler(pfad);
        return false;
    }
    return true;
}

QString bilderEinbetten(const QString &html)
{
    static const QRegularExpression muster(QStringLiteral("ReportImages:(\\w*\\.png)"));
    QStringList namen;
    auto it = muster.globalMatch(html);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!namen.contains(name))
            namen << name;
    }
    QString text = html;
    for (const QString &name : namen) {
        // erst der Ausgabe-, dann der Vorlagenordner
        QFile bild(ordnerPfad(ausgabeOrdner(), name));
        if (!bild.open(QIODevice::ReadOnly)) {
            bild.setFileName(ordnerPfad(vorlagenOrdner(), name));
            if (!bild.open(QIODevice::ReadOnly))
                continue;
        }
        const QString daten = QStringLiteral("data:image/png;base64,\n") + QString::fromLatin1(bild.readAll().toBase64());
        // nur ganze Namen: "ReportImages:a.png" nicht in "ReportImages:a.pngx"
        const QRegularExpression ref(QStringLiteral("ReportImages:") + QRegularExpression::escape(name)
                                     + QStringLiteral("(?![\\w.])"));
        text.replace(ref, daten);
    }
    return text;
}

bool alsHtmlSpeichern(const QString &quelle, const QString &ziel, QString *fehler)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (fehler)
            *fehler = Text::tr("Datei %1 konnte nicht geöffnet werden!").arg(quelle);
        return false;
    }
    QTextStream lesen(&ein);
    lesen.setCodec("UTF-8");
    const QString text = bilderEinbetten(lesen.readAll());
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (fehler)
            *fehler = Text::tr("Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(ziel);
        return false;
    }
    QTextStream schreiben(&aus);
    schreiben.setCodec("UTF-8");
    schreiben << text;
    schreiben.flush();
    if (!aus.commit()) {
        if (fehler)
            *fehler = Text::tr("Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(ziel);
        return false;
    }
    return true;
}

namespace {

template <typename Fueller>
bool bauen(int art, Fueller fueller)
{
    QString text;
    if (!vorlageLesen(ordnerPfad(vorlagenOrdner(), vorlageName(art)), &text))
        return false;
    if (!fueller(text))
        return false;
    strukturMarkenEntfernen(text);
    return ausgabeSchreiben(ausgabePfad(art), text);
}

} // namespace

bool erzeugeKurzausdruck(Projekt &p)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer den ganzen Bericht
    return bauen(Kurz, [&p](QString &text) {
        ersetzePlatzhalter(p, text);
        return true;
    });
}

bool erzeugeLangausdruck(Projekt &p)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer den ganzen Bericht
    return bauen(Lang, [&p](QString &text) {
        ersetzePlatzhalterLang(p, text);
        return true;
    });
}

bool erzeugeFeuerstaettenausdruck(Projekt &p, bool details)
{
    return bauen(details ? FstLang : FstKurz, [&p, details](QString &text) {
        QString detailVorlage;
        // Zusatzdatei mit der Zeilenvorlage der Heizgasrohre und Zuege
        if (details && !vorlageLesen(ordnerPfad(vorlagenOrdner(), QStringLiteral("wkogkoErgAus.xml")),
                                     &detailVorlage))
            return false;
        ersetzeFeuerstaettenPlatzhalter(p, text, details, detailVorlage);
        return true;
    });
}

bool erzeugeLuftverbundausdruck(Projekt &p)
{
    return bauen(Luftverbund, [&p](QString &text) {
        ersetzeKopfPlatzhalter(p, text);
        // Bleibt die Rechnung des Ofens stehen, hat sie ihm keinen Namen
        // gegeben: die Bemessungsfeuerstaette heisst dann, wie Anlage 7 und
        // 5, Wartung und Abnahme sie nennen (mit dem Protokoll, wie diese es
        // vorbelegen; an einer Kopie, der Ausdruck aendert nichts)
        if (!Nachweise::feuerstaetteGerechnet(p)) {
            Projekt kopie(p);
            kopie.protokollVorbelegen();
            Vorlage::wertSetzen(text, QStringLiteral("%bfstBezeichnung%"),
                                html(FormularWerte::artDerFeuerstaette(kopie)));
        }
        p.luftverbund.ersetzePlatzhalter(text);
        return true;
    });
}

// Der Ausdruck der Anbauwand druckt nur Ergebnisse einer Rechnung mit den
// Eingaben, die er zeigt. Ist die Wand in dieser Sitzung noch nicht
// gerechnet, wird sie aus ihren Schichten gerechnet (wie beim Zeigen ihrer
// Seite, ohne den gespeicherten k-Wert zu aendern); ist die letzte Rechnung
// gescheitert oder angehalten, gibt es keinen Ausdruck.
static bool anbauwandErgebnisPruefen(Projekt &p)
{
    AnbauWandDaten &d = p.anbauWand;
    if (d.ergebnisGueltig)
        return true;
    if (d.fehlerText.isEmpty()) {
        const double kVorher = d.kWert;
        d.rechnenAusGruppen();
        d.kWert = kVorher;
    }
    if (d.ergebnisGueltig)
        return true;
    Meldung::zeige(Meldung::Warnung, Text::tr("Temperatur an einer Anbauwand"),
                   Text::tr("Für die Anbauwand liegt kein Rechenergebnis vor, der Ausdruck wird nicht "
                            "erstellt.\n%1")
                       .arg(d.fehlerText));
    return false;
}

bool erzeugeAnbauwandausdruck(Projekt &p)
{
    if (!anbauwandErgebnisPruefen(p))
        return false;
    QString text;
    const QString vorlage = global ? global->vorlageAbw : QStringLiteral("abwAusdruckVorlage.xml");
    if (!vorlageLesen(ordnerPfad(vorlagenOrdner(), vorlage), &text))
        return false;
    ersetzeKopfPlatzhalter(p, text);
    p.anbauWand.ausdruck(text);
    strukturMarkenEntfernen(text);
    const QString ausgabe = global ? global->ausgabeAbw : QStringLiteral("abwAusdruck.html");
    return ausgabeSchreiben(ordnerPfad(ausgabeOrdner(), ausgabe), text);
}

bool erzeuge(Projekt &p, int art)
{
    switch (art) {
    case Kurz: return erzeugeKurzausdruck(p);
    case Lang: return erzeugeLangausdruck(p);
    case FstKurz: return erzeugeFeuerstaettenausdruck(p, false);
    case FstLang: return erzeugeFeuerstaettenausdruck(p, true);
    case Luftverbund: return erzeugeLuftverbundausdruck(p);
    default: return false;
    }
}

QString ausgabeName(int art)
{
    if (!global) {
        switch (art) {
        case Kurz: return QStringLiteral("kurzAusdruck.html");
        case Lang: return QStringLiteral("detailAusdruck.html");
        case FstKurz: return QStringLiteral("fstAusdruckKurz.html");
        case FstLang: return QStringLiteral("fstAusdruckDetail.html");
        case Luftverbund: return QStringLiteral("vlbAusdruck.html");
        default: return QString();
        }
    }
    switch (art) {
    case Kurz: return global->ausgabeKurz;
    case Lang: return global->ausgabeDetail;
    case FstKurz: return global->ausgabeFstKurz;
    case FstLang: return global->ausgabeFstDetail;
    case Luftverbund: return global->ausgabeVlb;
    default: return QString();
    }
}

QString ausdruckName(int art)
{
    switch (art) {
    case Kurz: return Text::tr("Kurzausdruck");
    case Lang: return Text::tr("Langausdruck");
    case FstKurz: return Text::tr("Feuerstätte(Kurz)");
    case FstLang: return Text::tr("Feuerstätte(Details)");
    case Luftverbund: return Text::tr("Verbrennungsluftverbund");
    default: return QString();
    }
}

QString ausdruckKuerzel(int art)
{
    switch (art) {
    case Kurz: return Text::tr("kurz");
    case Lang: return Text::tr("lang");
    case FstKurz: return Text::tr("TROL");
    case FstLang: return Text::tr("TROLLang");
    case Luftverbund: return Text::tr("VLV");
    default: return QString();
    }
}

QString anhangName(int art)
{
    switch (art) {
    case Kurz:
    case Lang: return QStringLiteral("AbgasanlageEN13384-1.pdf");
    case FstKurz:
    case FstLang: return QStringLiteral("FeuerstätteTROL.pdf");
    case Luftverbund: return QStringLiteral("Luftverbund.pdf");
    default: return QString();
    }
}

QString ausgabePfad(int art)
{
    return ordnerPfad(ausgabeOrdner(), ausgabeName(art));
}

} // namespace Ausdruck
