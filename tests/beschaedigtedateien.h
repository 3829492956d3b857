// Beschaedigte Projektdateien fuer die Zeitmessungen und den Seitenrundgang:
// ein gueltiges Beispiel, darin je Art etwas Beschaedigtes von etwa
// gegebener Groesse, oder ein Abschnitt mit einem kleinen Schaden.
#pragma once

#include <QRegularExpression>
#include <QString>

inline const char *const beschaedigteArten[] = {"verschachtelt",    "nie geschlossen", "viele Bloecke",
                                                 "lange Zeile",      "langer Wert",     "viele Schluessel",
                                                 "fremde Marken",    "Anzahl 10^9",
                                                 "TAFData-Marken",   "nummerierte Abschnitte",
                                                 "ein Schluessel wiederholt", "viele Schluessel zweimal",
                                                 "Schluessel zweimal in der Feuerstaette",
                                                 "fremde Schluessel in der Feuerstaette", "Schluessel zweimal im Raum",
                                                 "Schluessel zweimal im Leitungsabschnitt",
                                                 "kurze Schluessel zweimal im Leitungsabschnitt",
                                                 "Einzelwiderstaende ueber der Anzahl",
                                                 "Einzelwiderstaende vor der Anzahl"};

// Das Beschaedigte einer Art mit etwa `groesse` Zeichen
inline QString beschaedigt(const QString &art, int groesse)
{
    QString s;
    s.reserve(groesse + 64);
    if (art == QLatin1String("verschachtelt")) {
        // Bloecke in Bloecken, alle geschlossen
        const QString auf = QStringLiteral("<VLRaum>\n"), zu = QStringLiteral("</VLRaum>\n");
        const int n = groesse / (auf.size() + zu.size());
        for (int i = 0; i < n; ++i)
            s += auf;
        for (int i = 0; i < n; ++i)
            s += zu;
    } else if (art == QLatin1String("nie geschlossen")) {
        while (s.size() < groesse)
            s += QStringLiteral("<VLRaum>\n");
    } else if (art == QLatin1String("viele Bloecke")) {
        while (s.size() < groesse)
            s += QStringLiteral("<VLRaum>\nName=Raum\nVolumen=40\n</VLRaum>\n");
    } else if (art == QLatin1String("lange Zeile")) {
        s = QStringLiteral("Bemerkung=") + QString(groesse, QLatin1Char('x')) + QLatin1Char('\n');
    } else if (art == QLatin1String("viele Schluessel")) {
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("Schluessel%1=%1\n").arg(i);
    } else if (art == QLatin1String("fremde Marken")) {
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("<Fremd%1>\nWert=1\n</Fremd%1>\n").arg(i % 1000);
    } else if (art == QLatin1String("TAFData-Marken")) {
        // Formularmarken ohne Schluss, je eine Zeile (1 MB: gut 100 000)
        while (s.size() < groesse)
            s += QStringLiteral("<TAFData>\n");
    } else if (art == QLatin1String("nummerierte Abschnitte")) {
        // Abschnitte des Verbindungsstuecks, die es nicht gibt, samt den
        // ersten, die es gibt (1 MB: gut 50 000)
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("<VS%1>\n</VS%1>\n").arg(i);
    } else if (art == QLatin1String("viele Schluessel zweimal")) {
        // je Schluessel zwei Werte (1 MB: gut 30 000 Schluessel)
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("Schluessel%1=1\nSchluessel%1=2\n").arg(i);
    } else if (art == QLatin1String("kurze Schluessel zweimal")) {
        // je Schluessel zwei Werte, die Schluessel kurz (1 MB: gut 55 000)
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("Z%1=1\nZ%1=2\n").arg(i);
    } else if (art == QLatin1String("ein Schluessel wiederholt")) {
        // derselbe Schluessel mit immer anderem Wert (1 MB: gut 50 000)
        for (int i = 0; s.size() < groesse; ++i)
            s += QStringLiteral("Typ4TAF=Kamin %1\n").arg(i);
    }
    return s;
}

