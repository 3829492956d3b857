/*
 * Forms the tree of device types below one manufacturer and loads it from two databases.
 * childCount triggers laden on first use; laden creates the levels with addChild and lets
 * ladeWertesaetze distribute the value sets over the nodes. Marks set on a node are passed on to
 * its ancestors, so a filter can judge a branch by its top node. passtZurSuche answers the current
 * search and remembers the result in each node until the search or the children change. loeschen
 * removes a branch from the tree together with the user's own database rows behind it.
 */
#include "datenbank/fsttypitem.h"

#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "datensaetze/waermeerzeuger.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Vorbereitete Abfragen eines Ladevorgangs (einmal vorbereitet, je Geraet
// nur gebunden und ausgefuehrt).
struct Abfragen
{
    // The placeholders are bound by position: brst takes the device, bemerkungen the device and
    // the fuel, werte the remark as third.
    QSqlQuery brst;
    QSqlQuery bemerkungen;
    QSqlQuery werte;
    // Separate query for value sets without a remark, because in SQL a comparison Bemerkung=? is
    // never true for NULL. It has only two placeholders.
    QSqlQuery werteLeer;
};

// One value set as read from the database. The rows are held back until all of them are counted,
// since their place in the tree depends on these counts.
struct WerteZeile
{
    int id = 0;
    QString label;
    bool offen = false, gesch = false, teil = false, wlo = false, zwsh = false, wlo2g = false, hyp = false;
    bool hand = false, keinkz = false;
};

// Cuts the name at the first " (", so "Abc (x)" becomes "Abc". An index outside 0 to 16 has no
// entry in the table and gets a numbered name such as "Brennstoff 17".
QString brennstoffKnotenName(int index)
{
    if (index < 0 || index > 16)
        return FstItem::tr("Brennstoff %1").arg(index);
    const QString n = brennstoffNamen[index];
    const int p = n.indexOf(QLatin1String(" ("));
    return p >= 0 ? n.left(p) : n;
}

// Writes one warning line with each text in quotes, so that empty levels remain visible: DB "A" ""
// "B".
void protokoll(const char *tag, const QStringList &texte, const QString &zusatz = QString())
{
    QStringList q;
    for (const QString &t : texte)
        q << QLatin1Char('"') + t + QLatin1Char('"');
    qWarning("%s %s%s", tag, qPrintable(q.join(QLatin1Char(' '))), qPrintable(zusatz));
}

