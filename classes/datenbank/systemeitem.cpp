/*
 * Builds chimney systems either from text blocks of a file or from database rows, and writes them
 * back as text. Cross sections are kept as strings joined with '#'. A file item gets its list at
 * once from the '$' separated value, while a database item fetches it through getAusfuehrung on
 * first demand. setAusfuehrung unpacks one such string into the dimension and wall fields, which
 * ausfuehrungText and mitSchacht then evaluate. schreiben and the constructor taking a block must
 * agree on keys, separators and the escaped line break.
 */
#include "datenbank/systemeitem.h"

#include "kern/hilfsfunktione.h"
#include "datenbank/systemedatenbank.h"

#include <QMap>
#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// Zeilenumbrueche stehen in der Datei als die zwei Zeichen "\n" (jeder Wert
// steht auf einer Zeile). Namen werden einzeilig geschrieben.
const QString umbruchZeichen = QStringLiteral("\\n");

// The result may still hold several lines; only the kind of line break is unified to a line feed.
QString einzeilig(const QString &text)
{
    QString t = text;
    // The pair has to go first: replacing single carriage returns first would turn one Windows
    // line break into two line feeds.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A real line break inside a name would start a new line in the block and cut the value off there,
// so it becomes a space.
QString nameEinzeilig(const QString &text)
{
    return einzeilig(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

double zahlLesen(const QString &text)
{
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? d : 0.0;
}

// Only whole numbers other than 0 count as set: "1" is true, while "0", an empty value and "true"
// are false.
bool flagLesen(const QString &text)
{
    bool ok = false;
    const int i = text.toInt(&ok);
    return ok && i != 0;
}

QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Form 2 (rechteckig) ohne zweite Seite ist quadratisch, 3 (oval) rund.
int formOhneSeite2(int form, double b)
{
    if (b == 0.0) {
        if (form == 2)
            return 1;
        if (form == 3)
            return 0;
    }
    return form;
}

} // namespace

SystemeItem::SystemeItem() = default;

// Reads the lines of one block without its marks. Order does not matter, unknown keys are ignored,
// a repeated key keeps its last value, and a missing key yields empty text, 0 or false.
SystemeItem::SystemeItem(const QString &block)
{
    QMap<QString, QString> werte;
    const QStringList zeilen = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        // Only the first equals sign separates, so "Typ=A=B" gives the value "A=B".
        const int gleich = zeile.indexOf(QLatin1Char('='));
        const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
        if (schluessel.isEmpty())
            continue;
        werte.insert(schluessel, gleich < 0 ? QString() : zeile.mid(gleich + 1).trimmed());
    }
    Hersteller = werte.value(QStringLiteral("Hersteller"));
    Typ = werte.value(QStringLiteral("Typ"));
    Beschreibung = werte.value(QStringLiteral("Beschreibung"));
    Beschreibung.replace(umbruchZeichen, QStringLiteral("\n"));
    Dicke = zahlLesen(werte.value(QStringLiteral("Dicke")));
    WdW = zahlLesen(werte.value(QStringLiteral("WdW")));
    Rauhigkeit = zahlLesen(werte.value(QStringLiteral("Rauhigkeit")));
    DickeA = zahlLesen(werte.value(QStringLiteral("DickeA")));
    WdWA = zahlLesen(werte.value(QStringLiteral("WdWA")));
    RauhigkeitA = zahlLesen(werte.value(QStringLiteral("RauhigkeitA")));
    RauhigkeitIA = zahlLesen(werte.value(QStringLiteral("RauhigkeitIA")));
    FU = flagLesen(werte.value(QStringLiteral("FU")));
    Ueberdruck = flagLesen(werte.value(QStringLiteral("Ueberdruck")));
    hasLAS = flagLesen(werte.value(QStringLiteral("hasLAS")));
    // Jede Ausfuehrung ohne Leerraum rundum: die Zeile wird getrimmt gelesen,
    // sonst verloere die erste Ausfuehrung ihr Leerzeichen erst beim zweiten
    // Speichern.
    ausfuehrungen.clear();
    for (const QString &a : werte.value(QStringLiteral("Ausfuehrung")).split(QLatin1Char('$'), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty())
            ausfuehrungen << a.trimmed();
    // The list is complete as read, so getAusfuehrung returns it without asking the database.
    nachladen = false;
    SYSNR = -1;
    QFORM = -1;
    WEITE1 = WEITE2 = 0.0;
    QFORM_S = -1;
    W1_S = W2_S = 0.0;
    lasAnsicht = false;
    benutzer = true;
    // Must stay last: it fills the fields reset just above, and an entry with ten parts also
    // replaces Dicke, DickeA, WdW and WdWA read from their own keys.
    if (!ausfuehrungen.isEmpty())
        setAusfuehrung(ausfuehrungen.first());
}

// Columns are addressed by position, so the query that supplies the row must keep exactly this
// order from 0 to 13. Cross sections are not part of the row.
SystemeItem SystemeItem::ausDatenbank(const QSqlRecord &zeile, bool las)
{
    SystemeItem s;
    s.Hersteller = zeile.value(0).toString().trimmed();
    s.Typ = zeile.value(1).toString().trimmed();
    const QString typ2 = zeile.value(11).toString().trimmed();
    if (!typ2.isEmpty())
        s.Typ += QStringLiteral(", ") + typ2;
    s.Beschreibung = zeile.value(13).toString().trimmed();
    const QString besch = zeile.value(12).toString().trimmed();
    if (!besch.isEmpty())
        s.Beschreibung += QLatin1Char('\n') + besch;
    s.Dicke = zeile.value(2).toDouble();
    // A negative resistance in the database is taken as 0.
    s.WdW = qMax(0.0, zeile.value(3).toDouble());
    s.Rauhigkeit = zeile.value(4).toDouble();
    s.FU = zeile.value(5).toInt() != 0;
    s.Ueberdruck = zeile.value(6).toInt() != 0;
    s.SYSNR = zeile.value(7).toInt();
    s.RauhigkeitIA = zeile.value(8).toDouble();
    s.RauhigkeitA = zeile.value(9).toDouble();
    s.hasLAS = zeile.value(10).toInt() != 0;
    s.lasAnsicht = las;
    return s;
}

// Six significant digits: 0.12345678 becomes "0.123457". Cross section strings are built with it
// too, so values that differ only beyond that become equal text.
QString SystemeItem::zahl(double x)
{
    return QString::number(x, 'g', 6);
}

// Writes the list of cross sections as it stands and loads nothing; those getAusfuehrung has yet
// to fetch are left out. The current choice is not marked, so after reading back the first entry
// is chosen.
QString SystemeItem::schreiben() const
{
    QString b = QStringLiteral("<SystemeItem>\n");
    auto zeile = [&b](const char *schluessel, const QString &wert) {
        b += QLatin1String(schluessel);
        b += QLatin1Char('=');
        b += wert;
        b += QLatin1Char('\n');
    };
    zeile("Hersteller", nameEinzeilig(Hersteller));
    zeile("Typ", nameEinzeilig(Typ));
    // Line breaks are unified before escaping, so that each kind ends up as the same two
    // characters.
    zeile("Beschreibung", einzeilig(Beschreibung).replace(QLatin1Char('\n'), umbruchZeichen));
    zeile("Dicke", zahl(Dicke));
    zeile("WdW", zahl(WdW));
    zeile("Rauhigkeit", zahl(Rauhigkeit));
    zeile("FU", flag(FU));
    zeile("Ueberdruck", flag(Ueberdruck));
    zeile("hasLAS", flag(hasLAS));
    zeile("DickeA", zahl(DickeA));
    zeile("WdWA", zahl(WdWA));
    zeile("RauhigkeitA", zahl(RauhigkeitA));
    zeile("RauhigkeitIA", zahl(RauhigkeitIA));
    zeile("Ausfuehrung", ausfuehrungen.join(QLatin1Char('$')));
    b += QStringLiteral("</SystemeItem>\n");
    return b;
}

// Walks through the lines with blockZeile as state. Only blocks with both marks become systems;
// the others are dropped and, if defekt is given, reported there. Marks are recognised regardless
// of case and surrounding blanks.
QList<SystemeItem> SystemeItem::dateiLesen(const QString &text, QStringList *defekt)
{
    static const QString auf = QStringLiteral("<SystemeItem>");
    static const QString zu = QStringLiteral("</SystemeItem>");
    QList<SystemeItem> systeme;
    QStringList block;
    int blockZeile = 0;   // 1-basiert; 0 = ausserhalb eines Blocks
    // Name eines kaputten Blocks fuer die Meldung: Hersteller und Typ, wenn
    // er sie nennt, sonst die Zeile, in der er beginnt
    auto kaputt = [&](int zeile, const QStringList &zeilen) {
        if (!defekt)
            return;
        // The incomplete block is parsed only to obtain a name for the message; the item is
        // discarded.
        const SystemeItem s(zeilen.join(QLatin1Char('\n')));
        const QString name = QStringList{s.Hersteller, s.Typ}.join(QLatin1Char(' ')).trimmed();
        *defekt << (name.isEmpty() ? QObject::tr("Block ab Zeile %1").arg(zeile)
                                   : QObject::tr("\"%1\" (ab Zeile %2)").arg(name).arg(zeile));
    };
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    int ausserhalb = 0;   // erste Zeile mit Text ausserhalb der Bloecke
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString marke = zeilen.at(i).trimmed();
        if (marke.compare(auf, Qt::CaseInsensitive) == 0) {
            if (blockZeile > 0)
                kaputt(blockZeile, block);   // ohne Schlussmarke
            blockZeile = i + 1;
            block.clear();
        } else if (marke.compare(zu, Qt::CaseInsensitive) == 0) {
            if (blockZeile > 0)
                systeme << SystemeItem(block.join(QLatin1Char('\n')));
            else if (ausserhalb == 0)
                ausserhalb = i + 1;          // Schlussmarke ohne Anfang
            blockZeile = 0;
            block.clear();
        } else if (blockZeile > 0) {
            block << zeilen.at(i);
        } else if (!marke.isEmpty() && ausserhalb == 0) {
            ausserhalb = i + 1;
        }
    }
    if (blockZeile > 0)
        kaputt(blockZeile, block);
    // Stray text yields a single message naming its first line, however many lines follow.
    if (ausserhalb > 0 && defekt)
        *defekt << QObject::tr("Text außerhalb der Blöcke ab Zeile %1").arg(ausserhalb);
    return systeme;
}

// Parts are form, two widths, then shaft form, two shaft widths, both thicknesses and both
// resistances. "0#0.08#0" sets the flue only and keeps the wall values; ten parts set everything.
// With fewer than three parts the flue fields stay unchanged and only the shaft is cleared.
void SystemeItem::setAusfuehrung(const QString &ausfuehrung)
{
    const QStringList t = ausfuehrung.split(QLatin1Char('#'));
    if (t.size() < 3) {
        QFORM_S = -1;
        return;
    }
    QFORM = t.at(0).toInt();
    WEITE1 = zahlLesen(t.at(1));
    WEITE2 = zahlLesen(t.at(2));
    if (t.size() < 10) {
        QFORM_S = -1;
        return;
    }
    QFORM_S = t.at(3).toInt();
    W1_S = zahlLesen(t.at(4));
    W2_S = zahlLesen(t.at(5));
    Dicke = zahlLesen(t.at(6));
    DickeA = zahlLesen(t.at(7));
    WdW = zahlLesen(t.at(8));
    WdWA = zahlLesen(t.at(9));
}

QStringList SystemeItem::getAusfuehrung()
{
    if (!nachladen)
        return ausfuehrungen;
    // Cleared before the query, so a failed or empty query is not repeated on later calls.
    nachladen = false;

    // The sort order also decides the default, since the first entry is chosen below.
    QSqlQuery q = systemAbfrage(QStringLiteral("SELECT * FROM QUERSCHN WHERE SYSNR=? ORDER BY QFORM,WEITE1,WEITE2,QFORM_S,W1_S,W2_S;"),
                                {SYSNR});
    while (q.next()) {
        const QSqlRecord r = q.record();
        const double a = r.value(QStringLiteral("WEITE1")).toDouble();
        const double b = r.value(QStringLiteral("WEITE2")).toDouble();
        const int form = formOhneSeite2(r.value(QStringLiteral("QFORM")).toInt(), b);
        QStringList teile{QString::number(form), zahl(a), zahl(b)};
        if (lasAnsicht) {
            const double aS = r.value(QStringLiteral("W1_S")).toDouble();
            const double bS = r.value(QStringLiteral("W2_S")).toDouble();
            const int formS = formOhneSeite2(r.value(QStringLiteral("QFORM_S")).toInt(), bS);
            const double dI = r.value(QStringLiteral("DickeInnen")).toDouble();
            const double dA = r.value(QStringLiteral("DickeAussen")).toDouble();
            const double wI = r.value(QStringLiteral("WdwInnen")).toDouble();
            const double wA = r.value(QStringLiteral("WdwAussen")).toDouble();
            // Shaft data are appended only if shaft width and both thicknesses are known.
            // Otherwise a system with hasLAS loses the row, and one without it keeps the three
            // flue parts.
            if (aS > 0.0 && dI > 0.0 && dA > 0.0) {
                teile << QString::number(formS) << zahl(aS) << zahl(bS) << zahl(dI) << zahl(dA)
                      << zahl(wI) << zahl(wA);
            } else if (hasLAS) {
                qWarning("%s", qPrintable(QStringLiteral("Querschnitt ohne vollständige Schachtdaten übergangen: "
                                                         "%1, %2, SYSNR %3: %4")
                                              .arg(Hersteller, Typ).arg(SYSNR)
                                              .arg(teile.join(QLatin1Char('#')))));
                continue;
            }
        }
        const QString a_ = teile.join(QLatin1Char('#'));
        // Outside the shaft view, rows that differ only in their shaft give the same text, so two
        // rows with flue 0.08 and shafts 0.12 and 0.14 appear once.
        if (!ausfuehrungen.contains(a_))
            ausfuehrungen.append(a_);
    }
    // A choice made before loading is kept.
    if (!ausfuehrungen.isEmpty() && QFORM == -1)
        setAusfuehrung(ausfuehrungen.first());
    return ausfuehrungen;
}

// Not const, because it may load the list and thereby choose the first cross section. Without any
// choice the text is empty.
QString SystemeItem::ausfuehrungText()
{
    if (nachladen && SYSNR > 0)
        getAusfuehrung();
    if (QFORM < 0)
        return QString();
    if (QFORM_S < 0)
        return querschnittText(QFORM, WEITE1, WEITE2);
    return QStringLiteral("Abgas %1 / Luftschacht %2")
        .arg(querschnittText(QFORM, WEITE1, WEITE2), querschnittText(QFORM_S, W1_S, W2_S));
}

// Takes over the choice with its wall values, but neither the list nor the roughness. As QFORM is
// then normally set, a later getAusfuehrung does not replace it.
void SystemeItem::uebernehmeAusfuehrung(const SystemeItem &o)
{
    QFORM = o.QFORM;
    WEITE1 = o.WEITE1;
    WEITE2 = o.WEITE2;
    QFORM_S = o.QFORM_S;
    W1_S = o.W1_S;
    W2_S = o.W2_S;
    Dicke = o.Dicke;
    DickeA = o.DickeA;
    WdW = o.WdW;
    WdWA = o.WdWA;
}

// An empty list counts as having a shaft, which includes a list not loaded yet; once entries
// exist, the chosen one decides.
bool SystemeItem::mitSchacht() const
{
    return ausfuehrungen.isEmpty() || QFORM_S >= 0;
}

bool SystemeItem::istLASMitSchacht() const
{
    return hasLAS && lasAnsicht && mitSchacht();
}
