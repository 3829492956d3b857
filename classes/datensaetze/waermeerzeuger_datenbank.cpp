// Waermeerzeuger aus einem Knoten des Feuerstaettenbaums: Wertesaetze der
// eigenen Datenbank (Geraete/Werte) oder ein Geraet der zugemischten
// Datenbank (Waermedb), umgerechnet und um fehlende Abgaswerte ergaenzt.
#include "datensaetze/waermeerzeuger.h"

#include "abgasrechnung/abgaswerte.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fsttypitem.h"
#include "kern/projekt.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QSqlDriver>
#include <QSqlField>

namespace {

const QString datumsFormat = QStringLiteral("dd.MM.yyyy");

// Spalten nach Namen (klein geschrieben); die Namen sind
// Zeichenkettenkonstanten, ihre Spalte wird je Konstante einmal gesucht.
// Z liefert den Wert einer Spalte (v).
template <class Z>
struct SpaltenNachNamen
{
    double d(const char *name) const { return z().v(name).toDouble(); }
    int i(const char *name) const { return z().v(name).toInt(); }
    bool b(const char *name) const { return z().v(name).toInt() != 0; }
    QString t(const char *name) const { return z().v(name).toString(); }
    // Ein Datum "dd.MM.yyyy"; jeder Text wird einmal gelesen (das Lesen
    // eines Datums fragt je Aufruf die Zeitzone des Systems ab).
    mutable QHash<QString, QDate> daten;
    QDate datum(const QString &text) const
    {
        auto it = daten.constFind(text);
        if (it == daten.cend())
            it = daten.insert(text, QDate::fromString(text, datumsFormat));
        return it.value();
    }
    const Z &z() const { return static_cast<const Z &>(*this); }
    QHash<QString, int> spalten;
    mutable QHash<const char *, int> gefunden;
    int spalte(const char *name) const
    {
        auto it = gefunden.constFind(name);
        if (it != gefunden.cend())
            return it.value();
        const int i = spalten.value(QString::fromLatin1(name).toLower(), -1);
        gefunden.insert(name, i);
        return i;
    }
};

// Spalte nach Namen; fehlt sie, gilt 0 bzw. leer.
// Spaltennamen ohne Ruecksicht auf Gross-/Kleinschreibung; bei doppelten
// Namen (Geraete und Werte im Verbund) gilt die erste Spalte, also Geraete.
// Liest die aktuelle Zeile der Abfrage oder, mit satz, die vorher
// abgelegten Werte einer Zeile derselben Abfrage (werte()).
// Die Namen sind Zeichenkettenkonstanten: ihre Spalte wird je Konstante
// einmal gesucht (beim Laden aller Feuerstaetten sind es sonst eine
// Million Suchen nach Namen).
struct Zeile : SpaltenNachNamen<Zeile>
{
    const QSqlQuery &q;
    int anzahl = 0;
    const QVector<QVariant> *satz = nullptr;
    explicit Zeile(const QSqlQuery &abfrage) : q(abfrage)
    {
        const QSqlRecord r = abfrage.record();
        anzahl = r.count();
        for (int i = 0; i < r.count(); ++i) {
            const QString n = r.fieldName(i).toLower();
            if (!spalten.contains(n))
                spalten.insert(n, i);
        }
    }
    QVariant v(const char *name) const
    {
        const int i = spalte(name);
        if (i < 0)
            return QVariant();
        return satz ? satz->at(i) : q.value(i);
    }
    // Die Werte der aktuellen Zeile zum spaeteren Lesen
    QVector<QVariant> werte() const
    {
        QVector<QVariant> w(anzahl);
        for (int i = 0; i < anzahl; ++i)
            w[i] = q.value(i);
        return w;
    }
};

// Anteil des Heizeinsatzes (und Front-/Wasseranteile) des Falls c
void heizeinsatzAnteil(Waermeerzeuger &we, int c)
{
    if (we.keinkz && !(we.wlo && we.QN[c] == 0.0))
        return;
    if (we.QHE[c] == 0.0)
        we.QHE[c] = 0.4 * we.QF[c];
    if (we.QHE[c] < 1.0) {
        we.QHE[c] = we.QHE[c] * we.QF[c];
        if (we.QHE[c] > 0.0) {
            if (we.QFR[c] < 0.75)
                we.QFR[c] = we.QFR[c] * we.QF[c] / we.QHE[c];
            if (we.QW[c] < 0.75)
                we.QW[c] = we.QW[c] * we.QF[c] / we.QHE[c];
        }
    }
}

// Ein Wertesatz (eine Zeile von Geraete und Werte im Verbund) in den
// Datensatz; *c wird der Betriebsfall der Zeile.
template <typename Z>
void wertesatzUebernehmen(Waermeerzeuger &we, const Z &z, bool warmluft, int *fall)
{
    int &c = *fall;
    we.Brst = z.i("BRST");
    if (!warmluft) {
        if (z.b("DBOFFEN")) {
            we.offen = true;
            c = 2;
        } else if (z.b("DBTEILLAST")) {
            we.teillast = true;
            c = 1;
        } else {
            we.geschlossen = true;
            c = 0;
        }
    } else {
        we.geschlossen = true;
        c = 0;
        we.zwlschkh = z.b("ZWSH");
        we.wlo2g = z.b("WLO2G");
        we.hypokauste = z.b("HYP");
        we.wlo = z.b("WLO");
        we.keinkz = z.b("KEINKZ");
    }
    we.BW = c;

    // Stutzen: der des Wertesatzes vor dem des Geraets
    const double dh = z.d("DHNHF"), l1 = z.d("L1NHF"), l2 = z.d("L2NHF");
    if (dh > 0) {
        we.StutzenForm = 0;
        we.StutzenAbm1 = dh;
    } else if (l1 > 0 || l2 > 0) {
        we.StutzenAbm1 = l1;
        we.StutzenAbm2 = l2;
        we.StutzenForm = (l2 <= 0 || l1 == l2) ? 1 : 2;
    } else {
        we.StutzenForm = z.i("QFORM");
        if (we.StutzenForm < 2) {
            we.StutzenAbm1 = z.d("DHW");
        } else {
            we.StutzenAbm1 = z.d("L1");
            we.StutzenAbm2 = z.d("L2");
        }
    }

    we.StutzenListe = z.t("StutzenListe");
    we.OptKat = z.i("OPT_KAT");
    we.FlagR = z.b("FLAG_R");
    we.FlagM = z.b("FLAG_M");
    we.Flag15A = z.b("O_15a");
    we.DinPlus = z.b("DINPLUS");
    we.DinPlus1 = z.b("DINPlus1");
    we.BImSchV = z.b("BIMSCHV");
    we.FlagCH = z.b("CH_LRV11");
    we.BlaueEngel = z.b("BlauerEngel");
    we.EwgBW = we.EwgBW || z.b("EwgBW");
    we.FlagAachen = z.b("Aachen");
    we.FlagDysseldorf = z.b("Dusseldorf");

    // Effizienzklasse; "A+/A": zweite Klasse fuer Braunkohle
    we.TypSound = z.t("TYPSOUND");
    const int schraeg = we.TypSound.indexOf(QLatin1Char('/'));
    if (schraeg >= 0)
        we.TypSound = we.Brst == 16 ? we.TypSound.mid(schraeg + 1) : we.TypSound.left(schraeg);

    we.Hand = z.b("WHAND");
    we.Gruppe = z.t("Typ1");
    we.Untergruppe = z.t("Typ2");
    we.Variante = z.t("Typ3");
    we.Typ = z.t("Typ");
    we.Ausfuehrung = z.t("Variante");
    we.TypZusatz = z.t("TypZusatz");
    we.Bemerkung = z.t("Bemerkung");

    we.Afr = z.d("A_FR");
    we.Breite = z.d("Breite");
    we.Tiefe = z.d("Tiefe");
    we.SchBreite = z.d("SCH_BR");
    we.SchHoehe = z.d("SCH_H");
    we.QN[c] = z.d("QN");
    we.QF[c] = z.d("QF");
    we.QFR[c] = z.d("QFR");
    we.QW[c] = z.d("QW");
    we.QHE[c] = z.d("QHE");
    heizeinsatzAnteil(we, c);

    we.CO2[c] = z.d("CO2");
    we.O2[c] = z.d("O2");
    we.Eta[c] = z.d("ETA");
    we.Mab[c] = z.d("M");
    we.Tab[c] = z.d("TW");
    we.Dp[c] = z.d("PW");
    we.Dpu[c] = z.d("PWU");
    we.VLuft[c] = z.d("V_Luft");
    we.Beta[c] = z.d("BETA");
    we.WerteId[c] = z.i("WerteId");
    we.BildId = z.i("BildId");

    // Erfassungsdatum: das spaetere gilt
    const QString datum = z.t("ERFASSDAT");
    if (we.ErfassDatum.isEmpty()) {
        we.ErfassDatum = datum;
    } else {
        const QDate a = z.datum(we.ErfassDatum);
        const QDate b = z.datum(datum);
        if (!a.isValid() && !b.isValid())
            we.ErfassDatum.clear();
        else if (!a.isValid() || (b.isValid() && b > a))
            we.ErfassDatum = b.toString(datumsFormat);
        else
            we.ErfassDatum = a.toString(datumsFormat);
    }
    if (we.Hand) {
        const QDate alt = QDate::fromString(we.ErfassDatum, QStringLiteral("yyyyMMdd"));
        if (alt.isValid())
            we.ErfassDatum = alt.toString(datumsFormat);
    }

    we.ZuGitter = z.d("ZuGitter");
    we.UlGitterVLB = z.d("UlGitterVBL");
    we.UlGitterAUL = z.d("UlGitterAUL");
    we.AbstandHK = z.d("AbstandHK");
    we.AbstandSTB = z.d("AbstandSTB");
    we.DinRegNr = z.t("DINplusRegNr");
    we.DINPlusgueltig = z.t("DINPlusgueltig");
    we.NormTypPr = z.t("NormTypPr");
    we.CEZeichen = z.b("CEZeichen");
    we.PruefStelle = z.t("PruefStelle");
    we.PruefStelleNr = z.t("PruefStelleNr");
    we.RaumLuftUnabhengig = z.b("RaumLuftUnabhengig");
    we.Hoehe = z.d("Hoehe");
    we.PruefJahr = z.t("PruefJahr");
    we.PruefBericht = z.t("PruefBericht");
    we.Mehrfachbeleg = we.Mehrfachbeleg || z.b("Mehrfachbeleg");
    we.Zentralheizung = we.Zentralheizung || z.b("Zentralheizung");
    we.DIBtZulNr = z.t("DIBtZulNr");
    we.DIBtZulgueltig = z.t("DIBtZulgueltig");

    // Zulassung: die Gueltigkeit aus der DIBt-Liste, wenn sie spaeter ist
    if (!we.DIBtZulNr.isEmpty()) {
        const QString g = FstDatenbank::instance()->dibtGueltigkeit(we.DIBtZulNr);
        const QDate neu = QDate::fromString(g, datumsFormat);
        const QDate alt = QDate::fromString(we.DIBtZulgueltig, datumsFormat);
        if (neu.isValid() && (!alt.isValid() || alt < neu))
            we.DIBtZulgueltig = g;
    }

    we.VLuftDH = z.d("DHA");
    if (we.CO2[c] == 0.0)
        vorgabeCO2(we, c);
    if (we.Hand && we.Mab[c] < 0.2)
        we.Mab[c] *= 1000.0;   // in kg/s erfasst

    if (we.teillast) {
        if (we.QN[1] == 0.0 && we.QN[0] > 0.0)
            we.QN[1] = we.QN[0] / 3.0;
        if (we.Tab[1] == 0.0 && we.Tab[0] > 0.0)
            we.Tab[1] = 2.0 * we.Tab[0] / 3.0;
        if (we.Dp[1] == 0.0 && we.Dp[0] > 0.0) {
            abgaswerteErgaenzen(we, 1);
            if (we.Dp[1] > we.Dp[0])
                we.Dp[1] = we.Dp[0];
        }
    }
}

// Nach dem letzten Wertesatz: Ueberdruckbetrieb aus dem Fall c
void ueberdruckSetzen(Waermeerzeuger &we, bool warmluft, int c)
{
    we.ueberdruck = false;
    if (!warmluft && !we.offen) {
        if (we.Dp[c] < 0.0) {
            we.ueberdruck = true;
            if (we.Dpu[c] <= 0.0)
                we.Dpu[c] = -we.Dp[c];
        } else if (we.Dp[c] == 0.0 && we.Dpu[c] > 0.0) {
            we.ueberdruck = true;
        }
    }
}

void ladeEigene(Waermeerzeuger &we, const FstItem *item)
{
    const Projekt *p = Projekt::instanz();
    const bool warmluft = p->typ == Projekt::TypWarmluftofen;
    QString fallFilter;
    if (!warmluft) {
        fallFilter = QStringLiteral("(Werte.DBGesch<>0 OR Werte.DBOffen<>0 OR Werte.DBTeilLast<>0)");
    } else {
        switch (p->wkoRaumModel.Art) {
        case 1:
            we.zwlschkh = true;
            fallFilter = QStringLiteral("(Werte.ZWSH<>0)");
            break;
        case 3:
            we.wlo2g = true;
            fallFilter = QStringLiteral("(Werte.WLO2G<>0)");
            break;
        case 2:
            we.hypokauste = true;
            fallFilter = QStringLiteral("(Werte.HYP<>0)");
            break;
        default:
            we.wlo = true;
            fallFilter = QStringLiteral("(Werte.WLO<>0)");
            break;
        }
    }
    if (item->kind != FstItem::ArtWerte && !item->haeltWerte)
        return;
    QVector<int> ids;
    if (item->kind == FstItem::ArtWerte)
        ids.append(item->value);
    else
        ids = item->werteIds;
    if (ids.isEmpty())
        return;
    QStringList platz;
    QVariantList werte;
    for (int id : qAsConst(ids)) {
        platz << QStringLiteral("?");
        werte << id;
    }
    const QString idFilter = QStringLiteral("Werte.WerteId in (") + platz.join(QLatin1Char(',')) + QLatin1Char(')');
    QSqlQuery q = FstDatenbank::abfrage(
        FstDatenbank::zefrolVerbindung,
        QStringLiteral("SELECT *, Werte.L1 AS L1NHF, Werte.L2 AS L2NHF, Werte.Hand AS WHAND  FROM Geraete INNER JOIN "
                       "Werte ON Geraete.MirvaID=Werte.Geraet WHERE %1 AND %2;").arg(fallFilter, idFilter),
        werte);
    we.geschlossen = false;
    int c = 0;
    const Zeile z(q);
    while (q.isActive() && q.next()) {
        wertesatzUebernehmen(we, z, warmluft, &c);
        if (warmluft)
            break;
    }
    ueberdruckSetzen(we, warmluft, c);
}

void ladeZugemischte(Waermeerzeuger &we, const FstItem *item)
{
    if (item->kind != FstItem::ArtWerte && !item->haeltWerte)
        return;
    QSqlQuery q = FstDatenbank::abfrage(FstDatenbank::palvaskVerbindung,
                                        QStringLiteral("SELECT * FROM Waermedb WHERE Nr=?;"), {item->value});
    if (!q.isActive() || !q.next())
        return;
    const Zeile z(q);
    we.Brst = z.i("BRST");
    we.Typ = z.t("Typ");
    we.StutzenForm = z.i("QFORM");
    if (we.StutzenForm < 2) {
        we.StutzenAbm1 = z.d("DHW");
    } else {
        we.StutzenAbm1 = z.d("L1");
        we.StutzenAbm2 = z.d("L2");
    }
    we.Afr = z.d("A_FR");
    we.QN[0] = z.d("QN");
    we.QF[0] = z.d("QF");
    we.CO2[0] = z.d("CO2");
    we.O2[0] = z.d("O2");
    we.Eta[0] = z.d("ETA");
    we.Mab[0] = z.d("M") * 1000.0;
    we.Tab[0] = z.d("TW");
    we.Dp[0] = z.d("PW");
    we.Dpu[0] = z.d("PWU");
    we.VLuft[0] = z.d("V_Luft");
    we.Beta[0] = z.d("BETA");
    we.QN[1] = z.d("QN_TL");
    we.QF[1] = z.d("QF_TL");
    we.CO2[1] = z.d("CO2_TL");
    we.O2[1] = z.d("O2_TL");
    we.Eta[1] = z.d("ETA_TL");
    we.Mab[1] = z.d("M_TL") * 1000.0;
    we.Tab[1] = z.d("TW_TL");
    we.Dp[1] = z.d("PW_TL");
    we.Dpu[1] = z.d("PWU_TL");
    we.VLuft[1] = we.VLuft[0];
    we.Beta[1] = we.Beta[0];
    we.ErfassDatum = z.t("ERFASSDAT");
    we.Baujahr = z.t("BAUJAHR");
    betriebsfaelleErgaenzen(we, -1);
    if (we.geschlossen)
        we.BW = 0;
    else if (we.offen)
        we.BW = 2;
    if (we.Dp[0] < 0.0 || (we.Dp[0] == 0.0 && we.Dpu[0] > 0.0)) {
        we.ueberdruck = true;
        if (we.Dpu[0] <= 0.0)
            we.Dpu[0] = -we.Dp[0];
        if (we.Dpu[1] <= 0.0)
            we.Dpu[1] = -we.Dp[1];
    } else {
        we.ueberdruck = false;
    }
}

} // namespace