// Wertesaetze eines Geraets, Brennstoffs und einer Bemerkung unter dem
// Gruppenknoten N.
void ladeWertesaetze(Abfragen &a, FstItem *N, int geraet, int brst, const QString &bemerkung,
                     const QStringList &bemerkungen, const QStringList &geraeteTexte)
{
    QSqlQuery &q = bemerkung.isEmpty() ? a.werteLeer : a.werte;
    q.bindValue(0, geraet);
    q.bindValue(1, brst);
    if (!bemerkung.isEmpty())
        q.bindValue(2, bemerkung);
    // If the query fails, the node N simply stays without values; the remaining groups are still
    // loaded.
    if (!q.exec())
        return;
    QVector<WerteZeile> zeilen;
    int nOffen = 0, nGesch = 0, nTeil = 0, nWlo = 0, nZwsh = 0, nWlo2g = 0, nHyp = 0;
    while (q.next()) {
        WerteZeile z;
        z.id = q.value(0).toInt();
        const QString bem = q.value(1).toString();
        z.gesch = q.value(2).toInt() != 0;
        z.offen = q.value(3).toInt() != 0;
        z.teil = q.value(4).toInt() != 0;
        z.wlo = q.value(5).toInt() != 0;
        z.zwsh = q.value(6).toInt() != 0;
        z.wlo2g = q.value(7).toInt() != 0;
        z.hyp = q.value(8).toInt() != 0;
        z.hand = q.value(9).toInt() != 0;
        z.keinkz = q.value(11).toInt() != 0;
        // The first condition that holds gives the label: the remark, then the operating cases,
        // then the special uses. A set with only gesch falls through to the last text. The label
        // appears only if the set gets a node of its own.
        if (!bem.isEmpty())
            z.label = bem;
        else if (z.offen)
            z.label = FstItem::tr("offen");
        else if (z.teil)
            z.label = FstItem::tr("Teillast");
        else if (z.wlo)
            z.label = FstItem::tr("Werte ermittelt für den Speicherbetrieb");
        else if (z.zwsh)
            z.label = FstItem::tr("Werte ermittelt für Warmluftschwerkraftheizung");
        else if (z.wlo2g)
            z.label = FstItem::tr("Werte ermittelt für Feuerstätte über zwei Geschosse");
        else if (z.hyp)
            z.label = FstItem::tr("Werte ermittelt für Hypokauste");
        else
            z.label = FstItem::tr("Werte ermittelt bei QN");
        // Each flag counts as 0 or 1, so the sums tell how many value sets of this group share a
        // property.
        nOffen += z.offen;
        nGesch += z.gesch;
        nTeil += z.teil;
        nWlo += z.wlo;
        nZwsh += z.zwsh;
        nWlo2g += z.wlo2g;
        nHyp += z.hyp;
        zeilen.append(z);
    }
    q.finish();
    const bool mehrereBemerkungen = bemerkungen.size() > 1;

    for (const WerteZeile &z : zeilen) {
        FstItem *eigen = nullptr;
        bool angehaengt = false;
        // Creates the separate node on first need and at most once per value set, even if several
        // properties ask for it. immerNeu is true so that two sets with the same label do not end
        // up in one node.
        auto eigenerKnoten = [&]() {
            if (!eigen)
                eigen = N->addChild(z.label, z.id, FstItem::ArtWerte, true);
            return eigen;
        };
        if (z.offen || z.gesch || z.teil) {
            // As long as each operating case occurs at most once, the sets share the node N: one
            // closed and one part load set both put their id into N. With two closed sets the
            // choice would be ambiguous, so every set with an operating case gets its own node.
            if (nOffen > 1 || nGesch > 1 || nTeil > 1) {
                FstItem *e = eigenerKnoten();
                e->setDirekt(true);
                if (z.hand)
                    e->benutzerEintrag = true;
                if (mehrereBemerkungen)
                    protokoll("DB", geraeteTexte);
            } else {
                N->haeltWerte = true;
                N->werteIds.append(z.id);
                N->setDirekt(true);
                if (z.hand)
                    N->benutzerEintrag = true;
                angehaengt = true;
            }
        }
        struct Fall
        {
            bool hat;
            int anzahl;
            // A pointer to the setter lets the loop below treat the four properties alike.
            void (FstItem::*setzen)(bool);
            const char *tag;
        };
        const Fall faelle[] = {{z.wlo, nWlo, &FstItem::setWlo, "WLO"},
                               {z.zwsh, nZwsh, &FstItem::setZwlschkh, "ZWLSCHKH"},
                               {z.wlo2g, nWlo2g, &FstItem::setWlo2g, "WLOG2G"},
                               {z.hyp, nHyp, &FstItem::setHypokauste, "HYP"}};
        for (const Fall &f : faelle) {
            if (!f.hat)
                continue;
            FstItem *ziel = N;
            // The decision is made for each property on its own. If only one set has it, N takes
            // the mark and the id. angehaengt keeps a set with two such properties from entering
            // its id twice.
            if (f.anzahl <= 1) {
                N->haeltWerte = true;
                if (!angehaengt)
                    N->werteIds.append(z.id);
                angehaengt = true;
            } else {
                // A set may have its own node here and still be listed in N through another
                // property; sammleWerteIds therefore filters out duplicates.
                ziel = eigenerKnoten();
                if (mehrereBemerkungen) {
                    QString zusatz;
                    if (qstrcmp(f.tag, "WLO") == 0) {
                        QStringList b;
                        for (const QString &t : bemerkungen)
                            b << QLatin1Char('"') + t + QLatin1Char('"');
                        zusatz = QStringLiteral(" (") + b.join(QStringLiteral(", ")) + QLatin1Char(')');
                    }
                    protokoll(f.tag, geraeteTexte, zusatz);
                }
            }
            (ziel->*f.setzen)(true);
            // keinkz is a negative flag and is turned round here.
            ziel->setZulassungIndvZug(!z.keinkz);
            if (z.hand)
                ziel->benutzerEintrag = true;
        }
        (eigen ? eigen : N)->setFbs(istFestbrennstoff(brst));
    }
}

} // namespace

