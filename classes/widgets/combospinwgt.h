#ifndef COMBOSPINWGT_H
#define COMBOSPINWGT_H

#include <QDoubleValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;
class combospinWgt;
struct Wertebereich;

// Prueft die Eingabe waehrend des Tippens: das Feld zeigt das deutsche
// Dezimalkomma, ein getippter Punkt wird sofort zum Komma; ",5" ist eine
// halbe Eingabe; sonst gilt die Zahlenpruefung von Qt mit Bereich und
// Nachkommastellen des Feldes (unabhaengig von der Sprache des Systems).
class DoubleValidator : public QDoubleValidator
{
public:
    DoubleValidator(double bottom, double top, int decimals, QObject *parent);
    State validate(QString &input, int &pos) const override;
};

// Das Textfeld im Zahlenfeld: Tasten, Rad, Maus und Fokus gehen an das Feld.
class numberEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit numberEdit(combospinWgt *feld);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Beim Abbau des Feldes: das Textfeld meldet danach nichts mehr an es.
    void feldLoesen() { feld = nullptr; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    combospinWgt *feld;
};

// Das Zahlenfeld jeder Eingabeseite: Text rechtsbuendig, Werteliste,
// Auf/Ab-Knoepfe, Rechner und Einheit. setWert() meldet nichts, jede Aenderung
// durch den Anwender meldet wertChanged(double) (Tippen erst beim Verlassen).
class combospinWgt : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double wert READ wert WRITE setWert)
    Q_PROPERTY(double min READ min WRITE setMin)
    Q_PROPERTY(double max READ max WRITE setMax)
    Q_PROPERTY(int maxDecimals READ maxDecimals WRITE setMaxDecimals)
    Q_PROPERTY(double spinStep READ spinStep WRITE setSpinStep)
    Q_PROPERTY(QString comboWerte READ comboWerte WRITE setComboWerte)
    Q_PROPERTY(QString einheit READ einheit WRITE setEinheit)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly RESET resetReadOnly)

    friend class numberEdit;

public:
    explicit combospinWgt(QWidget *parent = nullptr);
    ~combospinWgt() override;

    double wert() const { return mWert; }
    double min() const { return mMin; }
    double max() const { return mMax; }
    int maxDecimals() const { return mMaxDecimals; }
    double spinStep() const { return mSpinStep; }
    QString comboWerte() const { return mComboWerte; }
    QString einheit() const { return mEinheit; }
    bool readOnly() const { return mReadOnly; }
    bool istGueltig() const { return gueltig; }
    // Rot markiert: ersetzter Wert (min/max), Wert ausserhalb der Zeile der
    // Wertebereiche, geleertes Pflichtfeld oder ein Hinweis der Seite.
    bool istMarkiert() const;
    // Der Anwender hat das Feld geleert (nur bei einem Feld mit Wertebereich
    // bleibt es leer; sonst zeigt es nach dem Verlassen "0").
    bool istLeer() const;

    void setMin(double d);
    void setMax(double d);
    // Grenzen aus der Tabelle der Wertebereiche (kern/wertebereiche.h), die
    // auch die Eingabepruefung der Rechnung benutzt; der Tooltip nennt sie.
    // Ein solches Feld ersetzt einen Wert ausserhalb des Bereichs nicht durch
    // min oder max: es gibt ihn weiter, damit die Rechnung ihn mit dem Namen
    // des Feldes meldet, und zeigt ihn rot, bis der Wert wieder passt.
    void setBereich(const Wertebereich &b);
    // Dasselbe fuer eine Zeile ohne Konstante (Abschnitt und Schluessel der
    // Datei, etwa "Herd", "dP_Tuer"); gibt es keine, bleibt das Feld, wie es ist.
    void setBereich(const QString &abschnitt, const QString &schluessel);
    // Nur die Grenzen einer Zeile, ohne ihr Urteil: fuer ein freiwilliges
    // Feld (leer oder 0 bleibt erlaubt), ein Wert ausserhalb wird wie in
    // jedem Feld ohne Zeile auf die Grenze gesetzt. teiler: von der Einheit
    // der Zeile in die des Feldes (Sekunden der Datei als Minuten: 60).
    // Ohne Zeile bleibt das Feld, wie es ist.
    void setGrenzen(const Wertebereich &b, double teiler = 1.0);
    void setGrenzen(const QString &abschnitt, const QString &schluessel, double teiler = 1.0);
    const Wertebereich *bereich() const { return bereichZeile; }
    // Ein Hinweis der Seite (leer: keiner): das Feld wird rot, der Hinweis
    // steht im Tooltip.
    void setHinweis(const QString &text);
    // Fuer ein Ergebnis, das sich (noch) nicht angeben laesst: "–" statt einer Zahl.
    void setKeinWert();
    // Der Wert, wenn es ihn gibt, sonst "–"
    void setWertWenn(bool gibt, double wert);
    void setMaxDecimals(int n);
    void setSpinStep(double d);
    void setComboWerte(const QString &s);
    void setEinheit(const QString &s);
    void setReadOnly(bool b);
    void resetReadOnly() { setReadOnly(false); }

    void setRechnerModus(bool b) { rechnerModus = b; }
    void setGleichsetzenMenu(QMenu *menu);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Die Eintraege einer Werteliste wie "5:20:1;30:50:5" (siehe setComboWerte).
    static QStringList werteListeEintraege(const QString &definition);

    // Das innere Textfeld und die Knoepfe (fuer Tabellen-Editoren und Tests)
    numberEdit *textFeld() const { return edit; }
    QToolButton *knopfListe() const { return listenKnopf; }
    QToolButton *knopfAuf() const { return aufKnopf; }
    QToolButton *knopfAb() const { return abKnopf; }
    QToolButton *knopfRechner() const { return rechnerKnopf; }
    QLabel *labelEinheit() const { return einheitLabel; }
    QListWidget *liste() const { return werteListe; }

    // Anfragen an den Rechner gehen als rechnerSignal() an den Besitzer.
    bool eigenerRechner;