Waermeerzeuger Waermeerzeuger::ladenAusDatenbank(const FstItem *item)
{
    Waermeerzeuger we;
    if (!item)
        return we;
    we.Hersteller = item->hersteller();
    we.Typ = item->typ();
    we.Gruppe = item->typ1();
    we.Untergruppe = item->typ2();
    we.Variante = item->typ3();
    we.Ausfuehrung = item->variante();
    we.Bemerkung = item->bemerkung();
    we.HerstellerId = item->herstellerWert();
    we.GeraetId = item->geraetId();
    we.Mirva = item->istMirva;
    we.MirvaAlt = item->istAlt();
    if (we.Mirva) {
        ladeEigene(we, item);
    } else {
        ladeZugemischte(we, item);
        // Zugemischte Geraete: Schluessel aus dem Baum (Nr des Geraets)
        we.GeraetId = item->value;
    }
    if (we.geschlossen)
        we.BW = 0;
    return we;
}

namespace {

// Die Wertesaetze, die die Schnellauswahl rechnen kann, und ihre Folge
const char *const alleBedingung = "(Werte.DBGesch<>0 OR Werte.DBOffen<>0 OR Werte.DBTeilLast<>0)";
const char *const alleFolge = "Hersteller.Name COLLATE NOCASE, Hersteller.Id";

} // namespace

