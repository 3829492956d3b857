#ifndef FSTTYPITEM_H
#define FSTTYPITEM_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVector>

// Ein Knoten im Feuerstaettenbaum eines Herstellers. Ebenen: Hersteller,
// bis zu drei Gruppen (Typ1..Typ3), Typ, Variante, Brennstoff, Bemerkung,
// Wertesatz; Gruppen-, Varianten-, Brennstoff-, Bemerkungs- und
// Wertesatzknoten gibt es nur, wo sie etwas unterscheiden. Die Merkmale
// (direkt, Warmluftfaelle, fester Brennstoff, aktiv ...) werden beim Setzen
// an alle Vorfahren weitergegeben, damit ein Filter einen inneren Knoten
// beurteilen kann, ohne darunter zu suchen.
class FstItem
{
    Q_DECLARE_TR_FUNCTIONS(FstItem)
public:
    // Art des Knotens
    enum Art {
        ArtTrelkon = 1,     // Kopf der zugemischten Datenbank in einem Hersteller
        ArtHersteller = 2,  // Wurzel
        ArtTyp1 = 3,
        ArtTyp2 = 4,
        ArtTyp3 = 5,
        ArtTyp = 6,
        ArtVariante = 7,
        ArtBrennstoff = 8,
        ArtBemerkung = 9,
        ArtWerte = 10       // einzelner Wertesatz
    };

    FstItem(const QString &name, int value, int kind, FstItem *parent);
    ~FstItem();
    FstItem(const FstItem &) = delete;
    FstItem &operator=(const FstItem &) = delete;

    FstItem *addChild(const QString &name, int value, int kind, bool immerNeu);
    int childCount();
    FstItem *child(int row) const;
    int row() const;
    FstItem *parentItem() const { return parentItem_; }
    int columnCount() const { return 1; }
    int anzahlKinder() const { return childItems.size(); }   // ohne zu laden

    QString hersteller() const;
    QString typ1() const;
    QString typ2() const;
    QString typ3() const;
    QString typ() const;
    QString variante() const;
    QString bemerkung() const;
    int geraetId() const;
    int herstellerWert() const;   // value des Herstellerknotens, 0 ohne
    bool istAlt() const;          // Knoten oder ein Vorfahr nicht mehr im Sortiment
    QString filterSchluessel() const;
    int ebene() const;

    void setDirekt(bool b);
    void setWlo(bool b);
    void setZwlschkh(bool b);
    void setWlo2g(bool b);
    void setHypokauste(bool b);
    void setFbs(bool b);
    void setAktiv(bool b);
    void setZulassungIndvZug(bool b);

    // Passt der Knoten (ein Wertesatz darunter) zu Global::suchBegriffe?
    // Das Ergebnis bleibt je Knoten gemerkt, bis sich Suchtext oder
    // Suchmodus aendern oder der Teilbaum waechst oder schrumpft.
    bool passtZurSuche() const;
    bool istBenutzerEintrag() const;
    void sammleWerte(QList<FstItem *> &liste, bool nurEigene);
    FstItem *findeWerte(int id);
    void sammleWerteIds(QList<int> &liste) const;
    // Aus dem Elternknoten nehmen, Benutzerwertesaetze und -geraete in der
    // Datenbank loeschen, Knoten zerstoeren.
    void loeschen();

    static QString sortSchluessel(const QString &name);

    QVector<int> werteIds;
    QString name;
    QString sortKey;
    int value;
    int kind;
    bool haeltWerte;
    bool direkt = false;
    bool wlo = false;
    bool zwlschkh = false;
    bool wlo2g = false;
    bool hypokauste = false;
    bool istMirva = true;
    bool alt = false;
    bool benutzerEintrag = false;
    bool fbs = false;
    bool aktiv = false;
    bool zulassungIndvZug = false;
    bool match = true;

private:
    QString nameVonArt(int k) const;
    void laden();
    // Gemerkte Suchergebnisse dieses Knotens und seiner Vorfahren verwerfen
    void sucheVergessen();

    mutable int suchStand = -1;   // Nummer der Suche, zu der suchTreffer gehoert
    mutable bool suchTreffer = true;

    QList<FstItem *> childItems;
    FstItem *parentItem_;
};

#endif // FSTTYPITEM_H
