#ifndef DLGEMAIL_H
#define DLGEMAIL_H

#include <QDialog>
#include <QStringList>

namespace Ui {
class dlgEMail;
}
class QMenu;

// Die Nachricht vor dem Versand: Empfaenger, Betreff, Text mit Platzhaltern
// ("$AnwName1" ...) und bei Art 0 die Auswahl der Ausdrucke. Der Dialog
// verschickt nichts; der Aufrufer liest empfaenger, betreff, mailText.
class dlgEMail : public QDialog
{
    Q_OBJECT
public:
    dlgEMail(QWidget *parent, int art);
    ~dlgEMail() override;

    QSize sizeHint() const override;
    void ersetzePlatzhalter();

    Ui::dlgEMail *ui;
    QString empfaenger;
    QString betreff;
    QString mailText;
    QStringList empfList;
    QStringList betreffList;
    QString artKey;

    // Die Platzhalter in ihrer Ersetzungsreihenfolge
    static QStringList platzhalterNamen();

private slots:
    void on_pbStarten_clicked();
    void on_plainTextEdit_customContextMenuRequested(QPoint pos);
    void on_tbTextSpeichern_clicked();
    void on_tbTextLaden_clicked();
    void on_tbTextVorschau_clicked();
    void insertPlatzhalter();
    void on_checkBoxKurz_clicked();
    void on_checkBoxLang_clicked();
    void on_checkBoxFstKurz_clicked();
    void on_checkBoxFstLang_clicked();

private:
    QMenu *platzhalterMenu;
};

#endif // DLGEMAIL_H