QVector<QPair<int, int>> Waermeerzeuger::herstellerFolge(const QString &verbindung)
{
    QVector<QPair<int, int>> folge;
    QSqlDatabase db = QSqlDatabase::database(
        verbindung.isEmpty() ? QLatin1String(FstDatenbank::zefrolVerbindung) : verbindung, false);
    if (!db.isOpen())
        return folge;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Gezaehlt ueber den Index der Geraete, ohne die Wertesaetze zu lesen
    q.exec(QStringLiteral("SELECT Hersteller.Id, COUNT(*) FROM main.Hersteller AS Hersteller INNER JOIN main.Geraete "
                          "AS Geraete ON Geraete.HrstId=Hersteller.Id GROUP BY Hersteller.Id ORDER BY %1;")
               .arg(QLatin1String(alleFolge)));
    while (q.isActive() && q.next())
        folge.append(qMakePair(q.value(0).toInt(), q.value(1).toInt()));
    return folge;
}

namespace {

// Eine Zeile des Verbunds von Geraet und Wertesatz, aus zwei getrennten
// Abfragen: die Spalten des Geraets (mit Hersteller) und die des Wertesatzes.
// Ein Name gilt wie in "SELECT Geraete.*, Werte.*, Werte.L1 AS L1NHF, ..."
// (ohne Ruecksicht auf Gross-/Kleinschreibung, bei doppelten Namen die
// Spalte des Geraets); fehlt er, gilt 0 bzw. leer.
// Spalte je Name: >= 0 im Geraet, <= -2 im Wertesatz (-2 - Index), -1 keine
struct Verbund : SpaltenNachNamen<Verbund>
{
    // Das Geraet ist die aktuelle Zeile seiner Abfrage, der Wertesatz abgelegt
    const QSqlQuery *geraet = nullptr;
    const QVector<QVariant> *wert = nullptr;
    // Texte kommen als Bytes (spaltenListe) und werden erst beim Lesen Text
    QVector<bool> geraetText, wertText;

