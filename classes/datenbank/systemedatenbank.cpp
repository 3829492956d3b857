#include "datenbank/systemedatenbank.h"

#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QVariant>

#include <cmath>

QSqlQuery systemAbfrage(const QString &sql, const QVariantList &werte)
{
    // Die Verbindung darf hier geoeffnet werden; die Abfrage selbst ist die
    // der Feuerstaettendatenbank (gebundene Werte, nur vorwaerts).
    QSqlDatabase::database(QLatin1String(FstDatenbank::palvaskVerbindung), true);
    return FstDatenbank::abfrage(FstDatenbank::palvaskVerbindung, sql, werte);
}

namespace {

void warnung(const QString &text)
{
    qWarning("%s", qPrintable(text));
}

// Baustoffkennwerte (WDW, Lambda) einer Materialnummer; false, wenn das
// Material in MATKENNW fehlt.
bool materialLesen(int nr, QPair<double, double> *wert)
{
    QSqlQuery q = systemAbfrage(QStringLiteral("SELECT * FROM MATKENNW WHERE MATNR=?;"), {nr});
    if (!q.next())
        return false;
    const double wdw = q.value(QStringLiteral("WDW")).toDouble();
    if (wdw > 0.0) {
        *wert = qMakePair(wdw, 0.0);
        return true;
    }
    // Mehrere Zeilen: der mittlere Wert in Lieferfolge (nicht sortiert)
    QList<double> lambdas;
    do
        lambdas.append(q.value(QStringLiteral("WLZ")).toDouble());
    while (q.next());
    *wert = qMakePair(0.0, lambdas.at((lambdas.size() + 1) / 2 - 1));
    return true;
}

// Formbeiwert der Waermeleitung: eckige Querschnitte 1.1, runde und ovale 1.0
double formbeiwert(int form)
{
    return form % 3 != 0 ? 1.1 : 1.0;
}

bool dhLesen(int form, double a, double b, double *dh)
{
    double A = 0.0;
    double U = 0.0;
    *dh = 0.0;
    // Dreieck und Trapez liefern keinen hydraulischen Durchmesser
    return querschnittBerechnen(form, a, b, dh, &A, &U) && *dh > 0.0;
}

} // namespace

