#ifndef ORTEDIT_H
#define ORTEDIT_H

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSqlDatabase>

// Reicht Tastendruecke aus der offenen Ortsliste an die Ortseingabe weiter,
// damit der Anwender weitertippen kann (Pfeile, Return, Escape, Tab bleiben
// beim Menue). Verschluckt nichts.
class popupEventFilter : public QObject
{
public:
    explicit popupEventFilter(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
};

// Eingabe fuer Postleitzahl und Ort mit Vorschlagsliste aus der
// Hoehendatenbank. Mit Hoehe (mitHoehe) ist jeder Ort ein Untermenue mit den
// naechsten Messpunkten; die Wahl meldet ortSelektiert(text, hoehe), -100 fuer
// "keine Hoehe gewaehlt".
class OrtEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit OrtEdit(QWidget *parent = nullptr);
    ~OrtEdit() override;

    QSize sizeHint() const override;

    // Setzt den Objektnamen und laedt dazu die Option "Nur Ortsnamen".
    void setObjectName(const QString &name);

    bool nurOrtsnamenGesetzt() const { return nurOrtsnamen; }
    QMenu *auswahl() const { return auswahlMenu; }

    bool mitHoehe;

signals:
    void ortSelektiert(QString plzort, double ghoehe);

protected slots:
    void on_textEdited(QString text);
    void auswahlAusPLZOrtPopup(QAction *action);
    void menuAboutToShow();
    void slotCustomContextMenuRequested(QPoint pos);

private:
    void listeZeigen();
    void setzeNurOrtsnamen(bool an);

    popupEventFilter *popupFilter;
    QSqlDatabase datenbank;
    QPointer<QMenu> auswahlMenu;
    bool nurOrtsnamen;
};

#endif // ORTEDIT_H