// The sort key is computed once from the name. The parent is only remembered; the entry in its
// child list is made by addChild. Value nodes hold values from the start, other kinds only once
// loading assigns an id to them.
FstItem::FstItem(const QString &name_, int value_, int kind_, FstItem *parent)
    : name(name_), sortKey(sortSchluessel(name_)), value(value_), kind(kind_), haeltWerte(kind_ == ArtWerte),
      parentItem_(parent)
{
}

// Deletes the whole branch below, but does not sign off from the parent. loeschen does that before
// it deletes the node.
FstItem::~FstItem()
{
    qDeleteAll(childItems);
}

QString FstItem::sortSchluessel(const QString &name)
{
    // Zahlen natuerlich sortieren: jede Ziffernfolge als Hexadezimalzahl mit
    // mindestens vier Stellen ("Typ 9" -> "Typ 0009", "Typ 10" -> "Typ 000a").
    static const QRegularExpression ziffern(QStringLiteral("(\\d+)"));
    QString s = name.simplified();
    int pos = 0;
    QRegularExpressionMatch m;
    while ((m = ziffern.match(s, pos)).hasMatch()) {
        bool ok = false;
        // A number too large for int counts as 0 and gives "0000". Otherwise "Typ 12 B 300"
        // becomes "Typ 000c B 012c", and comparing the text puts 12 before 300.
        const int n = m.captured(1).toInt(&ok, 10);
        const QString ersatz = QStringLiteral("%1").arg(ok ? n : 0, 4, 16, QLatin1Char('0'));
        s.replace(m.capturedStart(1), m.capturedLength(1), ersatz);
        // The search goes on behind the replacement, or its hexadecimal digits would be taken for
        // another number.
        pos = m.capturedStart(1) + ersatz.size();
    }
    return s;
}

// With immerNeu false, an existing child of the same name is returned and v and k are ignored.
// This is how devices of the same series share their upper levels.
FstItem *FstItem::addChild(const QString &n, int v, int k, bool immerNeu)
{
    if (!immerNeu) {
        for (FstItem *c : qAsConst(childItems))
            if (c->name == n)
                return c;
    }
    FstItem *neu = new FstItem(n, v, k, this);
    // A new child can turn a miss into a hit, so this node and its ancestors must search again.
    sucheVergessen();
    // These two kinds keep the order in which they are added: fuels by their number as the query
    // delivers them, the node of the second database behind the user's own types.
    if (k == ArtTrelkon || k == ArtBrennstoff) {
        childItems.append(neu);
        return neu;
    }
    // Keeps the children sorted by key without regard to case. A new node goes in front of the
    // first one that is not smaller, so with equal keys the newest comes first.
    int i = 0;
    for (; i < childItems.size(); ++i)
        if (childItems.at(i)->sortKey.compare(neu->sortKey, Qt::CaseInsensitive) >= 0)
            break;
    childItems.insert(i, neu);
    return neu;
}

int FstItem::childCount()
{
    // Loads on demand: only a manufacturer node with a real Id and no children yet. laden hangs in
    // a child before it first lets the event loop run, so a nested call from there finds children
    // and does not load a second time.
    if (kind == ArtHersteller && childItems.isEmpty() && value >= 1)
        laden();
    return childItems.size();
}

// Does not load by itself; before the first childCount a manufacturer has no children here.
// Returns nullptr outside the range.
FstItem *FstItem::child(int r) const
{
    return r >= 0 && r < childItems.size() ? childItems.at(r) : nullptr;
}

int FstItem::row() const
{
    return parentItem_ ? parentItem_->childItems.indexOf(const_cast<FstItem *>(this)) : 0;
}

// Searches from the node itself up to the root and takes the nearest one of kind k. If the branch
// lacks this level, the result is empty.
QString FstItem::nameVonArt(int k) const
{
    for (const FstItem *i = this; i; i = i->parentItem_)
        if (i->kind == k)
            return i->name;
    return QString();
}

QString FstItem::hersteller() const { return nameVonArt(ArtHersteller); }
QString FstItem::typ1() const { return nameVonArt(ArtTyp1); }
QString FstItem::typ2() const { return nameVonArt(ArtTyp2); }
QString FstItem::typ3() const { return nameVonArt(ArtTyp3); }
QString FstItem::typ() const { return nameVonArt(ArtTyp); }
QString FstItem::variante() const { return nameVonArt(ArtVariante); }
QString FstItem::bemerkung() const { return nameVonArt(ArtBemerkung); }