bool pruefeQuerschnittTabelle(QString *fehler)
{
    QSqlQuery probe = systemAbfrage(QStringLiteral("SELECT WdwInnen FROM QUERSCHN;"));
    if (probe.next())
        return true;
    // Spalten da, Tabelle leer: nichts zu ergaenzen
    if (probe.isActive())
        return true;
    probe.finish();

    QSqlDatabase db = QSqlDatabase::database(QLatin1String(FstDatenbank::palvaskVerbindung), true);
    if (!db.isOpen()) {
        if (fehler)
            *fehler = QCoreApplication::translate("SystemeDatenbank", "Die Datenbank der Abgassysteme ist nicht geöffnet.");
        return false;
    }
    // Eine Transaktion: nur ganz oder gar nicht (sonst faende die Probe
    // beim naechsten Mal Zeilen und ergaenzte nie wieder).
    const bool transaktion = db.transaction();

    for (const char *spalte : {"WdwInnen", "WdwAussen", "DickeInnen", "DickeAussen"}) {
        QSqlQuery a(db);
        if (!a.exec(QStringLiteral("ALTER TABLE QUERSCHN ADD COLUMN %1 Numeric;").arg(QLatin1String(spalte)))) {
            // z. B. schreibgeschuetzt: nichts halb ergaenzt stehen lassen
            if (fehler)
                *fehler = FstDatenbank::fehlerText(a.lastError(), db.databaseName());
            if (transaktion)
                db.rollback();
            return false;
        }
    }

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT * FROM QUERSCHN INNER JOIN BAUART ON QUERSCHN.SYSNR=BAUART.SYSNR "
                          "WHERE (LAS_HL!=0 OR LAS_NHL!=0) AND W1_S>0;"));
    QHash<int, QPair<double, double>> materialien;
    QSqlQuery schreiben(db);
    schreiben.prepare(QStringLiteral("UPDATE QUERSCHN SET WdwInnen=?, WdwAussen=?, DickeInnen=?, "
                                     "DickeAussen=? WHERE NR=?;"));
    while (q.next()) {
        const QSqlRecord r = q.record();
        const QString name = r.value(QStringLiteral("BEZEICHNUN")).toString();
        const int nr = r.value(QStringLiteral("NR")).toInt();
        double t[2] = {0.0, 0.0};
        double R[2] = {0.0, 0.0};
        double dh[2] = {0.0, 0.0};
        double y[2] = {1.0, 1.0};
        const int form = r.value(QStringLiteral("QFORM")).toInt();
        if (!dhLesen(form, r.value(QStringLiteral("WEITE1")).toDouble(),
                     r.value(QStringLiteral("WEITE2")).toDouble(), &dh[0])) {
            warnung(QStringLiteral("Fehler DhInnen: %1, NR %2").arg(name).arg(nr));
            continue;
        }
        y[0] = formbeiwert(form);
        const int formS = r.value(QStringLiteral("QFORM_S")).toInt();
        if (!dhLesen(formS, r.value(QStringLiteral("W1_S")).toDouble(),
                     r.value(QStringLiteral("W2_S")).toDouble(), &dh[1])) {
            warnung(QStringLiteral("Fehler DhAussen: %1, NR %2").arg(name).arg(nr));
            continue;
        }
        y[1] = formbeiwert(formS);

        int seite = 0;
        bool brauchbar = true;
        for (int i = 1; i <= 5 && brauchbar; ++i) {
            const int m = r.value(QStringLiteral("S%1").arg(i)).toInt();
            const double s = r.value(QStringLiteral("W%1").arg(i)).toDouble();
            if (m == 0)
                break;
            if (m == 40) {   // Grenze Abgasrohr / Zuluftschacht
                seite = 1;
                continue;
            }
            auto it = materialien.constFind(m);
            if (it == materialien.constEnd()) {
                QPair<double, double> w;
                if (!materialLesen(m, &w)) {
                    warnung(QStringLiteral("Material fehlt: %1").arg(m));
                    brauchbar = false;
                    break;
                }
                it = materialien.insert(m, w);
            }
            const double wdw = it.value().first;
            const double lambda = it.value().second;
            t[seite] += s;
            if (wdw > 0.0) {
                R[seite] = wdw;
            } else if (lambda <= 0.0) {
                warnung(QStringLiteral("Weder Lambda noch Wdw für Material %1").arg(m));
                brauchbar = false;
            } else {
                // Zylindrische Schicht nach DIN EN 13384-1
                R[seite] += y[seite] * dh[seite] / (2.0 * lambda) * std::log((dh[seite] + 2.0 * s) / dh[seite]);
                dh[seite] += 2.0 * s;
            }
        }
        if (!brauchbar)
            continue;
        // Der Schacht muss das Abgasrohr mit seiner Wand aufnehmen
        if (!(dh[1] > dh[0] + t[0]))
            continue;
        auto wert = [](double x) { return zahlText(x, 4, 0).toDouble(); };
        schreiben.addBindValue(wert(R[0]));
        schreiben.addBindValue(wert(R[1]));
        schreiben.addBindValue(wert(t[0]));
        schreiben.addBindValue(wert(t[1]));
        schreiben.addBindValue(nr);
        schreiben.exec();
    }
    q.finish();
    if (transaktion && !db.commit()) {
        if (fehler)
            *fehler = FstDatenbank::fehlerText(db.lastError(), db.databaseName());
        db.rollback();
        return false;
    }
    return true;
}

namespace {

// Die Datenbank der Systeme ist offen oder laesst sich in diesem Thread oeffnen
bool systemeErreichbar()
{
    if (QSqlDatabase::contains(QLatin1String(FstDatenbank::palvaskVerbindung)))
        return true;
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return false;
    // Ohne die Datei bliebe nur die Meldung, dass sie fehlt
    return global && QFileInfo(global->RDBDir + QStringLiteral("/zefrol3.glo")).isFile();
}

} // namespace

