#include "kern/speicherverlust.h"

#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/luftleitung.h"
#include "datensaetze/schornstein.h"
#include "datensaetze/widerstand.h"
#include "kern/dateistruktur.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/wertebereiche.h"
#include "kern/wertmitflag.h"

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
    // Ein Block im Kopf ohne eigene Schlussmarke: seine Zeilen liest der
    // Leser als Zeilen des Kopfs (die Schluessel des Kopfs darin vergleicht
    // der Kopf)
    bool imKopfOhneSchluss = false;
    bool inhalt = false;   // eine Zeile, die keine Marke ist (auch ohne "=")
    // Der Abschnitt steht daneben noch einmal, und das Speichern schreibt
    // beide als einen (die erste Fassung; die weiteren zeigen ihre Zeile)
    bool mehrfach = false;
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

// Gleich ohne Ruecksicht auf Gross- und Kleinschreibung (Marken sind ASCII;
// ohne Speicher anzulegen: eine Datei kann Hunderttausende Marken haben)
bool gleichKlein(const QStringRef &a, QLatin1String klein)
{
    if (a.size() != klein.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        ushort x = a.at(i).unicode();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (x != ushort(uchar(klein.at(i).toLatin1())))
            return false;
    }
    return true;
}

// Bloecke, die ein Abschnitt als Liste liest (jeder Block ein Eintrag);
// jeden anderen liest er einmal, mehrere Fassungen werden einer
bool alsListe(const QString &klein)
{
    static const QSet<QString> namen = {QStringLiteral("zlabschnitt"), QStringLiteral("vlraum"),
                                        QStringLiteral("wkoraum"),     QStringLiteral("detailzug"),
                                        QStringLiteral("simplezug"),   QStringLiteral("waermeabgebendeflaeche")};
    return namen.contains(klein);
}

// Abschnitte der obersten Ebene: eine solche Marke beendet einen offenen
// Abschnitt davor (ein Kopf ohne Schlussmarke reicht bis zu ihr); welche,
// sagt der Leser (Dateistruktur)
bool obersterName(const QString &name)
{
    return Dateistruktur::obersterAbschnitt(QStringRef(&name));
}

// Eine Zeile, die nur eine Marke ist, wie zerlegen sie nimmt
bool markenZeile(const QStringRef &z)
{
    return z.startsWith(QLatin1Char('<')) && z.endsWith(QLatin1Char('>')) && !z.contains(QLatin1Char('='));
}

// Ob die Formulardaten, deren Marke vor von steht, mit ihrer Schlussmarke
// enden, bevor eine andere Marke kommt (wie der Leser sie nimmt); auch,
// wenn danach keine Marke mehr kommt (die Datei endet darin)
bool tafDataGeschlossen(const QString &text, int von)
{
    while (von < text.size()) {
        int ende = text.indexOf(QLatin1Char('\n'), von);
        if (ende < 0)
            ende = text.size();
        const QStringRef z = text.midRef(von, ende - von).trimmed();
        von = ende + 1;
        if (!markenZeile(z))
            continue;
        // ein Block mit anderem Namen darin: den uebergeht der Leser
        if (!z.startsWith(QLatin1String("</")))
            return !Dateistruktur::obersterAbschnitt(z.mid(1, z.size() - 2).trimmed());
        return gleichKlein(z.mid(2, z.size() - 3).trimmed(), QLatin1String("tafdata"));
    }
    return true;
}

