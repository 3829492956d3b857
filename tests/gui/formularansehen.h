// Die sechs Formulare des Menues (Erklaerung, Auftrag, Wartung, Abnahme,
// Anlage 7, Anlage 5) und wie der Benutzer eines ansieht: fuer den Rundgang
// ueber alle Seiten und die Zeitmessung beschaedigter Dateien.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <functional>

// Die sechs Formulare des Menues: Aktion, Objektname ihres Dialogs und der
// Abschnitt der Projektdatei, dessen Werte sie fuehren
struct FormularZeile
{
    const char *aktion;
    const char *dialog;
    const char *abschnitt;
};
inline const FormularZeile formulare[] = {
    {"actionKonfErkl", "KonfErklDlg", "KonfErkl"}, {"actionAuftrag", "AuftragDlg", "KonfErkl"},
    {"actionWartung", "dlgWartung", "KonfErkl"},   {"actionAbnahme", "dlgAbnahme", "KonfErkl"},
    {"actionTAF", "TAFDlg", "TAFData"},            {"actionAnlage5", "Anlage5Dlg", "TAFData"},
};

// Ein Formular ueber sein Menue oeffnen und, sobald es steht, schliessen,
// wie es der Benutzer tut ("Schliessen"). Der Objektname des gezeigten
// Dialogs, leer wenn keiner kam; hinweis: was es ueber seine Werte sagt,
// die die Pruefung nicht gelten laesst (leer ohne Hinweis). vorher: was der
// Benutzer im Formular tut, bevor er es schliesst.
inline QString formularAnsehen(QAction *aktion, QString *hinweis,
                               const std::function<void(QDialog *)> &vorher = nullptr)
{
    QString gezeigt;
    QTimer::singleShot(0, [&gezeigt, hinweis, vorher]() {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        gezeigt = d->objectName();
        if (vorher)
            vorher(d);
        const auto labels = d->findChildren<QLabel *>(QStringLiteral("lblFormularHinweise"));
        for (QLabel *l : labels)
            if (l->isVisibleTo(d))
                *hinweis = l->text();
        QAbstractButton *schliessen = nullptr;
        for (const char *name : {"pbSchliessen", "pushButtonEnde"})
            if (!schliessen)
                schliessen = d->findChild<QAbstractButton *>(QLatin1String(name));
        if (schliessen && schliessen->isVisible())
            schliessen->click();
        else
            d->reject();
    });
    aktion->trigger();
    return gezeigt;
}
