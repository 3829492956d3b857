#include "aufbau/normbaustoff.h"

#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/textdatei.h"

#include <QDebug>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

// Zahlen der Katalogdateien: "." als Dezimalzeichen; was keine endliche Zahl
// ist (auch "nan", "inf"), liest sich als 0.
double zahl(const QString &text)
{
    bool ok = false;
    const double x = text.toDouble(&ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

int ganzzahl(const QString &text)
{
    return text.toInt();
}

bool merker(const QString &text)
{
    return text.toInt() != 0;
}

QString zahlDatei(double x)
{
    return QString::number(x, 'g', 6);
}

double linear(double x, double x1, double y1, double x2, double y2)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Waermedurchlasswiderstand ruhender, geschlossener Luftschichten in m2K/W:
// Zeilen nach mittlerer Temperatur, Spalten nach Schichtdicke.
constexpr double luftTemperaturen[4] = {40.0, 100.0, 150.0, 200.0};      // degC
constexpr double luftDicken[5] = {0.01, 0.02, 0.03, 0.04, 0.05};          // m
constexpr double luftWiderstand[4][5] = {
    {0.123, 0.147, 0.153, 0.152, 0.150},
    {0.087, 0.101, 0.101, 0.100, 0.099},
    {0.065, 0.075, 0.075, 0.074, 0.074},
    {0.050, 0.055, 0.055, 0.055, 0.054},
};

double luftschichtWiderstand(double t, double d)
{
    const double tk = qBound(40.0, t, 200.0);
    int z = 2;
    if (tk <= 100.0)
        z = 0;
    else if (tk <= 150.0)
        z = 1;

    // Die Spalten richten sich nach der ungekappten Dicke.
    int s = 3;
    if (d <= 0.02)
        s = 0;
    else if (d <= 0.03)
        s = 1;
    else if (d <= 0.04)
        s = 2;
    const double dk = qBound(0.01, d, 0.05);

    const double t1 = luftTemperaturen[z];
    const double t2 = luftTemperaturen[z + 1];
    const double r1 = linear(tk, t1, luftWiderstand[z][s], t2, luftWiderstand[z + 1][s]);
    const double r2 = linear(tk, t1, luftWiderstand[z][s + 1], t2, luftWiderstand[z + 1][s + 1]);
    return linear(dk, luftDicken[s], r1, luftDicken[s + 1], r2);
}

// Leitfaehigkeit einer Zylinderschicht der Dicke d auf dem Durchmesser D,
// deren Widerstand bezogen auf die innere Flaeche R ist. Ohne brauchbaren
// Durchmesser gilt die ebene Wand (Grenzwert fuer D -> unendlich): d / R.
double zylinderLeitfaehigkeit(double d, double D, double R)
{
    if (D <= 0.0 || D + 2.0 * d <= 0.0)
        return d / R;
    return D * std::log((D + 2.0 * d) / D) / (2.0 * R);
}

void lambdaWarnung(const QString &art, const NormBaustoff &b)
{
    qWarning().noquote() << QStringLiteral("Fehler Lambda, ") + art + QStringLiteral(" \"")
                                + b.Bezeichnung + QStringLiteral("\" ") + QString::number(b.Index);
}

} // namespace

NormBaustoff::NormBaustoff()
    : Index(-1)
    , IndexAlt(-1)
    , Rauhigkeit(-1)
    , Lambda(-1.0)
    , Innen(false)
    , Aussen(false)
    , EinsatzRohr(false)
    , HGR(false)
    , StdDicke(0.0)
    , Daemmung(false)
    , Dichte(0.0)
    , Kapazitaet(0.0)
    , Emissionsgrad(0.0)
    , Temp(20.0)
    , LuftOffen(false)
    , Luft(false)
    , lambda20(0.0)
    , lambda800(0.0)
    , userBaustoff(false)
    , Sanierung(false)
    , Delete(false)
    , WDW(-1.0)
{
}

NormBaustoff::NormBaustoff(const QString &eintrag)
    : NormBaustoff()
{
    // Schluessel = Text vor dem ersten "=" (nicht getrimmt, Gross-/Kleinschreibung
    // zaehlt), Wert = Rest, getrimmt. Ein wiederholter Schluessel gilt mit
    // seinem letzten Wert; Zeilen ohne "=" (etwa "</Baustoff>") bleiben wirkungslos.
    QMap<QString, QString> werte;
    const QStringList zeilen = eintrag.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &zeile : zeilen) {
        const int p = zeile.indexOf(QLatin1Char('='));
        const QString schluessel = p < 0 ? zeile : zeile.left(p);
        if (schluessel.isEmpty())
            continue;
        werte.insert(schluessel, p < 0 ? QString() : zeile.mid(p + 1).trimmed());
    }

    Bezeichnung = werte.value(QStringLiteral("Bezeichnung"));
    LangBezeichnung = werte.value(QStringLiteral("LangBezeichnung"));
    Fabrikat = werte.value(QStringLiteral("Fabrikat"));
    Index = ganzzahl(werte.value(QStringLiteral("Index")));                  // fehlt: 0
    if (werte.contains(QStringLiteral("IndexAlt")))                          // fehlt: -1
        IndexAlt = ganzzahl(werte.value(QStringLiteral("IndexAlt")));
    Luft = merker(werte.value(QStringLiteral("Luft")));
    LuftOffen = merker(werte.value(QStringLiteral("LuftOffen")));
    if (werte.contains(QStringLiteral("WDW")))                               // fehlt: -1
        WDW = zahl(werte.value(QStringLiteral("WDW")));

    // Ein festes Lambda hat Vorrang; LambdaBer wird dann gar nicht gelesen.
    const bool mitLambda = werte.contains(QStringLiteral("Lambda"));
    const bool mitLambdaBer = werte.contains(QStringLiteral("LambdaBer"));
    if (mitLambda) {
        Lambda = zahl(werte.value(QStringLiteral("Lambda")));
    } else {
        LambdaBer = werte.value(QStringLiteral("LambdaBer"));
        if (!LambdaBer.isEmpty()) {
            // Kennwerte fuer Tooltip und Pruefung, mit den schon gelesenen
            // Luftschicht-Merkern.
            lambda20 = lambda(20.0, 0.03, 0.2, 0);
            lambda800 = lambda(800.0, 0.01, 0.2, 0);
        }
    }
    if (mitLambda && mitLambdaBer)
        lambdaWarnung(QStringLiteral("sowohl auch"), *this);
    if (Lambda <= 0.0 && (lambda20 <= 0.0 || lambda800 <= 0.0) && WDW <= 0.0)
        lambdaWarnung(QStringLiteral("weder noch"), *this);

    Rauhigkeit = ganzzahl(werte.value(QStringLiteral("Rauhigkeit")));         // fehlt: 0
    Innen = merker(werte.value(QStringLiteral("Innen")));
    Aussen = merker(werte.value(QStringLiteral("Aussen")));
    EinsatzRohr = merker(werte.value(QStringLiteral("EinsatzRohr")));
    // Mehrere Dicken "30#50#80": die erste ist die Standarddicke.
    StdDicke = zahl(werte.value(QStringLiteral("StdDicke")).section(QLatin1Char('#'), 0, 0));
    Daemmung = merker(werte.value(QStringLiteral("Daemmung")));
    HGR = merker(werte.value(QStringLiteral("HGR")));
    Dichte = zahl(werte.value(QStringLiteral("Dichte")));
    Kapazitaet = zahl(werte.value(QStringLiteral("Kapazitaet")));
    Emissionsgrad = zahl(werte.value(QStringLiteral("Emissionsgrad")));
    Temp = zahl(werte.value(QStringLiteral("Temp")));                         // fehlt: 0
    Sanierung = merker(werte.value(QStringLiteral("Sanierung")));
    Delete = merker(werte.value(QStringLiteral("Delete")));
    userBaustoff = false;
}

