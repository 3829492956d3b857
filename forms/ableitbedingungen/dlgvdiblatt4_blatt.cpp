// Druckblatt der Ableitbedingungen: Vorlage "bimschvAusdruckVorlage.xml"
// fuellen, als "bimschvAusdruck.html" mit dem Bild der Skizze
// "bimschvhaus.png" in den Ausgabeordner schreiben und die Vorschau anfordern.
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "ui_dlgvdiblatt4.h"

#include "ausdruck/ausdruck.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/vorlage.h"

#include <QComboBox>
#include <cmath>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace {

QString ohneHuelle(QString text)
{
    text.remove(QStringLiteral("<html><head/><body><p>"));
    text.remove(QStringLiteral("</p></body></html>"));
    return text;
}

QWidget *widgetBei(const QGridLayout *g, int zeile, int spalte)
{
    QLayoutItem *item = g->itemAtPosition(zeile, spalte);
    return item ? item->widget() : nullptr;
}

// Bild atomar speichern; misslingt es, bleibt ein aelteres Bild stehen.
bool bildSpeichern(const QImage &bild, const QString &pfad)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (!bild.save(&datei, "PNG")) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace

QString dlgVDIBlatt4::eingabeZeilen() const
{
    QString zeilen;
    const QGridLayout *g = ui->gridLayoutEingaben;
    for (int zeile = 0; zeile < g->rowCount(); ++zeile) {
        QWidget *w0 = widgetBei(g, zeile, 0);
        if (!w0 || !w0->isVisibleTo(this))   // Leerzeilen, verborgene Zeilen
            continue;
        zeilen += QStringLiteral("<tr>\n");
        if (auto *label = qobject_cast<QLabel *>(w0))
            zeilen += QStringLiteral("<td>") + ohneHuelle(label->text()) + QStringLiteral(":</td>");
        QWidget *w1 = widgetBei(g, zeile, 1);
        if (auto *feld = qobject_cast<combospinWgt *>(w1))
            zeilen += QStringLiteral("<td><b>") + zahlTextKomma(feld->wert(), feld->maxDecimals(), 0)
                      + QStringLiteral("</b> ") + Vorlage::htmlText(feld->einheit()) + QStringLiteral("</td>");
        else if (auto *auswahl = qobject_cast<QComboBox *>(w1))   // die Dachform
            zeilen += QStringLiteral("<td><b>") + Vorlage::htmlText(auswahl->currentText()) + QStringLiteral("</b></td>");
        zeilen += QStringLiteral("</tr>\n");
    }
    return zeilen;
}

QString dlgVDIBlatt4::ergebnisZeilen() const
{
    QString zeilen;
    const QGridLayout *g = ui->gridLayoutErgebnisse;
    for (int zeile = 0; zeile < g->rowCount(); ++zeile) {
        QWidget *bez = widgetBei(g, zeile, 2);
        if (!bez || !bez->isVisibleTo(this))
            continue;
        if (auto *label = qobject_cast<QLabel *>(bez))
            zeilen += QStringLiteral("<tr>\n<td>") + ohneHuelle(label->text()) + QStringLiteral(":</td>");
        auto *ergebnis = qobject_cast<QLabel *>(widgetBei(g, zeile, 3));
        // Bedingung 4 bestaetigt der Planer mit dem Haken; ohne ihn ist sie
        // nicht geprueft, nicht "nicht erfuellt".
        if (ergebnis == ui->labelBed4 && !ui->checkBoxBed4->isChecked())
            zeilen += QStringLiteral("<td style=\"font-weight:bold\">") + tr("vom Planer nicht bestätigt")
                      + QStringLiteral("</td></tr>\n");
        else if (ergebnis)
            zeilen += QStringLiteral("<td style=\"%1\">").arg(ergebnis->styleSheet()) + ergebnis->text()
                      + QStringLiteral("</td></tr>\n");
    }
    return zeilen;
}

