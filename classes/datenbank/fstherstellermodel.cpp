/*
 * Serves a flat list of manufacturers from two databases, each block headed by a row with a
 * negative Id. The constructor reads both sources into zeilen; data, flags and the name lookups
 * then work on these rows without queries. sucheAnwenden sets match on the rows from the current
 * search text, while zeileAktualisieren and removeHersteller bring a single row in line with the
 * database after a change. typModel hands out one tree model per manufacturer and keeps it under
 * that Id. The row number is the only link between a QModelIndex and its entry, so insertions and
 * removals must be announced to the views.
 */
#include "datenbank/fstherstellermodel.h"

#include "datenbank/fstdatenbank.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "kern/meldung.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSize>
#include <QSqlQuery>
#include <algorithm>

namespace {

const char *const Z = FstDatenbank::zefrolVerbindung;
const char *const P = FstDatenbank::palvaskVerbindung;

// Flags and SQL sums both arrive as numbers, and anything but 0 counts as set: a sum of 3 gives
// true. NULL converts to 0 and so gives false.
bool wahr(const QVariant &v)
{
    return v.toInt() != 0;
}

// LIKE-Muster "enthaelt", '\' als ESCAPE-Zeichen
QString enthaeltMuster(const QString &wort)
{
    QString m = wort;
    // The backslash has to be doubled first, otherwise the ones added for % and _ would be doubled
    // as well. The input 50%_a becomes %50\%\_a%, so the user's own wildcards match literally.
    m.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    m.replace(QLatin1Char('%'), QLatin1String("\\%"));
    m.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + m + QLatin1Char('%');
}

} // namespace

// Both the sorting in the constructor and the insertion in zeileAktualisieren use this order, so a
// row added later lands where a full reload would put it.
bool FstHerstellerModel::herstellerKleiner(const FstSuchFilter *a, const FstSuchFilter *b)
{
    return QString::localeAwareCompare(a->Name.toLower(), b->Name.toLower()) < 0;
}