// Fuel and value nodes keep other numbers in value, so the search moves on to the node above them.
// The first type, variant or remark node decides; a pure grouping level has 0 there, which means
// "no single device".
int FstItem::geraetId() const
{
    for (const FstItem *i = this; i; i = i->parentItem_) {
        switch (i->kind) {
        case ArtTyp1: case ArtTyp2: case ArtTyp3: case ArtTyp: case ArtVariante: case ArtBemerkung:
            return i->value;
        case ArtBrennstoff: case ArtWerte:
            continue;
        default:
            return 0;
        }
    }
    return 0;
}

int FstItem::herstellerWert() const
{
    for (const FstItem *i = this; i; i = i->parentItem_)
        if (i->kind == ArtHersteller)
            return i->value;
    return 0;
}

// One old node on the way up is enough, so everything below an old device counts as old.
bool FstItem::istAlt() const
{
    for (const FstItem *i = this; i; i = i->parentItem_)
        if (i->alt)
            return true;
    return false;
}

// Counts the steps up to the manufacturer: 0 for the manufacturer, 1 for a node directly below it,
// 2 for a type below a Typ1 node.
int FstItem::ebene() const
{
    int n = 0;
    for (const FstItem *i = this; i && i->kind != ArtHersteller && i->parentItem_; i = i->parentItem_)
        ++n;
    return n;
}

QString FstItem::filterSchluessel() const
{
    // Derselbe Schluessel wie der des Suchfilters, damit beide zueinander passen.
    FstSuchFilter f;
    f.Mirva = istMirva;
    f.direkt = direkt;
    f.wlo = wlo;
    f.zwlschkh = zwlschkh;
    f.wlo2g = wlo2g;
    f.hypokauste = hypokauste;
    f.fbs = fbs;
    f.match = match;
    f.aktiv = aktiv;
    return f.schluessel();
}

// Merkmale: setzen und an alle Vorfahren weitergeben (nie loeschen)
#define FST_MERKMAL(setter, feld)                                   \
    void FstItem::setter(bool b)                                    \
    {                                                               \
        if (!b)                                                     \
            return;                                                 \
        for (FstItem *i = this; i; i = i->parentItem_)              \
            i->feld = true;                                         \
    }
// Because the mark reaches the top, sammleWerte can skip a branch whose uppermost node has no
// direkt.
FST_MERKMAL(setDirekt, direkt)
FST_MERKMAL(setWlo, wlo)
FST_MERKMAL(setZwlschkh, zwlschkh)
FST_MERKMAL(setWlo2g, wlo2g)
FST_MERKMAL(setHypokauste, hypokauste)
FST_MERKMAL(setFbs, fbs)
#undef FST_MERKMAL

void FstItem::setAktiv(bool b)
{
    // Teilbaum bekommt b, Vorfahren werden ggf. aktiv
    QList<FstItem *> stapel{this};
    while (!stapel.isEmpty()) {
        FstItem *i = stapel.takeLast();
        i->aktiv = b;
        stapel += i->childItems;
    }
    // Ancestors are only switched on, never off, since another child may still be active.
    if (b)
        for (FstItem *i = parentItem_; i; i = i->parentItem_)
            i->aktiv = true;
}

// Unlike the marks above, false is written too, but only to the node itself. Only true is passed
// on to the ancestors.
void FstItem::setZulassungIndvZug(bool b)
{
    zulassungIndvZug = b;
    if (b)
        for (FstItem *i = parentItem_; i; i = i->parentItem_)
            i->zulassungIndvZug = true;
}

namespace {

// Die laufende Suche: Text und Modus, die Woerter daraus und eine Nummer,
// die sich mit jedem neuen Text oder Modus aendert. Die Knoten merken sich
// ihr Ergebnis zu dieser Nummer; der Filter fragt jeden Knoten einer Ebene
// und jeder innere Knoten seine Kinder, ohne Merken waere das je Suche ein
// Vielfaches des Baums.
struct Suchlauf
{
    QString text;
    bool nurTyp = true;
    QStringList woerter;
    // 0 means that no search has been recorded yet. The first one gets 1, so the -1 from
    // sucheVergessen never equals a valid number.
    int nummer = 0;
};

// Compares the global search text and mode with the last state, and splits the text and raises the
// number only if one of them differs. Without global there is an empty search by type.
const Suchlauf &aktuelleSuche()
{
    static Suchlauf s;
    const QString text = global ? global->suchBegriffe : QString();
    const bool nurTyp = global ? global->WENurTypBezSuche : true;
    if (s.nummer == 0 || text != s.text || nurTyp != s.nurTyp) {
        static const QRegularExpression leer(QStringLiteral("\\s+"));
        s.text = text;
        s.nurTyp = nurTyp;
        s.woerter = text.split(leer, Qt::SkipEmptyParts);
        ++s.nummer;
    }
    return s;
}

} // namespace

