#include "datensaetze/widerstand.h"

#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"
#include "kern/textdatei.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

const int indexEigenerWiderstand = 1000;
const int indexHosenstueck = 541;

} // namespace

// ---------------------------------------------------------------- Widerstand

Widerstand::Widerstand()
    : Index(-2)
    , Wert(0.0)
    , fuerVST(false)
    , fuerSCH(false)
    , fuerSCHEinfuehrung(false)
    , fuerSCHMuendung(false)
    , fuerZLL(false)
    , fuerHGR(false)
    , Open(false)
    , fuerLASMuendung(false)
{
}

Widerstand::Widerstand(const QString &katalogBlock)
    : Widerstand()
{
    using namespace Schluessel;
    const Tabelle w = katalogTabelle(katalogBlock);
    Bezeichnung = w.value(QStringLiteral("Bezeichnung"));
    Pixmap = w.value(QStringLiteral("Pixmap"));
    ToolTipBild = w.value(QStringLiteral("ToolTipBild"));
    Index = ganzzahl(w, QStringLiteral("Index"));
    Wert = zahl(w, QStringLiteral("Wert"));
    fuerVST = flag(w, QStringLiteral("fuerVST"));
    fuerSCH = flag(w, QStringLiteral("fuerSCH"));
    fuerSCHEinfuehrung = flag(w, QStringLiteral("fuerSCHEinfuehrung"));
    fuerSCHMuendung = flag(w, QStringLiteral("fuerSCHMuendung"));
    fuerLASMuendung = flag(w, QStringLiteral("fuerLASMuendung"));
    fuerZLL = flag(w, QStringLiteral("fuerZLL"));
    fuerHGR = flag(w, QStringLiteral("fuerHGR"));
    Open = flag(w, QStringLiteral("Open"));
}

QString Widerstand::schreiben() const
{
    // Ein Zeilenumbruch im Namen wuerde die Projektdatei zerreissen, eine
    // Marke ("</VS0>") einen Abschnitt beenden: spitze Klammern maskiert.
    QString name = Schluessel::maskiert(Bezeichnung);
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1#").arg(Index) + QStringLiteral("%1#").arg(name)
        + QString::number(Wert, 'g', 6);
}

void Widerstand::lesen(const QString &text)
{
    // "Index#Bezeichnung#Wert". Der Wert steht im letzten Feld, der Name ist
    // alles zwischen erstem und letztem "#": so kommt ein Name mit "#" heil
    // zurueck, und Eintraege mit drei Feldern lesen sich wie immer.
    const QStringList felder = text.split(QLatin1Char('#'));
    Index = Schluessel::ganzzahlAusText(felder.value(0));
    Bezeichnung.clear();
    Wert = 0.0;
    if (felder.size() == 2) {
        Bezeichnung = Schluessel::demaskiert(felder.at(1));
    } else if (felder.size() >= 3) {
        Bezeichnung = Schluessel::demaskiert(felder.mid(1, felder.size() - 2).join(QLatin1Char('#')));
        // Wie jede Zahl der Datei: unlesbar, "nan" oder "inf" gilt 0.
        Wert = Schluessel::zahlAusText(felder.last());
    }
}

bool Widerstand::operator!=(const Widerstand &w) const
{
    if (Index != w.Index)
        return true;
    if (Index != indexEigenerWiderstand)
        return false;
    return Wert != w.Wert || Bezeichnung != w.Bezeichnung;
}

// -------------------------------------------------------- EinzelWiderstaende

QString EinzelWiderstaende::schreiben() const
{
    QString s = QStringLiteral("ZetaAnzahl=%1\n").arg(liste.size());
    for (int i = 0; i < liste.size(); ++i)
        s += QStringLiteral("Zeta%1=%2\n").arg(QString::number(i), liste.at(i).schreiben());
    return s;
}