FstHerstellerModel::FstHerstellerModel(QObject *parent)
    : QAbstractItemModel(parent)
{
    // The headings carry negative Ids (-1 and -2). The rest of the class tells them from
    // manufacturers by the sign, so a real manufacturer needs an Id above 0.
    auto *kopf1 = new FstSuchFilter;
    kopf1->Id = -1;
    kopf1->Name = QStringLiteral("ZEFROL Datenbank");
    kopf1->Mirva = true;
    kopf1->direkt = true;
    zeilen.append(kopf1);

    QStringList ersteNamen;
    QList<FstSuchFilter *> block;
    // The inner joins leave out manufacturers without a device that has at least one value set.
    // Each sum runs over all value sets of a manufacturer and serves only as "occurs at least
    // once".
    QSqlQuery q = FstDatenbank::abfrage(
        Z, QStringLiteral("SELECT hersteller.id AS ID, hersteller.name AS Name, hersteller.mirva AS Mirva, "
                          "hersteller.hand AS Hand, sum(dbgesch)+sum(dboffen)+sum(dbteillast) AS Direkt, "
                          "sum(wlo) AS Wlo, sum(wlo2g) AS Wlo2g, sum(hyp) AS Hypokauste, sum(zwsh) As Zwlschkh, "
                          "max(BRST) AS MaxBrst, total(MirvaAlt)/count(*)>=1  AS NurAlt FROM hersteller "
                          "INNER JOIN geraete ON hersteller.id=geraete.hrstid INNER JOIN werte ON "
                          "geraete.mirvaid=werte.geraet  WHERE hersteller.mirva<>0  GROUP BY hrstid;"));
    while (q.isActive() && q.next()) {
        auto *z = new FstSuchFilter;
        z->Id = q.value("ID").toInt();
        z->Name = q.value("Name").toString().trimmed();
        ersteNamen.append(z->Name);
        z->Mirva = wahr(q.value("Mirva"));
        z->Hand = wahr(q.value("Hand"));
        z->direkt = wahr(q.value("Direkt"));
        z->wlo = wahr(q.value("Wlo"));
        z->wlo2g = wahr(q.value("Wlo2g"));
        z->hypokauste = wahr(q.value("Hypokauste"));
        z->zwlschkh = wahr(q.value("Zwlschkh"));
        // NurAlt compares the share of old entries with 1. With MirvaAlt 1, 1, 0 the share is
        // 2.0/3, NurAlt is 0 and the manufacturer stays active; with 1, 1, 1 it becomes inactive.
        // total() yields a floating point number, so the division does not truncate.
        z->aktiv = q.value("NurAlt").toInt() == 0;
        z->fbs = istFestbrennstoff(q.value("MaxBrst").toInt());
        block.append(z);
    }
    for (FstSuchFilter *z : qAsConst(block)) {
        // If the first database gives no solid fuel, the second one is asked under the same name.
        // max() returns one row even without a match, hence the test for NULL.
        if (!z->fbs) {
            QSqlQuery m = FstDatenbank::abfrage(P, QStringLiteral("SELECT max(BRST) AS MaxBrst FROM Waermedb WHERE Hersteller=?;"),
                                                {z->Name});
            if (m.isActive() && m.next() && !m.value(0).isNull())
                z->fbs = istFestbrennstoff(m.value(0).toInt());
        }
        if (z->fbs)
            kopf1->fbs = true;
    }
    // Each block is sorted before it is appended, so the headings never take part in the sorting
    // and keep their place above their block.
    std::sort(block.begin(), block.end(), herstellerKleiner);
    zeilen += block;

    // The Id -2 also marks the end of the first block; sucheAnwenden and zeileAktualisieren look
    // for it.
    auto *kopf2 = new FstSuchFilter;
    kopf2->Id = -2;
    kopf2->Name = QStringLiteral("Trelkon Datenbank");
    kopf2->direkt = true;
    zeilen.append(kopf2);

    block.clear();
    QSqlQuery p = FstDatenbank::abfrage(P, QStringLiteral("SELECT hnr, hersteller, brst FROM hersteller  WHERE vonwas=1"));
    while (p.isActive() && p.next()) {
        const QString name = p.value(1).toString().trimmed();
        // A manufacturer already listed in the first block is not repeated here. The comparison
        // uses the trimmed names and respects upper and lower case.
        if (ersteNamen.contains(name))
            continue;
        auto *z = new FstSuchFilter;
        z->Id = p.value(0).toInt();
        z->Name = name;
        z->direkt = true;
        // brst holds several fuel numbers separated by semicolons; "3;;5" gives 3 and 5. One solid
        // fuel among them is enough to mark the row and its heading.
        for (const QString &b : p.value(2).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (istFestbrennstoff(b.toInt())) {
                z->fbs = true;
                kopf2->fbs = true;
            }
        }
        block.append(z);
    }
    std::sort(block.begin(), block.end(), herstellerKleiner);
    zeilen += block;

    // Benutzerwertesaetze unter Herstellern der zugemischten Datenbank
    QSqlQuery u = FstDatenbank::abfrage(
        Z, QStringLiteral("SELECT hrstid, sum(wlo) AS Wlo, sum(wlo2g) AS Wlo2g, sum(hyp) AS Hypokauste, sum(zwsh) "
                          "Zwlschkh,  max(BRST) AS MaxBrst FROM geraete INNER JOIN werte ON "
                          "geraete.mirvaid=werte.geraet  WHERE werte.hand group by hrstid;"));
    while (u.isActive() && u.next()) {
        const int id = u.value(0).toInt();
        for (FstSuchFilter *z : qAsConst(zeilen)) {
            // Rows with Mirva are passed over because the first query has already summed up all
            // their value sets.
            if (z->Id != id || z->Mirva)
                continue;
            // Marks are only added here; a mark that is already set survives a sum of 0.
            z->wlo |= wahr(u.value("Wlo"));
            z->wlo2g |= wahr(u.value("Wlo2g"));
            z->hypokauste |= wahr(u.value("Hypokauste"));
            z->zwlschkh |= wahr(u.value("Zwlschkh"));
        }
    }
}

