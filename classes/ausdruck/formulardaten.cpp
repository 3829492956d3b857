#include "ausdruck/formulardaten.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "aufbau/normbaustoff.h"
#include "datenbank/systemedatenbank.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/protokollvorlage.h"
#include "ausdruck/verbrennungsluft.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "ofenrechnung/berechnungfst.h"

// ---------------------------------------------------------------------------
// Der Abschnitt "<TAFData>"
// ---------------------------------------------------------------------------

namespace FormularDaten {

QString wertText(const QVariant &wert)
{
    switch (static_cast<int>(wert.type())) {
    case QVariant::Bool:
        return wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::Double:
        // kuerzester Text, der sich als dieselbe Zahl liest; ohne Gruppen
        return QString::number(wert.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QVariant::ByteArray:
        return QString::fromLatin1(wert.toByteArray());
    default:
        return wert.toString();
    }
}

bool istWahr(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

double zahl(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

QString zeilenAlsBr(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return text;
}

QString brAlsZeilen(QString text)
{
    text.replace(QLatin1String("<br>"), QLatin1String("\n"));
    return text;
}

QString einzeilig(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString kodiert(const QString &text)
{
    QStringList teile = text.split(QStringLiteral("<br>"));
    for (QString &t : teile)
        t = Schluessel::maskiert(t);
    return teile.join(QStringLiteral("<br>"));
}

QString dekodiert(const QString &text)
{
    QStringList teile = text.split(QStringLiteral("<br>"));
    for (QString &t : teile)
        t = Schluessel::demaskiert(t);
    return teile.join(QStringLiteral("<br>"));
}

QMap<QString, QString> lesen(const QString &tafDaten)
{
    return getBereichMap(tafDaten, QString(), QString());
}

QString einmal(const QString &tafDaten)
{
    // der Schluessel bis zum ersten "=", wie lesen ihn nimmt (ungetrimmt)
    const QVector<QStringRef> zeilen = tafDaten.splitRef(QLatin1Char('\n'));
    auto schluessel = [](const QStringRef &zeile) {
        const int gleich = zeile.indexOf(QLatin1Char('='));
        return gleich > 0 ? zeile.left(gleich) : QStringRef();
    };
    QHash<QStringRef, int> letzte;
    int mitSchluessel = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef s = schluessel(zeilen.at(i));
        if (s.isNull())
            continue;
        letzte.insert(s, i);
        ++mitSchluessel;
    }
    if (letzte.size() == mitSchluessel)
        return tafDaten;
    QString text;
    text.reserve(tafDaten.size());
    bool erste = true;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef s = schluessel(zeilen.at(i));
        if (!s.isNull() && letzte.value(s) != i)
            continue;
        if (!erste)
            text += QLatin1Char('\n');
        erste = false;
        text += zeilen.at(i);
    }
    return text;
}

namespace {

// Die Wertzeilen eines Abschnittstexts (Zeilen mit "=" und Schluessel);
// Marken wie "<TAFData>" und leere Zeilen sind keine.
QMap<QString, QString> wertZeilen(const QString &text)
{
    QMap<QString, QString> zeilen;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        const int gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;
        zeilen.insert(zeile.left(gleich), zeile.mid(gleich + 1));
    }
    return zeilen;
}

QString abschnittText(const QMap<QString, QString> &zeilen)
{
    QString text;
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it)
        text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n');
    return text;
}

} // namespace

QString zusammenfuehren(const QString &bisher, const QSet<QString> &eigeneSchluessel,
                        const QMap<QString, QString> &eigeneZeilen)
{
    QMap<QString, QString> zeilen = wertZeilen(bisher);
    for (auto it = zeilen.begin(); it != zeilen.end();) {
        if (eigeneSchluessel.contains(it.key()))
            it = zeilen.erase(it);
        else
            ++it;
    }
    for (auto it = eigeneZeilen.cbegin(); it != eigeneZeilen.cend(); ++it)
        zeilen.insert(it.key(), einzeilig(it.value()));
    return abschnittText(zeilen);
}

QString zeileSetzen(const QString &bisher, const QString &schluessel, const QString &wert,
                    bool ohneLeer)
{
    QMap<QString, QString> eigen;
    if (!(ohneLeer && wert.isEmpty()))
        eigen.insert(schluessel, wert);
    return zusammenfuehren(bisher, {schluessel}, eigen);
}

} // namespace FormularDaten

// ---------------------------------------------------------------------------
// Vorlagen
// ---------------------------------------------------------------------------

namespace FormularVorlage {

bool lesen(const QString &pfad, QString *text)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = datei.readAll();
    QTextCodec *codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
    *text = codec->toUnicode(bytes);
    return true;
}

