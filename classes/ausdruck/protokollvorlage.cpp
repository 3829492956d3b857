#include "ausdruck/protokollvorlage.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/seitenlayout.h"
#include "datensaetze/konferkldaten.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/vorlage.h"

namespace {

// AnlageArt der Feuerstaetten-Kreuze 0..7 und die Platzhalter aller neun
const int protokollKreuzArt[ProtokollVorlage::anzahlGeraeteKreuze - 1] = {1, 2, 3, 15, 0, 8, 5, 10};
// Das Kreuz jeder AnlageArt 0..16 (Erklaerung und Auftrag unterscheiden
// feiner): die Herde unter "Herd", offene Kamine und Heizkamin unter "Offener
// Kamin, Heizkamin", beide Backoefen unter "Backofen"; -1 ohne passendes Kreuz.
const int protokollArtKreuz[17] = {4, 0, 1, 2, 6, 6, 6, 6, 5, 5, 7, 7, -1, -1, -1, 3, 5};
// Benennung der AnlageArt 0..16 im Protokoll (leer: sonstige Bauart)
const char *const protokollArtName[17] = {
    "Grundofen", "Warmluftofen", "Zentrale Warmluftschwerkraftheizung", "Feuerstätte über zwei Geschosse",
    "Tischherd", "Durchheizherd", "Aufsatzherd", "Kesselherd", "Offener Kamin mit Kamineinsatz",
    "Offener Kamin ohne Kamineinsatz", "Speicherbackofen", "Dauernd beheizter Backofen", "Hypokauste", "",
    "Aufsatzofen", "Flächenheizung", "Heizkamin"};
const char *const protokollKreuzMarke[ProtokollVorlage::anzahlGeraeteKreuze] = {
    "$checkWarmluftofen$", "$checkWarmluftschwerkraftheizung$", "$checkZweiGeschosse$",
    "$checkFlaechenheizung$", "$checkGrundofen$", "$checkHeizkamin$", "$checkHerd$",
    "$checkBackofen$", "$checkKaminofen$"};

// Zwei Teile mit ", ", nur die nicht leeren
QString protokollVerbinden(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + QStringLiteral(", ") + b;
}

// Ort der Firma ohne Postleitzahl ("79100 Freiburg" -> "Freiburg")
QString protokollFirmenOrt()
{
    static const QRegularExpression plz(QStringLiteral("^\\d*"));
    QString ort = anwender::PLZOrt.trimmed();
    ort.remove(plz);
    return ort.trimmed();
}

QString protokollDatum(const QDate &d, const QString &format)
{
    return d.isValid() ? d.toString(format) : QString();
}

// Die Zeilen eines mehrzeiligen Textes, getrimmt, ohne leere
QStringList protokollZeilen(const QString &text)
{
    QStringList zeilen;
    const QStringList teile = text.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString &t : teile) {
        const QString z = t.trimmed();
        if (!z.isEmpty())
            zeilen << z;
    }
    return zeilen;
}

void protokollSetzen(QString &text, const char *marke, const QString &klartext)
{
    Vorlage::wertSetzen(text, QLatin1String(marke), ProtokollVorlage::wert(klartext));
}

// Jeden Treffer durch ersatz ersetzen, ohne Rueckverweise im Ersatz
void protokollTrefferErsetzen(QString &text, const QRegularExpression &muster, const QString &ersatz)
{
    QRegularExpressionMatch treffer = muster.match(text);
    int von = 0;
    while (treffer.hasMatch()) {
        text.replace(treffer.capturedStart(), treffer.capturedLength(), ersatz);
        von = treffer.capturedStart() + ersatz.size();
        treffer = muster.match(text, von);
    }
}