FstHerstellerModel::~FstHerstellerModel()
{
    qDeleteAll(zeilen);
}

QModelIndex FstHerstellerModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks against rowCount and columnCount. As rows have no children, a request below
    // a valid parent ends in an invalid index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex FstHerstellerModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int FstHerstellerModel::rowCount(const QModelIndex &parent) const
{
    // Eine flache Liste: nur die Wurzel hat Zeilen (Ansichten fragen auch
    // Zeilen nach ihren Kindern).
    return parent.isValid() ? 0 : zeilen.size();
}

int FstHerstellerModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool FstHerstellerModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid();
}

// Returns nullptr for a row outside the list. The entry still belongs to the model, and the
// pointer ends with the row, for example in removeHersteller.
const FstSuchFilter *FstHerstellerModel::zeile(int row) const
{
    return row >= 0 && row < zeilen.size() ? zeilen.at(row) : nullptr;
}

QVariant FstHerstellerModel::data(const QModelIndex &index, int role) const
{
    const FstSuchFilter *z = index.isValid() ? zeile(index.row()) : nullptr;
    if (!z)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return z->Name;
    case Qt::UserRole:
        return z->schluessel();
    case Qt::SizeHintRole:
        return QSize(150, QFontMetrics(QGuiApplication::font()).height() + (z->Mirva ? 6 : 4));
    case Qt::BackgroundRole:
        // Id <= 0 singles out the headings here and in the two cases below: grey background, right
        // aligned, bold.
        return z->Id <= 0 ? QVariant(QColor(Qt::lightGray)) : QVariant();
    case Qt::ForegroundRole:
        return QColor(z->Mirva ? Qt::darkBlue : Qt::darkGreen);
    case Qt::TextAlignmentRole:
        return z->Id <= 0 ? QVariant(int(Qt::AlignRight)) : QVariant();
    case Qt::FontRole: {
        QFont f = QGuiApplication::font();
        if (z->Id <= 0) {
            f.setWeight(QFont::Bold);
        } else if (z->Hand) {
            f.setUnderline(true);
            f.setStyle(QFont::StyleOblique);
        }
        return f;
    }
    default:
        return QVariant();
    }
}

QVariant FstHerstellerModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Hersteller");
    return QVariant();
}