    Verbund(const QSqlRecord &g, const QSqlRecord &w, const QSet<QString> &texte)
    {
        geraetText.resize(g.count());
        for (int i = 0; i < g.count(); ++i)
            geraetText[i] = texte.contains(g.fieldName(i).toLower());
        wertText.resize(w.count());
        for (int i = 0; i < w.count(); ++i)
            wertText[i] = texte.contains(w.fieldName(i).toLower());
        for (int i = 0; i < g.count(); ++i) {
            const QString n = g.fieldName(i).toLower();
            if (!spalten.contains(n))
                spalten.insert(n, i);
        }
        for (int i = 0; i < w.count(); ++i) {
            const QString n = w.fieldName(i).toLower();
            if (!spalten.contains(n))
                spalten.insert(n, -2 - i);
        }
        const struct
        {
            const char *alias, *spalte;
        } namen[] = {{"l1nhf", "l1"}, {"l2nhf", "l2"}, {"whand", "hand"}};
        for (const auto &a : namen) {
            const int i = w.indexOf(QLatin1String(a.spalte));
            if (i >= 0 && !spalten.contains(QLatin1String(a.alias)))
                spalten.insert(QLatin1String(a.alias), -2 - i);
        }
    }
    QVariant v(const char *name) const
    {
        const int i = spalte(name);
        if (i >= 0)
            return geraetText.at(i) ? alsText(geraet->value(i)) : geraet->value(i);
        if (i <= -2)
            return wertText.at(-2 - i) ? alsText(wert->at(-2 - i)) : wert->at(-2 - i);
        return QVariant();
    }
    // Ein Text, den spaltenListe als Bytes liefert, wie der Treiber ihn als
    // Text geliefert haette
    static QVariant alsText(const QVariant &x)
    {
        if (x.userType() != QMetaType::QByteArray)
            return x;
        const QByteArray &b = *static_cast<const QByteArray *>(x.constData());
        return QString::fromUtf8(b.constData(), b.size());
    }
};

// Die Spalten einer Tabelle fuer "SELECT"; Spalten, die Text halten (Typ
// mit CHAR, CLOB oder TEXT), liefern ihn als Bytes (UTF-8): der Treiber
// wandelte jeden Text sonst ueber SQLite in UTF-16. Ihre Namen (klein)
// kommen nach texte. Leer, wenn die Tabelle nicht zu lesen ist.
// schema: die Datenbank der Tabelle ("eigene"), leer: wie die Verbindung sie
// findet; die Spalten heissen immer nach der Tabelle.
QString spaltenListe(const QSqlDatabase &db, const QString &schema, const QString &tabelle, QSet<QString> *texte)
{
    const QString t = db.driver()->escapeIdentifier(tabelle, QSqlDriver::TableName);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA %1table_info(%2);").arg(schema.isEmpty() ? QString() : schema + QLatin1Char('.'), t)))
        return QString();
    QStringList liste;
    while (q.next()) {
        const QString name = q.value(1).toString();
        const QString typ = q.value(2).toString().toUpper();
        const QString n = db.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
        if (typ.contains(QLatin1String("CHAR")) || typ.contains(QLatin1String("CLOB")) ||
            typ.contains(QLatin1String("TEXT"))) {
            liste << QStringLiteral("CAST(%1.%2 AS BLOB) AS %2").arg(t, n);
            texte->insert(name.toLower());
        } else {
            liste << t + QLatin1Char('.') + n;
        }
    }
    return liste.join(QStringLiteral(", "));
}

// Die Werte der aktuellen Zeile der Abfrage nach w (w behaelt seinen
// Speicher von Zeile zu Zeile)
void zeilenWerte(const QSqlQuery &q, int anzahl, QVector<QVariant> &w)
{
    w.resize(anzahl);
    for (int i = 0; i < anzahl; ++i)
        w[i] = q.value(i);
}

} // namespace