QString NormBaustoff::schreiben() const
{
    QString s = QStringLiteral("<Baustoff>\n");
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel);
        s += QLatin1Char('=');
        s += wert;
        s += QLatin1Char('\n');
    };
    auto merkerText = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

    // Eine Temperaturtabelle wirkt nur ohne festes Lambda, und der Leser
    // uebergeht "LambdaBer", sobald eine "Lambda"-Zeile da ist: dann entfaellt
    // die Zeile "Lambda=-1", damit die Tabelle den naechsten Start uebersteht.
    const bool mitLambdaBer = Lambda <= 0.0 && !LambdaBer.isEmpty();

    zeile("Bezeichnung", Bezeichnung);
    zeile("LangBezeichnung", LangBezeichnung);
    zeile("Fabrikat", Fabrikat);
    zeile("Index", QString::number(Index));
    if (!mitLambdaBer)
        zeile("Lambda", zahlDatei(Lambda));
    zeile("Rauhigkeit", QString::number(Rauhigkeit));
    zeile("Innen", merkerText(Innen));
    zeile("Aussen", merkerText(Aussen));
    zeile("EinsatzRohr", merkerText(EinsatzRohr));
    zeile("StdDicke", zahlDatei(StdDicke));
    zeile("Dichte", zahlDatei(Dichte));
    zeile("Daemmung", merkerText(Daemmung));
    zeile("HGR", merkerText(HGR));
    zeile("Kapazitaet", zahlDatei(Kapazitaet));
    zeile("Emissionsgrad", zahlDatei(Emissionsgrad));
    zeile("Temp", zahlDatei(Temp));
    zeile("Sanierung", merkerText(Sanierung));
    if (WDW > 0.0)
        zeile("WDW", zahlDatei(WDW));

    // Was ein eigener Baustoff sonst beim naechsten Start verloere (etwa einer,
    // der einen mitgelieferten ersetzt): nur geschrieben, wenn gesetzt.
    if (IndexAlt != -1)
        zeile("IndexAlt", QString::number(IndexAlt));
    if (mitLambdaBer)
        zeile("LambdaBer", LambdaBer);
    if (Luft)
        zeile("Luft", merkerText(true));
    if (LuftOffen)
        zeile("LuftOffen", merkerText(true));
    if (Delete)
        zeile("Delete", merkerText(true));

    s += QStringLiteral("</Baustoff>\n");
    return s;
}

