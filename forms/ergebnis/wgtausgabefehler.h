#ifndef WGTAUSGABEFEHLER_H
#define WGTAUSGABEFEHLER_H

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "ui_wgtausgabefehler.h"

// Fehlerliste einer Berechnung: je fehlerhaftem Teil ein Verweis mit seinen
// Meldungen; ein Klick auf den Verweis meldet Kategorie und Index der Seite,
// auf der das Teil eingegeben wird.
class wgtAusgabeFehler : public QWidget, public Ui::wgtAusgabeFehler
{
    Q_OBJECT
public:
    explicit wgtAusgabeFehler(QWidget *parent = nullptr);

    // Kategorie und Index aus dem Kopf eines Eintrags ("Name#Kat#Index");
    // fehlt ein Feld oder ist es keine Zahl, gilt 0.
    static void verweisLesen(const QString &kopf, int *kat, int *index);

signals:
    void gehe(int kat, int index);

public slots:
    virtual void showFehler(QStringList liste);
    virtual void languageChange();
    void linkClicked(const QUrl &link);
};

#endif // WGTAUSGABEFEHLER_H