// Schluss beider Dollar-Vorlagen: uebrige Ankreuzfelder leer, Schrift,
// Unterschrift, Blockmarken
void protokollRahmenSchluss(QString &text, const ProtokollVorlage::Markierung &m)
{
    static const QRegularExpression rest(QStringLiteral("\\$check[^$]*\\$"));
    protokollTrefferErsetzen(text, rest, m.leer);
    Vorlage::wertSetzen(text, QStringLiteral("$FontFamily$"),
                        ProtokollVorlage::wert(ProtokollVorlage::druckSchrift().family()));
    Ausdruck::fuegeUnterschriftEin(text);
    ProtokollVorlage::blockMarkenEntfernen(text);
    Ausdruck::minuszeichen(text);
}

// Feste Brennstoffe (Holz, Pellets, Kohle: Index ab 11) oder Briketts
bool protokollFesterBrennstoff(const KonfErklDaten &k)
{
    return k.Brennstoff > 10 || k.Holzpresslinge || k.Braunkohlenbrikett;
}

void protokollGeraetKreuz(QString &text, int geraet, const ProtokollVorlage::Markierung &m)
{
    if (geraet >= 0 && geraet < ProtokollVorlage::anzahlGeraeteKreuze)
        Vorlage::wertSetzen(text, QLatin1String(protokollKreuzMarke[geraet]), m.gewaehlt);
}

} // namespace