void dlgVDIBlatt4::on_pushButtonVorschau_clicked()
{
    const QString vorlagen = global ? global->RAusdruckVorlagenDir : QStringLiteral("ausdruck");
    const QString ausgabe = global ? global->WAusdruckDir : QStringLiteral("ausdruck");

    QString text;
    if (!Ausdruck::vorlageLesen(pfadVerbinden(vorlagen, QStringLiteral("bimschvAusdruckVorlage.xml")), &text))
        return;   // gemeldet; nichts geschrieben

    // Die Leistung dieses Blatts zuerst: die Platzhalter des Projekts kennen
    // "%weQN%" auch (beim Warmluftofen die des Heizeinsatzes)
    text.replace(QStringLiteral("%weQN%"), zahlTextKomma(ui->csbQN->wert(), 1, 0));
    // Woraus die Leistung kommt: die der Feuerstaette (wie in jedem Dokument)
    // oder eine eigene Angabe in diesem Dialog
    QString grundlage;
    if (leistung.kW > 0.0 && std::fabs(ui->csbQN->wert() - leistung.kW) < 0.05)
        grundlage = leistung.grundlage;
    else if (leistung.kW > 0.0)
        grundlage = tr("hier eingegeben; Nennwärmeleistung der Feuerstätte %1: %2")
                        .arg(leistung.zahl(), leistung.grundlage);
    text.replace(QStringLiteral("%weQNGrundlage%"),
                 grundlage.isEmpty() ? QString() : QStringLiteral(" (") + Vorlage::htmlText(grundlage) + QLatin1Char(')'));
    Ausdruck::ersetzePlatzhalter(*Projekt::instanz(), text);
    Ausdruck::strukturMarkenEntfernen(text);
    const QAbstractButton *wann = ui->radioButtonNeu->isChecked() ? static_cast<QAbstractButton *>(ui->radioButtonNeu)
                                                                  : ui->radioButtonAlt;
    QString wannText = wann->text();
    wannText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QStringLiteral("%WannInfo%"),
                 Vorlage::htmlText(QStringLiteral("Die Feuerungsanlage ist ") + wannText));
    text.replace(QStringLiteral("%DataRows%"), eingabeZeilen());
    text.replace(QStringLiteral("%ErgRows%"), ergebnisZeilen());

    if (!Ausdruck::ausgabeSchreiben(pfadVerbinden(ausgabe, QStringLiteral("bimschvAusdruck.html")), text))
        return;   // gemeldet; altes Blatt und Bild bleiben

    const QRectF r = scene->sceneRect();
    // 500 Pixel breit, Hoehe im Seitenverhaeltnis der Szene (ohne Ausdehnung 400)
    const int hoehe = (r.width() <= 0.0 || r.height() <= 0.0)
                          ? 400
                          : int(qBound(1.0, 500.0 * r.height() / r.width(), 5000.0));
    QImage bild(500, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        // Die Beschriftungen der Skizze sind fuer den Bildschirm bemessen; im
        // Bild von 500 Pixeln fuer ein ganzes Haus waeren sie kaum 4 pt gross.
        // Fuer das Bild werden sie vergroessert und danach zurueckgesetzt.
        QList<QPair<QGraphicsTextItem *, QFont>> texte;
        for (QGraphicsItem *item : scene->items()) {
            if (auto *t = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
                texte.append({t, t->font()});
                QFont groesser = t->font();
                groesser.setPointSizeF(groesser.pointSizeF() * 1.6);
                t->setFont(groesser);
            }
        }
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::TextAntialiasing);
        scene->render(&maler, QRectF(bild.rect()), r, Qt::KeepAspectRatio);
        maler.end();
        for (const auto &t : texte)
            t.first->setFont(t.second);
    }
    bildSpeichern(bild, pfadVerbinden(ausgabe, QStringLiteral("bimschvhaus.png")));   // Fehler ohne Meldung

    emit druckBimschv();
}