void EinzelWiderstaende::lesen(const QMap<QString, QString> &werte)
{
    liste.clear();
    // Jede Zeile "Zeta0", "Zeta1", ... ist ein Eintrag, in der Reihenfolge
    // ihrer Nummern, so viele, wie "ZetaAnzahl" nennt: was darueber steht,
    // zeigt und rechnet das Programm nicht (die Pruefung der Datei nennt
    // die Anzahl, das Speichern schreibt die Zeilen wie gelesen dahinter,
    // bis der Benutzer entscheidet). Eine Anzahl ausserhalb ihres Bereichs
    // sagt nichts darueber: dann gelten alle Zeilen. Fehlen Zeilen, legt sie
    // nichts an.
    QVector<QPair<int, QString>> zeilen;
    for (auto it = werte.lowerBound(QStringLiteral("Zeta")); it != werte.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("Zeta")))
            break;
        const int n = nummer(QStringRef(&it.key()));
        if (n >= 0)
            zeilen.append({n, it.value()});
    }
    std::sort(zeilen.begin(), zeilen.end(),
              [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
    // Mehr Eintraege liest keine Datei ein.
    const int anzahl = geltendeAnzahl(werte.value(QStringLiteral("ZetaAnzahl")));
    const int n = qMin(zeilen.size(), anzahl >= 0 ? anzahl : maxAnzahl);
    liste.reserve(n);
    for (int i = 0; i < n; ++i) {
        Widerstand w;
        w.lesen(zeilen.at(i).second);
        liste.append(w);
    }
}

int EinzelWiderstaende::geltendeAnzahl(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    return ok && n >= 0 && n <= maxAnzahl ? n : -1;
}

int EinzelWiderstaende::nummer(const QStringRef &schluessel)
{
    // nur Ziffern, ohne fuehrende Null ("Zeta01" ist nicht "Zeta1"),
    // hoechstens INT_MAX; ohne eine Zeichenkette anzulegen und Zeichen fuer
    // Zeichen (eine beschaedigte Datei kann Zehntausende Einzelwiderstaende
    // haben)
    const int n = schluessel.size() - 4;
    if (n < 1 || n > 10)
        return -1;
    const QChar *z = schluessel.constData();
    if (z[0].unicode() != 'Z' || z[1].unicode() != 'e' || z[2].unicode() != 't' || z[3].unicode() != 'a')
        return -1;
    z += 4;
    if (n > 1 && z[0] == QLatin1Char('0'))
        return -1;
    qint64 wert = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = z[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        wert = wert * 10 + (c - '0');
    }
    return wert <= std::numeric_limits<int>::max() ? int(wert) : -1;
}

QString EinzelWiderstaende::text() const
{
    QStringList teile;
    for (const Widerstand &w : liste)
        teile << w.Bezeichnung + QStringLiteral(" (%1)").arg(zahlTextKomma(w.Wert, 2, 0));
    return teile.join(QStringLiteral("; "));
}

double EinzelWiderstaende::summeZeta() const
{
    double summe = 0.0;
    for (const Widerstand &w : liste)
        summe += w.Wert;
    return summe;
}

void EinzelWiderstaende::entferne(const QList<int> &positionen)
{
    for (int p : positionen) {
        if (p >= 0 && p < liste.size())
            liste.removeAt(p);
    }
}

bool EinzelWiderstaende::operator!=(const EinzelWiderstaende &e) const
{
    if (liste.size() != e.liste.size())
        return true;
    for (int i = 0; i < liste.size(); ++i) {
        if (liste.at(i) != e.liste.at(i))
            return true;
    }
    return false;
}

Widerstand EinzelWiderstaende::at(int i) const
{
    return i >= 0 && i < liste.size() ? liste.at(i) : Widerstand();
}

// --------------------------------------------------------- WiderstandKatalog

WiderstandKatalog *WiderstandKatalog::instanz()
{
    static WiderstandKatalog *katalog = [] {
        auto *k = new WiderstandKatalog;
        k->laden();
        return k;
    }();
    return katalog;
}

WiderstandKatalog::WiderstandKatalog()
    : dateiPfad(katalogPfad(QStringLiteral("widerstand.ini")))
{
}

WiderstandKatalog::WiderstandKatalog(const QString &pfad)
    : dateiPfad(pfad)
{
}

bool WiderstandKatalog::laden()
{
    QString text;
    if (!leseKatalogDatei(dateiPfad, &text))
        return false;

    // Jeder Block von "<Widerstand>" bis zum naechsten "</Widerstand>" ist ein
    // Eintrag; Text ausserhalb der Bloecke (Kommentare) zaehlt nicht.
    const QString auf = QStringLiteral("<Widerstand>");
    const QString zu = QStringLiteral("</Widerstand>");
    int pos = 0;
    for (;;) {
        const int anfang = text.indexOf(auf, pos);
        if (anfang < 0)
            break;
        const int inhalt = anfang + auf.size();
        const int ende = text.indexOf(zu, inhalt);
        if (ende < 0)
            break;
        katalog.append(Widerstand(text.mid(inhalt, ende - inhalt)));
        pos = ende + zu.size();
    }
    return true;
}

QList<Widerstand> WiderstandKatalog::liste(int ort) const
{
    QList<Widerstand> auswahl;
    for (const Widerstand &w : katalog) {
        bool passt = false;
        switch (ort) {
        case 0: passt = w.fuerVST; break;
        case 1: passt = w.fuerSCH; break;
        case 2: passt = w.fuerSCHEinfuehrung; break;
        case 3: passt = w.fuerSCHMuendung; break;
        case 4: passt = w.fuerZLL; break;
        case 5: passt = w.fuerHGR; break;
        case 7: passt = w.fuerLASMuendung; break;
        default: return QList<Widerstand>();   // 6 (keine Auswahl) und Unbekanntes
        }
        if (passt)
            auswahl.append(w);
    }
    return auswahl;
}

Widerstand WiderstandKatalog::widerstand(int index) const
{
    for (const Widerstand &w : katalog) {
        if (w.Index == index)
            return w;
    }
    return Widerstand();
}

Widerstand WiderstandKatalog::hosenstueck(int winkelIndex) const
{
    // Winkel in Grad und zeta des Hosenstuecks je Winkelindex
    static const int winkel[5] = { 10, 30, 45, 60, 90 };
    static const double zeta[5] = { 0.1, 0.3, 0.7, 1.0, 1.4 };
    const int i = (winkelIndex >= 0 && winkelIndex < 5) ? winkelIndex : 2;

    Widerstand w = widerstand(indexHosenstueck);
    w.Wert = zeta[i];
    w.Bezeichnung += QStringLiteral(" %1°").arg(winkel[i]);
    return w;
}

// ------------------------------------------------------ widerstandsListeText

QString widerstandsListeText(const QList<Widerstand> &liste)
{
    // "90° 3 Segmentbogen" wird "90° 3-Segmentbogen"
    static const QRegularExpression segment(QStringLiteral("(\\d) Segmentbogen"));
    QMap<QString, int> anzahl;   // sortiert nach Namen (Code-Einheiten)
    for (const Widerstand &w : liste) {
        QString name = w.Bezeichnung;
        name.replace(segment, QStringLiteral("\\1-Segmentbogen"));
        ++anzahl[name];
    }
    QStringList teile;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > 1)
            teile << QStringLiteral("%1 x %2").arg(QString::number(it.value()), it.key());
        else
            teile << it.key();
    }
    return teile.join(QStringLiteral("; "));
}

QString widerstandsListeText(const EinzelWiderstaende &liste)
{
    return widerstandsListeText(liste.eintraege());
}