QString NormBaustoff::toolTip() const
{
    // Namen kommen auch vom Benutzer: fuer das HTML maskiert.
    QString s = (LangBezeichnung.isEmpty() ? Bezeichnung : LangBezeichnung).toHtmlEscaped();
    if (WDW > 0.0) {
        s += QStringLiteral("<br>WDW=%1 &nbsp;m&#178;K/W").arg(zahlDatei(WDW));
    } else {
        s += QStringLiteral("<br>&lambda;=");
        if (Lambda >= 0.0)
            s += zahlDatei(Lambda);
        else
            s += QStringLiteral("%1-%2").arg(zahlAnzeige(lambda20, 'G', 3),
                                             zahlAnzeige(lambda800, 'G', 3));
        s += QStringLiteral("&nbsp;W/(mK)");
    }
    s += QStringLiteral("<br>&rho;=%1&nbsp;kg/m&#179;").arg(zahlTextKomma(Dichte, 0, 1));
    return s;
}

namespace {

// Stuetzstellen "t#lambda" einer Kennlinie in der geschriebenen Reihenfolge,
// nicht sortiert.
struct Stuetzstellen
{
    QString text;
    QVector<double> ts;
    QVector<double> ls;
};

// Die Wandrechnung fragt dieselben Kennlinien in jeder Iteration: die
// zuletzt gelesenen werden aufgehoben (je Thread, ein paar Eintraege).
const Stuetzstellen &stuetzstellen(const QString &text)
{
    constexpr int plaetze = 8;
    thread_local Stuetzstellen gelesen[plaetze];
    thread_local int naechster = 0;
    for (const Stuetzstellen &st : gelesen) {
        if (st.text == text && !st.text.isNull())
            return st;
    }
    Stuetzstellen &st = gelesen[naechster];
    naechster = (naechster + 1) % plaetze;
    st.text = text;
    st.ts.clear();
    st.ls.clear();
    const QStringList punkte = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &roh : punkte) {
        const QString punkt = roh.trimmed();
        if (punkt.isEmpty())
            continue;
        st.ts.append(zahl(punkt.section(QLatin1Char('#'), 0, 0)));
        st.ls.append(zahl(punkt.section(QLatin1Char('#'), 1, 1)));
    }
    return st;
}

} // namespace

