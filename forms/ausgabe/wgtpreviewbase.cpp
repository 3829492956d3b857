#include "ausgabe/wgtpreviewbase.h"
#include "ui_wgtpreviewbase.h"

#include <QFileInfo>

#include "kern/projekt.h"
#include "kern/textdatei.h"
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
    // Gelesen wie beim Oeffnen, in ein eigenes Projekt; das offene bleibt,
    // wie es ist
    ProjektDatei stand = ProjektDatei::Gelesen;
    const QString text = projektDateiLesen(pfad, &stand);
    if (stand == ProjektDatei::NichtZuOeffnen)
        return;
    if (stand == ProjektDatei::FalschesFormat) {
        ui->tlBezeichnung->setText(tr("unbekanntes Dateiformat"));
        return;
    }
    Projekt vorschau;
    vorschau.lesenText(text);
    // Ein Wert von Megabytes (beschaedigte Datei) wird wie im Fenster
    // gekuerzt gezeigt; als Beschriftung gesetzt, legte Qt ihn bei jedem
    // Messen und Zeichnen neu aus (Minuten).
    auto anzeige = [](const QString &text) { return Vorlage::gekuerzt(text, Vorlage::maxZeile); };
    ui->tlBezeichnung->setText(anzeige(vorschau.Bezeichnung));
    ui->tlDatum->setText(anzeige(vorschau.Datum));
    QString bauherr = vorschau.Bauherr;
    for (const QString &teil : {vorschau.Strasse, vorschau.PLZOrt}) {
        if (teil.isEmpty())
            continue;
        if (!bauherr.isEmpty())
            bauherr += QStringLiteral(", ");
        bauherr += teil;
    }
    ui->tlBauherr->setText(anzeige(bauherr));
    ui->labelBild->setPixmap(anlageBild(vorschau, 75, 100));
}

QPixmap wgtPreviewBase::anlageBild(Projekt &p, int breite, int hoehe)
{
    // Das Anlagenbild des Hauptfensters, fuer das Projekt der Vorschau
    AnlageBild bild(nullptr, &p);
    return bild.toPixmap(breite, hoehe);
}
