#include "kern/speicherverlust.h"

#include "kern/wertebereiche.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QVector>

// eigener Namensraum: die Quelle wird mit anderen zusammen uebersetzt
namespace speicherverlust {

QString tr(const char *text)
{
    return QCoreApplication::translate("Speicherverlust", text);
}

// Ein Abschnitt, wie der Text ihn zeigt
struct Abschnitt
{
    QString kennung;    // klein, mit Vorkommen: "luftleitung[0]/zlabschnitt[1]"
    QString pfad;       // "Luftleitung/ZLAbschnitt"
    QString name;       // "ZLAbschnitt"
    QString klein;      // der Name klein geschrieben
    int oben = -1;      // Index des obersten Abschnitts (er selbst, wenn oben)
    int eltern = -1;
    int vorkommen = 0;  // der wievielte seines Namens neben ihm (ab 0)
    int zeile = 0;      // Zeile der Marke (ab 1)
    QStringList schluessel;                // in der Folge des Texts
    QHash<QString, QStringList> werte;     // je Schluessel alle Werte
};

// Die Zuluftleitung aelterer Dateien: "<Zuluftltg>", "<Zuluftltg1>", ...
bool alteZuluftleitung(const QString &klein)
{
    static const QString anfang = QStringLiteral("zuluftltg");
    if (!klein.startsWith(anfang))
        return false;
    for (int i = anfang.size(); i < klein.size(); ++i)
        if (!klein.at(i).isDigit())
            return false;
    return true;
}

// Abschnitte der obersten Ebene: eine solche Marke beendet einen offenen
// Abschnitt davor (ein Kopf ohne Schlussmarke reicht bis zu ihr)
bool obersterName(const QString &name)
{
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char *a : {"projekt", "umgebung", "norm", "feuerst", "we", "wkohgr1", "wkohgr2", "wkohk", "wkofr",
                              "wkobr", "wkoqk", "warmluftofen", "gkofr", "gkobr", "grundofen", "grundofen15544",
                              "ofka", "backofen", "herd", "schornstein", "schEinsatzrohr", "luftleitung", "nlv",
                              "anbauwand", "rsa", "luftverbund", "konferkl", "nachheizflaeche", "lassenkrecht",
                              "laswaagerecht", "tafdata", "bimsschv", "wkohe", "zuege", "zuege1"})
            n.insert(QString::fromLatin1(a).toLower());
        return n;
    }();
    const QString k = name.toLower();
    if (namen.contains(k) || alteZuluftleitung(k))
        return true;
    // nummerierte: VS0, SCH1, SCHER2
    for (const char *a : {"scher", "sch", "vs"}) {
        const QString anfang = QString::fromLatin1(a);
        if (k.size() > anfang.size() && k.startsWith(anfang)) {
            bool ziffern = true;
            for (int i = anfang.size(); i < k.size() && ziffern; ++i)
                ziffern = k.at(i).isDigit();
            if (ziffern)
                return true;
        }
    }
    return false;
}

struct Bild
{
    QVector<Abschnitt> abschnitte;
    QHash<QString, int> nachKennung;
    // Der Text endet mitten in einem Abschnitt: nach seiner letzten Zeile
    // schliesst kein oberster Abschnitt mehr (wie das Lesen es meldet)
    bool endetOffen = false;
};