double NormBaustoff::lambda(double t, double d, double D, int form) const
{
    // Quadratische und rechteckige Querschnitte: 10 % mehr Waermeabgabe.
    const double formFaktor = (form == 1 || form == 2) ? 1.1 : 1.0;

    if (Luft)
        return zylinderLeitfaehigkeit(d, D, luftschichtWiderstand(t, d)) * formFaktor;
    if (LuftOffen)
        return 0.01963 + 0.00706 * d + 7.21e-6 * d * d;
    if (Lambda > 0.0)
        return Lambda;
    if (!LambdaBer.isEmpty()) {
        const Stuetzstellen &st = stuetzstellen(LambdaBer);
        const QVector<double> &ts = st.ts;
        const QVector<double> &ls = st.ls;
        if (ts.isEmpty())
            return 1.0;
        for (int i = 0; i < ts.size(); ++i) {
            if (ts[i] >= t) {
                if (i == 0)
                    return ls[0];
                // Hier gilt ts[i-1] < t <= ts[i]: keine Division durch 0.
                const double l = linear(t, ts[i - 1], ls[i - 1], ts[i], ls[i]);
                return l < 0.0 ? 0.0 : l;
            }
        }
        return ls.last();
    }
    if (WDW > 0.0)
        return zylinderLeitfaehigkeit(d, D, WDW) * formFaktor;
    return 1.0;
}

// ---------------------------------------------------------------------------

BaustoffKatalog *BaustoffKatalog::s_instanz = nullptr;
bool BaustoffKatalog::s_instanzEigen = false;

BaustoffKatalog::BaustoffKatalog()
    : indexLuft(0)
    , indexLuftOffen(0)
    , letzterIndex(5000)
{
    if (global) {
        dateiBaustoffe = global->RIniDir + QStringLiteral("/baustoffe.ini");
        dateiUserBaustoffe = global->WIniDir + QStringLiteral("/userbaustoffe.ini");
    } else {
        // Ohne Einstellungen keine Dateien: der Katalog bleibt leer und
        // speichern() schlaegt fehl, statt irgendwo zu schreiben.
        qWarning().noquote() << QStringLiteral("Baustoffkatalog ohne Einstellungen angelegt: keine Baustoffdateien");
    }
}

BaustoffKatalog::BaustoffKatalog(const QString &dateiBaustoffe_, const QString &dateiUserBaustoffe_)
    : indexLuft(0)
    , indexLuftOffen(0)
    , letzterIndex(5000)
    , dateiBaustoffe(dateiBaustoffe_)
    , dateiUserBaustoffe(dateiUserBaustoffe_)
{
}

BaustoffKatalog *BaustoffKatalog::instanz()
{
    if (!s_instanz) {
        s_instanz = new BaustoffKatalog;
        s_instanzEigen = true;
        s_instanz->laden();
    }
    return s_instanz;
}

void BaustoffKatalog::setzeInstanz(BaustoffKatalog *katalog)
{
    if (s_instanz && s_instanzEigen && s_instanz != katalog)
        delete s_instanz;
    s_instanz = katalog;
    s_instanzEigen = false;
}

NormBaustoff BaustoffKatalog::baustoff(int index) const
{
    return baustoffe.value(index, NormBaustoff());
}

NormBaustoff BaustoffKatalog::baustoffAusSchicht(const QString &schicht) const
{
    // Felder: Name, Dicke in mm, Index, wahlweise eigenes Lambda
    const QStringList felder = schicht.split(QLatin1Char(':'));
    const int index = felder.value(2).toInt();
    const auto it = baustoffe.constFind(index);
    // Ueber 4999 liegen eigene Baustoffe, deren Nummern auf einem anderen
    // Rechner anderes bedeuten koennen: dort muss auch der Name passen.
    if (it != baustoffe.constEnd() && (index <= 4999 || it->Bezeichnung == felder.value(0)))
        return *it;

    NormBaustoff b;
    b.Bezeichnung = felder.value(0);
    b.Lambda = zahl(felder.value(3));
    return b;
}

int BaustoffKatalog::indexVon(const QString &bezeichnung) const
{
    for (auto it = baustoffe.constBegin(); it != baustoffe.constEnd(); ++it) {
        if (it->Bezeichnung == bezeichnung)
            return it.key();
    }
    return -1;
}

int BaustoffKatalog::indexAusIndexAlt(int indexAlt)
{
    // Eine unbekannte alte Nummer wird mit 0 vermerkt.
    return altNeu[indexAlt];
}