QString systemKennzeichnung(const QString &hersteller, const QString &typ)
{
    if (hersteller.trimmed().isEmpty() || !systemeErreichbar())
        return QString();
    return FstDatenbank::instance()->systemKennzeichnung(hersteller, typ);
}

const Kennzeichnung *systemKennzeichnungTeile(const QString &hersteller, const QString &typ)
{
    FstDatenbank *db = FstDatenbank::vorhanden();
    if (!db || !db->kennzeichnungenBereit()) {
        if (hersteller.trimmed().isEmpty() || !systemeErreichbar())
            return nullptr;
        db = FstDatenbank::instance();
    }
    // Die letzte Antwort dieses Threads: Rechenkopien teilen die Texte ihres
    // Projekts, die gemerkten Kopien halten sie fest (kein anderer Text
    // bekommt dieselben Daten)
    struct Zuletzt
    {
        quint64 datenbank = 0;
        QString hersteller;
        QString typ;
        const Kennzeichnung *k = nullptr;
    };
    static thread_local Zuletzt zuletzt;
    if (zuletzt.datenbank == db->nummer && zuletzt.hersteller.isSharedWith(hersteller)
        && zuletzt.typ.isSharedWith(typ))
        return zuletzt.k;
    const Kennzeichnung *k = db->systemKennzeichnungTeile(hersteller, typ);
    if (db->kennzeichnungenBereit())
        zuletzt = {db->nummer, hersteller, typ, k};
    return k;
}

void systemKennzeichnungenLaden()
{
    if (systemeErreichbar())
        FstDatenbank::instance()->systemKennzeichnung(QString(), QString());
}

Kennzeichnung Kennzeichnung::lesen(const QString &text)
{
    Kennzeichnung k;
    k.text = text.simplified();
    static const QRegularExpression temperatur(QStringLiteral("^T(\\d{2,4})$"));
    static const QRegularExpression druck(QStringLiteral("^[NPH][12]$"));
    static const QRegularExpression russ(QStringLiteral("^[GO]\\d*$"));
    const QStringList teile = k.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < teile.size(); ++i) {
        const QString &t = teile.at(i);
        const QRegularExpressionMatch m = temperatur.match(t);
        // Die Temperaturklasse steht vorn, die anderen Teile in ihrer Folge danach
        if (i == 0 && m.hasMatch()) {
            k.temperaturklasse = m.captured(1).toInt();
        } else if (k.druckklasse.isEmpty() && druck.match(t).hasMatch()) {
            k.druckklasse = t;
            // P bis 200 Pa, H bis 5000 Pa Ueberdruck; N nur Unterdruck
            k.ueberdruckGrenze = t.at(0) == QLatin1Char('P') ? 200.0 : (t.at(0) == QLatin1Char('H') ? 5000.0 : 0.0);
        } else if (k.kondensat.isNull() && !k.druckklasse.isEmpty() && (t == QLatin1String("W") || t == QLatin1String("D"))) {
            k.kondensat = t.at(0);
        } else if (k.russbrand.isEmpty() && !k.druckklasse.isEmpty() && russ.match(t).hasMatch()) {
            k.russbrand = t;
        }
    }
    return k;
}

int temperaturklasseAus(const QString &kennzeichnung)
{
    return Kennzeichnung::lesen(kennzeichnung).temperaturklasse;
}

int russbrandbestaendigkeitAus(const QString &kennzeichnung)
{
    // Die Russbrandklasse ist das Glied aus G oder O mit dem Abstand zu
    // brennbaren Baustoffen in mm dahinter ("T400 N1 D 3 G50")
    static const QRegularExpression muster(QStringLiteral("(?:^|\\s)([GO])\\d*(?=\\s|$)"));
    const QRegularExpressionMatch m = muster.match(kennzeichnung);
    if (!m.hasMatch())
        return -1;
    return m.captured(1) == QLatin1String("G") ? 1 : 0;
}