// verzeichnis: nachKennung anlegen (nur fuer den geschriebenen Text gebraucht).
// Ein Abschnitt entsteht erst mit seinem ersten Wert oder Unterabschnitt:
// eine beschaedigte Datei kann Zehntausende leere Marken haben.
Bild zerlegen(const QString &text, bool verzeichnis)
{
    Bild bild;
    struct Offen
    {
        int index = -1;   // in bild.abschnitte, -1 solange nicht angelegt
        QString name, klein;
        int vorkommen = 0;
        int zeile = 0;
        QHash<QString, int> kinder;   // je Name (klein) wie viele darin schon
    };
    QVector<Offen> offen;
    QHash<QString, int> oberste;   // je Name (klein) wie viele schon
    // je Name der Marke: klein geschrieben, und ob ein oberster
    QHash<QString, QPair<QString, bool>> namen;
    // Legt die offenen Abschnitte bis zum innersten an
    auto anlegen = [&]() {
        for (int k = 0; k < offen.size(); ++k) {
            Offen &o = offen[k];
            if (o.index >= 0)
                continue;
            Abschnitt a;
            a.name = o.name;
            a.klein = o.klein;
            a.zeile = o.zeile;
            a.vorkommen = o.vorkommen;
            const QString eigene = o.klein + QLatin1Char('[') + QString::number(o.vorkommen) + QLatin1Char(']');
            if (k > 0) {
                const int e = offen.at(k - 1).index;
                const Abschnitt &eltern = bild.abschnitte.at(e);
                a.pfad = eltern.pfad + QLatin1Char('/') + o.name;
                a.kennung = eltern.kennung + QLatin1Char('/') + eigene;
                a.oben = eltern.oben;
                a.eltern = e;
            } else {
                a.pfad = o.name;
                a.kennung = eigene;
                a.oben = bild.abschnitte.size();
            }
            o.index = bild.abschnitte.size();
            if (verzeichnis)
                bild.nachKennung.insert(a.kennung, o.index);
            bild.abschnitte.append(a);
        }
    };
    int zeile = 0;
    bool letzteSchliesst = false;   // die letzte Zeile mit Inhalt schliesst einen obersten Abschnitt
    for (int anfang = 0; anfang < text.size();) {
        int ende = text.indexOf(QLatin1Char('\n'), anfang);
        if (ende < 0)
            ende = text.size();
        ++zeile;
        const QStringRef z = text.midRef(anfang, ende - anfang).trimmed();
        anfang = ende + 1;
        if (!z.isEmpty())
            letzteSchliesst = false;
        if (z.startsWith(QLatin1Char('<')) && z.endsWith(QLatin1Char('>')) && !z.contains(QLatin1Char('='))) {
            const bool schluss = z.startsWith(QLatin1String("</"));
            const QString name = z.mid(schluss ? 2 : 1, z.size() - (schluss ? 3 : 2)).trimmed().toString();
            if (name.isEmpty())
                continue;
            if (schluss) {
                letzteSchliesst = obersterName(name);
                for (int k = offen.size() - 1; k >= 0; --k)
                    if (offen.at(k).name.compare(name, Qt::CaseInsensitive) == 0) {
                        offen.resize(k);
                        break;
                    }
                continue;
            }
            auto bekannt = namen.constFind(name);
            if (bekannt == namen.constEnd())
                bekannt = namen.insert(name, qMakePair(name.toLower(), obersterName(name)));
            const QString &klein = bekannt.value().first;
            if (bekannt.value().second)
                offen.clear();
            if (offen.size() >= wb::maxTiefe)
                continue;   // zu tief: die Zeilen gehoeren dem Abschnitt darueber
            Offen o;
            o.name = name;
            o.klein = klein;
            o.zeile = zeile;
            o.vorkommen = (offen.isEmpty() ? oberste[klein] : offen.last().kinder[klein])++;
            if (!offen.isEmpty() && offen.last().index < 0)
                anlegen();   // der Abschnitt darum hat nun einen Unterabschnitt
            offen.append(o);
            continue;
        }
        if (offen.isEmpty())
            continue;
        const int gleich = z.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;
        if (offen.last().index < 0)
            anlegen();
        Abschnitt &a = bild.abschnitte[offen.last().index];
        const QString schluessel = z.left(gleich).trimmed().toString();
        QStringList &w = a.werte[schluessel];
        if (w.isEmpty())
            a.schluessel << schluessel;
        w << z.mid(gleich + 1).trimmed().toString();
    }
    bild.endetOffen = !offen.isEmpty() && !letzteSchliesst;
    return bild;
}

bool gleicherWert(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB && x == y;
}

bool gleicheWerte(const QStringList &datei, const QStringList &geschrieben)
{
    if (geschrieben.isEmpty()) {
        for (const QString &w : datei)
            if (!w.isEmpty())
                return false;
        return true;
    }
    if (datei.size() != geschrieben.size())
        return false;
    for (int i = 0; i < datei.size(); ++i)
        if (!gleicherWert(datei.at(i), geschrieben.at(i)))
            return false;
    return true;
}

