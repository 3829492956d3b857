#ifndef DLGAUSGABE_H
#define DLGAUSGABE_H

#include <QDialog>
#include <QPointer>

#include "ui_dlgausgabe.h"

// Das Protokollfenster: alle Meldungen des Programms und von Qt, als
// "*.log" zu speichern. Dieselbe Klasse zeigt auch Fehlerlisten modal.
class dlgAusgabe : public QDialog, public Ui::dlgAusgabe
{
    Q_OBJECT
public:
    explicit dlgAusgabe(QWidget *parent = nullptr);

    // Name mit Endung ".log" (angehaengt, wenn die Endung nicht genau "log" ist)
    static QString mitLogEndung(const QString &name);

public slots:
    virtual void append(QString st);
    virtual void dump(QString fn);
    virtual void languageChange();
    virtual void save();
};

// Das eine Protokollfenster des Hauptfensters (null ohne Hauptfenster).
extern QPointer<dlgAusgabe> protokollFenster;

// Die Meldungsbehandlung: Debug, Warnung, kritisch und fatal ins
// Protokollfenster und auf stderr; fatal beendet das Programm danach.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// Zeile "File: %1, Line: %2: %3" fuer das Protokollfenster.
QString protokollZeile(const QMessageLogContext &context, const QString &msg);

#endif // DLGAUSGABE_H
