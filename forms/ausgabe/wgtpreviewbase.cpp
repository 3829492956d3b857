#include "ausgabe/wgtpreviewbase.h"
#include "ui_wgtpreviewbase.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextCodec>
#include <QTextStream>

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "rahmen/anlagebild.h"

wgtPreviewBase::wgtPreviewBase(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wgtPreviewBase)
{
    ui->setupUi(this);
    clearAll();
}

wgtPreviewBase::~wgtPreviewBase()
{
    delete ui;
}

QString wgtPreviewBase::bezeichnung() const { return ui->tlBezeichnung->text(); }
QString wgtPreviewBase::datum() const { return ui->tlDatum->text(); }
QString wgtPreviewBase::bauherr() const { return ui->tlBauherr->text(); }
bool wgtPreviewBase::hatBild() const { return ui->labelBild->pixmap(Qt::ReturnByValue).width() > 0; }

void wgtPreviewBase::clearAll()
{
    ui->tlBezeichnung->clear();
    ui->tlBauherr->clear();
    ui->tlDatum->clear();
    ui->labelBild->clear();
}

void wgtPreviewBase::languageChange()
{
    ui->retranslateUi(this);
}

void wgtPreviewBase::previewDatei(QString pfad)
{
    clearAll();
    if (!QFileInfo(pfad).isFile())
        return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray ersteZeile = datei.readLine(19);
    if (ersteZeile.isEmpty() || !QString::fromLatin1(ersteZeile).trimmed().startsWith(QLatin1String("<Projekt>"))) {
        ui->tlBezeichnung->setText(tr("unbekanntes Dateiformat"));
        return;
    }
    // Projektdateien sind Windows-1252
    datei.seek(0);
    QTextStream ein(&datei);
    ein.setCodec(QTextCodec::codecForName("Windows-1252"));
    const QString text = ein.readAll();
    datei.close();

    const QStringList kopf = getBereich(text, QStringLiteral("<Projekt>"), QStringLiteral("</Projekt>"));
    if (!kopf.isEmpty()) {
        QMap<QString, QString> werte;
        for (const QString &zeile : kopf) {
            const int gleich = zeile.indexOf(QLatin1Char('='));
            const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
            if (schluessel.isEmpty())
                continue;
            werte.insert(schluessel, gleich < 0 ? QString() : zeile.mid(gleich + 1));
        }
        // Die Datei maskiert Sonderzeichen ("Haus &lt;Nord&gt;"); gezeigt wird
        // der Wert, wie der Benutzer ihn eingegeben hat.
        auto wert = [&werte](const char *schluessel) {
            return Schluessel::demaskiert(werte.value(QLatin1String(schluessel)));
        };
        // Ein Wert von Megabytes (beschaedigte Datei) wird wie im Fenster
        // gekuerzt gezeigt; als Beschriftung gesetzt, legte Qt ihn bei jedem
        // Messen und Zeichnen neu aus (Minuten).
        auto anzeige = [](const QString &text) { return Vorlage::gekuerzt(text, Vorlage::maxZeile); };
        ui->tlBezeichnung->setText(anzeige(wert("Bezeichnung")));
        ui->tlDatum->setText(anzeige(wert("Datum")));
        QString bauherr = wert("Bauherr");
        for (const char *s : {"Strasse", "PLZOrt"}) {
            const QString teil = wert(s);
            if (teil.isEmpty())
                continue;
            if (!bauherr.isEmpty())
                bauherr += QStringLiteral(", ");
            bauherr += teil;
        }
        ui->tlBauherr->setText(anzeige(bauherr));
    }

    // Bild aus einem eigenen Projekt; das offene bleibt, wie es ist
    Projekt vorschau;
    QString fehler;
    if (vorschau.oeffnen(pfad, &fehler))
        ui->labelBild->setPixmap(anlageBild(vorschau, 75, 100));
}

QPixmap wgtPreviewBase::anlageBild(Projekt &p, int breite, int hoehe)
{
    // Das Anlagenbild des Hauptfensters, fuer das Projekt der Vorschau
    AnlageBild bild(nullptr, &p);
    return bild.toPixmap(breite, hoehe);
}