namespace ProtokollVorlage {

bool lesen(const QString &pfad, Kodierung kodierung, QString *text)
{
    text->clear();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    QTextCodec *codec = kodierung == Kodierung::Utf8
                            ? QTextCodec::codecForName("UTF-8")
                            : QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
    *text = codec->toUnicode(bytes);
    return true;
}

QString standardGewaehlt()
{
    return QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2612;</font>");
}

QString standardLeer()
{
    return QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2610;</font>");
}

Markierung markierung(const QString &vorlage)
{
    static const QRegularExpression gewaehlt(QStringLiteral("<CodeSelected>(.*)</CodeSelected>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression leer(QStringLiteral("<CodeUnselected>(.*)</CodeUnselected>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    Markierung m{standardGewaehlt(), standardLeer()};
    const QRegularExpressionMatch g = gewaehlt.match(vorlage);
    if (g.hasMatch())
        m.gewaehlt = g.captured(1);
    const QRegularExpressionMatch l = leer.match(vorlage);
    if (l.hasMatch())
        m.leer = l.captured(1);
    return m;
}

QString wert(const QString &klartext, bool zeilen)
{
    QString s = Vorlage::htmlText(klartext, zeilen);
    s.replace(QLatin1Char('$'), QLatin1String("&#36;"));
    return s;
}

void blockMarkenEntfernen(QString &text)
{
    static const QRegularExpression marken(QStringLiteral(
        "%(?:(?:If|EndIf|EndeIf)[A-Za-z0-9]+|[A-Za-z0-9]+Pruefen"
        "|MitMangeln|OhneMangeln|MangelListe|MangelListeEintrag)%"));
    text.remove(marken);
}

QFont druckSchrift()
{
    const QString beschreibung = Ausdruckeinstellungen::instanz()->Font;
    QFont schrift;
    if (!beschreibung.isEmpty() && schrift.fromString(beschreibung))
        return schrift;
    return QFont(QStringLiteral("Arial"), 10);
}

int anlageArtVonKreuz(int kreuz, int bisher)
{
    if (kreuz < 0 || kreuz >= kaminofenKreuz)
        return -1;
    // Ein Tischherd bleibt Tischherd, wenn "Herd" angekreuzt bleibt.
    if (bisher >= 0 && bisher < 17 && protokollArtKreuz[bisher] == kreuz)
        return bisher;
    return protokollKreuzArt[kreuz];
}

int geraeteKreuz(const KonfErklDaten &k)
{
    if (k.ArtWE == 4)
        return kaminofenKreuz;
    return k.AnlageArt >= 0 && k.AnlageArt < 17 ? protokollArtKreuz[k.AnlageArt] : -1;
}

QString anlagenBezeichnung(const KonfErklDaten &k, const Projekt &p)
{
    if (!k.Anlagenart.trimmed().isEmpty())
        return k.Anlagenart.trimmed();
    if (k.ArtWE == 4)
        return QStringLiteral("Kaminofen");
    if (k.AnlageArt >= 0 && k.AnlageArt < 17 && *protokollArtName[k.AnlageArt])
        return QString::fromUtf8(protokollArtName[k.AnlageArt]);
    if (k.AnlageArt == 13 && !k.textSonstigerBauart.trimmed().isEmpty())
        return k.textSonstigerBauart.trimmed();
    // Die Art, die das Projekt der Feuerstaette gibt (bei einem Geraet aus
    // der Datenbank seine Kategorie)
    const QString art = p.feuerstaette.Art.trimmed();
    if (!art.isEmpty() && art != QLatin1String("unbekannt")
        && art != QCoreApplication::translate("Feuerstaette", "unbekannt"))
        return art;
    // Ohne Kategorie nennt der Brennstoff die Feuerstaette ("Holz (23,1%
    // Feuchte)" wird "Holz"); Fabrikat und Typ stehen darunter.
    const QString brennstoff = brennstoffName(k.Brennstoff).section(QStringLiteral(" ("), 0, 0);
    return brennstoff.isEmpty() ? QString() : QStringLiteral("Feuerstätte für %1").arg(brennstoff);
}

QString fabrikationsnummerTypLeistung(const KonfErklDaten &k, const Projekt &p)
{
    // Die Fabrikationsnummer traegt der Kunde ein; der Typ ist der des
    // Geraets oder, bei einer handwerklich gebauten Feuerstaette, ihre
    // Bezeichnung; die Leistung die des Protokolls.
    QStringList teile;
    teile << QStringLiteral("Nr. ________________");
    const QString typ = k.TypWE.trimmed().isEmpty() ? anlagenBezeichnung(k, p) : k.TypWE.trimmed();
    if (!typ.isEmpty())
        teile << QStringLiteral("Typ %1").arg(typ);
    // Beim Warmluftofen mit Nachheizflaeche die Leistung des Ofens mit ihrer
    // Grundlage (wie in allen Dokumenten), nicht die des Heizeinsatzes allein.
    // Die Leistung eines gesetzten Ofens ergibt erst seine Rechnung: bleibt
    // sie stehen, steht keine da (wie in Erklaerung, Anlage 5 und 7); die
    // Typpruefung des Heizeinsatzes gilt auch dann und heisst so.
    const Nachweise::Leistung ofen = Nachweise::nennwaermeleistung(p);
    const bool ofenGerechnet = Nachweise::feuerstaetteGerechnet(p);
    const bool heizeinsatz = ofen.zusammengesetzt && k.ArtWE == 0;
    if (ofen.zusammengesetzt && ofen.kW > 0 && ofenGerechnet)
        teile << QStringLiteral("Nennwärmeleistung des Warmluftofens\u00a0%1\u00a0kW (%2)")
                     .arg(zahlTextKomma(ofen.kW, 1, 0), ofen.grundlage);
    else if (k.QNWE > 0 && heizeinsatz)
        teile << QStringLiteral("Nennwärmeleistung des Heizeinsatzes (Typprüfung)\u00a0%1\u00a0kW")
                     .arg(zahlTextKomma(k.QNWE, 1, 0));
    else if (k.QNWE > 0 && ofenGerechnet)
        // Bezeichnung, Zahl und Einheit bleiben auf einer Zeile
        teile << (k.istNennwaermeleistung ? QStringLiteral("Nennwärmeleistung\u00a0%1\u00a0kW")
                                          : QStringLiteral("Feuerungswärmeleistung\u00a0%1\u00a0kW"))
                     .arg(zahlTextKomma(k.QNWE, 1, 0));
    return teile.join(QStringLiteral(", "));
}

int brennstoffKreuze(const KonfErklDaten &k)
{
    // Was der Benutzer im Protokoll gesetzt hat, gilt (auch kein Kreuz)
    if (k.AbnahmeBrennstoffe >= 0)
        return k.AbnahmeBrennstoffe & (Heizoel | Holzscheite | Erdgas | Fluessiggas | Pellets);
    const int b = k.Brennstoff;
    if (b == 6)
        return Heizoel;
    if (b == 11)
        return Holzscheite;
    if (b >= 0 && b <= 3)
        return Erdgas;
    if (b == 4 || b == 5)
        return Fluessiggas;
    if (b == 13)
        return Pellets;
    return 0;
}

void fuelleWartung(QString &text, const KonfErklDaten &k, const Projekt &p, int geraet)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer das ganze Dokument
    const Markierung m = markierung(text);
    const bool amStandort = p.StandortGleichWohnsitz;
    protokollSetzen(text, "$BVName$", p.Bauherr);
    protokollSetzen(text, "$BVStrasse$", amStandort ? p.Strasse : p.StrasseWohnsitz);
    protokollSetzen(text, "$BVPLZOrt$", amStandort ? p.PLZOrt : p.PLZOrtWohnsitz);
    protokollSetzen(text, "$BVPLZOrt1$", protokollVerbinden(p.Strasse, p.PLZOrt));
    protokollSetzen(text, "$AnwName1$", anwender::Anwender1);
    protokollSetzen(text, "$AnwName2$", anwender::Anwender2);
    protokollSetzen(text, "$AnwStrasse$", anwender::Strasse);
    protokollSetzen(text, "$AnwPLZOrt$", anwender::PLZOrt);
    protokollSetzen(text, "$AnwStrasseOrt$", protokollVerbinden(anwender::Strasse, anwender::PLZOrt));
    protokollGeraetKreuz(text, geraet, m);
    protokollSetzen(text, "$Anlagenart$", anlagenBezeichnung(k, p));
    protokollSetzen(text, "$Fabrikat$", k.FabrikatWE);
    protokollSetzen(text, "$Fabrikationsnummer$", fabrikationsnummerTypLeistung(k, p));
    protokollSetzen(text, "$Sonstiges$", k.Sonstiges);
    protokollSetzen(text, "$WieOft$", QString::number(k.WartungenJahr));
    protokollSetzen(text, "$JahreGesamt$", QString::number(k.JahreGesamt));
    protokollSetzen(text, "$ErstDatum$", protokollDatum(k.VertragVom, QStringLiteral("dd.MM.yyyy")));
    protokollSetzen(text, "$EndDatum$", protokollDatum(k.VertragBis, QStringLiteral("dd.MM.yyyy")));
    protokollSetzen(text, "$ZahlDatum$", protokollDatum(k.Zahltag, QStringLiteral("dd.MM")));
    protokollSetzen(text, "$OrtDatum$",
                    protokollVerbinden(protokollFirmenOrt(),
                                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    protokollSetzen(text, "$MwstSatz$", zahlTextKomma(k.MwstSatz, 2, 0));
    // Die Arbeiten folgen der Art der Feuerstaette: Feuerraum, Zuege,
    // Auskleidung, Dichtschnuere und Rost bei festen Brennstoffen, Brenner,
    // Heizflaechen und Abgaswerte bei Gas- und Oelgeraeten
    const bool fest = protokollFesterBrennstoff(k);
    Vorlage::bedingung(text, QStringLiteral("%FestPruefen%"), fest, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%GasOelPruefen%"), !fest, Vorlage::Paarweise);
    const bool zuege = p.typ != Projekt::TypDatenbank || k.ZuegeKeramisch || k.ZuegeMetallisch;
    Vorlage::bedingung(text, QStringLiteral("%ZuegePruefen%"), zuege, Vorlage::Paarweise);

    // Brutto = Netto x (1 + Satz/100); der nicht gewaehlte Preis bleibt offen
    const double faktor = 1.0 + k.MwstSatz / 100.0;
    const QString offen = QStringLiteral("-,--");
    const bool pauschal = k.Pauschal && k.PauschalNetto > 0;
    protokollSetzen(text, "$Netto$", pauschal ? zahlTextKomma(k.PauschalNetto, 2, 2) : offen);
    protokollSetzen(text, "$Brutto$", pauschal ? zahlTextKomma(k.PauschalNetto * faktor, 2, 2) : offen);
    const bool stunden = !k.Pauschal && k.StundenNetto > 0;
    protokollSetzen(text, "$StundenNetto$", stunden ? zahlTextKomma(k.StundenNetto, 2, 2) : offen);
    protokollSetzen(text, "$StundenBrutto$", stunden ? zahlTextKomma(k.StundenNetto * faktor, 2, 2) : offen);
    const bool fahrt = k.MaxEntf > 0 && k.KmSatz > 0;
    protokollSetzen(text, "$MaxEntf$", fahrt ? zahlTextKomma(k.MaxEntf, 1, 0) : QStringLiteral("-"));
    protokollSetzen(text, "$PauschalSatzKm$", fahrt ? zahlTextKomma(k.KmSatz, 2, 2) : offen);

    protokollRahmenSchluss(text, m);
}

void fuelleAbnahme(QString &text, const KonfErklDaten &k, const Projekt &p, int geraet, int brennstoffe)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer das ganze Dokument
    const Markierung m = markierung(text);
    protokollSetzen(text, "$AnlageOrtStrasse$", protokollVerbinden(p.Strasse, p.PLZOrt));
    protokollSetzen(text, "$Auftragnehmer$", protokollVerbinden(anwender::Anwender1, anwender::Anwender2));
    protokollSetzen(text, "$Bauherr$", p.Bauherr);
    protokollSetzen(text, "$ProtokollOrt$", protokollFirmenOrt());
    protokollSetzen(text, "$ProtokollDatum$", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const QString ort = protokollFirmenOrt();
    const QString den = QStringLiteral("den ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    protokollSetzen(text, "$OrtDatum$", ort.isEmpty() ? den : ort + QStringLiteral(", ") + den);
    protokollGeraetKreuz(text, geraet, m);
    protokollSetzen(text, "$Anlagenart$", anlagenBezeichnung(k, p));
    protokollSetzen(text, "$FabrikatTyp$", protokollVerbinden(k.FabrikatWE.trimmed(), k.TypWE.trimmed()));

    // Feste Hinweise nur, wo sie passen: Moertel und Schamotte trocknen nur
    // in einer gemauerten Anlage, die Holzfeuchte zaehlt nur fuer Holz.
    const bool gemauert = p.typ != Projekt::TypDatenbank || k.ZuegeKeramisch;
    const bool holz = k.Brennstoff == 11 || k.Brennstoff == 12 || k.Holzpresslinge;
    Vorlage::bedingung(text, QStringLiteral("%MoertelPruefen%"), gemauert, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%HolzPruefen%"), holz, Vorlage::Paarweise);

    auto kreuz = [&](const char *marke, bool gesetzt) {
        if (gesetzt)
            Vorlage::wertSetzen(text, QLatin1String(marke), m.gewaehlt);
    };
    kreuz("$checkHeizoel$", (brennstoffe & Heizoel) != 0);
    kreuz("$checkHolzscheite$", (brennstoffe & Holzscheite) != 0);
    kreuz("$checkErdgas$", (brennstoffe & Erdgas) != 0);
    kreuz("$checkFluessiggas$", (brennstoffe & Fluessiggas) != 0);
    kreuz("$checkHolzpellets$", (brennstoffe & Pellets) != 0);
    kreuz("$checkStrom$", k.Strom);
    // Ein Warmluftofen (und die Warmluftschwerkraftheizung) gibt seine Waerme
    // an die Luft ab: der Waermetraeger ist Luft, was immer gespeichert ist.
    kreuz("$checkLuft$", k.WTLuft || geraet == 0 || geraet == 1);
    kreuz("$checkWasser$", k.Wasser);
    kreuz("$checkHolzpresslinge$", k.Holzpresslinge);
    kreuz("$checkBraunkohle$", k.Braunkohlenbrikett);

    protokollSetzen(text, "$DatumUebergabe$", protokollDatum(k.UebergabeAm, QStringLiteral("dd.MM.yyyy")));
    protokollSetzen(text, "$Frist$", protokollDatum(k.Frist, QStringLiteral("dd.MM.yyyy")));
    // Was uebergeben wurde, steht nur da, wenn es eingetragen ist; sonst
    // eine Linie zum Ausfuellen.
    const QString uebergeben = protokollZeilen(k.Uebergabe).join(QStringLiteral(", "));
    Vorlage::wertSetzen(text, QStringLiteral("$BeiUebergabe$"),
                        uebergeben.isEmpty() ? QStringLiteral("________________________________")
                                             : wert(uebergeben));

    // Nachweise der Planung, die nicht erbracht sind, und ein Rauchsauger,
    // ohne den die Druckbedingung nicht haelt: vor der Bestaetigung der
    // Uebergabe
    const QStringList fehlend = Nachweise::fehlende(p);
    QString nachweise;
    for (const QString &satz : fehlend)
        nachweise += QStringLiteral("<br>– ") + wert(satz);
    Vorlage::bedingung(text, QStringLiteral("%NachweisePruefen%"), !fehlend.isEmpty(), Vorlage::Paarweise);
    Vorlage::wertSetzen(text, QStringLiteral("$NachweisListe$"), nachweise);
    const QString sauger = Nachweise::rauchsauger(p);
    Vorlage::bedingung(text, QStringLiteral("%RSHinweisPruefen%"), !sauger.isEmpty(), Vorlage::Paarweise);
    protokollSetzen(text, "$RSHinweis$", sauger);

    // Maengel: je Zeile ein nummerierter Eintrag; ohne Maengel der Text
    // zwischen den "%OhneMangeln%"-Marken
    const auto option = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression mitMangeln(QStringLiteral("%MitMangeln%.*%MitMangeln%"), option);
    static const QRegularExpression liste(QStringLiteral("%MangelListe%.*%MangelListe%"), option);
    static const QRegularExpression ohneMangeln(QStringLiteral("%OhneMangeln%.*%OhneMangeln%"), option);
    static const QRegularExpression eintrag(QStringLiteral("%MangelListeEintrag%.*%MangelListeEintrag%"), option);
    const QStringList maengel = protokollZeilen(k.Maengeln);
    if (maengel.isEmpty()) {
        text.remove(mitMangeln);
        text.remove(liste);
    } else {
        text.remove(ohneMangeln);
        const QRegularExpressionMatch muster = eintrag.match(text);
        if (muster.hasMatch()) {
            QString listenText;
            for (int i = 0; i < maengel.size(); ++i) {
                QString kopie = muster.captured(0);
                Vorlage::wertSetzen(kopie, QStringLiteral("$MangelBeschreibung$"),
                                    QStringLiteral("%1. ").arg(i + 1) + wert(maengel[i]));
                listenText += kopie;
            }
            protokollTrefferErsetzen(text, eintrag, listenText);
        }
    }

    protokollRahmenSchluss(text, m);
}

namespace {

// Wie hoch das Dokument bedruckt ist: bis zur Unterkante der letzten Zeile
// mit Text oder Bild und der letzten Tabelle (ihr Rahmen). Leere Absaetze
// und Zeilen dahinter fuellen keine Seite.
double bedruckteHoehe(const QTextDocument &dok)
{
    QAbstractTextDocumentLayout *layout = dok.documentLayout();
    double unten = 0.0;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLayout *l = b.layout();
        const QString text = b.text();
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            if (!text.mid(z.textStart(), z.textLength()).trimmed().isEmpty())
                unten = qMax(unten, r.top() + z.rect().bottom());
        }
        if (const QTextTable *t = QTextCursor(b).currentTable())
            unten = qMax(unten, layout->frameBoundingRect(const_cast<QTextTable *>(t)).bottom());
    }
    return qMin(unten, dok.size().height());
}

// Zeichnet die Seiten eines schon gesetzten Dokuments: Seite k zeigt den
// Ausschnitt (0, k*H, W, H) des Dokuments an der Stelle versatz; massstab
// < 1 setzt es verkleinert auf die Seiten.
int protokollSeitenZeichnen(QPagedPaintDevice *geraet, QTextDocument &dok, QPoint versatz, double breite,
                            double hoehe, double massstab = 1.0)
{
    QPainter maler;
    if (!maler.begin(geraet))
        return 0;
    const double gesamt = bedruckteHoehe(dok);
    // Breite und Hoehe einer Seite im Mass des Dokuments
    breite /= massstab;
    hoehe /= massstab;
    int seiten = 0;
    for (int k = 0;; ++k) {
        maler.save();
        maler.translate(versatz.x(), versatz.y());
        maler.scale(massstab, massstab);
        maler.translate(0, -k * hoehe);
        dok.drawContents(&maler, QRectF(0, k * hoehe, breite, hoehe));
        maler.restore();
        ++seiten;
        // Ein Dokument, das genau k Seiten fuellt, bekommt keine leere dahinter.
        if ((k + 1) * hoehe >= gesamt || !geraet->newPage())
            break;
    }
    maler.end();
    return seiten;
}

} // namespace

int aufEineSeite(QPagedPaintDevice *geraet, const QString &html, QFont schrift)
{
    // Rand 1,2 cm seitlich, 0,5 cm oben und unten, in Geraetepunkten
    const int mx = int(geraet->logicalDpiX() * 1.2 / 2.54);
    const int my = int(geraet->logicalDpiY() * 0.5 / 2.54);
    const double breite = geraet->width() - 2 * mx;
    const double hoehe = geraet->height() - 2 * my;
    if (breite <= 0 || hoehe <= 0)
        return 0;

    QTextDocument dok;
    dok.documentLayout()->setPaintDevice(geraet);
    // Wie in jedem Ausdruck brechen Zeilen nur zwischen Woertern (die
    // Bauarten stehen in vier schmalen Spalten)
    SeitenLayout::nurZwischenWoertern(&dok);
    dok.setDefaultFont(schrift);
    dok.setHtml(mitBildern(html));
    dok.setTextWidth(breite);
    if (schrift.pointSizeF() <= 0)
        schrift.setPointSizeF(10);
    while (bedruckteHoehe(dok) >= hoehe && schrift.pointSizeF() > 6) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        dok.setDefaultFont(schrift);
    }
    // Ragt es bei 6 pt nur wenig ueber die Seite (eine Unterschriftzeile),
    // wird es etwas kleiner gezeichnet, statt eine Zeile auf eine zweite
    // Seite zu schieben
    const double bedruckt = bedruckteHoehe(dok);
    const double massstab = bedruckt >= hoehe && bedruckt <= 1.15 * hoehe ? hoehe / (bedruckt + 1.0) : 1.0;
    const int seiten = protokollSeitenZeichnen(geraet, dok, QPoint(mx, my), breite, hoehe, massstab);
    dok.documentLayout()->setPaintDevice(nullptr);
    return seiten;
}

int seitenweise(QPagedPaintDevice *geraet, const QString &html)
{
    const double breite = geraet->width();
    const double hoehe = geraet->height();
    if (breite <= 0 || hoehe <= 0)
        return 0;
    QTextDocument dok;
    dok.documentLayout()->setPaintDevice(geraet);
    SeitenLayout::nurZwischenWoertern(&dok);
    dok.setDefaultFont(druckSchrift());
    dok.setHtml(mitBildern(html));
    // Seitenteilung wie in jedem Ausdruck: keine Zeile an der Seitengrenze
    // geteilt, keine Ueberschrift allein unten, und was ab dem Anker
    // "schluss" steht (letzter Abschnitt und Unterschrift), auf einer Seite
    SeitenLayout::seitenEinrichten(&dok, QSizeF(breite, hoehe));
    const int seiten = protokollSeitenZeichnen(geraet, dok, QPoint(0, 0), breite, hoehe);
    dok.documentLayout()->setPaintDevice(nullptr);
    return seiten;
}

QString mitBildern(const QString &html)
{
    return Ausdruck::bilderEinbetten(html);
}

} // namespace ProtokollVorlage
