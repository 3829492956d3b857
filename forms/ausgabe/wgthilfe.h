#ifndef WGTHILFE_H
#define WGTHILFE_H

#include <QMainWindow>

class QAction;
class QTextBrowser;

// Das Hilfefenster: die HTML-Hilfeseiten des Hilfeordners in einem
// Textbrowser mit Zurueck, Vor, Index und Drucken. Hoechstens eines je
// Prozess (Global::hilfeFenster); eine weitere Anfrage zeigt ihre Seite im
// offenen Fenster.
class wgtHilfe : public QMainWindow
{
    Q_OBJECT
public:
    wgtHilfe(const QString &seite, const QString &pfad, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QMenu *createPopupMenu() override { return nullptr; }

    void zeigeSeite(const QString &seite);

    // Der Weg aller Hilfeknoepfe: Seite im offenen Fenster zeigen, sonst
    // ein neues Fenster mit dem Hilfeordner anlegen; dann zeigen.
    static wgtHilfe *oeffne(const QString &seite);

    QTextBrowser *browser() const { return textBrowser; }
    QAction *zurueckAktion() const { return aktionZurueck; }
    QAction *vorAktion() const { return aktionVor; }
    QString pfad;

public slots:
    void sourceChanged();
    void home();
    void print();

private:
    QTextBrowser *textBrowser;
    QAction *aktionZurueck;
    QAction *aktionVor;
};

#endif // WGTHILFE_H