signals:
    void FKeySignal(int taste);
    void wertChanged(double wert);
    void focusLost();
    void rechnerSignal();

public slots:
    void setWert(double d);
    void changeWert(double d);
    void enable();
    void disable();
    void SetEnabled(bool b);
    void clear();
    void editedSlot();
    void setWertOrClear(double d);

protected slots:
    void cb_clicked();
    void sbdown_clicked();
    void sbup_clicked();
    void fromListSelected(QString text);
    void fromListSelected(QListWidgetItem *item);
    void showRechner();
    void dblClicked();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void aktivieren();
    void uebernehmenBeimVerlassen();
    void knoepfeVerbergen();
    void listeVerbergen();
    bool listeSichtbar() const;
    void schritt(bool auf);
    // Farbe und Tooltip des Textfeldes aus dem Zustand (gesperrt, markiert)
    void markeZeigen();
    bool ausserhalbBereich() const;
    // Nachkommastellen, die das Textfeld beim Tippen nimmt: ein Feld fuer
    // ganze Zahlen nimmt "12,5" an und zeigt beim Verlassen 12 markiert,
    // statt die 5 still abzuweisen.
    int tippStellen() const { return mMaxDecimals > 0 ? mMaxDecimals : 10; }
    void kontextMenue(const QPoint &globalPos);

    numberEdit *edit;
    QToolButton *listenKnopf;
    QToolButton *aufKnopf;
    QToolButton *abKnopf;
    QToolButton *rechnerKnopf;
    QLabel *einheitLabel;

    double mWert;
    double gesetzterWert;   // Escape kehrt hierhin zurueck
    double mMin;
    double mMax;
    int mMaxDecimals;
    double mSpinStep;
    int schrittStellen;     // Nachkommastellen von spinStep
    QString mComboWerte;
    QString listenText;     // aus diesem Text wurde die offene Liste gebaut
    QString mEinheit;
    bool mReadOnly;
    bool gueltig;           // false: letzter Wert wurde auf min/max gesetzt oder gerundet
    QString markenText;     // "min  5" / "max 50", solange der ersetzte Wert steht
    QString gerundetVon;    // getippte Zahl, die das Feld auf seine Stellen gerundet hat
    const Wertebereich *bereichZeile;   // nullptr: Feld ersetzt auf min/max
    bool leerEingabe;       // vom Anwender geleert (Feld mit Wertebereich)
    bool keinWert;          // zeigt "–"
    QString hinweisText;
    bool editiert;          // getippt seit der letzten Uebernahme
    bool rechnerModus;
    bool rechnerOffen;
    bool menueOffen;
    QPointer<QListWidget> werteListe;
    DoubleValidator *validator;
};

#endif // COMBOSPINWGT_H
