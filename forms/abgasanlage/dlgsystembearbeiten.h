#ifndef DLGSYSTEMBEARBEITEN_H
#define DLGSYSTEMBEARBEITEN_H

#include <QDialog>
#include <QList>

class QListWidgetItem;
class SystemeItem;
class combospinWgt;
namespace Ui { class dlgSystemBearbeiten; }

// Eigenes Abgassystem anlegen oder aendern: Hersteller, Typ, Wandwerte,
// Luft-Abgas-System ja/nein mit den Werten des Zuluftschachts und die Liste
// der Ausfuehrungen (Querschnitte). Schreibt direkt in den uebergebenen
// Datensatz; exec() gibt Accepted nur nach erfolgreichem Speichern. Der
// Dialog schreibt keine Datei.
class dlgSystemBearbeiten : public QDialog
{
    Q_OBJECT
public:
    dlgSystemBearbeiten(SystemeItem *system, QWidget *parent = nullptr);
    ~dlgSystemBearbeiten() override;

    void setBauartKategorie(int kategorie) { bauartKategorie = kategorie; }

private slots:
    void on_pbSpeichern_clicked();
    void on_pbVerwerfen_clicked();
    void on_radioButtonJaLAS_clicked();
    void on_radioButtonNeinLAS_clicked();
    void on_tbAddAusf_clicked();
    void on_tbDeleteAusf_clicked();
    void on_listWidget_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_cbForm1_activated(int index);
    void on_cbForm2_activated(int index);
    void slotWertChanged(double d);

private:
    void formAnwenden(int form, int andereForm, bool schacht);
    void zeileSetzen(QListWidgetItem *zeile, const QString &ausfuehrung);
    void sortieren(QListWidgetItem *aktuell);
    bool fehler(const QString &text, QWidget *feld);

    Ui::dlgSystemBearbeiten *ui;
    SystemeItem *system;
    QList<QWidget *> lasGruppe;
    QList<QWidget *> ausfGruppe;
    int bauartKategorie = 1;
};

#endif // DLGSYSTEMBEARBEITEN_H