QList<Waermeerzeuger> Waermeerzeuger::alleAusDatenbank(const QString &verbindung, const QVector<int> &hersteller,
                                                      const QString &quelle)
{
    QList<Waermeerzeuger> liste;
    QSqlDatabase db = QSqlDatabase::database(
        verbindung.isEmpty() ? QLatin1String(FstDatenbank::zefrolVerbindung) : verbindung, false);
    if (!db.isOpen())
        return liste;
    // Die Folge ist die von "SELECT Geraete.*, Werte.* ... ORDER BY
    // Hersteller, Geraete.Typ, Geraete.Variante, Geraete.MirvaId, Werte.BRST,
    // Werte.Bemerkung, Werte.WerteId". Sortiert wird aber nur eine schmale
    // Abfrage (die Folge der Geraete); Geraete und Wertesaetze selbst kommen
    // ohne Sortieren nach Geraet geordnet (Schluessel bzw. Index der Werte),
    // werden nebeneinander gelesen (jedes Geraet einmal, nicht je
    // Wertesatz) und am Ende in die Folge der Geraete gebracht.
    QString herstellerAuswahl;
    QVariantList ids;
    if (!hersteller.isEmpty()) {
        QStringList platz;
        for (int id : hersteller) {
            platz << QStringLiteral("?");
            ids << id;
        }
        herstellerAuswahl = QStringLiteral(" IN (") + platz.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    auto ausfuehren = [&db, &ids](QSqlQuery &q, const QString &sql) {
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return false;
        for (const QVariant &w : qAsConst(ids))
            q.addBindValue(w);
        return q.exec();
    };
    // Die Geraete eines Teils: ihr Hersteller muss da sein ("+": die Geraete
    // werden nach Schluessel gelesen, nicht ueber den Index der Hersteller)
    QString geraeteTeil =
        herstellerAuswahl.isEmpty() ? QString() : QStringLiteral(" AND +Geraete.HrstId") + herstellerAuswahl;
    // Nur die Auslieferung: ohne die Benutzerbereiche (eigene Zeilen eines
    // aelteren Programmstands stehen in den eigenen Geraeten)
    QString werteAuslieferung;
    if (quelle == QLatin1String("main")) {
        geraeteTeil += QStringLiteral(" AND Geraete.MirvaId<%1").arg(FstDatenbank::geraeteBasis);
        werteAuslieferung = QStringLiteral(" AND Werte.Geraet<%1").arg(FstDatenbank::geraeteBasis);
    }
    // Geraete und Wertesaetze aus der Quelle (unter ihren eigenen Namen);
    // eigene Geraete stehen auch unter Herstellern der Auslieferung.
    auto tabelle = [&quelle](const char *name, bool beide) {
        const QString n = QLatin1String(name);
        return quelle.isEmpty() || beide ? n : quelle + QLatin1Char('.') + n + QStringLiteral(" AS ") + n;
    };
    const QString geraete = tabelle("Geraete", false);
    const QString wertesaetze = tabelle("Werte", false);
    const QString herstellerTabelle = tabelle("Hersteller", quelle == QLatin1String("eigene"));

    // Rang jedes Geraets in der Folge
    QHash<qint64, int> rang;
    {
        QSqlQuery f(db);
        if (!ausfuehren(f, QStringLiteral("SELECT Geraete.MirvaId FROM %3 INNER JOIN %4 ON "
                                          "Hersteller.Id=Geraete.HrstId WHERE 1%1 ORDER BY %2, Geraete.Typ, "
                                          "Geraete.Variante, Geraete.MirvaId;")
                               .arg(geraeteTeil, QLatin1String(alleFolge), geraete, herstellerTabelle)))
            return liste;
        while (f.next())
            rang.insert(f.value(0).toLongLong(), rang.size());
    }
    if (rang.isEmpty())
        return liste;

    QSet<QString> texte;
    const QString geraeteSpalten = spaltenListe(db, quelle, QStringLiteral("Geraete"), &texte);
    const QString werteSpalten = spaltenListe(db, quelle, QStringLiteral("Werte"), &texte);
    if (geraeteSpalten.isEmpty() || werteSpalten.isEmpty())
        return liste;
    QSqlQuery g(db);
    if (!ausfuehren(g, QStringLiteral("SELECT %1, Hersteller.Name AS SAHerstellerName, Hersteller.Id AS "
                                      "SAHerstellerId FROM %3 INNER JOIN %4 ON "
                                      "Hersteller.Id=Geraete.HrstId WHERE 1%2 ORDER BY Geraete.MirvaId;")
                           .arg(geraeteSpalten, geraeteTeil, geraete, herstellerTabelle)))
        return liste;
    QSqlQuery w(db);
    const QString werteTeil =
        (herstellerAuswahl.isEmpty()
             ? QString()
             : QStringLiteral(" AND Werte.Geraet IN (SELECT MirvaId FROM %2 WHERE HrstId%1)")
                   .arg(herstellerAuswahl, geraete))
        + werteAuslieferung;
    if (!ausfuehren(w, QStringLiteral("SELECT %1 FROM %4 WHERE %2%3 ORDER BY Werte.Geraet, Werte.BRST, "
                                      "Werte.Bemerkung, Werte.WerteId;")
                           .arg(werteSpalten, QLatin1String(alleBedingung), werteTeil, wertesaetze)))
        return liste;
    const QSqlRecord geraetSpalten = g.record(), wertSpalten = w.record();
    const int wertAnzahl = wertSpalten.count();
    const int geraetId = geraetSpalten.indexOf(QStringLiteral("MirvaId"));
    const int wertGeraet = wertSpalten.indexOf(QStringLiteral("Geraet"));
    const int wertBrst = wertSpalten.indexOf(QStringLiteral("BRST"));
    const int wertBemerkung = wertSpalten.indexOf(QStringLiteral("Bemerkung"));
    if (geraetId < 0 || wertGeraet < 0 || wertBrst < 0 || wertBemerkung < 0)
        return liste;

    Verbund z(geraetSpalten, wertSpalten, texte);
    z.geraet = &g;
    qint64 geraetNr = 0;
    int geraetRang = -1;
    // Rang des Geraets je Datensatz der Liste
    QVector<int> raenge;
    // Die Wertesaetze des laufenden Knotens (Geraet, Brennstoff, Bemerkung);
    // die Zeilen behalten ihren Speicher
    std::vector<QVector<QVariant>> knoten;
    size_t imKnoten = 0;
    // Wie im Feuerstaettenbaum: die Wertesaetze eines Knotens bilden einen
    // Datensatz, solange jeder Betriebsfall hoechstens einmal vorkommt;
    // sonst wird jeder Wertesatz ein eigener.
    auto knotenFertig = [&] {
        int nGesch = 0, nOffen = 0, nTeil = 0;
        for (size_t k = 0; k < imKnoten; ++k) {
            z.wert = &knoten[k];
            nGesch += z.b("DBGESCH");
            nOffen += z.b("DBOFFEN");
            nTeil += z.b("DBTEILLAST");
        }
        const bool einzeln = nGesch > 1 || nOffen > 1 || nTeil > 1;
        size_t i = 0;
        while (i < imKnoten) {
            const size_t ende = einzeln ? i + 1 : imKnoten;
            // Gleich an seinem Platz gefuellt (nicht fertig hineinkopiert)
            liste.append(Waermeerzeuger());
            raenge.append(geraetRang);
            Waermeerzeuger &we = liste.last();
            z.wert = &knoten[i];
            we.Hersteller = z.t("SAHerstellerName").trimmed();
            we.HerstellerId = z.i("SAHerstellerId");
            we.GeraetId = z.i("MirvaId");
            we.Mirva = true;
            we.MirvaAlt = z.i("MirvaAlt") != 0;
            we.geschlossen = false;
            int c = 0;
            for (; i < ende; ++i) {
                z.wert = &knoten[i];
                wertesatzUebernehmen(we, z, false, &c);
            }
            ueberdruckSetzen(we, false, c);
            if (we.geschlossen)
                we.BW = 0;
        }
        imKnoten = 0;
    };

    // Beide Abfragen laufen nach Geraetenummer; die der Geraete wird bis zu
    // der des Wertesatzes weitergelesen.
    bool geraetGueltig = false, geraeteZuEnde = false;
    qint64 gelesenNr = 0;
    bool hatGeraet = false;
    while (w.next()) {
        const QVariant nr = w.value(wertGeraet);
        if (nr.userType() != QMetaType::LongLong && nr.userType() != QMetaType::Int)
            continue;   // ohne Geraet (wie im Verbund der Tabellen)
        const qint64 id = nr.toLongLong();
        if (!hatGeraet || id != geraetNr) {
            if (imKnoten > 0)
                knotenFertig();
            while (!geraeteZuEnde && (!geraetGueltig || gelesenNr < id)) {
                geraetGueltig = g.next();
                geraeteZuEnde = !geraetGueltig;
                if (geraetGueltig)
                    gelesenNr = g.value(geraetId).toLongLong();
            }
            hatGeraet = true;
            geraetNr = id;
            // Die Abfrage der Geraete steht nun auf ihm, bis das naechste kommt
            geraetRang = geraetGueltig && gelesenNr == id ? rang.value(id, -1) : -1;
        } else if (imKnoten > 0) {
            const QVector<QVariant> &vorher = knoten[imKnoten - 1];
            if (vorher.at(wertBrst).toInt() != w.value(wertBrst).toInt() ||
                Verbund::alsText(vorher.at(wertBemerkung)).toString() !=
                    Verbund::alsText(w.value(wertBemerkung)).toString())
                knotenFertig();
        }
        // Ein Wertesatz ohne Geraet (oder dessen Hersteller) zaehlt nicht
        if (geraetRang < 0)
            continue;
        if (knoten.size() <= imKnoten)
            knoten.resize(imKnoten + 1);
        zeilenWerte(w, wertAnzahl, knoten[imKnoten]);
        ++imKnoten;
    }
    if (imKnoten > 0)
        knotenFertig();
    w.finish();
    g.finish();

    // In die Folge der Geraete bringen (stabil: je Geraet bleibt die Folge
    // seiner Datensaetze); getauscht werden nur die Eintraege der Liste.
    QVector<int> ziel(raenge.size());
    {
        QVector<int> beginn(rang.size() + 1, 0);
        for (int r : qAsConst(raenge))
            ++beginn[r + 1];
        for (int r = 1; r < beginn.size(); ++r)
            beginn[r] += beginn[r - 1];
        for (int i = 0; i < raenge.size(); ++i)
            ziel[i] = beginn[raenge.at(i)]++;
    }
    for (int i = 0; i < ziel.size(); ++i) {
        while (ziel.at(i) != i) {
            const int j = ziel.at(i);
            liste.swapItemsAt(i, j);
            std::swap(ziel[i], ziel[j]);
        }
    }
    return liste;
}

