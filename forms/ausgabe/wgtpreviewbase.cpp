#include "ausgabe/wgtpreviewbase.h"
#include "ui_wgtpreviewbase.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QTextCodec>
#include <QTextStream>

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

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
        ui->tlBezeichnung->setText(werte.value(QStringLiteral("Bezeichnung")));
        ui->tlDatum->setText(werte.value(QStringLiteral("Datum")));
        QString bauherr = werte.value(QStringLiteral("Bauherr"));
        for (const char *s : {"Strasse", "PLZOrt"}) {
            const QString teil = werte.value(QLatin1String(s));
            if (teil.isEmpty())
                continue;
            if (!bauherr.isEmpty())
                bauherr += QStringLiteral(", ");
            bauherr += teil;
        }
        ui->tlBauherr->setText(bauherr);
    }

    // Bild aus einem eigenen Projekt; das offene bleibt, wie es ist
    Projekt vorschau;
    QString fehler;
    if (vorschau.oeffnen(pfad, &fehler))
        ui->labelBild->setPixmap(anlageBild(vorschau, 75, 100));
}

QPixmap wgtPreviewBase::anlageBild(const Projekt &p, int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Schornstein rechts, ueber die ganze Hoehe; Feuerstaette links unten
    const double hSch = [&p] {
        double h = 0;
        for (int i = 0; i < qMin(p.anzSchAbsch, p.schAbschnitte.size()); ++i)
            h += p.schAbschnitte[i].Hoehe;
        return h;
    }();
    const int kopf = 6;
    const int fuss = hoehe - 6;
    const int schX = breite - 22;
    const int schOben = hSch > 0 ? qMax(kopf, fuss - int(hSch * (fuss - kopf) / qMax(hSch, 12.0))) : kopf;
    const QColor mauer(150, 80, 60);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(p.schornstein.Bauart == 1 ? QColor(200, 200, 200) : mauer);
    maler.drawRect(schX, schOben, 14, fuss - schOben);
    if (p.schornstein.Bauart == 1) {   // Einsatzrohr im Schacht
        maler.setBrush(QColor(120, 120, 130));
        maler.drawRect(schX + 4, schOben - 3, 6, fuss - schOben);
    }
    // Feuerstaette
    const bool ofen = p.typ == Projekt::TypGrundofen || p.typ == Projekt::TypGrundofen15544
                      || p.typ == Projekt::TypWarmluftofen;
    const QRect fst(6, fuss - (ofen ? 40 : 28), ofen ? 30 : 22, ofen ? 40 : 28);
    maler.setBrush(ofen ? QColor(230, 210, 170) : QColor(90, 90, 90));
    maler.drawRect(fst);
    maler.setBrush(QColor(255, 140, 0));
    maler.drawRect(fst.left() + 4, fst.bottom() - 12, fst.width() - 8, 8);
    // Verbindungsstueck
    maler.setPen(QPen(Qt::darkGray, 3));
    const int y = fst.top() + 6;
    maler.drawLine(fst.center().x(), fst.top(), fst.center().x(), y);
    maler.drawLine(fst.center().x(), y, schX, y);
    return bild;
}