// Die Datei einer Art: das Beispiel mit dem Beschaedigten im Luftverbund,
// wo die Raeume stehen; ein langer Wert und eine riesige Anzahl stehen
// dort, wo die Rechnung sie liest, Formularmarken und nummerierte
// Abschnitte als oberste Abschnitte hinter dem Kopf, der wiederholte
// Schluessel in der Feuerstaette.
inline QString dateiText(const QString &beispiel, const QString &art, int groesse)
{
    if (art == QLatin1String("langer Wert")) {
        QString text = beispiel;
        return text.replace(QStringLiteral("\nwaagrecht=0\n"),
                            QStringLiteral("\nwaagrecht=") + QString(groesse, QLatin1Char('7')) + QLatin1Char('\n'));
    }
    if (art == QLatin1String("Anzahl 10^9")) {
        QString text = beispiel;
        text.replace(QStringLiteral("ZetaAnzahl=1\n"), QStringLiteral("ZetaAnzahl=1000000000\n"));
        text.replace(QStringLiteral("AnzahlKanaele=1\n"), QStringLiteral("AnzahlKanaele=1000000000\n"));
        QString zeta;
        for (int i = 0; zeta.size() < groesse; ++i)
            zeta += QStringLiteral("Zeta%1=0.5\n").arg(i);
        return text.replace(QStringLiteral("\nZetaAnzahl=2\n"), QStringLiteral("\nZetaAnzahl=1000000000\n") + zeta);
    }
    if (art == QLatin1String("TAFData-Marken") || art == QLatin1String("nummerierte Abschnitte")) {
        // oberste Abschnitte: gleich hinter dem Kopf
        const int stelle = beispiel.indexOf(QLatin1String("</Projekt>\n")) + 11;
        return beispiel.left(stelle) + beschaedigt(art, groesse) + beispiel.mid(stelle);
    }
    if (art == QLatin1String("ein Schluessel wiederholt")) {
        const int stelle = beispiel.indexOf(QLatin1String("<Feuerst>\n")) + 10;
        return beispiel.left(stelle) + beschaedigt(art, groesse) + beispiel.mid(stelle);
    }
    // Einzelwiderstaende im ersten Abschnitt des Verbindungsstuecks: ueber
    // die Anzahl hinaus hinter seinen Eintraegen oder ab "Zeta0" gleich
    // hinter seiner Marke (1 MB: gut 75 000)
    if (art == QLatin1String("Einzelwiderstaende ueber der Anzahl")
        || art == QLatin1String("Einzelwiderstaende vor der Anzahl")) {
        const int vs = beispiel.indexOf(QLatin1String("<VS0>\n"));
        const int anzahl = beispiel.indexOf(QLatin1String("\nZetaAnzahl="), vs);
        if (vs < 0 || anzahl < 0)
            return beispiel;
        const int zeilenEnde = beispiel.indexOf(QLatin1Char('\n'), anzahl + 1);
        const int n = beispiel.midRef(anzahl + 12, zeilenEnde - anzahl - 12).toInt();
        int stelle = vs + 6;
        int i = 0;
        if (art.endsWith(QLatin1String("ueber der Anzahl"))) {
            // hinter der Zeile des letzten Eintrags (oder der Anzahl)
            stelle = zeilenEnde + 1;
            for (int k = 0; k < n; ++k) {
                const QString zeile = QStringLiteral("Zeta%1=").arg(k);
                if (beispiel.midRef(stelle, zeile.size()) == zeile)
                    stelle = beispiel.indexOf(QLatin1Char('\n'), stelle) + 1;
            }
            i = n;
        }
        QString zeta;
        zeta.reserve(groesse + 64);
        for (; zeta.size() < groesse; ++i)
            zeta += QStringLiteral("Zeta%1=0.1\n").arg(i);
        return beispiel.left(stelle) + zeta + beispiel.mid(stelle);
    }
    // viele verschiedene Schluessel, je zweimal oder einmal (keinen kennt das
    // Programm), in der Feuerstaette, im ersten Raum oder im ersten
    // Abschnitt der Zuluftleitung
    if (art == QLatin1String("Schluessel zweimal in der Feuerstaette")
        || art == QLatin1String("fremde Schluessel in der Feuerstaette")
        || art == QLatin1String("Schluessel zweimal im Raum")
        || art == QLatin1String("Schluessel zweimal im Leitungsabschnitt")
        || art == QLatin1String("kurze Schluessel zweimal im Leitungsabschnitt")) {
        const QString marke = art.endsWith(QLatin1String("Raum"))              ? QStringLiteral("<VLRaum>\n")
                              : art.endsWith(QLatin1String("Leitungsabschnitt")) ? QStringLiteral("<ZLAbschnitt>\n")
                                                                                 : QStringLiteral("<Feuerst>\n");
        const int gefunden = beispiel.indexOf(marke);
        if (gefunden < 0)
            return beispiel;
        const int stelle = gefunden + marke.size();
        const QString schaden = art.startsWith(QLatin1String("fremde")) ? QStringLiteral("viele Schluessel")
                                : art.startsWith(QLatin1String("kurze")) ? QStringLiteral("kurze Schluessel zweimal")
                                                                         : QStringLiteral("viele Schluessel zweimal");
        return beispiel.left(stelle) + beschaedigt(schaden, groesse) + beispiel.mid(stelle);
    }
    const int stelle = beispiel.indexOf(QLatin1String("</Luftverbund>"));
    return beispiel.left(stelle) + beschaedigt(art, groesse) + beispiel.mid(stelle);
}