Kaestchen kaestchen(const QString &vorlage)
{
    Kaestchen k;
    k.an = QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2612;</font>");
    k.aus = QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2610;</font>");
    // gierig: vom ersten oeffnenden bis zum letzten schliessenden Tag
    static const QRegularExpression an(QStringLiteral("<CodeSelected>(.*)</CodeSelected>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression aus(QStringLiteral("<CodeUnselected>(.*)</CodeUnselected>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m1 = an.match(vorlage);
    if (m1.hasMatch())
        k.an = m1.captured(1);
    const QRegularExpressionMatch m2 = aus.match(vorlage);
    if (m2.hasMatch())
        k.aus = m2.captured(1);
    return k;
}

QString text(const QString &wert, bool mitUmbruch)
{
    // Ein Wert wird nie zur Marke eines spaeteren Schritts: "%" als
    // Zeichenreferenz, so steht ein getipptes "%%Datum%%" gedruckt, wie es
    // getippt wurde.
    auto maskiert = [](const QString &t) {
        return t.toHtmlEscaped().replace(QLatin1Char('%'), QLatin1String("&#37;"));
    };
    if (!mitUmbruch)
        return maskiert(wert);
    QStringList teile = wert.split(QStringLiteral("<br>"));
    for (QString &t : teile)
        t = maskiert(t);
    return teile.join(QStringLiteral("<br>"));
}

QString zahl(double wert, int stellen, const QString &leer)
{
    return wert > 0 && std::isfinite(wert) ? zahlTextKomma(wert, stellen, 0) : leer;
}

QString zahlMitVorzeichen(double wert, int stellen, const QString &leer)
{
    return std::isfinite(wert) ? zahlTextKomma(wert, stellen, 0) : leer;
}

void ersetze(QString &html, const QString &schluessel, const QString &wert)
{
    html.replace(QStringLiteral("%%") + schluessel + QStringLiteral("%%"), wert);
}

} // namespace FormularVorlage

// ---------------------------------------------------------------------------
// Bezugswerte aus dem Projekt
// ---------------------------------------------------------------------------

namespace FormularWerte {

namespace {

void anhaengen(QString &name, const QString &bezeichnung)
{
    if (!name.isEmpty())
        name += QLatin1Char('+');
    name += bezeichnung;
}

// Die Schichten einer Wand aus Einzelschichten ("Index:mm;…"), ohne die
// ohne Dicke: je Schicht ihr Baustoff und ihre Dicke in mm
template<typename F>
void jedeSchicht(const QString &einzelSchichten, F f)
{
    for (const QString &schicht : einzelSchichten.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList felder = schicht.split(QLatin1Char(':'));
        const double mm = felder.size() > 1 ? FormularDaten::zahl(felder.at(1)) : 0.0;
        if (mm > 0)
            f(BaustoffKatalog::instanz()->baustoffAusSchicht(schicht), mm);
    }
}

// Baustoff und Dicke (cm) einer Wand als Ganzes, wie die Zeile
// "Außenschale/Schacht" sie nennt: Schichten mit "+" und ihrer Summe, ein
// System mit seinem Mantel, sonst der Name der Bauart mit der Wangendicke
// (ohne Bauart keine Dicke)
void wandBaustoff(const Leitung &l, QString *baustoff, double *dicke)
{
    baustoff->clear();
    *dicke = 0;
    if (l.istEinzelSchichten) {
        jedeSchicht(l.EinzelSchichten, [&](const NormBaustoff &b, double mm) {
            anhaengen(*baustoff, b.Bezeichnung);
            *dicke += mm / 10.0;
        });
    } else if (l.istSystem) {
        *baustoff = l.Hersteller + QStringLiteral(", ") + l.Typ;
        *dicke = l.MantelDicke * 100.0;
    } else {
        *baustoff = l.bauartName();
        if (!l.bauartFehlt())
            *dicke = l.MantelDicke * 100.0;
    }
}

// Erster Abschnitt der Abgasanlage, wie ihn der Benutzer beschreibt (mit
// Einsatzrohr der Schacht, in dem es liegt)
const Leitung &bezugsAbschnitt(const Projekt &p)
{
    static const SchAbschnitt leer;
    return p.schAbschnitte.isEmpty() ? leer : p.schAbschnitte.first();
}

// Lichte Weiten in cm: rund -> weite, sonst die beiden Seiten
struct Weiten
{
    double weite = 0;
    double seite1 = 0;
    double seite2 = 0;
};

Weiten weiten(int form, double seite1, double seite2)
{
    Weiten w;
    if (form == 0) {
        w.weite = 100.0 * seite1;
    } else if (form == 1) {
        w.seite1 = w.seite2 = 100.0 * seite1;
    } else {
        w.seite1 = 100.0 * seite1;
        w.seite2 = 100.0 * seite2;
    }
    return w;
}

Weiten weiten(const Leitung &l)
{
    return weiten(l.Form, l.Seite1, l.Seite2);
}

// Die lichten Weiten, in denen das Abgas steigt: mit Einsatzrohr die des
// Rohrs, sonst die des ersten Schornsteinabschnitts
Weiten abgasWeiten(const Projekt &p)
{
    const Einsatzrohr e = einsatzrohr(p);
    return e.rohr ? weiten(e.rohr->Form, e.rohr->Seite1, e.rohr->Seite2) : weiten(bezugsAbschnitt(p));
}

QString bauartBezeichnung(int index)
{
    return BauartKatalog::instanz()->bauart(index).Bezeichnung;
}

QString herstellerTyp(const Projekt &p)
{
    QStringList teile;
    for (const QString &t : {p.feuerstaette.Hersteller, p.feuerstaette.Typ4TAF})
        if (!t.isEmpty())
            teile << t;
    return teile.join(QStringLiteral(", "));
}

// Abgastemperatur (°C) und notwendiger Foerderdruck (Pa, im Ueberdruck der
// hoechste Ueberdruck P_WO) neben der Nennwaermeleistung, wie die Vordrucke
// sie in der Zeile der Feuerstaette nennen: rechnet das Projekt ein Geraet
// aus der Datenbank im Teillastfall, die seiner Volllast (den gerechneten
// Fall nennen die Hinweise, Nachweise::teillast); sonst die der Rechnung.
struct BeiNennleistung
{
    double tab;
    double dp;
};

BeiNennleistung beiNennleistung(const Projekt &p)
{
    if (p.teillastGerechnet()) {
        const Waermeerzeuger &we = p.waermeerzeuger;
        const int c = we.nennFall();
        return {we.Tab[c], we.ueberdruck ? we.Dpu[c] : we.Dp[c]};
    }
    const Feuerstaette &f = p.feuerstaette;
    return {f.Tab, p.ueberdruckGeraet() ? f.Dpu : f.Dp};
}

// Ohne Feuerstaette (Verbrennungsluft::mitFeuerstaette) gibt es keinen
// Brennstoff und kein Geblaese anzukreuzen (der Brennstoffindex des leeren
// Datensatzes ist nur seine Vorgabe).
using Verbrennungsluft::mitFeuerstaette;

QString brennstoffName(int index)
{
    return index >= 0 && index <= 16 ? brennstoffNamen[index] : QString();
}

// Hoehe der Abgasanlage (m) wie die Protokolle sie drucken
double hoehe(Projekt &p)
{
    return p.konfErkl.abgasanlageHoehe(&p);
}

// Die Einzelwiderstaende des Verbindungsstuecks fuer "Richtungsaenderungen
// (Anzahl x Art)": jede Art mit ihrer Anzahl, auch 1 ("1 x Bogen 90°"),
// "keine" ohne
QString richtungsaenderungen(const EinzelWiderstaende &widerstaende)
{
    static const QRegularExpression segment(QStringLiteral("(\\d) Segmentbogen"));
    QMap<QString, int> anzahl;   // sortiert nach Namen
    for (const Widerstand &w : widerstaende.eintraege()) {
        QString name = w.Bezeichnung.trimmed();
        name.replace(segment, QStringLiteral("\\1-Segmentbogen"));
        ++anzahl[name];
    }
    QStringList teile;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        teile << QStringLiteral("%1 x %2").arg(QString::number(it.value()), it.key());
    return teile.isEmpty() ? QCoreApplication::translate("FormularWerte", "keine") : teile.join(QStringLiteral("; "));
}

// Lichter (hydraulischer) Durchmesser und Flaeche eines Querschnitts; 0,
// wo er sich nicht bilden laesst
struct Stutzen
{
    double dh = 0;       // m
    double flaeche = 0;  // m²
};

Stutzen querschnitt(int form, double abm1, double abm2)
{
    Stutzen s;
    double umfang = 0;
    if (!querschnittBerechnen(form, abm1, abm2, &s.dh, &s.flaeche, &umfang) || !std::isfinite(s.dh)
        || !std::isfinite(s.flaeche) || !(s.dh > 0) || !(s.flaeche > 0))
        return Stutzen();
    return s;
}

// Der Abgasstutzen der Feuerstaette, die das Projekt nimmt (nie ein Wert,
// den eine fruehere oder stehen gebliebene Rechnung in der Feuerstaette
// liess)
Stutzen abgasstutzen(const Projekt &p)
{
    const AbgasStutzen s = abgasStutzen(p);
    return querschnitt(s.form, s.abm1, s.abm2);
}

// Ob das Verbindungsstueck den Querschnitt des Stutzens hat: derselbe
// lichte Durchmesser, wie der Vordruck ihn druckt (0,1 mm), und dieselbe
// Flaeche (ein runder Stutzen von 18 cm ist kein quadratisches Rohr 18 x 18)
bool gleicherQuerschnitt(const Stutzen &stutzen, const Leitung &vs)
{
    const Stutzen v = querschnitt(vs.Form, vs.Seite1, vs.Seite2);
    return stutzen.dh > 0 && v.dh > 0 && std::fabs(stutzen.dh - v.dh) < 0.5e-4
           && std::fabs(stutzen.flaeche - v.flaeche) <= 1e-3 * stutzen.flaeche;
}

} // namespace

QString artDerFeuerstaette(const Projekt &p)
{
    const QString art = p.feuerstaette.Art;
    if (!(art.trimmed().isEmpty() || art == QCoreApplication::translate("Feuerstaette", "unbekannt")
          || art == QLatin1String("unbekannt")))
        return art;
    return mitFeuerstaette(p) ? ProtokollVorlage::anlagenBezeichnung(p.konfErkl, p) : QString();
}

Wand wandAusSchichten(const QString &schichten)
{
    Wand w;
    const QStringList liste = schichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool innen = true;
    for (int i = 0; i < liste.size(); ++i) {
        const QStringList felder = liste.at(i).split(QLatin1Char(':'));
        const double mm = felder.size() > 1 ? FormularDaten::zahl(felder.at(1)) : 0.0;
        if (mm <= 0)
            continue;
        const double cm = mm / 10.0;
        const NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(liste.at(i));
        if (i == liste.size() - 1)
            innen = false;   // die letzte Schicht ist nie Innenschale
        if (b.LuftOffen || b.Luft) {
            innen = false;
            anhaengen(w.ringspalt, b.Bezeichnung);
            w.ringspaltDicke += cm;
        } else if (b.Daemmung && b.Index >= 0) {
            innen = false;
            anhaengen(w.daemmstoff, b.Bezeichnung);
            w.daemmstoffDicke += cm;
        } else if (innen) {
            anhaengen(w.innenschale, b.Bezeichnung);
            w.innenschaleDicke += cm;
        } else {
            anhaengen(w.schacht, b.Bezeichnung);
            w.schachtDicke += cm;
        }
    }
    return w;
}

bool ersteBauartFehlt(const Projekt &p)
{
    return bezugsAbschnitt(p).bauartFehlt();
}

Einsatzrohr einsatzrohr(const Projekt &p, int abschnitt)
{
    Einsatzrohr e;
    if (p.schornstein.Bauart != Schornstein::BauartEinsatzrohr || abschnitt < 0
        || abschnitt >= p.schAbschnitte.size())
        return e;
    e.rohr = p.schEinsatzrohr.rohrIm(abschnitt);
    if (!e.rohr)
        return e;
    e.schacht = &p.schAbschnitte.at(abschnitt);
    e.spalt = e.rohr->spaltZumSchacht(*e.schacht);
    e.hinterlueftet = p.schornstein.Hinterlueftung != 0;
    return e;
}

Wand einsatzrohrWand(const Einsatzrohr &e)
{
    Wand w;
    if (!e.rohr)
        return w;
    const SchERAbschnitt &r = *e.rohr;
    if (r.istSystem)
        w.innenschaleFabrikat = r.rohrName();
    else
        w.innenschale = r.rohrName();
    w.innenschaleDicke = r.BauartDicke / 10.0;
    const double spalt = std::max(e.spalt, 0.0) / 10.0;   // cm
    const bool gestopft = r.Daemmung > 0 && r.DaemmungGestopft;
    if (r.Daemmung > 0) {
        w.daemmstoff = r.DaemmungBez;
        w.daemmstoffDicke = gestopft ? spalt : r.DaemmungDicke / 10.0;
    }
    if (!gestopft)
        w.ringspaltDicke = spalt;
    if (e.schacht)
        wandBaustoff(*e.schacht, &w.schacht, &w.schachtDicke);
    return w;
}

QString einsatzrohrText(const Einsatzrohr &e)
{
    if (!e.rohr)
        return QString();
    const SchERAbschnitt &r = *e.rohr;
    const bool gestopft = r.Daemmung > 0 && r.DaemmungGestopft;
    const double spalt = std::max(e.spalt, 0.0);   // mm
    const QString name = r.rohrName().trimmed();
    QString text = QCoreApplication::translate("FormularWerte", "Einsatzrohr");
    if (!name.isEmpty())
        text += QLatin1Char(' ') + name;
    text += QCoreApplication::translate("FormularWerte", ", Wanddicke %1 mm").arg(zahlTextKomma(r.BauartDicke, 1, 0));
    const QString quer = querschnittText(r.Form, r.Seite1, r.Seite2);
    if (!quer.isEmpty())
        text += QStringLiteral(", ") + quer;
    if (gestopft)
        text += QCoreApplication::translate("FormularWerte", ", Dämmung %1 %2 mm im Spalt zum Schacht")
                    .arg(r.DaemmungBez, zahlTextKomma(spalt, 1, 0));
    else if (r.Daemmung > 0)
        text += QCoreApplication::translate("FormularWerte", ", Dämmung %1 %2 mm")
                    .arg(r.DaemmungBez, zahlTextKomma(r.DaemmungDicke, 1, 0));
    if (e.spalt < 0)
        text += QCoreApplication::translate("FormularWerte", "; passt nicht in den Schacht");
    else if (!gestopft)
        text += QCoreApplication::translate("FormularWerte", "; Luftspalt zum Schacht %1 mm")
                    .arg(zahlTextKomma(spalt, 1, 0))
                + (e.hinterlueftet ? QCoreApplication::translate("FormularWerte", ", hinterlüftet") : QString());
    return text;
}

QString schachtText(const Leitung &schacht)
{
    const QString quer = querschnittText(schacht.Form, schacht.Seite1, schacht.Seite2);
    return quer.isEmpty() ? schacht.wandText() : schacht.wandText() + QStringLiteral(", ") + quer;
}

namespace {

// Kanalwerkstoffe (Zeilen der Rohrwerkstoff-Tabelle) aus Metall und aus
// Kunststoff
bool kanalAusMetall(int kanalwerkstoff)
{
    return kanalwerkstoff == 0 || kanalwerkstoff == 3 || kanalwerkstoff == 6 || kanalwerkstoff == 9;
}
constexpr int kanalKunststoff = 2;

} // namespace

bool abgasleitung(const Projekt &p)
{
    if (Schornstein::istLuftAbgasSystem(p.schornstein.Bauart))
        return false;
    if (p.ueberdruckGeraet())
        return true;
    // Das Rohr, in dem das Abgas steigt: ein System (Hersteller, Typ) oder
    // sein Kanalwerkstoff (-1 unbekannt)
    QString hersteller;
    QString typ;
    int werkstoff = -1;
    const Einsatzrohr e = einsatzrohr(p);
    if (e.rohr) {
        if (e.rohr->istSystem) {
            hersteller = e.rohr->Hersteller;
            typ = e.rohr->Typ;
        } else {
            werkstoff = e.rohr->Rauhigkeit;
        }
    } else {
        const Leitung &s = bezugsAbschnitt(p);
        if (s.istSystem) {
            hersteller = s.Hersteller;
            typ = s.Typ;
        } else if (s.istEinzelSchichten) {
            // die innerste Schicht ist die Innenflaeche
            const QStringList schichten = s.EinzelSchichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (!schichten.isEmpty())
                werkstoff = BaustoffKatalog::instanz()->baustoffAusSchicht(schichten.first()).Rauhigkeit;
        } else if (!s.bauartFehlt() && !s.hatEigeneWand()) {
            werkstoff = s.Rauhigkeit;
        }
    }
    if (!hersteller.isEmpty())
        return russbrandbestaendigkeitAus(systemKennzeichnung(hersteller, typ)) == 0;
    if (werkstoff == kanalKunststoff)
        return true;
    return kanalAusMetall(werkstoff) && !Nachweise::festerBrennstoff(p);
}

Luftschacht luftschacht(const Projekt &p)
{
    Luftschacht l;
    const int bauart = p.schornstein.Bauart;
    if (!Schornstein::istLuftAbgasSystem(bauart))
        return l;
    const Leitung &schacht = p.lasSenkrecht;
    const bool nebenliegend = bauart == 4 || bauart == 5;
    l.name = nebenliegend ? QCoreApplication::translate("FormularWerte", "Luftschacht (nebenliegend)")
                          : QCoreApplication::translate("FormularWerte", "Luftschacht");
    wandBaustoff(schacht, &l.baustoff, &l.dicke);
    l.wand = schacht.wandText();
    l.querschnitt = querschnittText(schacht.Form, schacht.Seite1, schacht.Seite2);
    // Konzentrisch: der Spalt um das Abgasrohr, dessen Aussenkontur der
    // Schacht vom ersten Schornsteinabschnitt nimmt, wo der Anwender sie
    // nicht selbst angegeben hat (wie die Rechnung)
    if (!nebenliegend && !p.schAbschnitte.isEmpty()) {
        Leitung ring = schacht;
        ring.innenrohrUebernehmen(p.schAbschnitte.first());
        const double spalt = spaltweite(ring.FormInnenA, ring.Seite1InnenA, ring.Seite2InnenA, ring.Form,
                                        ring.Seite1, ring.Seite2);
        if (std::isfinite(spalt) && spalt > 0)
            l.ringspalt = spalt * 100.0;
    }
    return l;
}

namespace {

// Die Zeile "Außenschale/Schacht" mit dem Luftschacht eines
// Luft-Abgas-Systems; hat das Abgasrohr selbst eine Aussenschale, steht er
// mit seiner Dicke dahinter
void luftschachtEintragen(const Projekt &p, Wand &wand)
{
    const Luftschacht l = luftschacht(p);
    if (l.name.isEmpty())
        return;
    const QString text = l.name + QStringLiteral(": ") + l.baustoff;
    if (wand.ringspaltDicke <= 0)
        wand.ringspaltDicke = l.ringspalt;
    if (wand.schacht.isEmpty()) {
        wand.schacht = text;
        wand.schachtDicke = l.dicke;
    } else {
        wand.schacht += QStringLiteral("; ") + text
                        + (l.dicke > 0 ? QStringLiteral(" ") + zahlTextKomma(l.dicke, 1, 0) + QStringLiteral(" cm")
                                       : QString());
    }
}

// Abschnitt ohne Bauart oder mit eigener Wand (aeltere Datei): weder System
// noch Montageanlage, die Innenschale nennt die Wand, wie die Ausdrucke es
// tun ("Bauart fehlt", "eigene Wand, Wärmedurchlasswiderstand …"). Die
// eigene Wand eines Schachts mit Einsatzrohr ist seine Aussenschale.
bool ohneKatalogwand(const Projekt &p, const Leitung &s, QString *name)
{
    if (ersteBauartFehlt(p)) {
        *name = s.bauartName();
        return true;
    }
    if (s.hatEigeneWand() && !einsatzrohr(p).rohr) {
        *name = s.bauartName();
        return true;
    }
    return false;
}

} // namespace

QMap<QString, QVariant> anlage7(Projekt &p)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer das ganze Formular
    QMap<QString, QVariant> w;
    const Leitung &s = bezugsAbschnitt(p);
    const bool mitEinsatzrohr = p.schornstein.Bauart == 1;
    const int bauart = p.schornstein.Bauart;
    const Einsatzrohr rohr = einsatzrohr(p);

    // Fall der Abgasanlage: Montageanlage aus Schichten oder Einsatzrohr im
    // Schacht (die Tabelle nennt Rohr, Spalt und Schacht), System, Bauart
    bool system = true;
    bool montage = mitEinsatzrohr;
    QString nachweis;
    Wand wand;
    QString ohneBauart;
    if (ohneKatalogwand(p, s, &ohneBauart)) {
        system = false;
        montage = false;
        wand.innenschale = ohneBauart;
    } else if (rohr.rohr) {
        system = false;
        montage = true;
        wand = einsatzrohrWand(rohr);
    } else if (s.istEinzelSchichten) {
        system = false;
        montage = true;
        wand = wandAusSchichten(s.EinzelSchichten);
    } else if (s.istSystem) {
        nachweis = s.Hersteller + QStringLiteral(", ") + s.Typ;
    } else if (s.Bauart > 0) {
        nachweis = QStringLiteral("%1, Wangendicke %2 m")
                       .arg(bauartBezeichnung(s.Bauart), zahlTextKomma(s.MantelDicke, 3, 0));
    }

    // Brennstoffnummer des Vordrucks: 1 fest, 2 Heizoel, 3 Erdgas,
    // 4 Fluessiggas, 5 Sonstige
    const int brst = p.feuerstaette.Brennstoff;
    int code = 1;
    bool geblaese = false;
    QString sonstige;
    if (brst == 0 || brst == 2) {
        code = 3;
        geblaese = true;
    } else if (brst == 1 || brst == 3) {
        code = 3;
    } else if (brst == 4) {
        code = 4;
        geblaese = true;
    } else if (brst == 5) {
        code = 4;
    } else if (brst == 6) {
        code = 2;
    } else if (brst >= 7 && brst <= 10) {
        code = 5;
        sonstige = brennstoffName(brst);
    }

    luftschachtEintragen(p, wand);

    const Weiten lw = abgasWeiten(p);
    const bool ueberdruck = p.ueberdruckGeraet();
    const bool las = Schornstein::istLuftAbgasSystem(bauart);
    const bool leitung = abgasleitung(p);
    const bool feuerstaette = mitFeuerstaette(p);
    QString beschreibung = p.Bemerkungen;
    beschreibung.replace(QLatin1Char('\n'), QLatin1String("<br>"));

    w.insert(QStringLiteral("Strasse"), p.Strasse);
    w.insert(QStringLiteral("Gemeinde"), p.PLZOrt);
    w.insert(QStringLiteral("Beschreibung"), beschreibung);
    w.insert(QStringLiteral("CheckSchornstein"), !las && !leitung);
    w.insert(QStringLiteral("CheckAbgasleitung"), leitung);
    w.insert(QStringLiteral("CheckLAS"), las);
    w.insert(QStringLiteral("CheckEinfachbelegung"), true);
    w.insert(QStringLiteral("CheckUnterdruck"), !ueberdruck);
    w.insert(QStringLiteral("CheckUeberdruck"), ueberdruck);
    // FUWahl: true Nassbetrieb (feuchteunempfindlich), false trocken
    w.insert(QStringLiteral("CheckTrocken"), !p.schornstein.FUWahl);
    w.insert(QStringLiteral("CheckFeucht"), p.schornstein.FUWahl);
    w.insert(QStringLiteral("CheckSystem"), system);
    w.insert(QStringLiteral("CheckMontageanlage"), montage);
    w.insert(QStringLiteral("Verwendbarkeitsnachweis"), nachweis);
    w.insert(QStringLiteral("InnenschaleBaustoff"), wand.innenschale);
    w.insert(QStringLiteral("InnenschaleDicke"), wand.innenschaleDicke);
    if (!wand.innenschaleFabrikat.isEmpty())
        w.insert(QStringLiteral("InnenschaleFabrikat"), wand.innenschaleFabrikat);
    w.insert(QStringLiteral("DaemmstoffBaustoff"), wand.daemmstoff);
    w.insert(QStringLiteral("DaemmstoffDicke"), wand.daemmstoffDicke);
    w.insert(QStringLiteral("RingspaltDicke"), wand.ringspaltDicke);
    w.insert(QStringLiteral("SchachtBaustoff"), wand.schacht);
    w.insert(QStringLiteral("SchachtDicke"), wand.schachtDicke);
    w.insert(QStringLiteral("CheckF30"), false);
    w.insert(QStringLiteral("CheckF90"), false);
    w.insert(QStringLiteral("WirksameHoehe"), hoehe(p));
    w.insert(QStringLiteral("LichteWeite"), lw.weite);
    w.insert(QStringLiteral("LichteWeite1"), lw.seite1);
    w.insert(QStringLiteral("LichteWeite2"), lw.seite2);
    w.insert(QStringLiteral("CheckBemessungHersteller"), false);
    // "nach DIN EN 13384-1" und "Berechnung liegt bei" nur, wenn es eine
    // gibt: bleibt sie stehen, nennt Abschnitt 7 den Nachweis nicht gefuehrt
    const bool gerechnet = Nachweise::abgasGerechnet(p);
    w.insert(QStringLiteral("CheckBemessungDIN"), gerechnet);
    w.insert(QStringLiteral("CheckBemessungBerechnung"), gerechnet);
    w.insert(QStringLiteral("BemessungDIN"), QStringLiteral("EN 13384-1"));
    w.insert(QStringLiteral("Fst1Hersteller"), herstellerTyp(p));
    w.insert(QStringLiteral("Fst1Art"), artDerFeuerstaette(p));
    // Leistung und Abgastemperatur eines gesetzten Ofens ergibt erst seine
    // Rechnung: ist sie stehen geblieben, bleiben die Felder leer
    const bool ofenGerechnet = Nachweise::feuerstaetteGerechnet(p);
    w.insert(QStringLiteral("Fst1QN"), ofenGerechnet ? Nachweise::nennwaermeleistung(p).kW : 0.0);
    w.insert(QStringLiteral("Fst1Temp"), ofenGerechnet ? beiNennleistung(p).tab : 0.0);
    if (feuerstaette) {
        w.insert(QStringLiteral("Fst1Brst"), code);
        w.insert(QStringLiteral("SonstigeBrennstoff"), sonstige);
        w.insert(QStringLiteral("CheckMitGeblese"), geblaese);
        w.insert(QStringLiteral("CheckOhneGeblese"), !geblaese);
    }
    w.insert(QStringLiteral("Fst1Zulassung"), p.konfErkl.DinEnNrWE);
    // Stroemungssicherung, wie das Projekt sie hat (die Nachweise nennen
    // sie dann mit ihrem Zustand)
    if (feuerstaette) {
        w.insert(QStringLiteral("CheckMitSicherung"), p.vorhandenStromSich != 0);
        w.insert(QStringLiteral("CheckOhneSicherung"), p.vorhandenStromSich == 0);
    } else {
        w.insert(QStringLiteral("CheckMitSicherung"), false);
        w.insert(QStringLiteral("CheckOhneSicherung"), false);
    }
    // Verbrennungsluft wie in Nachweisen und Protokollen
    const Verbrennungsluft::Versorgung luft = Verbrennungsluft::ermitteln(p);
    w.insert(QStringLiteral("CheckAufstellraum"), luft.ausDemRaum());
    w.insert(QStringLiteral("CheckVomFreien"), luft.vomFreien());
    w.insert(QStringLiteral("CheckUmspylteAbgasleitung"), bauart == 3);
    // Lueftung des Aufstellraums: die Oeffnung oder die Leitung vom Freien,
    // durch die der Nachweis die Luft in den Raum fuehrt, mit ihrem Querschnitt
    w.insert(QStringLiteral("Zuluftoffnung"),
             luft.weg == Verbrennungsluft::WegOeffnung ? qRound(luft.querschnitt) : 0);
    if (luft.weg == Verbrennungsluft::WegLeitung)
        w.insert(QStringLiteral("Zuluftleitung"), qRound(luft.querschnitt));
    return w;
}

QMap<QString, QVariant> anlage5(Projekt &p)
{
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer das ganze Formular
    QMap<QString, QVariant> w;
    auto setze = [&w](const char *schluessel, const QVariant &wert) {
        w.insert(QLatin1String(schluessel), wert);
    };
    // Lichte Weiten in cm unter "LichteWeite", "LichteWeite1" und
    // "LichteWeite2" mit dem Zusatz des Abschnitts ("VS" Verbindungsstueck)
    auto setzeWeiten = [&w](const Weiten &lw, const QString &zusatz) {
        w.insert(QStringLiteral("LichteWeite") + zusatz, lw.weite);
        w.insert(QStringLiteral("LichteWeite1") + zusatz, lw.seite1);
        w.insert(QStringLiteral("LichteWeite2") + zusatz, lw.seite2);
    };

    // Kopf: Empfaenger (bevollmaechtigter Bezirksschornsteinfeger)
    if (!p.EmpfName1.isEmpty())
        setze("BSVName", p.EmpfName1);
    QStringList anschrift;
    for (const QString &t : {p.EmpfStrasse, p.EmpfPLZOrt})
        if (!t.isEmpty())
            anschrift << t;
    if (!anschrift.isEmpty())
        setze("BSVAnschrift", anschrift.join(QStringLiteral(", ")));

    // 2. Baugrundstueck, Bauherr
    setze("BauherrName", p.konfErkl.Bauherr1);
    setze("BauherrAnschrift", p.konfErkl.Bauherr2);
    setze("Gemeinde", p.PLZOrt);
    setze("Strasse", p.Strasse);

    // 4. Feuerstaette: Brennstoffklasse und Geblaese (nur mit Feuerstaette)
    const Feuerstaette &f = p.feuerstaette;
    const bool feuerstaette = mitFeuerstaette(p);
    const int brst = feuerstaette ? f.Brennstoff : -1;
    const bool fest = brst > 10;
    const bool erdgas = brst >= 0 && brst <= 3;
    const bool fluessiggas = brst == 4 || brst == 5;
    const bool heizoel = brst == 6;
    const bool sonstige = brst >= 7 && brst <= 10;
    const bool geblaese = brst == 0 || brst == 2 || brst == 4;
    setze("CheckBrstFest", fest);
    setze("CheckBrstHeizoel", heizoel);
    setze("CheckBrstErdgas", erdgas);
    setze("CheckBrstFluessiggas", fluessiggas);
    setze("CheckBrstSonstiges", sonstige);
    if (sonstige)
        setze("SonstigeBrennstoff", brennstoffName(brst));
    setze("Fst1Hersteller", herstellerTyp(p));
    setze("Fst1Art", artDerFeuerstaette(p));
    // Leistung und Abgastemperatur eines gesetzten Ofens ergibt erst seine
    // Rechnung: ist sie stehen geblieben, bleiben die Felder leer
    const bool ofenGerechnet = Nachweise::feuerstaetteGerechnet(p);
    // Jedes Verhaeltnis je kW (spez. Raumgroesse) und die Leistungsklasse
    // nehmen die Nennwaermeleistung, im Teillastfall die der Volllast
    const double qn = ofenGerechnet ? Nachweise::nennwaermeleistung(p).kW : 0.0;
    setze("Fst1QN", qn);
    setze("Fst1Temp", ofenGerechnet ? beiNennleistung(p).tab : 0.0);
    // Was die Rechnung nicht gebildet hat, bleibt leer: der Foerderdruck
    // eines Ofens kommt aus seiner Rechnung. Im Ueberdruck steht wie in den
    // Nachweisen der hoechste Ueberdruck P_WO (positiv, mit seinem Zeichen).
    const bool gerechnet = Nachweise::abgasGerechnet(p);
    if (p.typ == Projekt::TypDatenbank || gerechnet)
        setze("Fst1Dp", beiNennleistung(p).dp);
    setze("FrmOeffnung", p.typ == Projekt::TypOffenerKamin ? p.offenerKamin.flaecheOeffnung * 10000.0 : 0.0);
    const Stutzen stutzen = abgasstutzen(p);
    setze("StutzenDh", stutzen.dh * 1000.0);
    setze("GesamtQNFst", qn);
    if (p.typ == Projekt::TypDatenbank)
        setze("checkVwknCEZch", p.waermeerzeuger.CEZeichen);
    if (feuerstaette) {
        setze("CheckMitGeblese", geblaese);
        setze("CheckOhneGeblese", !geblaese);
        // Stroemungssicherung, wie das Projekt sie hat
        setze("CheckMitSicherung", p.vorhandenStromSich != 0);
        setze("CheckOhneSicherung", p.vorhandenStromSich == 0);
    }
    // Abschnitt 4 (Anschluss) und 6 (Abgasanlage) sagen dasselbe
    const int bauart = p.schornstein.Bauart;
    const bool las = Schornstein::istLuftAbgasSystem(bauart);
    const bool istAbgasleitung = abgasleitung(p);
    setze("CheckAnschlussSchornstein", !las && !istAbgasleitung);
    setze("CheckAnschlussAbgasleitung", istAbgasleitung);
    setze("CheckAnschlussLAS", las);
    setze("CheckUmspylteAbgasleitung", bauart == 3);

    // 5. Verbindungsstueck (nur mit einem Abschnitt)
    if (p.anzVSAbsch > 0 && !p.vsAbschnitte.isEmpty()) {
        const VSAbschnitt &v = p.vsAbschnitte.first();
        setzeWeiten(weiten(v), QStringLiteral("VS"));
        // Angekreuzt nur, wo Stutzen und Verbindungsstueck, wie sie hier
        // stehen, denselben Querschnitt haben
        setze("CheckVSGleichStutzen", p.VSGleichStutzen && gleicherQuerschnitt(stutzen, v));
        setze("LaengeVS", v.Laenge);
        setze("WirksameHoeheVS", v.Hoehe);
        QString werkstoff;
        double daemmung = 0;
        if (v.istEinzelSchichten) {
            jedeSchicht(v.EinzelSchichten, [&](const NormBaustoff &b, double mm) {
                anhaengen(werkstoff, b.Bezeichnung);
                if (b.Daemmung && b.Index >= 0)
                    daemmung += mm / 10.0;
            });
        } else if (v.istSystem) {
            werkstoff = v.Hersteller + QStringLiteral(", ") + v.Typ;
        } else if (v.Bauart >= 1) {
            werkstoff = bauartBezeichnung(v.Bauart);
        }
        setze("BaustoffVS", werkstoff);
        setze("DickeVS", v.MantelDicke * 1000.0);
        setze("DaemmDickeVS", daemmung);
        setze("WiderVS", richtungsaenderungen(v.einzelWiderstaende));
        if (gerechnet)
            setze("DpVS", zahlText(v.PFV, 2, 0).toDouble());
    }

    // 6. Abgasanlage
    const Leitung &s = bezugsAbschnitt(p);
    const Einsatzrohr rohr = einsatzrohr(p);
    setze("CheckSchornstein", !las && !istAbgasleitung);
    setze("CheckAbgasleitung", istAbgasleitung);
    setze("CheckLAS", las);
    setze("CheckEinfachbelegung", true);
    setze("CheckUnterdruck", !p.ueberdruckGeraet());
    setze("CheckUeberdruck", p.ueberdruckGeraet());
    setze("CheckTrocken", !p.schornstein.FUWahl);
    setze("CheckFeucht", p.schornstein.FUWahl);
    setze("WirksameHoehe", hoehe(p));
    setzeWeiten(abgasWeiten(p), QString());
    Wand wand;
    QString ohneBauart;
    const bool bauartFehlt = ersteBauartFehlt(p);
    if (ohneKatalogwand(p, s, &ohneBauart)) {
        wand.innenschale = ohneBauart;
    } else if (rohr.rohr) {
        wand = einsatzrohrWand(rohr);
        if (!wand.innenschaleFabrikat.isEmpty())
            setze("InnenschaleFabrikat", wand.innenschaleFabrikat);
    } else if (s.istEinzelSchichten) {
        wand = wandAusSchichten(s.EinzelSchichten);
    } else if (s.istSystem) {
        setze("InnenschaleFabrikat", s.Hersteller + QStringLiteral(", ") + s.Typ);
        wand.innenschaleDicke = s.MantelDicke * 100.0;
    } else if (s.Bauart >= 1) {
        wand.innenschale = bauartBezeichnung(s.Bauart);
        wand.innenschaleDicke = s.MantelDicke * 100.0;
    }
    luftschachtEintragen(p, wand);
    setze("InnenschaleBaustoff", wand.innenschale);
    setze("InnenschaleDicke", wand.innenschaleDicke);
    setze("DaemmstoffBaustoff", wand.daemmstoff);
    setze("DaemmstoffDicke", wand.daemmstoffDicke);
    setze("RingspaltDicke", wand.ringspaltDicke);
    setze("SchachtBaustoff", wand.schacht);
    setze("SchachtDicke", wand.schachtDicke);
    // Ohne Bauart hat der Abschnitt keinen Widerstand, den jemand gewaehlt
    // hat (nur den seines Konstruktors). Mit Einsatzrohr ist es der der
    // Wand, mit der die Rechnung das Rohr im Schacht rechnet (Rohr, Spalt,
    // Schacht; hinterlueftet das Rohr allein), an den Angaben, wie sie
    // jetzt sind: ohne Ergebnis keiner.
    double wdw = s.WdW;
    bool mitGruppe = !bauartFehlt;
    if (mitGruppe && rohr.rohr) {
        const std::shared_ptr<const Projekt> kopie = Nachweise::gerechneteKopie(p);
        mitGruppe = kopie && !kopie->erAbschnitteRechnung.isEmpty();
        if (mitGruppe)
            wdw = kopie->erAbschnitteRechnung.first().WdW;
    }
    setze("WDWGruppe", mitGruppe ? QStringLiteral("TR") + zahlTextKomma(wdw * 100.0, 0, 0) : QString());
    // "nach DIN EN 13384-1, Berechnung siehe Anlage" nur, wenn es eine gibt
    setze("CheckBemessungDIN", gerechnet);

    // 7./8. Aufstellraum und Verbrennungsluft, wie in Nachweisen und
    // Protokollen abgeleitet. Fenster oder Tuer ins Freie nur, wenn ein Raum
    // des Verbunds es mit seinen Angaben sagt. Abschnitt 8 gilt nur fuer eine
    // raumluftabhaengige Feuerstaette: raumluftunabhaengig bleibt er leer.
    const Verbrennungsluft::Versorgung luft = Verbrennungsluft::ermitteln(p);
    const bool unabhaengig = luft.raumluftunabhaengig();
    const bool heizraum = luft.art == Verbrennungsluft::Heizraum;
    const bool verbund = luft.imVerbund();
    const bool verbundRaeume = luft.art == Verbrennungsluft::Luftverbund;
    const double volumen = luft.raumVolumen;
    setze("CheckAufstellraum", verbund && !verbundRaeume);
    setze("CheckVerbund", verbundRaeume);
    setze("CheckHeizraum", heizraum);
    setze("CheckFensterTuer", verbund && luft.fensterOderTuerInsFreie);
    setze("CheckRLA", !unabhaengig);
    setze("CheckRLUA", unabhaengig);
    setze("CheckOffenerKamin", p.typ == Projekt::TypOffenerKamin);
    setze("Rauminhalt", verbund ? volumen : 0.0);

    // Abschnitt 8: die Leistungsklasse nur mit einer Leistung (nicht beim
    // offenen Kamin, nicht, wo die Rechnung des Ofens stehen blieb), darin
    // angekreuzt der Weg, den der Nachweis nimmt, und nur, wo die Zahlen
    // daneben ihn tragen: 4 m³/kW im Aufstellraum mit Aussentuer oder
    // Fenster, der Querschnitt der Oeffnung, Querschnitt und Laenge der
    // Leitung, die erfuellte Bilanz des Verbunds
    const bool abschnitt8 = !unabhaengig;
    const bool bis35 = abschnitt8 && qn > 0 && qn <= 35;
    const bool bis50 = abschnitt8 && qn > 35 && qn <= 50;
    const bool ueber50Gas = abschnitt8 && qn > 50 && (erdgas || fluessiggas);
    const double spezRaum = qn > 0 ? zahlText(volumen / qn, 2, 0).toDouble() : 0.0;
    const bool raum = luft.weg == Verbrennungsluft::WegRaum && luft.fensterOderTuerInsFreie && spezRaum >= 4.0;
    const bool oeffnung = luft.weg == Verbrennungsluft::WegOeffnung;
    const bool leitung = luft.leitungMitMassen() && abschnitt8;
    setze("CheckBis35", bis35);
    setze("CheckFensterTuer1", bis35 && raum);
    // "gemaess Nachweis des Verbrennungsluftverbundes" nur, wenn die Bilanz
    // ihn erbringt; sonst nennt der Ausdruck dort, was fehlt.
    setze("CheckVerbund2", bis35 && verbundRaeume && luft.urteil == Verbrennungsluft::Erfuellt);
    setze("CheckOeffnungInsFreie1", bis35 && luft.oeffnungReicht(150.0));
    setze("CheckVomFreien1", bis35 && leitung);
    setze("RaumVolumen", volumen);
    setze("GesamtQN", qn);
    if (qn > 0)
        setze("SpezRG", volumen / qn);
    for (int k = 1; k <= 3; ++k) {
        if (oeffnung)
            w.insert(QStringLiteral("QuerschOeffnung%1").arg(k), luft.querschnitt);
        if (!leitung)
            continue;
        w.insert(QStringLiteral("QuerschLeitung%1").arg(k), luft.querschnitt);
        w.insert(QStringLiteral("LaengeLeitung%1").arg(k), luft.laenge);
    }
    setze("CheckBis50", bis50);
    setze("CheckOeffnungInsFreie2", bis50 && luft.oeffnungReicht(150.0));
    setze("CheckVomFreien2", bis50 && leitung);
    setze("CheckUeber50Gas", ueber50Gas);
    // ueber 50 kW 2 cm² je kW mehr
    setze("CheckOeffnungInsFreie3", ueber50Gas && luft.oeffnungReicht(150.0 + 2.0 * (qn - 50.0)));
    setze("CheckVomFreien3", ueber50Gas && leitung);
    setze("CheckUeber50Fest", abschnitt8 && qn > 50 && fest);
    return w;
}

} // namespace FormularWerte
