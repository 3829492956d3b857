#ifndef WANDAUFBAU_H
#define WANDAUFBAU_H

#include "datensaetze/bauart.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class Leitung;
class QAbstractButton;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QWidget;
class combospinWgt;

// Der Wandaufbau eines Abschnitts-Editors (Abgasleitung, Zuluftschacht
// eines Luft-Abgas-Systems): Bauart aus dem Katalog, Wand aus
// Einzelschichten oder System eines Herstellers. Fuellt die Wandwerte der
// Leitung des Gastgebers (Bauart, Waermedurchlasswiderstand, Wanddicke,
// Rauigkeit, Hersteller und Typ) und schaltet die Widgets, die sie zeigen.
// Leitung und Ladezustand liest er bei jedem Aufruf beim Gastgeber.
class Wandaufbau
{
    Q_DECLARE_TR_FUNCTIONS(Wandaufbau)

public:
    // Die Widgets des Gastgebers, die den Wandaufbau zeigen
    struct Felder
    {
        QComboBox *cbBauart;
        QComboBox *cbRauhigkeit;
        combospinWgt *csbWangendicke;
        QAbstractButton *pbEinzelschichten;
        QAbstractButton *pbDatenbank;
        QLabel *tlAufbau;
        QLabel *tlEinzelschichten;
        QLabel *tlWdW;
        QLabel *tlRauhigkeit;
    };

    // leitung holt die Leitung des Gastgebers bei jedem Zugriff (sie kann im
    // Projekt ersetzt worden sein); datenGeladen: Zeiger auf das Mitglied
    // des Gastgebers
    using LeitungHolen = std::function<Leitung &()>;
    Wandaufbau(QWidget *gastgeber, const Felder &felder, LeitungHolen leitung, const bool *datenGeladen);
    ~Wandaufbau();

    // Fuer einen Editor, dessen Formular die Widgets unter den Namen der
    // Felder fuehrt (wgtLeitung, wgtLASAbschnitt)
    template <class Editor>
    static std::unique_ptr<Wandaufbau> fuer(Editor *e, LeitungHolen leitung, const bool *datenGeladen)
    {
        const Felder felder{ e->cbBauart, e->cbRauhigkeit, e->csbWangendicke, e->pbEinzelschichten, e->pbDatenbank,
                             e->tlAufbau, e->tlEinzelschichten, e->tlWdW, e->tlRauhigkeit };
        return std::make_unique<Wandaufbau>(e, felder, std::move(leitung), datenGeladen);
    }
    Wandaufbau(const Wandaufbau &) = delete;
    Wandaufbau &operator=(const Wandaufbau &) = delete;

    // Diese Bauarten des Katalogs in cbBauart
    void bauartenLaden(const QList<Bauart> &liste);
    // Zeile von cbBauart gewaehlt (Gruppenkoepfe zaehlen nicht); oeffnet
    // bei Einzelschichten ohne Schichten bzw. beim System die Dialoge des
    // Gastgebers (schichtenOeffnen, systemOeffnen).
    void bauartGewaehlt(int zeile);
    // Gespeicherte Bauart Index > 0 zeigen, ohne etwas zu aendern: ihre Zeile,
    // oder, bietet diese Liste sie nicht an, ihr Name mit vermerk in einer
    // Zusatzzeile. Liefert die gewaehlte Zeile.
    int bauartZeigen(int index, const QString &vermerk);
    // Die Bauart, als die die Rechnung die Wand nimmt: Einzelschichten (90)
    // vor System (95) vor der gespeicherten Bauart
    int wandBauart() const;
    // Zeile der Rauigkeitstabelle gewaehlt
    void rauhigkeitGewaehlt(int zeile);
    // Wand aus Einzelschichten; verwendung geht an den Schichtaufbau-Dialog
    void einzelschichtenBearbeiten(int verwendung);
    // System eines Herstellers waehlen; true, wenn eines uebernommen wurde
    // (Form und Masse zeigt dann der Gastgeber).
    bool systemWaehlen();

    void zeigeWdW();
    // Die Widgets einer Wand ohne Schichten und System (Bauart mit festen
    // Werten, eigene Wand einer aelteren Datei, fehlende Bauart)
    void festeWandZeigen();
    void showEinzelschichten(const QString &schichten);
    QString systemText() const;
    static QString rauhigkeitText(int zeile);

    QList<Bauart> bauartListe;
    QMap<int, int> bauartZeile;   // Index der Bauart -> Zeile in cbBauart
    std::function<void()> schichtenOeffnen;
    std::function<void()> systemOeffnen;
    // Zeigt die Wand des Gastgebers neu (nach einem abgebrochenen Dialog)
    std::function<void()> neuZeigen;

private:
    Leitung &leitung() const { return leitungHolen(); }
    bool geladen() const { return *datenGeladen; }
    void einzelschichtenZeigen(const Leitung &l);
    // Einzelschichten (90) oder System (95) einstellen; true, wenn die
    // Leitung vorher eine andere Bauart hatte.
    bool sonderbauart(int index);
    // Wandwerte vor der Wahl eines Systems leeren
    void systemwerteLeeren();

    QWidget *gastgeber;
    Felder f;
    LeitungHolen leitungHolen;
    const bool *datenGeladen;
    QStandardItemModel *bauartModell;
};

#endif // WANDAUFBAU_H
