#include "kern/konsolenrechnung.h"

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

class Ausgabe
{
public:
    Ausgabe() : datei(stdout)
    {
        datei.setCodec("ISO-8859-1");
    }
    ~Ausgabe() { datei.flush(); }
    Ausgabe &operator<<(const QString &text)
    {
        datei << text;
        return *this;
    }

private:
    QTextStream datei;
};

// Die Konsole schreibt nur ihre Zeilen: Meldungen der Rechnung (Sauger,
// Nebenluft, ...) und Qt-Warnungen gehen in keinen der beiden Stroeme.
void stummeMeldung(Meldung::Art, const QString &, const QString &)
{
}

void stummesProtokoll(QtMsgType, const QMessageLogContext &, const QString &)
{
}

class Stumm
{
public:
    Stumm() : vorher(qInstallMessageHandler(stummesProtokoll))
    {
        Meldung::setzeAnzeige(stummeMeldung);
    }
    ~Stumm()
    {
        Meldung::setzeAnzeige(nullptr);
        qInstallMessageHandler(vorher);
    }

private:
    QtMessageHandler vorher;
};

// Ein Eintrag der Fehlerliste als Klartext fuer die Konsole: der Kopf
// ("Teil#Kategorie#Index") bleibt, wie er ist; die Meldungen tragen fuer die
// Fehlerliste des Fensters Markierungen ("<br>", "<ul><li>", "<b>",
// Zeichenreferenzen). Ein Zeilenumbruch wird eine neue Zeile, ein
// Listenpunkt eine Zeile mit "- ", alles andere Text.
QString klartext(const QString &eintrag)
{
    const int umbruch = eintrag.indexOf(QLatin1Char('\n'));
    if (umbruch < 0)
        return eintrag;
    QString text = eintrag.mid(umbruch + 1);
    static const QRegularExpression zeile(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression punkt(QStringLiteral("<li\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markierung(QStringLiteral("<[A-Za-z/!][^<>]*>"));
    text.replace(zeile, QStringLiteral("\n"));
    text.replace(punkt, QStringLiteral("\n- "));
    text.remove(markierung);
    static const QRegularExpression zahlReferenz(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QRegularExpressionMatch m = zahlReferenz.match(text);
    while (m.hasMatch()) {
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        const QString zeichen = ok && code > 0 && code < 0x10000 ? QString(QChar(code)) : QString();
        text.replace(m.capturedStart(), m.capturedLength(), zeichen);
        m = zahlReferenz.match(text, m.capturedStart() + zeichen.size());
    }
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&deg;"), QStringLiteral("°"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // Latin-1 hat kein Minuszeichen und keine Auslassungspunkte
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(QChar(0x2026), QLatin1String("..."));
    QStringList zeilen;
    for (const QString &z : text.split(QLatin1Char('\n'))) {
        const QString s = z.simplified();
        if (!s.isEmpty() && s != QLatin1String("-"))
            zeilen << s;
    }
    return eintrag.left(umbruch + 1) + zeilen.join(QLatin1Char('\n'));
}

QString kannNichtOeffnen(const QString &name)
{
    return QObject::tr("Datei %1 konnte nicht geöffnet werden!\n").arg(name);
}

QString falschesFormat(const QString &name)
{
    return QObject::tr("Datei %1 hat ein falsches Format!\n").arg(name);
}

} // namespace

int runConsoleCalculation(int argc, char *argv[])
{
    Stumm stumm;
    Ausgabe aus;
    if (argc <= 2) {
        aus << QStringLiteral("%1 Version %2\n")
                   .arg(global ? global->programmName.toLower() : QStringLiteral("zefrol"),
                        global ? global->version : QString());
        aus << QStringLiteral("run: zefrol -t ZefrolProjektdatei\n");
        return 1;
    }

    const QString name = QString::fromUtf8(argv[2]);
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        aus << kannNichtOeffnen(name);
        return 2;
    }
    // Die erste Zeile muss mit "<Projekt>" beginnen (18 Zeichen genuegen);
    // eine UTF-8-Byte-Order-Mark davor gehoert nicht zum Text.
    const QString kopf = projektTextAusBytes(datei.peek(21));
    if (!kopf.left(kopf.indexOf(QLatin1Char('\n'))).left(18).trimmed().startsWith(QLatin1String("<Projekt>"))) {
        aus << falschesFormat(name);
        return 3;
    }
    const QString text = projektTextAusBytes(datei.readAll());
    datei.close();

    QString ausgabe;
    const int code = konsolenRechnung(text, &ausgabe);
    // jede Zeile endet, wie die der Werte (sonst stuende die Eingabe der
    // Shell hinter der letzten Meldung)
    if (!ausgabe.isEmpty() && !ausgabe.endsWith(QLatin1Char('\n')))
        ausgabe += QLatin1Char('\n');
    aus << ausgabe;
    return code;
}

int konsolenRechnung(const QString &projektText, QString *ausgabe)
{
    QString text = projektText;
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Projekt *p = Projekt::instanz();
    p->lesenText(text);

    // Ohne Kataloge (Widerstaende, Bauarten) rechnet nichts richtig: das
    // nicht als Erfolg melden.
    if (global && global->startFehler) {
        *ausgabe = QStringLiteral("Fehler in Projekt\n") + global->startFehlerText;
        return 4;
    }
    // Wie beim Oeffnen im Fenster: dieselben Vorgaben, also dieselbe Rechnung
    p->vorgabenErgaenzen();

    berechnung13384.berechnen(0);

    if (p->fehlerListe.isEmpty()) {
        const Schornstein &s = p->schornstein;
        *ausgabe = QStringLiteral("%1\n").arg(s.PZMinusPZe, 0, 'f', 2);
        *ausgabe += QStringLiteral("%1\n").arg(s.PZMinusPB, 0, 'f', 2);
        *ausgabe += QStringLiteral("%1\n").arg(s.TiobMinusTg, 0, 'f', 2);
        // T_irb zaehlt am unteren Ende der Kopfdaemmung oder am kaeltesten
        // Abschnittsende
        if (s.tirbPruefen || s.mintiPruefen)
            *ausgabe += QStringLiteral("%1\n").arg(s.TirbMinusTg, 0, 'f', 2);
        // Gerechnet ist, nachgewiesen nicht: ein System, das die Anlage nach
        // seiner Kennzeichnung ausschliesst, je eine Zeile mit dem Grund
        for (const Systemeignung::Befund &b : s.nichtGeeignet)
            *ausgabe += b.text() + QLatin1Char('\n');
        return 0;
    }
    QStringList eintraege;
    for (const QString &e : Meldung::begrenzt(p->fehlerListe))
        eintraege << klartext(e);
    *ausgabe = QStringLiteral("Fehler in Projekt\n") + eintraege.join(QLatin1Char('\n'));
    return 4;
}

QString gespeichertGerechnet(Projekt &p)
{
    ProjektWaechter waechter(p);
    const Meldung::Stille still;
    p.doppelteEntscheiden();
    p.gespeichertAls(p.alsText());
    BerechnungFST fstRechnung;
    Berechnung13384 rechnung(fstRechnung);
    rechnung.berechnen(0, p);
    p.luftverbund.berechnen(true);
    return p.alsText();
}

Speicherfrage speicherFrage(Projekt &p, const QString &geoeffnet)
{
    Speicherfrage f;
    f.befunde = p.verlusteBeimSpeichern();
    if (!f.befunde.isEmpty())
        f.anlass = Speicherfrage::Befunde;
    else if (p.unbekannteAbschnitte())
        f.anlass = Speicherfrage::Unbekanntes;
    else if (p.speichernLaesstWeg(geoeffnet))
        f.anlass = Speicherfrage::Weggelassenes;
    else
        return f;
    Projekt kopie(p);
    f.verluste = p.verlusteGegenDatei(gespeichertGerechnet(kopie));
    if (f.anlass != Speicherfrage::Befunde && f.verluste.isEmpty())
        f.anlass = Speicherfrage::Keiner;
    return f;
}