Qt::ItemFlags FstHerstellerModel::flags(const QModelIndex &index) const
{
    const FstSuchFilter *z = index.isValid() ? zeile(index.row()) : nullptr;
    // Headings get no flags at all and so can be neither selected nor activated.
    if (!z || z->Id < 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Sets match anew on the rows without emitting a signal. Filters that work on the key from
// Qt::UserRole have to be refreshed by the caller.
void FstHerstellerModel::sucheAnwenden()
{
    const QString text = global ? global->suchBegriffe : QString();
    if (text.isEmpty()) {
        for (FstSuchFilter *z : qAsConst(zeilen))
            z->match = true;
        return;
    }
    // kopf2 becomes the row of the second heading. Without such a row it stays at the list size,
    // which the loops below treat as "no second block".
    int kopf2 = zeilen.size();
    for (int i = 0; i < zeilen.size(); ++i) {
        zeilen[i]->match = false;
        if (zeilen[i]->Id == -2 && kopf2 == zeilen.size())
            kopf2 = i;
    }
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    const QStringList woerter = text.split(leer, Qt::SkipEmptyParts);
    if (woerter.isEmpty())
        return;
    const bool nurTyp = global ? global->WENurTypBezSuche : true;
    QStringList bedZ, bedP;
    QVariantList werte;
    for (const QString &w : woerter) {
        // One condition and one bound pattern per word, joined with AND, so a single device must
        // contain all words. The longer form also reads w.Bemerkung and therefore needs the join
        // with werte in geraetPasst. The second database is searched by Typ in both modes, which
        // lets both queries share the same list of patterns.
        bedZ << (nurTyp ? QStringLiteral("g.Typ LIKE ? ESCAPE '\\'")
                        : QStringLiteral("(g.Typ1 || g.Typ2 || g.Typ3 || g.Typ || g.Variante || w.Bemerkung) LIKE ? "
                                         "ESCAPE '\\'"));
        bedP << QStringLiteral("Typ LIKE ? ESCAPE '\\'");
        werte << enthaeltMuster(w);
    }

    // Je Hersteller genuegt ein passendes Geraet mit Wertesatz: EXISTS
    // bricht beim ersten Treffer ab, statt alle Wertesaetze aller Geraete
    // zu verbinden und danach die doppelten Namen zu entfernen.
    const QString geraetPasst =
        nurTyp ? QStringLiteral("EXISTS (SELECT 1 FROM geraete g WHERE g.hrstid=h.id AND %1 AND "
                                "EXISTS (SELECT 1 FROM werte w WHERE w.geraet=g.mirvaid))")
               : QStringLiteral("EXISTS (SELECT 1 FROM geraete g INNER JOIN werte w ON w.geraet=g.mirvaid "
                                "WHERE g.hrstid=h.id AND %1)");
    QSqlQuery q = FstDatenbank::abfrage(
        Z, QStringLiteral("SELECT h.name FROM hersteller h WHERE h.mirva<>0 AND %1;")
               .arg(geraetPasst.arg(bedZ.join(QStringLiteral(" AND ")))),
        werte);
    while (q.isActive() && q.next()) {
        const QString name = q.value(0).toString().trimmed();
        // Hits from the first database may only mark rows above the second heading. Row 0 is
        // marked too, so that the heading stays visible together with its manufacturer.
        for (int i = 0; i < kopf2; ++i) {
            if (zeilen[i]->Name == name) {
                zeilen[i]->match = true;
                zeilen[0]->match = true;
            }
        }
    }
    QSqlQuery p = FstDatenbank::abfrage(
        P, QStringLiteral("SELECT DISTINCT hersteller FROM waermedbfts WHERE %1").arg(bedP.join(QStringLiteral(" AND "))),
        werte);
    while (p.isActive() && p.next()) {
        const QString name = p.value(0).toString().trimmed();
        for (FstSuchFilter *z : qAsConst(zeilen)) {
            // Here the name may belong to either block, because manufacturers known to both
            // databases stand only in the first one. The heading of the block concerned is marked
            // along with the row.
            if (z->Id < 0 || z->Name != name)
                continue;
            z->match = true;
            if (z->Mirva)
                zeilen[0]->match = true;
            else if (kopf2 < zeilen.size())
                zeilen[kopf2]->match = true;
        }
    }
}

// Returns nullptr for headings and invalid indexes. The model is created on the first request and
// then reused; while neuLadenErzwingen is set, every call replaces it and pointers handed out
// earlier become invalid. The new model gets this object as its parent.
FstTypModel *FstHerstellerModel::typModel(const QModelIndex &index)
{
    const FstSuchFilter *z = index.isValid() ? zeile(index.row()) : nullptr;
    if (!z || z->Id <= 0)
        return nullptr;
    FstTypModel *m = typModelle.value(z->Id);
    if (m && !neuLadenErzwingen)
        return m;
    delete m;
    m = new FstTypModel(*z, this);
    typModelle.insert(z->Id, m);
    return m;
}

// Only manufacturers entered by the user are removed. The DELETE repeats this condition with Hand
// and the lower bound for the Id, and the row leaves the list only after the database has accepted
// the change.
void FstHerstellerModel::removeHersteller(const QModelIndex &index)
{
    const FstSuchFilter *z = index.isValid() ? zeile(index.row()) : nullptr;
    if (!z || !z->Mirva || !z->Hand)
        return;
    if (!FstDatenbank::schreiben(Z, QStringLiteral("DELETE FROM %1 WHERE Hand<>0 AND Id=? AND Id>=%2;")
                                        .arg(FstDatenbank::instance()->eigeneTabelle("Hersteller"))
                                        .arg(FstDatenbank::herstellerBasis), {z->Id}))
        return;
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    delete zeilen.takeAt(index.row());
    endRemoveRows();
}

// Refreshes the row with this Id, or adds it if the list does not have it yet.
void FstHerstellerModel::zeileAktualisieren(int id)
{
    for (int i = 0; i < zeilen.size(); ++i) {
        FstSuchFilter *z = zeilen[i];
        if (z->Id != id)
            continue;
        QSqlQuery q = FstDatenbank::abfrage(
            Z, QStringLiteral("SELECT  sum(dbgesch)+sum(dboffen)+sum(dbteillast), sum(wlo), sum(wlo2g), sum(hyp), "
                              "sum(zwsh) FROM geraete  INNER JOIN werte ON geraete.mirvaid=werte.geraet  WHERE "
                              "geraete.hrstid=?;"),
            {id});
        if (q.isActive() && q.next()) {
            // Rows of the second block keep the direkt set in the constructor, since these sums
            // cover only the first database.
            if (z->Mirva)
                z->direkt = wahr(q.value(0));
            z->wlo = wahr(q.value(1));
            z->wlo2g = wahr(q.value(2));
            z->hypokauste = wahr(q.value(3));
            z->zwlschkh = wahr(q.value(4));
            emit dataChanged(index(i, 0), index(i, 0));
            // A tree model that was already handed out has to reload too, or it would still show
            // the old value sets.
            if (FstTypModel *m = typModelle.value(id))
                m->neuLaden(*z);
        }
        return;
    }
    QSqlQuery q = FstDatenbank::abfrage(
        Z, QStringLiteral("SELECT hersteller.id, hersteller.name, hersteller.mirva, hersteller.hand, "
                          "sum(dbgesch)+sum(dboffen)+sum(dbteillast), sum(wlo), sum(wlo2g), sum(hyp), sum(zwsh) FROM "
                          "hersteller INNER JOIN geraete ON hersteller.id=geraete.hrstid INNER JOIN werte ON "
                          "geraete.mirvaid=werte.geraet  WHERE hersteller.id=?;"),
        {id});
    // An aggregate query without GROUP BY returns a row even if nothing matches. The NULL in the
    // id then shows that there is no such manufacturer with value sets.
    if (!q.isActive() || !q.next() || q.value(0).isNull())
        return;
    auto *z = new FstSuchFilter;
    z->Id = q.value(0).toInt();
    z->Name = q.value(1).toString().trimmed();
    z->Mirva = wahr(q.value(2));
    z->Hand = wahr(q.value(3));
    z->direkt = wahr(q.value(4));
    z->wlo = wahr(q.value(5));
    z->wlo2g = wahr(q.value(6));
    z->hypokauste = wahr(q.value(7));
    z->zwlschkh = wahr(q.value(8));
    int pos = 0;
    // The first loop steps over the top heading, the second over the smaller names of the first
    // block. Both stop at the heading with Id -2, so the new row cannot slip into the second
    // block.
    while (pos < zeilen.size() && zeilen[pos]->Id <= 0 && zeilen[pos]->Id != -2)
        ++pos;
    while (pos < zeilen.size() && zeilen[pos]->Id >= 1 && herstellerKleiner(zeilen[pos], z))
        ++pos;
    beginInsertRows(QModelIndex(), pos, pos);
    zeilen.insert(pos, z);
    endInsertRows();
}

// Returns the first match from the top, so the first block wins. The result -1 means "not found",
// although the first heading has the same Id; headings are never returned.
int FstHerstellerModel::herstellerId(const QString &name, Qt::CaseSensitivity cs) const
{
    for (const FstSuchFilter *z : zeilen)
        if (z->Id > 0 && z->Name.compare(name, cs) == 0)
            return z->Id;
    return -1;
}

QModelIndex FstHerstellerModel::indexVonHersteller(const QString &name, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i]->Id > 0 && zeilen[i]->Name.compare(name, cs) == 0)
            return index(i, 0);
    return QModelIndex();
}