QStringList BaustoffKatalog::daemmstoffListe() const
{
    QStringList liste;
    for (const NormBaustoff &b : baustoffe) {
        if (!b.Daemmung || b.Delete)
            continue;
        const QString fabrikat = b.Fabrikat.isEmpty() ? QStringLiteral("Allgemein") : b.Fabrikat;
        liste.append(fabrikat + QChar(0x0001) + b.Bezeichnung);
    }
    return liste;
}

bool BaustoffKatalog::einfuegen(NormBaustoff &baustoff)
{
    baustoff.userBaustoff = true;
    if (!baustoffe.contains(baustoff.Index)) {
        if (letzterIndex == std::numeric_limits<qint32>::max()) {
            qWarning().noquote() << QStringLiteral("Für den Baustoff \"%1\" ist keine freie Nummer mehr vorhanden.")
                                        .arg(baustoff.Bezeichnung);
            return false;
        }
        ++letzterIndex;
        baustoff.Index = letzterIndex;
    }
    baustoffe.insert(baustoff.Index, baustoff);
    return speichern();
}

bool BaustoffKatalog::entfernen(int index)
{
    // Ein mitgelieferter Baustoff fehlt nur bis zum naechsten Start: die
    // mitgelieferte Datei wird nie geschrieben.
    if (!baustoffe.contains(index))
        return false;
    baustoffe.remove(index);
    return speichern();
}

void BaustoffKatalog::laden()
{
    baustoffe.clear();
    altNeu.clear();
    indexLuft = 0;
    indexLuftOffen = 0;

    // Die Datei ist eine Folge von Bloecken, jeder beginnt mit "<Baustoff>";
    // das schliessende "</Baustoff>" braucht der Leser nicht.
    bool ok = false;
    const QString mitgeliefert = leseTextDatei(dateiBaustoffe, &ok);
    if (ok) {
        const QStringList stuecke = mitgeliefert.split(QStringLiteral("<Baustoff>"), Qt::SkipEmptyParts);
        for (const QString &stueck : stuecke) {
            if (stueck.trimmed().isEmpty())
                continue;
            const NormBaustoff b(stueck);
            if (b.Bezeichnung.isEmpty())
                continue;
            // Ohne jede Quelle einer Waermeleitfaehigkeit nicht brauchbar.
            if (b.Lambda <= 0.0 && (b.lambda20 <= 0.0 || b.lambda800 <= 0.0) && b.WDW <= 0.0)
                continue;
            if (b.Luft)
                indexLuft = b.Index;
            if (b.LuftOffen)
                indexLuftOffen = b.Index;
            if (b.IndexAlt != -1)
                altNeu.insert(b.IndexAlt, b.Index);
            baustoffe.insert(b.Index, b);
        }
    }

    letzterIndex = 5000;

    // Eigene Baustoffe brauchen keine Leitfaehigkeit und ersetzen einen
    // mitgelieferten gleicher Nummer.
    const QString eigene = leseTextDatei(dateiUserBaustoffe, &ok);
    if (ok) {
        const QStringList stuecke = eigene.split(QStringLiteral("<Baustoff>"), Qt::SkipEmptyParts);
        for (const QString &stueck : stuecke) {
            if (stueck.trimmed().isEmpty())
                continue;
            NormBaustoff b(stueck);
            if (b.Bezeichnung.isEmpty())
                continue;
            b.userBaustoff = true;
            if (b.Index > letzterIndex)
                letzterIndex = b.Index;
            baustoffe.insert(b.Index, b);
        }
    }
}

bool BaustoffKatalog::speichern()
{
    // Nur die eigenen Baustoffe, aufsteigend nach Index; atomar geschrieben,
    // damit ein Fehler die alte Datei nicht halb ueberschreibt.
    QString text;
    for (const NormBaustoff &b : baustoffe) {
        if (b.userBaustoff)
            text += b.schreiben();
    }
    QString fehler;
    if (dateiUserBaustoffe.isEmpty() || !schreibeTextDatei(dateiUserBaustoffe, text, &fehler)) {
        qWarning().noquote() << QStringLiteral("Die eigenen Baustoffe konnten nicht in \"%1\" gespeichert werden: %2")
                                    .arg(dateiUserBaustoffe, fehler);
        return false;
    }
    return true;
}