bool FstItem::passtZurSuche() const
{
    const Suchlauf &s = aktuelleSuche();
    // An empty search lets every node pass and leaves the remembered results alone.
    if (s.text.isEmpty())
        return true;
    if (suchStand == s.nummer)
        return suchTreffer;
    bool treffer = true;
    // A node without values of its own passes if at least one child does. A manufacturer not yet
    // loaded therefore counts as a miss until addChild clears its result.
    if (kind != ArtWerte && !haeltWerte) {
        treffer = false;
        for (const FstItem *c : childItems)
            if (c->passtZurSuche()) {
                treffer = true;
                break;
            }
    } else {
        // Nodes with values are judged by the names on their path, even if they have children.
        // Each word must occur somewhere in them, in any order and without regard to case.
        const QString heuhaufen = s.nurTyp ? typ() : typ1() + typ2() + typ3() + variante() + typ() + bemerkung();
        for (const QString &w : s.woerter)
            if (!heuhaufen.contains(w, Qt::CaseInsensitive)) {
                treffer = false;
                break;
            }
    }
    suchStand = s.nummer;
    suchTreffer = treffer;
    return treffer;
}

// Goes up to the root because the result of each ancestor was derived from this node.
void FstItem::sucheVergessen()
{
    for (FstItem *i = this; i; i = i->parentItem_)
        i->suchStand = -1;
}

// A node with children counts as a user entry only if all of them do; its own flag then plays no
// part. Nodes of the second database never count.
bool FstItem::istBenutzerEintrag() const
{
    if (!istMirva)
        return false;
    if (childItems.isEmpty())
        return benutzerEintrag;
    for (const FstItem *c : childItems)
        if (!c->istBenutzerEintrag())
            return false;
    return true;
}

// Collects the nodes that hold values, not the single ids. With nurEigene, nodes of the second
// database are left out.
void FstItem::sammleWerte(QList<FstItem *> &liste, bool nurEigene)
{
    if (!direkt)
        return;
    if ((kind == ArtWerte || haeltWerte) && (!nurEigene || istMirva))
        liste.append(this);
    for (FstItem *c : qAsConst(childItems))
        if (c->direkt)
            c->sammleWerte(liste, nurEigene);
}

FstItem *FstItem::findeWerte(int id)
{
    if (haeltWerte) {
        // A value node keeps its id in value, the other holders keep a list in werteIds. Both have
        // to be checked in their own way.
        if (kind == ArtWerte ? value == id : werteIds.contains(id))
            return this;
    }
    for (FstItem *c : qAsConst(childItems))
        if (FstItem *t = c->findeWerte(id))
            return t;
    return nullptr;
}

// The same id can stand in a group node and in a value node below it, hence the check before each
// append.
void FstItem::sammleWerteIds(QList<int> &liste) const
{
    if (kind == ArtWerte) {
        if (!liste.contains(value))
            liste.append(value);
    } else if (haeltWerte) {
        for (int id : werteIds)
            if (!liste.contains(id))
                liste.append(id);
    }
    for (const FstItem *c : childItems)
        c->sammleWerteIds(liste);
}