// Kleine Schaeden an einem Abschnitt, wie sie ein abgebrochenes Schreiben
// oder eine Hand hinterlaesst. Ohne den Abschnitt bleibt der Text.
inline const char *const abschnittSchaeden[] = {"ohne Schlussmarke", "ohne Anfangsmarke", "Werte verdorben", "fehlt"};

// Der erste Block namens name: wo seine Marke beginnt, wo seine
// Schlussmarke beginnt (-1 ohne den Block) und wo sie endet
struct BlockStelle
{
    int auf = -1;
    int zu = -1;
    int ende = -1;
};

inline BlockStelle blockStelle(const QString &text, const QString &name)
{
    const QString zu = QStringLiteral("</") + name + QStringLiteral(">\n");
    BlockStelle s;
    s.auf = text.indexOf(QLatin1Char('<') + name + QStringLiteral(">\n"));
    s.zu = s.auf < 0 ? -1 : text.indexOf(zu, s.auf);
    s.ende = s.zu < 0 ? -1 : s.zu + zu.size();
    return s;
}

inline QString abschnittBeschaedigt(QString text, const QString &abschnitt, const QString &art)
{
    const QString auf = QLatin1Char('<') + abschnitt + QStringLiteral(">\n");
    const QString zu = QStringLiteral("</") + abschnitt + QStringLiteral(">\n");
    const BlockStelle s = blockStelle(text, abschnitt);
    const int a = s.auf, b = s.zu;
    if (b < 0)
        return text;
    if (art == QLatin1String("ohne Schlussmarke"))
        return text.remove(b, zu.size());
    if (art == QLatin1String("ohne Anfangsmarke"))
        return text.remove(a, auf.size());
    if (art == QLatin1String("fehlt"))
        return text.remove(a, b + zu.size() - a);
    if (art == QLatin1String("Werte verdorben")) {
        // jeder Wert des Abschnitts (samt seiner Bloecke) unlesbar
        static const QRegularExpression wert(QStringLiteral("=[^\n]*"));
        const QString block = text.mid(a, b - a).replace(wert, QStringLiteral("=x"));
        return text.left(a) + block + text.mid(b);
    }
    return text;
}

// Die aeltere Folge: der erste Block namens name im Kopf, wieOft
// hintereinander
inline QString imKopf(const QString &text, const QString &name, int wieOft)
{
    const BlockStelle s = blockStelle(text, name);
    if (s.zu < 0)
        return text;
    const QString block = text.mid(s.auf, s.ende - s.auf);
    const QString ohne = text.left(s.auf) + text.mid(s.ende);
    const int kopfEnde = ohne.indexOf(QLatin1String("</Projekt>\n"));
    return ohne.left(kopfEnde) + block.repeated(wieOft) + ohne.mid(kopfEnde);
}

// Die Schlussmarken zweier Abschnitte vertauscht (die jeweils erste)
inline QString schlussmarkenVertauscht(QString text, const QString &erster, const QString &zweiter)
{
    const QString zu1 = QStringLiteral("</") + erster + QLatin1Char('>');
    const QString zu2 = QStringLiteral("</") + zweiter + QLatin1Char('>');
    const int a = text.indexOf(zu1), b = text.indexOf(zu2);
    if (a < 0 || b < 0)
        return text;
    // die hintere zuerst, damit die vordere Stelle gilt
    if (a < b)
        return text.replace(b, zu2.size(), zu1).replace(a, zu1.size(), zu2);
    return text.replace(a, zu1.size(), zu2).replace(b, zu2.size(), zu1);
}