// Die Zeilen (ab 0) der Marken, die wie beim Leser (Dateistruktur) keine
// Schlussmarke haben: eine Schlussmarke schliesst die offene Marke ihres
// Namens, was darin noch offen ist, bleibt ohne
QVector<bool> markenOhneSchluss(const QString &text)
{
    QVector<bool> ohne;
    struct Marke
    {
        int zeile;
        QString name;
    };
    QVector<Marke> offen;
    int zeile = 0;
    for (int anfang = 0; anfang < text.size(); ++zeile) {
        int ende = text.indexOf(QLatin1Char('\n'), anfang);
        if (ende < 0)
            ende = text.size();
        const QStringRef z = text.midRef(anfang, ende - anfang).trimmed();
        anfang = ende + 1;
        ohne.append(false);
        if (!markenZeile(z))
            continue;
        const bool schluss = z.startsWith(QLatin1String("</"));
        const QStringRef name = z.mid(schluss ? 2 : 1, z.size() - (schluss ? 3 : 2)).trimmed();
        if (name.isEmpty())
            continue;
        if (!schluss) {
            // (Formulardaten ohne Schlussmarke laesst der Leser weg; tiefer
            // ist eine Marke keine)
            if ((gleichKlein(name, QLatin1String("tafdata")) && !tafDataGeschlossen(text, anfang))
                || offen.size() >= wb::maxTiefe)
                continue;
            offen.append({zeile, name.toString()});
            continue;
        }
        int k = offen.size() - 1;
        while (k >= 0 && offen.at(k).name.compare(name, Qt::CaseInsensitive) != 0)
            --k;
        if (k < 0)
            continue;
        for (int j = k + 1; j < offen.size(); ++j)
            ohne[offen.at(j).zeile] = true;
        offen.resize(k);
    }
    for (const Marke &m : qAsConst(offen))
        ohne[m.zeile] = true;
    return ohne;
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
// Ein Abschnitt entsteht erst mit seiner ersten Zeile oder seinem ersten
// Unterabschnitt: eine beschaedigte Datei kann Zehntausende leere Marken haben.
Bild zerlegen(const QString &text, bool verzeichnis)
{
    Bild bild;
    struct Offen
    {
        int index = -1;   // in bild.abschnitte, -1 solange nicht angelegt
        QString name, klein;
        int vorkommen = 0;
        int zeile = 0;
        bool oben = false;   // ein oberster Abschnitt, auch wenn er im Kopf steht
        QHash<QString, int> kinder;   // je Name (klein) wie viele darin schon
    };
    QVector<Offen> offen;
    QHash<QString, int> oberste;   // je Name (klein) wie viele schon
    // Der Kopf reicht, wie ihn der Leser nimmt, bis zu seiner letzten
    // Schlussmarke: ein Abschnitt darin (die aeltere Folge) beendet ihn
    // nicht, die Zeilen danach gehoeren wieder dem Kopf
    int kopfEnde = 0;
    {
        int nr = 0;
        for (int anfang = 0; anfang < text.size();) {
            int ende = text.indexOf(QLatin1Char('\n'), anfang);
            if (ende < 0)
                ende = text.size();
            ++nr;
            if (text.midRef(anfang, ende - anfang).trimmed().compare(QLatin1String("</Projekt>"), Qt::CaseInsensitive) == 0)
                kopfEnde = nr;
            anfang = ende + 1;
        }
    }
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
            if (k > 0 && !o.oben) {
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
    // Bloecke im Kopf ab Tiefe von, die ohne ihre Schlussmarke enden
    auto schliessen = [&](int von) {
        if (offen.isEmpty() || offen.first().klein != QLatin1String("projekt"))
            return;
        for (int k = qMax(1, von); k < offen.size(); ++k)
            if (offen.at(k).index >= 0)
                bild.abschnitte[offen.at(k).index].imKopfOhneSchluss = true;
    };
    // Ob die Marke in einer Zeile (ab 1) ohne Schlussmarke bleibt: erst
    // bestimmt, wenn ein Block in einem anderen beginnt, der ihn nicht liest
    QVector<bool> ohneSchluss;
    auto bleibtOffen = [&](int zeile) {
        if (ohneSchluss.isEmpty())
            ohneSchluss = markenOhneSchluss(text);
        return ohneSchluss.value(zeile - 1);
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
        if (markenZeile(z)) {
            const bool schluss = z.startsWith(QLatin1String("</"));
            const QString name = z.mid(schluss ? 2 : 1, z.size() - (schluss ? 3 : 2)).trimmed().toString();
            if (name.isEmpty())
                continue;
            if (schluss) {
                letzteSchliesst = obersterName(name);
                for (int k = offen.size() - 1; k >= 0; --k)
                    if (offen.at(k).name.compare(name, Qt::CaseInsensitive) == 0) {
                        // (ein geschlossener Block im Kopf gehoert ganz sich)
                        if (k == 0)
                            schliessen(1);
                        offen.resize(k);
                        break;
                    }
                continue;
            }
            auto bekannt = namen.constFind(name);
            if (bekannt == namen.constEnd())
                bekannt = namen.insert(name, qMakePair(name.toLower(), obersterName(name)));
            const QString &klein = bekannt.value().first;
            const bool oben = bekannt.value().second;
            // Formulardaten ohne ihre Schlussmarke vor der naechsten Marke:
            // der Leser laesst die Marke allein weg, die Zeilen danach
            // gehoeren dem Abschnitt, in dem sie stehen (am Ende der Datei
            // ist sie abgeschnitten)
            if (klein == QLatin1String("tafdata") && !tafDataGeschlossen(text, anfang))
                continue;
            // ein oberster Abschnitt im Kopf, der danach weitergeht
            const bool imKopf = oben && zeile < kopfEnde && !offen.isEmpty()
                                && offen.first().klein == QLatin1String("projekt") && klein != QLatin1String("projekt");
            if (imKopf) {
                schliessen(1);
                offen.resize(1);
            } else {
                // Ein Teil ohne Schlussmarke endet, wie beim Leser, vor dem
                // naechsten Block, den sein Datensatz nicht als Teil liest
                while (offen.size() >= 2 && !Dateistruktur::teilIn(offen.last().klein, klein)
                       && Dateistruktur::teilIn(offen.at(offen.size() - 2).klein, offen.last().klein)
                       && bleibtOffen(offen.last().zeile))
                    offen.removeLast();
                // Ein oberster Abschnitt in einem anderen, geschlossenen: den
                // liest sein Datensatz, das Speichern schreibt ihn oben, und
                // der Abschnitt darum geht hinter ihm weiter. Ist einer darum
                // ohne Schlussmarke, endet er hier.
                bool geschlossen = true;
                for (int k = 0; oben && k < offen.size() && geschlossen; ++k)
                    geschlossen = !bleibtOffen(offen.at(k).zeile);
                if (oben && !geschlossen)
                    offen.clear();
            }
            if (offen.size() >= wb::maxTiefe)
                continue;   // zu tief: die Zeilen gehoeren dem Abschnitt darueber
            Offen o;
            o.name = name;
            o.klein = klein;
            o.zeile = zeile;
            o.oben = oben;
            o.vorkommen = (offen.isEmpty() || oben ? oberste[klein] : offen.last().kinder[klein])++;
            if (!offen.isEmpty() && offen.last().index < 0)
                anlegen();   // der Abschnitt darum hat nun einen Unterabschnitt
            offen.append(o);
            continue;
        }
        if (offen.isEmpty() || z.isEmpty())
            continue;
        // (die Zuege aelterer Dateien haben Zeilen ohne "=")
        if (offen.last().index < 0)
            anlegen();
        Abschnitt &a = bild.abschnitte[offen.last().index];
        a.inhalt = true;
        const int gleich = z.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;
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
    if (datei.size() != geschrieben.size()) {
        // Gleiche Kopien eines Schluessels sind kein Verlust: jeder Wert der
        // Datei einmal, in ihrer Folge
        QStringList einmal;
        QSet<QString> schon;
        for (const QString &w : datei)
            if (!schon.contains(w)) {
                schon.insert(w);
                einmal << w;
            }
        return einmal.size() < datei.size() && gleicheWerte(einmal, geschrieben);
    }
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
    const auto it = namen.constFind(AnbauWandDaten::istSchichtGruppe(k) ? QStringLiteral("anbauwand") : k);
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

// Welche Fassung eines Abschnitts, der mehrmals dasteht, mit ihrer Zeile
QString fassungName(const Abschnitt &a)
{
    return a.vorkommen > 0 ? tr("weitere Fassung ab Zeile %1").arg(a.zeile)
                           : tr("erste Fassung ab Zeile %1").arg(a.zeile);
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
    // Bloecke, die der Leser einmal nimmt: ein zweiter ist eine weitere
    // Fassung, und hat er eine, nennt der erste seine Zeile
    QString name;
    if (a.klein.startsWith(QLatin1String("zusfst")))
        name = tr("%1. weitere Feuerstätte").arg(a.klein.midRef(6).toInt() + 1);
    else if (a.klein == QLatin1String("vlzuluftleitung") || a.klein == QLatin1String("wkoraumleitung"))
        name = tr("Zuluftleitung");
    else if (a.klein.startsWith(QLatin1String("schicht")) && a.klein.size() > 7)
        name = tr("%1. Schicht").arg(a.klein.midRef(7).toInt() + 1);
    if (a.vorkommen == 0 && !a.mehrfach)
        return name;
    const QString fassung = alsListe(a.klein) ? tr("Eintrag ab Zeile %1").arg(a.zeile) : fassungName(a);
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

// Die Seiten der Schluessel des Kopfs, die keine Kenndaten sind
const QHash<QString, const char *> &kopfSeiten()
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
    return seiten;
}

// Die Seite, die einen Schluessel des Kopfs zeigt, der keine Kenndaten sind
const char *kopfSeite(const QString &schluessel)
{
    return kopfSeiten().value(schluessel, QT_TRANSLATE_NOOP("Speicherverlust", "Projektkenndaten"));
}

// Die Schluessel aelterer Koepfe (Zuluftleitung, Verfahren der Zuege): das
// Lesen setzt sie um, sie gehen nicht verloren
bool alterKopfSchluessel(const QString &schluessel)
{
    static const QSet<QString> alte = {QStringLiteral("WasWKO"), QStringLiteral("WasGKO"),
                                       QStringLiteral("vorhandenZLL"), QStringLiteral("artZLL"),
                                       QStringLiteral("anzahlZLL")};
    return alte.contains(schluessel);
}

// Ein Schluessel, den der Kopf liest (Projekt::kopfLesen)
bool kopfSchluessel(const QString &schluessel)
{
    return kenndatenFeld(schluessel) || kopfSeiten().contains(schluessel) || alterKopfSchluessel(schluessel)
           || schluessel == QLatin1String("ProgramVersion");
}

// Was die gespeicherte Datei ueber die Anlage sagt, soweit es bestimmt,
// welche Werte jede Rechnung neu setzt
struct Anlage
{
    // Liegt der Schornstein im Freien (Lage 1 oder 2), setzt jede Rechnung
    // die Anteile seiner Abschnitte (anteileNachLage)
    bool lageSetztAnteile = false;
    int schornsteinBauart = 0;
    // Der erste Abschnitt des Verbindungsstuecks nimmt Form und Masse vom
    // Abgasstutzen der Feuerstaette ("VSGleichStutzen", Feuerstaetten 2 bis 5)
    bool vsWieStutzen = false;
    // Die Art der Feuerstaette ("AuswahlWE"): jede Rechnung prueft ihren
    // Feuerraum (den offenen Kamin, den eigenen Feuerraum des Grundofens,
    // den Brennraum nach DIN EN 15544)
    int typ = -1;
    // Eine Datei dieser Fassung: ein Schluessel, den das Programm nicht
    // kennt, ist fremd (eine aeltere Datei hat Schluessel, die ihr Leser in
    // heutige umsetzt, "V_Luft", "Brennstoff": die gehen nicht verloren)
    bool eigeneFassung = false;
    bool eigenerFeuerraum = false;   // der Grundofen mit "AuswahlFeuerraum=0"
};

// Die Schaechte eines Luft-Abgas-Systems nehmen in jeder Rechnung Laenge,
// Hoehe und Einzelwiderstaende vom ersten Abschnitt, den sie umgeben, und
// um ein Abgasrohr darin dessen Aussenmasse und Rauigkeit (ausser der
// Benutzer hat diese selbst gesetzt)
bool vomInnenrohr(const QString &oben, const QString &schluessel, const Anlage &anlage, const Abschnitt &geschrieben)
{
    const int bauart = anlage.schornsteinBauart;
    const bool senkrecht = oben.compare(QLatin1String("LASSenkrecht"), Qt::CaseInsensitive) == 0
                           && Schornstein::istLuftAbgasSystem(bauart);
    const bool waagerecht = oben.compare(QLatin1String("LASWaagerecht"), Qt::CaseInsensitive) == 0
                            && (bauart == 3 || bauart == 5);
    if (!senkrecht && !waagerecht)
        return false;
    if (schluessel == QLatin1String("Laenge") || schluessel == QLatin1String("Hoehe")
        || schluessel == QLatin1String("ZetaAnzahl")
        || (schluessel.startsWith(QLatin1String("Zeta")) && schluessel.size() > 4 && schluessel.at(4).isDigit()))
        return true;
    // ein Abgasrohr im Schacht: senkrecht bei 2 und 3, waagerecht immer
    if (senkrecht && bauart != 2 && bauart != 3)
        return false;
    auto gesetzt = [&](const char *k) { return geschrieben.werte.value(QLatin1String(k)).value(0) == QLatin1String("1"); };
    if (!gesetzt("isFormChanged")
        && (schluessel == QLatin1String("FormInnenA") || schluessel == QLatin1String("Seite1InnenA")
            || schluessel == QLatin1String("Seite2InnenA")))
        return true;
    return !gesetzt("isRauigkeitChanged")
           && (schluessel == QLatin1String("RauhigkeitInnenA") || schluessel == QLatin1String("WRauhigkeitInnenA")
               || schluessel == QLatin1String("istInnenSystem"));
}

// Werte, die jede Rechnung der Feuerstaette aus dem Wertblatt oder der
// Ofenrechnung neu setzt (auch die Texte) oder aus der Geometrie bestimmt,
// die Anteile der Schornsteinabschnitte aus einer Lage im Freien, die
// Schaechte eines Luft-Abgas-Systems aus dem Abschnitt darin
bool vonDerRechnung(const QString &oben, const QString &schluessel, const Anlage &anlage, const Abschnitt &geschrieben)
{
    // (ein fremder Schluessel, den die Feuerstaette weder schreibt noch
    // kennt, ist keiner davon: er ginge verloren)
    if (oben.compare(QLatin1String("Feuerst"), Qt::CaseInsensitive) == 0)
        return !anlage.eigeneFassung || geschrieben.werte.contains(schluessel)
               || !wb::zeilenFuer(geschrieben.pfad, schluessel).isEmpty();
    if (vomInnenrohr(oben, schluessel, anlage, geschrieben))
        return true;
    // Flaeche der Oeffnung, Abgasmassenstrom, Foerderdruck und
    // Verbrennungsluftbedarf des offenen Kamins, wo er sie rechnet (nicht
    // der Benutzer sie eingibt): jede Rechnung neu (offenerKaminPruefen)
    if (anlage.typ == Projekt::TypOffenerKamin && oben.compare(QLatin1String("OFKA"), Qt::CaseInsensitive) == 0) {
        static const QHash<QString, QString> gerechnet = {
            {QStringLiteral("flaecheOeffnung"), QStringLiteral("rechneFlaeche")},
            {QStringLiteral("HoeherAlsBreit"), QStringLiteral("rechneFlaeche")},
            {QStringLiteral("Mab"), QStringLiteral("rechneMab")},
            {QStringLiteral("Dp"), QStringLiteral("rechneDp")},
            {QStringLiteral("Vlb"), QStringLiteral("rechneVlb")},
        };
        const auto it = gerechnet.constFind(schluessel);
        if (it != gerechnet.constEnd() && geschrieben.werte.value(it.value()).value(0) == QLatin1String("1"))
            return true;
        // ob weitere Feuerstaetten im Verbund sind, sagen seine Raeume
        // (Luftverbund::berechnen)
        if (schluessel == QLatin1String("weitereFST"))
            return true;
    }
    if (anlage.vsWieStutzen && oben.compare(QLatin1String("VS0"), Qt::CaseInsensitive) == 0
        && (schluessel == QLatin1String("Form") || schluessel == QLatin1String("Seite1")
            || schluessel == QLatin1String("Seite2")))
        return true;
    // Luft vor der Kopfdaemmung und Laenge der Daemmung, wo der Benutzer
    // sie nicht selbst gesetzt hat
    if (oben.compare(QLatin1String("Schornstein"), Qt::CaseInsensitive) == 0
        && (schluessel == QLatin1String("tur") || schluessel == QLatin1String("DaemmungLaenge"))
        && geschrieben.werte.value(schluessel + QLatin1String("User")).value(0) != QLatin1String("1"))
        return true;
    // Masse und Werte des Feuerraums und des Herdes, die der Benutzer nicht
    // festhaelt: die Rechnung des gewaehlten Ofens setzt sie jedes Mal
    // (feuerraumPruefen, feuerraum15544Pruefen, herdBerechnen)
    {
        static const QSet<QString> eigener = {
            QStringLiteral("QN"),          QStringLiteral("AktiveOberflaeche"), QStringLiteral("Abbrandzeit"),
            QStringLiteral("Lambda"),      QStringLiteral("Breite"),            QStringLiteral("Tiefe"),
            QStringLiteral("MittlereHoehe"), QStringLiteral("HoeheSeitenwand"), QStringLiteral("HoeheGewoelbe")};
        static const QSet<QString> brennraum = {QStringLiteral("Breite"), QStringLiteral("Tiefe"), QStringLiteral("Hoehe"),
                                                QStringLiteral("HoeheSeitenwand")};
        static const QSet<QString> herd = {QStringLiteral("NennLeistung"), QStringLiteral("alpha"),
                                           QStringLiteral("lambda"), QStringLiteral("FlaecheRost")};
        const bool frei = (anlage.typ == Projekt::TypGrundofen && anlage.eigenerFeuerraum
                           && oben.compare(QLatin1String("Grundofen"), Qt::CaseInsensitive) == 0 && eigener.contains(schluessel))
                          || (anlage.typ == Projekt::TypGrundofen15544
                              && oben.compare(QLatin1String("Grundofen15544"), Qt::CaseInsensitive) == 0
                              && brennraum.contains(schluessel))
                          || (anlage.typ == Projekt::TypHerd && oben.compare(QLatin1String("Herd"), Qt::CaseInsensitive) == 0
                              && herd.contains(schluessel));
        if (frei) {
            WertMitFlag w{0.0, false};
            w.leseWertMitFlag(geschrieben.werte.value(schluessel).value(0));
            if (!w.fest)
                return true;
        }
    }
    // Waermeleistung des Feuerraums und Anteile der Raeume an der Leistung
    // der Heizkammer, soweit der Benutzer sie nicht festhaelt: die
    // Luftverteilung rechnet sie jedes Mal neu
    if (oben.compare(QLatin1String("WKOHK"), Qt::CaseInsensitive) == 0
        && (schluessel == QLatin1String("QFR") || schluessel == QLatin1String("ProzentQL"))) {
        WertMitFlag w{0.0, false};
        w.leseWertMitFlag(geschrieben.werte.value(schluessel).value(0));
        if (!w.fest)
            return true;
    }
    // der Waermedurchlasswiderstand einer Wand aus Schichten oder (ausser bei
    // einem System) aus dem Katalog der Bauarten: jede Rechnung neu, in
    // dieser Folge (Berechnung13384::wdwBerechnen)
    if (schluessel == QLatin1String("WdW")) {
        auto wert = [&](const char *k) { return geschrieben.werte.value(QLatin1String(k)).value(0); };
        if (wert("istEinzelSchichten") == QLatin1String("1")
            || (wert("istSystem") != QLatin1String("1") && wert("Bauart").toInt() > 0))
            return true;
    }
    // Die Zuluftmenge eines Raums, der seine Zuluft durch eine Leitung, einen
    // Fensterkontaktschalter oder Fensterfalzluefter bekommt, und der Spalt
    // am Fenster beim Fensterkontaktschalter: jede Rechnung des Verbunds neu
    // (VLRaum::berechnen; eingegeben nur beim Geblaese)
    if (geschrieben.klein == QLatin1String("vlraum")) {
        const int zuluft = geschrieben.werte.value(QStringLiteral("Zuluft")).value(0).toInt();
        if ((schluessel == QLatin1String("ZuluftMenge") && (zuluft == 1 || zuluft == 3 || zuluft == 4))
            || (schluessel == QLatin1String("FensterSpalt") && zuluft == 3))
            return true;
    }
    // Die Dicke einer gestopften Daemmung des Einsatzrohrs ist der Spalt zum
    // Schacht, in jeder Pruefung gemessen
    if (schluessel == QLatin1String("DaemmungDicke") && abschnittNummer(oben) >= 0
        && oben.startsWith(QLatin1String("SCHER"), Qt::CaseInsensitive)
        && geschrieben.werte.value(QStringLiteral("Daemmung")).value(0).toInt() > 0
        && geschrieben.werte.value(QStringLiteral("DaemmungGestopft")).value(0) == QLatin1String("1"))
        return true;
    if (anlage.lageSetztAnteile && schluessel.startsWith(QLatin1String("Anteile")) && abschnittNummer(oben) >= 0
        && oben.startsWith(QLatin1String("SCH"), Qt::CaseInsensitive)
        && !oben.startsWith(QLatin1String("SCHER"), Qt::CaseInsensitive))
        return true;
    return oben.compare(QLatin1String("Backofen"), Qt::CaseInsensitive) == 0
           && (schluessel == QLatin1String("BackFlaeche") || schluessel == QLatin1String("GewoelbeDicke")
               || schluessel == QLatin1String("Speichermasse"));
}

// Werte, die jede Rechnung oder das Schreiben neu bestimmt: sie gehen nicht
// verloren (Texte, die die Tabelle nur nicht als Zahl prueft, schon)
bool neuBestimmt(const Abschnitt &a, const QString &oben, const QString &schluessel, const Anlage &anlage,
                 const Abschnitt &geschrieben)
{
    if (vonDerRechnung(oben, schluessel, anlage, geschrieben))
        return true;
    if (!wb::abgeleitet(a.pfad, schluessel))
        return false;
    return oben.compare(QLatin1String("TAFData"), Qt::CaseInsensitive) != 0
           && oben.compare(QLatin1String("WE"), Qt::CaseInsensitive) != 0
           && schluessel != QLatin1String("Zahltag");
}

// Der Name des Felds; ohne Seite, die den Schluessel zeigt, in einer Datei
// dieser Fassung der Schluessel, wie er dasteht, in einer aelteren leer
// (dann nennt die Zeile nur den Datensatz)
QString feldName(const Abschnitt &a, const QString &schluessel, const Anlage &anlage)
{
    const QVector<const Wertebereich *> zeilen = wb::zeilenFuer(a.pfad, schluessel);
    if (!zeilen.isEmpty())
        return zeilen.first()->feldName();
    // ein Eintrag der Einzelwiderstaende ("Zeta0"), wie die Liste ihn zaehlt
    const int eintrag = EinzelWiderstaende::nummer(QStringRef(&schluessel));
    if (eintrag >= 0 && !a.werte.value(QStringLiteral("ZetaAnzahl")).isEmpty())
        return tr("%1. Einzelwiderstand").arg(eintrag + 1);
    // ein fremder Schluessel: wie er in der Datei steht
    return anlage.eigeneFassung ? QStringLiteral("»%1«").arg(wb::zitat(schluessel)) : QString();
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

// Wo das Speichern einen Abschnitt der Datei schreibt: am selben Ort, einen
// Block im Kopf (die aeltere Folge) hinter dem Kopf, eine Schichtgruppe der
// Anbauwand, die ausserhalb von ihr stand (ihr Leser sucht sie im ganzen
// Text), in ihr
QHash<QString, int>::const_iterator imGeschriebenen(const Bild &neu, const QString &kennung)
{
    auto gefunden = neu.nachKennung.constFind(kennung);
    if (gefunden != neu.nachKennung.constEnd())
        return gefunden;
    QString k = kennung;
    if (k.startsWith(QLatin1String("projekt[")) && k.contains(QLatin1Char('/'))) {
        k.remove(0, k.indexOf(QLatin1Char('/')) + 1);
        gefunden = neu.nachKennung.constFind(k);
        if (gefunden != neu.nachKennung.constEnd())
            return gefunden;
    }
    if (AnbauWandDaten::istSchichtGruppe(k.left(k.indexOf(QLatin1Char('[')))))
        return neu.nachKennung.constFind(QStringLiteral("anbauwand[0]/") + k);
    return neu.nachKennung.constEnd();
}

// Die Abschnitte aelterer Dateien und ob das Lesen sie umsetzt, nach dem
// Kopf der Datei, wie ihn der Leser nimmt (Projekt::lesenText)
class AlteFassung
{
public:
    AlteFassung(const QString &text, const Bild &bild)
    {
        const Schluessel::Tabelle kopf = Schluessel::tabelle(Projekt::kopfZeilen(text));
        m_version = Projekt::dateiVersion(kopf.value(QStringLiteral("ProgramVersion")));
        m_typ = Schluessel::ganzzahl(kopf, "AuswahlWE");
        m_wasWKO = Schluessel::ganzzahl(kopf, "WasWKO");
        m_wasGKO = Schluessel::ganzzahl(kopf, "WasGKO");
        m_vorhandenZLL = Schluessel::ganzzahl(kopf, "vorhandenZLL");
        for (const Abschnitt &a : bild.abschnitte)
            m_zuege1 = m_zuege1 || (a.klein == QLatin1String("zuege1") && a.inhalt);
    }

    // Die Fassung der Datei ("5.59": 559)
    unsigned int version() const { return m_version; }

    // Ein Abschnitt, den nur aeltere Dateien haben (das Speichern schreibt ihn nie)
    bool alterAbschnitt(const QString &klein) const
    {
        static const QSet<QString> namen = {QStringLiteral("wkofr"), QStringLiteral("wkobr"),
                                            QStringLiteral("wkoqk"), QStringLiteral("warmluftofen"),
                                            QStringLiteral("gkofr"), QStringLiteral("gkobr"),
                                            QStringLiteral("wkohe"), QStringLiteral("zuege"),
                                            QStringLiteral("zuege1")};
        return namen.contains(klein) || alteZuluftleitung(klein);
    }

    // Ob das Lesen ihn in die Datensaetze umsetzt: die Zuluftleitung bis
    // 4.07 (so viele Abschnitte, wie der Kopf nennt), die Zuege bis 4.10 beim
    // Warmluftofen und Grundofen mit Zuegen im Einzelnen ("<Zuege1>" vor
    // "<Zuege>"); die uebrigen in jeder Fassung
    bool umgesetzt(const QString &klein) const
    {
        if (alteZuluftleitung(klein)) {
            const int nummer = klein.size() > 9 ? klein.midRef(9).toInt() : 0;
            return m_version <= 407 && nummer < qMin(m_vorhandenZLL, Luftleitung::maxAbschnitte);
        }
        if (klein == QLatin1String("zuege") || klein == QLatin1String("zuege1"))
            return m_version <= 410 && ((m_typ == Projekt::TypWarmluftofen && m_wasWKO == 3)
                                        || (m_typ == Projekt::TypGrundofen && m_wasGKO == 5))
                   && (klein == QLatin1String("zuege1") || !m_zuege1);
        return true;
    }

    // Der Datensatz, den er beschreibt, wie ihn die Seiten nennen
    QString datensatz(const QString &klein) const
    {
        return alteZuluftleitung(klein) ? tr("Zuluftleitung") : tr("Nachheizfläche");
    }

private:
    unsigned int m_version = 0;
    int m_typ = 0;
    int m_wasWKO = 0;
    int m_wasGKO = 0;
    int m_vorhandenZLL = 0;
    bool m_zuege1 = false;
};

} // namespace speicherverlust

QStringList speicherVerluste(const QString &dateiText, const QString &geschrieben, QStringList *ganzWeg)
{
    using namespace speicherverlust;
    // Gelesen wird ohne Steuerzeichen: was das Speichern schreibt, ist das
    // Gelesene (die Frage nennt jedes Steuerzeichen schon als Befund)
    const QString gelesen = wb::ohneSteuerzeichen(dateiText);
    Bild datei = zerlegen(gelesen, false);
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
    const AlteFassung alt(gelesen, datei);
    Anlage anlage;
    anlage.eigeneFassung = alt.version() >= Dateistruktur::alleAbschnitteAb;
    const auto schornstein = neu.nachKennung.constFind(QStringLiteral("schornstein[0]"));
    if (schornstein != neu.nachKennung.constEnd()) {
        const auto &werte = neu.abschnitte.at(schornstein.value()).werte;
        const QString lage = werte.value(QStringLiteral("Lage")).value(0);
        anlage.lageSetztAnteile = lage == QLatin1String("1") || lage == QLatin1String("2");
        anlage.schornsteinBauart = werte.value(QStringLiteral("Bauart")).value(0).toInt();
    }
    const auto grundofen = neu.nachKennung.constFind(QStringLiteral("grundofen[0]"));
    if (grundofen != neu.nachKennung.constEnd())
        anlage.eigenerFeuerraum =
            neu.abschnitte.at(grundofen.value()).werte.value(QStringLiteral("AuswahlFeuerraum")).value(0) == QLatin1String("0");
    const auto kopf = neu.nachKennung.constFind(QStringLiteral("projekt[0]"));
    if (kopf != neu.nachKennung.constEnd()) {
        const auto &werte = neu.abschnitte.at(kopf.value()).werte;
        const int typ = werte.value(QStringLiteral("AuswahlWE")).value(0).toInt();
        anlage.vsWieStutzen = werte.value(QStringLiteral("VSGleichStutzen")).value(0) == QLatin1String("1")
                              && typ >= Projekt::TypDatenbank && typ <= Projekt::TypHerd;
        anlage.typ = typ;
    }
    // Ob ein Abschnitt (oder einer darin, den er kennt) etwas sagt: einer,
    // den er nicht kennt, nennt sich selbst
    QVector<bool> sagtEtwas(datei.abschnitte.size(), false);
    for (int i = 0; i < datei.abschnitte.size(); ++i) {
        const Abschnitt &a = datei.abschnitte.at(i);
        bool etwas = false;
        for (auto it = a.werte.cbegin(); it != a.werte.cend() && !etwas; ++it)
            for (const QString &w : it.value())
                etwas = etwas || !w.isEmpty();
        for (int k = i; etwas && k >= 0 && !sagtEtwas.at(k); k = datei.abschnitte.at(k).eltern) {
            sagtEtwas[k] = true;
            const Abschnitt &x = datei.abschnitte.at(k);
            if (x.eltern >= 0 && !Dateistruktur::teilIn(datei.abschnitte.at(x.eltern).klein, x.klein))
                break;
        }
    }
    // Wohin das Speichern jeden Abschnitt schreibt (Index in neu, -1:
    // nirgends). Einen Block, den sein Abschnitt einmal liest, und jeden
    // obersten nimmt der Leser bei mehreren Fassungen als einen (die
    // Fassungen nacheinander, die spaetere Zeile gilt):
    // eine weitere Fassung, die gespeichert nicht mehr dasteht, vergleicht
    // sich mit der ersten, wie sie gespeichert ist. Was sie dort behaelt,
    // geht nicht verloren.
    QVector<int> ziel(datei.abschnitte.size(), -1);
    {
        QVector<QString> wirksam(datei.abschnitte.size());
        QHash<QString, int> erste;   // wirksame Kennung -> erste Fassung
        for (int ai = 0; ai < datei.abschnitte.size(); ++ai) {
            Abschnitt &a = datei.abschnitte[ai];
            const QString basis = a.eltern >= 0 ? wirksam.at(a.eltern) + QLatin1Char('/') : QString();
            QString kennung = basis + a.klein + QLatin1Char('[') + QString::number(a.vorkommen) + QLatin1Char(']');
            auto g = imGeschriebenen(neu, kennung);
            if (g == neu.nachKennung.constEnd() && a.vorkommen > 0 && !alsListe(a.klein)) {
                const QString ersteKennung = basis + a.klein + QStringLiteral("[0]");
                const auto e = imGeschriebenen(neu, ersteKennung);
                if (e != neu.nachKennung.constEnd()) {
                    kennung = ersteKennung;
                    g = e;
                    a.mehrfach = true;
                    const auto f = erste.constFind(ersteKennung);
                    if (f != erste.constEnd())
                        datei.abschnitte[f.value()].mehrfach = true;
                }
            }
            if (a.vorkommen == 0)
                erste.insert(kennung, ai);
            wirksam[ai] = kennung;
            if (g != neu.nachKennung.constEnd())
                ziel[ai] = g.value();
        }
    }
    // Abschnitte, die ganz fehlen: was darin steht, nennen sie mit
    QVector<bool> weg(datei.abschnitte.size(), false);
    for (int ai = 0; ai < datei.abschnitte.size(); ++ai) {
        const Abschnitt &a = datei.abschnitte.at(ai);
        const Abschnitt &oben = datei.abschnitte.at(a.oben);
        const QString &obenName = oben.klein;
        if (alt.alterAbschnitt(obenName)) {
            // Was das Lesen umsetzt, geht nicht verloren; einen alten
            // Abschnitt, den es bei dieser Fassung nicht ansieht, laesst das
            // Speichern weg
            weg[ai] = true;
            if (&oben == &a && a.inhalt && !alt.umgesetzt(obenName))
                gruppe(alt.datensatz(obenName)).dazu(tr("ältere Form ab Zeile %1").arg(a.zeile));
            // ein Block darin kennt kein Leser (sonst nennt sich die ganze
            // aeltere Form): er faellt weg, mit seiner Zeile
            else if (a.eltern == a.oben && &oben != &a && sagtEtwas.at(ai) && alt.umgesetzt(obenName))
                gruppe(unbekannt()).dazu(abZeile(a.zeile));
            continue;
        }
        if (a.eltern >= 0 && weg.at(a.eltern)) {
            weg[ai] = true;
            continue;
        }
        const bool istOben = &oben == &a;
        const bool kopf = obenName == QLatin1String("projekt");
        const bool fehlt = ziel.at(ai) < 0;
        // (einer, der nichts sagt, laesst die Bloecke darin sich nennen)
        weg[ai] = fehlt && sagtEtwas.at(ai);
        // Fehlt der oberste Abschnitt, nennt er sich selbst; ein fehlender
        // Abschnitt, der nichts sagt, verliert nichts
        if ((!istOben && ziel.at(a.oben) < 0 && sagtEtwas.at(a.oben)) || (fehlt && !sagtEtwas.at(ai)))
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
                if (a.vorkommen > 0 || a.mehrfach)
                    teil = (teil.isEmpty() ? QString() : teil + QStringLiteral(", ")) + fassungName(a);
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
                if (datensatzAbschnitt.vorkommen > 0 || datensatzAbschnitt.mehrfach)
                    teile << fassungName(datensatzAbschnitt);
                const QString rest = teilPfad(datei.abschnitte, a, unter);
                if (!rest.isEmpty())
                    teile << rest;
                teil = teile.join(QStringLiteral(", "));
            } else {
                // ein Block, den sein Abschnitt nicht kennt (das Speichern
                // schreibt ihn nie): seine Zeile
                for (int t = ai; t != a.oben; t = datei.abschnitte.at(t).eltern) {
                    const Abschnitt &x = datei.abschnitte.at(t);
                    if (!Dateistruktur::teilIn(datei.abschnitte.at(x.eltern).klein, x.klein)) {
                        name = unbekannt();
                        teil = abZeile(x.zeile);
                    }
                }
                if (name == unbekannt())
                    return;
                if (nummer >= 0)
                    name += QStringLiteral(", ") + tr("%1. Abschnitt").arg(nummer + 1);
                if (oben.mehrfach)
                    name += QStringLiteral(", ") + fassungName(oben);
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
        const Abschnitt &n = neu.abschnitte.at(ziel.at(ai));
        QString zeile;
        for (const QString &schluessel : a.schluessel) {
            const QStringList &alt = a.werte.value(schluessel);
            if (gleicheWerte(alt, n.werte.value(schluessel)) || alleLeer(alt))
                continue;
            if (neuBestimmt(a, oben.name, schluessel, anlage, n))
                continue;
            // Zeilen hinter einem Block ohne Schlussmarke im Kopf: was der
            // Kopf liest, vergleicht der Kopf
            if (a.imKopfOhneSchluss && kopfSchluessel(schluessel))
                continue;
            if (kopf && istOben) {
                if (alterKopfSchluessel(schluessel))
                    continue;
                if (const char *feld = kenndatenFeld(schluessel)) {
                    gruppe(tr("Projektkenndaten")).dazu(tr(feld));
                    continue;
                }
                gruppe(tr(kopfSeite(schluessel))).dazu(feldName(a, schluessel, anlage));
                continue;
            }
            if (zeile.isEmpty()) {
                benennen();
                zeile = teil.isEmpty() ? name : name + QStringLiteral(", ") + teil;
            }
            gruppe(zeile).dazu(feldName(a, schluessel, anlage));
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
            if (a.oben != i || alt.alterAbschnitt(a.klein))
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
        if (g.ganz && ganzWeg)
            *ganzWeg << g.datensatz;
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

QString datensatzName(const QString &abschnitt)
{
    return speicherverlust::datensatz(abschnitt);
}