void FstItem::loeschen()
{
    // The branch is taken out of the parent first, and the parent's search results are dropped
    // because they may rest on this child.
    if (parentItem_) {
        parentItem_->childItems.removeAll(this);
        parentItem_->sucheVergessen();
    }
    parentItem_ = nullptr;

    QList<int> ids;
    sammleWerteIds(ids);
    QList<int> geraete;
    const char *db = FstDatenbank::zefrolVerbindung;
    // Eigene Zeilen stehen in den eigenen Geraeten des Benutzers
    const FstDatenbank *eigene = FstDatenbank::instance();
    for (int id : qAsConst(ids)) {
        // Ids below werteBasis do not belong to the user's own rows and are left alone. The bound
        // is repeated in the DELETE itself.
        if (id < FstDatenbank::werteBasis)
            continue;
        // The device has to be looked up before the value set is deleted, as afterwards no row
        // would lead to it.
        QSqlQuery q = FstDatenbank::abfrage(db, QStringLiteral("SELECT Geraet FROM Werte WHERE WerteId=?;"), {id});
        if (q.isActive() && q.next()) {
            const int g = q.value(0).toInt();
            if (!geraete.contains(g))
                geraete.append(g);
        }
        FstDatenbank::schreiben(db, QStringLiteral("DELETE FROM %1 WHERE WerteId=? AND WerteId>=%2;")
                                        .arg(eigene->eigeneTabelle("Werte"))
                                        .arg(FstDatenbank::werteBasis), {id});
    }
    // Only now, with all value sets of the branch gone, can it be seen which devices are empty. If
    // a device had three sets and the branch held two, the count is 1 and the device stays.
    for (int g : qAsConst(geraete)) {
        if (g < FstDatenbank::geraeteBasis)
            continue;
        QSqlQuery q = FstDatenbank::abfrage(db, QStringLiteral("SELECT count(*) FROM Werte WHERE GERAET=?;"), {g});
        // Zaehlen misslungen: das Geraet bleibt (es koennte noch Werte haben).
        if (q.isActive() && q.next() && q.value(0).toInt() == 0)
            FstDatenbank::schreiben(db, QStringLiteral("DELETE FROM %1 WHERE MirvaId=? AND MirvaId>=%2;")
                                            .arg(eigene->eigeneTabelle("Geraete"))
                                            .arg(FstDatenbank::geraeteBasis), {g});
    }
    // Also deletes all nodes below. After the call neither this pointer nor one to a descendant
    // may be used.
    delete this;
}

// ---------------------------------------------------------------------------
// Laden des Baums eines Herstellers
// ---------------------------------------------------------------------------