// Der Datensatz eines obersten Abschnitts, wie ihn Seiten und Fehlerliste
// nennen; leer bei einem, den das Programm nicht kennt (sein Name ist ein
// Wort der Datei, keins einer Seite)
QString datensatz(const QString &name)
{
    static const QHash<QString, const char *> namen = {
        {QStringLiteral("umgebung"), QT_TRANSLATE_NOOP("Speicherverlust", "Berechnungsvorgaben")},
        {QStringLiteral("norm"), QT_TRANSLATE_NOOP("Speicherverlust", "Berechnungsvorgaben")},
        {QStringLiteral("feuerst"), QT_TRANSLATE_NOOP("Speicherverlust", "Feuerstätte")},
        {QStringLiteral("we"), QT_TRANSLATE_NOOP("Speicherverlust", "Feuerstätte")},
        {QStringLiteral("ofka"), QT_TRANSLATE_NOOP("Speicherverlust", "Offener Kamin")},
        {QStringLiteral("grundofen"), QT_TRANSLATE_NOOP("Speicherverlust", "Grundofen")},
        {QStringLiteral("grundofen15544"), QT_TRANSLATE_NOOP("Speicherverlust", "Grundofen")},
        {QStringLiteral("backofen"), QT_TRANSLATE_NOOP("Speicherverlust", "Backofen")},
        {QStringLiteral("herd"), QT_TRANSLATE_NOOP("Speicherverlust", "Herd")},
        {QStringLiteral("wkohgr1"), QT_TRANSLATE_NOOP("Speicherverlust", "Heizgasrohr 1")},
        {QStringLiteral("wkohgr2"), QT_TRANSLATE_NOOP("Speicherverlust", "Heizgasrohr 2")},
        {QStringLiteral("nachheizflaeche"), QT_TRANSLATE_NOOP("Speicherverlust", "Nachheizfläche")},
        {QStringLiteral("wkohk"), QT_TRANSLATE_NOOP("Speicherverlust", "Luftverteilung der Heizkammer")},
        {QStringLiteral("schornstein"), QT_TRANSLATE_NOOP("Speicherverlust", "Schornstein")},
        {QStringLiteral("scheinsatzrohr"), QT_TRANSLATE_NOOP("Speicherverlust", "Einsatzrohr")},
        {QStringLiteral("nlv"), QT_TRANSLATE_NOOP("Speicherverlust", "Nebenluftvorrichtung")},
        {QStringLiteral("lassenkrecht"), QT_TRANSLATE_NOOP("Speicherverlust", "Senkrechter Abschnitt des Zuluftschachtes")},
        {QStringLiteral("laswaagerecht"), QT_TRANSLATE_NOOP("Speicherverlust", "Waagerechter Abschnitt des Zuluftschachtes")},
        {QStringLiteral("luftleitung"), QT_TRANSLATE_NOOP("Speicherverlust", "Zuluftleitung")},
        {QStringLiteral("luftverbund"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbrennungsluftversorgung")},
        {QStringLiteral("anbauwand"), QT_TRANSLATE_NOOP("Speicherverlust", "Anbauwand")},
        {QStringLiteral("rsa"), QT_TRANSLATE_NOOP("Speicherverlust", "Rauchsauger")},
        {QStringLiteral("konferkl"), QT_TRANSLATE_NOOP("Speicherverlust", "Formular: Fachunternehmererklärung")},
        {QStringLiteral("bimsschv"), QT_TRANSLATE_NOOP("Speicherverlust", "Nachweis nach der 1. BImSchV")},
        {QStringLiteral("tafdata"), QT_TRANSLATE_NOOP("Speicherverlust", "Formular: TAF-Blatt")},
    };
    const QString k = name.toLower();
    const auto it = namen.constFind(k);
    if (it != namen.constEnd())
        return tr(it.value());
    struct Nummeriert
    {
        const char *anfang;
        const char *name;
    };
    static const Nummeriert nummeriert[] = {{"scher", QT_TRANSLATE_NOOP("Speicherverlust", "Einsatzrohr")},
                                            {"sch", QT_TRANSLATE_NOOP("Speicherverlust", "Schornstein")},
                                            {"vs", QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")}};
    for (const Nummeriert &n : nummeriert)
        if (k.startsWith(QLatin1String(n.anfang)) && obersterName(name))
            return tr(n.name);
    return QString();
}

// Ein Abschnitt, den das Programm (dort) nicht kennt: die Zeile seiner Marke
QString unbekannt()
{
    return tr("Unbekannter Abschnitt");
}

QString abZeile(int zeile)
{
    return tr("ab Zeile %1").arg(zeile);
}

// Nummer eines nummerierten Abschnitts ("SCH1": 1), -1 bei anderen
int abschnittNummer(const QString &name)
{
    if (!obersterName(name))
        return -1;
    int i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    if (i == name.size() || name.compare(QLatin1String("WKOHGR1"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("WKOHGR2"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Grundofen15544"), Qt::CaseInsensitive) == 0)
        return -1;
    return name.midRef(i).toInt();
}

// Ein Unterabschnitt, wie ihn seine Seite oder sein Dialog nennt: "2.
// Abschnitt", "1. Raum", "2. weitere Feuerstätte"; einer, den die Seite
// ohne eigenen Namen zeigt, nur als weitere Fassung (sonst leer)
QString teilName(const Abschnitt &a)
{
    // Listen: der wievielte Eintrag
    if (a.klein == QLatin1String("zlabschnitt"))
        return tr("%1. Abschnitt").arg(a.vorkommen + 1);
    if (a.klein == QLatin1String("vlraum") || a.klein == QLatin1String("wkoraum"))
        return tr("%1. Raum").arg(a.vorkommen + 1);
    if (a.klein == QLatin1String("detailzug") || a.klein == QLatin1String("simplezug"))
        return tr("%1. Zug").arg(a.vorkommen + 1);
    // Bloecke, die der Leser einmal nimmt: ein zweiter ist eine weitere Fassung
    QString name;
    bool einmal = true;
    if (a.klein.startsWith(QLatin1String("zusfst")))
        name = tr("%1. weitere Feuerstätte").arg(a.klein.midRef(6).toInt() + 1);
    else if (a.klein == QLatin1String("vlzuluftleitung") || a.klein == QLatin1String("wkoraumleitung"))
        name = tr("Zuluftleitung");
    else if (a.klein.startsWith(QLatin1String("schicht")) && a.klein.size() > 7)
        name = tr("%1. Schicht").arg(a.klein.midRef(7).toInt() + 1);
    else
        einmal = a.klein == QLatin1String("zlglobal") || a.klein == QLatin1String("wandschichten")
                 || a.klein == QLatin1String("kanal");
    if (a.vorkommen == 0)
        return name;
    const QString fassung = einmal ? tr("weitere Fassung ab Zeile %1").arg(a.zeile)
                                   : tr("Eintrag ab Zeile %1").arg(a.zeile);
    return name.isEmpty() ? fassung : name + QStringLiteral(", ") + fassung;
}

// Die Teile von unter dem Abschnitt bis (einem Vorfahren) bis zu a, mit Komma
QString teilPfad(const QVector<Abschnitt> &abschnitte, const Abschnitt &a, int bis)
{
    QStringList teile;
    for (const Abschnitt *t = &a; t->eltern >= 0 && t != &abschnitte.at(bis); t = &abschnitte.at(t->eltern)) {
        const QString name = teilName(*t);
        if (!name.isEmpty())
            teile.prepend(name);
    }
    return teile.join(QStringLiteral(", "));
}

// Die Felder des Kopfs, wie sie die Seite Projektkenndaten nennt
const char *kenndatenFeld(const QString &schluessel)
{
    static const QHash<QString, const char *> felder = {
        {QStringLiteral("Bezeichnung"), QT_TRANSLATE_NOOP("Speicherverlust", "Bezeichnung")},
        {QStringLiteral("Bauherr"), QT_TRANSLATE_NOOP("Speicherverlust", "Bauherr")},
        {QStringLiteral("Strasse"), QT_TRANSLATE_NOOP("Speicherverlust", "Straße")},
        {QStringLiteral("PLZOrt"), QT_TRANSLATE_NOOP("Speicherverlust", "PLZ/Ort")},
        {QStringLiteral("Telefon"), QT_TRANSLATE_NOOP("Speicherverlust", "Telefon")},
        {QStringLiteral("Fax"), QT_TRANSLATE_NOOP("Speicherverlust", "Fax")},
        {QStringLiteral("Mobil"), QT_TRANSLATE_NOOP("Speicherverlust", "Mobil")},
        {QStringLiteral("Email"), QT_TRANSLATE_NOOP("Speicherverlust", "E-Mail-Adresse")},
        {QStringLiteral("StandortGleichWohnsitz"), QT_TRANSLATE_NOOP("Speicherverlust", "Wohnsitz wie Standort")},
        {QStringLiteral("StrasseWohnsitz"), QT_TRANSLATE_NOOP("Speicherverlust", "Straße des Wohnsitzes")},
        {QStringLiteral("PLZOrtWohnsitz"), QT_TRANSLATE_NOOP("Speicherverlust", "PLZ/Ort des Wohnsitzes")},
        {QStringLiteral("Datum"), QT_TRANSLATE_NOOP("Speicherverlust", "Datum")},
        {QStringLiteral("Bemerkungen"), QT_TRANSLATE_NOOP("Speicherverlust", "Bemerkungen")},
        {QStringLiteral("Bearbeiter"), QT_TRANSLATE_NOOP("Speicherverlust", "Bearbeiter")},
        {QStringLiteral("EmpfName1"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfName2"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfStrasse"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfPLZOrt"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfTel"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfFax"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfMobil"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("EmpfEmail"), QT_TRANSLATE_NOOP("Speicherverlust", "Empfänger")},
        {QStringLiteral("optAbmMin"), QT_TRANSLATE_NOOP("Speicherverlust", "Optimierung von Querschnitt und Höhe")},
        {QStringLiteral("optAbmMax"), QT_TRANSLATE_NOOP("Speicherverlust", "Optimierung von Querschnitt und Höhe")},
        {QStringLiteral("optHoeheMin"), QT_TRANSLATE_NOOP("Speicherverlust", "Optimierung von Querschnitt und Höhe")},
        {QStringLiteral("optHoeheMax"), QT_TRANSLATE_NOOP("Speicherverlust", "Optimierung von Querschnitt und Höhe")},
    };
    return felder.value(schluessel, nullptr);
}

// Die Seite, die einen Schluessel des Kopfs zeigt, der keine Kenndaten sind
const char *kopfSeite(const QString &schluessel)
{
    static const QHash<QString, const char *> seiten = {
        {QStringLiteral("AuswahlWE"), QT_TRANSLATE_NOOP("Speicherverlust", "Feuerstättenart")},
        {QStringLiteral("TROLVersion"), QT_TRANSLATE_NOOP("Speicherverlust", "Feuerstättenart")},
        {QStringLiteral("anzVSAbsch"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")},
        {QStringLiteral("vorhandenHosen"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")},
        {QStringLiteral("HosenWinkelIndex"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")},
        {QStringLiteral("VSGleichStutzen"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")},
        {QStringLiteral("vorhandenStromSich"), QT_TRANSLATE_NOOP("Speicherverlust", "Verbindungsstück")},
        {QStringLiteral("vorhandenNLV"), QT_TRANSLATE_NOOP("Speicherverlust", "Nebenluftvorrichtung")},
        {QStringLiteral("anzSchAbsch"), QT_TRANSLATE_NOOP("Speicherverlust", "Schornstein Allgemein")},
        {QStringLiteral("vorhandenRS"), QT_TRANSLATE_NOOP("Speicherverlust", "Schornstein Allgemein")},
    };
    return seiten.value(schluessel, QT_TRANSLATE_NOOP("Speicherverlust", "Projektkenndaten"));
}

// Werte, die jede Rechnung der Feuerstaette aus dem Wertblatt oder der
// Ofenrechnung neu setzt (auch die Texte) oder aus der Geometrie bestimmt,
// die Anteile der Schornsteinabschnitte aus einer Lage im Freien
// (anteileNachLage: lageSetztAnteile)
bool vonDerRechnung(const QString &oben, const QString &schluessel, bool lageSetztAnteile, const Abschnitt &geschrieben)
{
    if (oben.compare(QLatin1String("Feuerst"), Qt::CaseInsensitive) == 0)
        return true;
    // der Waermedurchlasswiderstand einer Wand aus Schichten oder aus dem
    // Katalog der Bauarten (nicht der eines Systems): jede Rechnung neu
    if (schluessel == QLatin1String("WdW")) {
        auto wert = [&](const char *k) { return geschrieben.werte.value(QLatin1String(k)).value(0); };
        if (wert("istSystem") != QLatin1String("1")
            && (wert("istEinzelSchichten") == QLatin1String("1") || wert("Bauart").toInt() > 0))
            return true;
    }
    if (lageSetztAnteile && schluessel.startsWith(QLatin1String("Anteile")) && abschnittNummer(oben) >= 0
        && oben.startsWith(QLatin1String("SCH"), Qt::CaseInsensitive)
        && !oben.startsWith(QLatin1String("SCHER"), Qt::CaseInsensitive))
        return true;
    return oben.compare(QLatin1String("Backofen"), Qt::CaseInsensitive) == 0
           && (schluessel == QLatin1String("BackFlaeche") || schluessel == QLatin1String("GewoelbeDicke")
               || schluessel == QLatin1String("Speichermasse"));
}

// Werte, die jede Rechnung oder das Schreiben neu bestimmt: sie gehen nicht
// verloren (Texte, die die Tabelle nur nicht als Zahl prueft, schon)
bool neuBestimmt(const Abschnitt &a, const QString &oben, const QString &schluessel, bool lageSetztAnteile,
                 const Abschnitt &geschrieben)
{
    if (vonDerRechnung(oben, schluessel, lageSetztAnteile, geschrieben))
        return true;
    if (!wb::abgeleitet(a.pfad, schluessel))
        return false;
    return oben.compare(QLatin1String("TAFData"), Qt::CaseInsensitive) != 0
           && oben.compare(QLatin1String("WE"), Qt::CaseInsensitive) != 0
           && schluessel != QLatin1String("Zahltag");
}

// Der Name des Felds; leer, wenn keine Seite den Schluessel zeigt (dann
// nennt die Zeile nur den Datensatz, kein Wort der Datei)
QString feldName(const Abschnitt &a, const QString &schluessel)
{
    const QVector<const Wertebereich *> zeilen = wb::zeilenFuer(a.pfad, schluessel);
    if (!zeilen.isEmpty())
        return zeilen.first()->feldName();
    return QString();
}

// Nur leere Werte: die Datei sagte nichts, es geht nichts verloren
bool alleLeer(const QStringList &werte)
{
    for (const QString &w : werte)
        if (!w.isEmpty())
            return false;
    return true;
}

// Eine Zeile der Liste: ein Datensatz und was er verliert
struct Gruppe
{
    QString datensatz;
    QStringList teile;
    QSet<QString> schon;
    bool ganz = false;   // der ganze Datensatz fehlt: er allein genannt
    void dazu(const QString &teil)
    {
        if (teil.isEmpty() || schon.contains(teil))
            return;
        schon.insert(teil);
        teile << teil;
    }
};

constexpr int teileJeZeile = 12;

} // namespace speicherverlust

QStringList speicherVerluste(const QString &dateiText, const QString &geschrieben)
{
    using namespace speicherverlust;
    // Gelesen wird ohne Steuerzeichen: was das Speichern schreibt, ist das
    // Gelesene (die Frage nennt jedes Steuerzeichen schon als Befund)
    const Bild datei = zerlegen(wb::ohneSteuerzeichen(dateiText), false);
    const Bild neu = zerlegen(geschrieben, true);
    QVector<Gruppe> gruppen;
    QHash<QString, int> gruppeZu;
    auto gruppe = [&](const QString &name) -> Gruppe & {
        auto it = gruppeZu.constFind(name);
        if (it == gruppeZu.constEnd()) {
            it = gruppeZu.insert(name, gruppen.size());
            gruppen.append(Gruppe{name, {}, {}, false});
        }
        return gruppen[it.value()];
    };
    // Alte Abschnitte, die das Lesen in neue umsetzt: sie gehen nicht verloren
    static const QSet<QString> umgesetzt = {QStringLiteral("wkofr"), QStringLiteral("wkobr"),
                                            QStringLiteral("wkoqk"), QStringLiteral("warmluftofen"),
                                            QStringLiteral("gkofr"), QStringLiteral("gkobr"),
                                            QStringLiteral("wkohe"), QStringLiteral("zuege"),
                                            QStringLiteral("zuege1")};
    // ebenso die Schluessel aelterer Koepfe (Zuluftleitung, Verfahren der Zuege)
    static const QSet<QString> alteSchluessel = {QStringLiteral("WasWKO"), QStringLiteral("WasGKO"),
                                                 QStringLiteral("vorhandenZLL"), QStringLiteral("artZLL"),
                                                 QStringLiteral("anzahlZLL")};
    // Liegt der Schornstein im Freien (Lage 1 oder 2), setzt jede Rechnung
    // die Anteile seiner Abschnitte
    bool lageSetztAnteile = false;
    const auto schornstein = neu.nachKennung.constFind(QStringLiteral("schornstein[0]"));
    if (schornstein != neu.nachKennung.constEnd()) {
        const QString lage = neu.abschnitte.at(schornstein.value()).werte.value(QStringLiteral("Lage")).value(0);
        lageSetztAnteile = lage == QLatin1String("1") || lage == QLatin1String("2");
    }
    // Ob ein Abschnitt (oder einer darin) etwas sagt
    QVector<bool> sagtEtwas(datei.abschnitte.size(), false);
    for (int i = 0; i < datei.abschnitte.size(); ++i) {
        const Abschnitt &a = datei.abschnitte.at(i);
        bool etwas = false;
        for (auto it = a.werte.cbegin(); it != a.werte.cend() && !etwas; ++it)
            for (const QString &w : it.value())
                etwas = etwas || !w.isEmpty();
        for (int k = i; etwas && k >= 0 && !sagtEtwas.at(k); k = datei.abschnitte.at(k).eltern)
            sagtEtwas[k] = true;
    }
    // Abschnitte, die ganz fehlen: was darin steht, nennen sie mit
    QVector<bool> weg(datei.abschnitte.size(), false);
    for (int ai = 0; ai < datei.abschnitte.size(); ++ai) {
        const Abschnitt &a = datei.abschnitte.at(ai);
        const Abschnitt &oben = datei.abschnitte.at(a.oben);
        const QString &obenName = oben.klein;
        if (umgesetzt.contains(obenName) || alteZuluftleitung(obenName))
            continue;
        if (a.eltern >= 0 && weg.at(a.eltern)) {
            weg[ai] = true;
            continue;
        }
        const bool istOben = &oben == &a;
        const bool kopf = obenName == QLatin1String("projekt");
        auto gefunden = neu.nachKennung.constFind(a.kennung);
        // die aeltere Folge (Datensaetze im Kopf) schreibt das Speichern
        // hinter den Kopf
        if (gefunden == neu.nachKennung.constEnd() && kopf && !istOben)
            gefunden = neu.nachKennung.constFind(a.kennung.mid(a.kennung.indexOf(QLatin1Char('/')) + 1));
        const bool fehlt = gefunden == neu.nachKennung.constEnd();
        weg[ai] = fehlt;
        // Fehlt der oberste Abschnitt, nennt er sich selbst; ein fehlender
        // Abschnitt, der nichts sagt, verliert nichts
        if ((!istOben && !neu.nachKennung.contains(oben.kennung)) || (fehlt && !sagtEtwas.at(ai)))
            continue;
        // Der Datensatz des obersten Abschnitts, bei nummerierten mit Nummer,
        // und der Abschnitt in seinem Datensatz (erst gebraucht, wenn etwas fehlt)
        QString name, teil;
        auto benennen = [&]() {
            name = kopf ? tr("Projektkenndaten") : datensatz(oben.name);
            const int nummer = abschnittNummer(oben.name);
            if (name.isEmpty()) {
                name = unbekannt();
                teil = abZeile(oben.zeile);
                return;
            }
            if (istOben) {
                if (nummer >= 0)
                    teil = tr("%1. Abschnitt").arg(nummer + 1);
                if (a.vorkommen > 0)
                    teil = (teil.isEmpty() ? QString() : teil + QStringLiteral(", "))
                           + tr("weitere Fassung ab Zeile %1").arg(a.zeile);
            } else if (kopf) {
                // die aeltere Folge: Datensaetze im Kopf
                int unter = ai;
                while (datei.abschnitte.at(unter).eltern != a.oben)
                    unter = datei.abschnitte.at(unter).eltern;
                const Abschnitt &datensatzAbschnitt = datei.abschnitte.at(unter);
                name = datensatz(datensatzAbschnitt.name);
                if (name.isEmpty()) {
                    name = unbekannt();
                    teil = abZeile(datensatzAbschnitt.zeile);
                    return;
                }
                QStringList teile;
                if (datensatzAbschnitt.vorkommen > 0)
                    teile << tr("weitere Fassung ab Zeile %1").arg(datensatzAbschnitt.zeile);
                const QString rest = teilPfad(datei.abschnitte, a, unter);
                if (!rest.isEmpty())
                    teile << rest;
                teil = teile.join(QStringLiteral(", "));
            } else {
                if (nummer >= 0)
                    name += QStringLiteral(", ") + tr("%1. Abschnitt").arg(nummer + 1);
                teil = teilPfad(datei.abschnitte, a, a.oben);
            }
        };
        if (fehlt) {
            benennen();
            Gruppe &g = gruppe(name);
            g.dazu(teil);
            g.ganz = g.ganz || teil.isEmpty();
            continue;
        }
        const Abschnitt &n = neu.abschnitte.at(gefunden.value());
        QString zeile;
        for (const QString &schluessel : a.schluessel) {
            const QStringList &alt = a.werte.value(schluessel);
            if (gleicheWerte(alt, n.werte.value(schluessel)) || alleLeer(alt))
                continue;
            if (neuBestimmt(a, oben.name, schluessel, lageSetztAnteile, n))
                continue;
            if (kopf && istOben) {
                if (alteSchluessel.contains(schluessel))
                    continue;
                if (const char *feld = kenndatenFeld(schluessel)) {
                    gruppe(tr("Projektkenndaten")).dazu(tr(feld));
                    continue;
                }
                gruppe(tr(kopfSeite(schluessel))).dazu(feldName(a, schluessel));
                continue;
            }
            if (zeile.isEmpty()) {
                benennen();
                zeile = teil.isEmpty() ? name : name + QStringLiteral(", ") + teil;
            }
            gruppe(zeile).dazu(feldName(a, schluessel));
        }
    }
    // Endet die Datei mitten in einem Abschnitt, fehlt ihr, was danach
    // stand: die Datensaetze, die das Speichern erst hinter ihrem letzten
    // schreibt, hat sie nicht (gespeichert mit ihren Vorgaben)
    if (datei.endetOffen) {
        QSet<QString> inDatei;
        for (const Abschnitt &a : datei.abschnitte)
            if (a.oben == &a - datei.abschnitte.constData())
                inDatei.insert(a.kennung);
        int letzter = -1;
        for (int i = 0; i < neu.abschnitte.size(); ++i)
            if (neu.abschnitte.at(i).oben == i && inDatei.contains(neu.abschnitte.at(i).kennung))
                letzter = i;
        for (int i = letzter + 1; letzter >= 0 && i < neu.abschnitte.size(); ++i) {
            const Abschnitt &a = neu.abschnitte.at(i);
            if (a.oben != i || umgesetzt.contains(a.klein))
                continue;
            const int nummer = abschnittNummer(a.name);
            QString name = datensatz(a.name);
            if (nummer >= 0)
                name += QStringLiteral(", ") + tr("%1. Abschnitt").arg(nummer + 1);
            gruppe(name).dazu(tr("fehlt, die Datei endet vorher"));
        }
    }
    QStringList zeilen;
    for (const Gruppe &g : qAsConst(gruppen)) {
        if (g.teile.isEmpty() || g.ganz) {
            zeilen << g.datensatz;
            continue;
        }
        // Ein Teil, den ein genannter schon umfasst ("12. Abschnitt" und
        // "12. Abschnitt, weitere Fassung ab Zeile 74"), einmal
        QStringList alle;
        for (const QString &t : g.teile) {
            bool umfasst = false;
            for (int k = t.indexOf(QLatin1String(", ")); k > 0 && !umfasst; k = t.indexOf(QLatin1String(", "), k + 1))
                umfasst = g.schon.contains(t.left(k));
            if (!umfasst)
                alle << t;
        }
        QStringList teile = alle.mid(0, teileJeZeile);
        if (alle.size() > teileJeZeile)
            teile << tr("und %1 weitere").arg(alle.size() - teileJeZeile);
        // "Formular: TAF-Blatt" nennt schon seine Art
        const QString trenner = g.datensatz.contains(QLatin1String(": ")) ? QStringLiteral(", ") : QStringLiteral(": ");
        zeilen << g.datensatz + trenner + teile.join(QStringLiteral(", "));
    }
    return zeilen;
}