void FstItem::laden()
{
    // The false keeps Qt from opening the connection here. If it is closed, only the devices of
    // the second database are loaded.
    const QSqlDatabase zdb = QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung), false);
    bool eigeneZeilen = false;
    if (zdb.isOpen()) {
        Abfragen a{QSqlQuery(zdb), QSqlQuery(zdb), QSqlQuery(zdb), QSqlQuery(zdb)};
        // The rows are read once from front to back. Qt wants this setting before prepare.
        for (QSqlQuery *q : {&a.brst, &a.bemerkungen, &a.werte, &a.werteLeer})
            q->setForwardOnly(true);
        a.brst.prepare(QStringLiteral("SELECT DISTINCT BRST FROM Werte WHERE Geraet=? ORDER BY BRST;"));
        a.bemerkungen.prepare(
            QStringLiteral("SELECT DISTINCT Bemerkung FROM Werte WHERE Geraet=? AND BRST=? ORDER BY Bemerkung;"));
        const QString spalten = QStringLiteral(
            "SELECT WerteId,Bemerkung,DBGesch,DBOffen,DBTeilLast,WLO,ZWSH,WLO2G,HYP,HAND,ERFASSDAT,KEINKZ FROM Werte ");
        a.werte.prepare(spalten + QStringLiteral("WHERE Geraet=? AND BRST=? AND Bemerkung=?;"));
        a.werteLeer.prepare(spalten + QStringLiteral("WHERE Geraet=? AND BRST=? AND (Bemerkung IS NULL OR Bemerkung='');"));

        QSqlQuery g = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung,
                                            QStringLiteral("SELECT Typ, Typ1, Typ2, Typ3, Variante, MirvaId, MirvaAlt "
                                                           "FROM Geraete WHERE HrstId=?;"),
                                            {value});
        while (g.isActive() && g.next()) {
            eigeneZeilen = true;
            if (global)
                ++global->fortschrittSchritt;
            const QString typText = g.value(0).toString().trimmed();
            const QString t1 = g.value(1).toString().trimmed();
            const QString t2 = g.value(2).toString().trimmed();
            const QString t3 = g.value(3).toString().trimmed();
            const QString variante = g.value(4).toString().trimmed();
            const int mirvaId = g.value(5).toInt();

            QList<int> brennstoffe;
            a.brst.bindValue(0, mirvaId);
            if (a.brst.exec())
                while (a.brst.next())
                    brennstoffe.append(a.brst.value(0).toInt());
            a.brst.finish();
            // A device without value sets gets no node, so the tree has no empty entries from this
            // source.
            if (brennstoffe.isEmpty())
                continue;

            // A lower level is used only if the one above is filled. With Typ1 "A", Typ2 empty and
            // Typ3 "C", the device hangs directly below "A".
            FstItem *p = this;
            if (!t1.isEmpty()) {
                p = p->addChild(t1, 0, ArtTyp1, false);
                if (!t2.isEmpty()) {
                    p = p->addChild(t2, 0, ArtTyp2, false);
                    if (!t3.isEmpty())
                        p = p->addChild(t3, 0, ArtTyp3, false);
                }
            }
            // The device number goes to the lowest node. Without a variant that is a new type
            // node; with variants the type node is shared, has the value 0, and each variant
            // carries its own number.
            FstItem *geraet;
            if (variante.isEmpty()) {
                geraet = p->addChild(typText, mirvaId, ArtTyp, true);
            } else {
                FstItem *t = p->addChild(typText, 0, ArtTyp, false);
                geraet = t->addChild(variante, mirvaId, ArtVariante, true);
            }
            if (g.value(6).toInt() != 0)
                geraet->alt = true;
            const QStringList texte{t1, t2, t3, typText, variante};

            for (int brst : qAsConst(brennstoffe)) {
                // Levels that offer no choice are left out. With one fuel and one remark, bNode
                // and N are the device node itself and the value sets go straight there; with two
                // fuels each gets its own node.
                FstItem *bNode = brennstoffe.size() == 1 ? geraet
                                                         : geraet->addChild(brennstoffKnotenName(brst), brst, ArtBrennstoff, false);
                QStringList bemerkungen;
                a.bemerkungen.bindValue(0, mirvaId);
                a.bemerkungen.bindValue(1, brst);
                if (a.bemerkungen.exec())
                    while (a.bemerkungen.next())
                        bemerkungen.append(a.bemerkungen.value(0).toString());
                a.bemerkungen.finish();
                for (const QString &bem : qAsConst(bemerkungen)) {
                    FstItem *N = bemerkungen.size() == 1
                                     ? bNode
                                     : bNode->addChild(bem.isEmpty() ? FstItem::tr("Werte ermittelt bei QN") : bem, mirvaId,
                                                       ArtBemerkung, false);
                    ladeWertesaetze(a, N, mirvaId, brst, bem, bemerkungen, texte);
                }
                // Oberflaeche bleibt bedienbar; keine Benutzereingaben
                // waehrend der halb gebaute Baum entsteht.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            // Comes after the loop because setAktiv passes the value on to the whole finished
            // branch. An old device becomes inactive without changing its ancestors.
            geraet->setAktiv(!geraet->istAlt());
        }
    }

    // Geraete der zugemischten Datenbank mit demselben Herstellernamen
    QSqlQuery w = FstDatenbank::abfrage(FstDatenbank::palvaskVerbindung,
                                        QStringLiteral("SELECT Typ, Nr, BRST FROM Waermedb WHERE Hersteller=?;"), {name});
    FstItem *eltern = nullptr;
    while (w.isActive() && w.next()) {
        // The parent is created only with the first hit. If the first database also has devices of
        // this manufacturer, the foreign ones get a node of their own; otherwise they stand
        // directly below the manufacturer.
        if (!eltern) {
            if (eigeneZeilen) {
                eltern = addChild(QStringLiteral("Trelkon Datenbank"), 0, ArtTrelkon, false);
                eltern->setDirekt(true);
                eltern->istMirva = false;
                eltern->setAktiv(true);
            } else {
                eltern = this;
            }
        }
        FstItem *n = eltern->addChild(w.value(0).toString().trimmed(), w.value(1).toInt(), ArtTyp, true);
        // istMirva false keeps these nodes out of istBenutzerEintrag and out of sammleWerte with
        // nurEigene.
        n->istMirva = false;
        n->setDirekt(true);
        n->setAktiv(true);
        n->setFbs(istFestbrennstoff(w.value(2).toInt()));
        if (n->fbs)
            eltern->setFbs(true);
        // Each row is device and value set in one, so the node holds its Nr both as value and in
        // werteIds, where findeWerte looks for it.
        n->haeltWerte = true;
        n->werteIds.append(w.value(1).toInt());
    }
}
