#include "warmluft/dlgzuluftkanal.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/luftleitung.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "widgets/layoutsaver.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {
// Eintraege der Formliste: je Kanalzahl 1..5 die vier Formen
constexpr int zuluftKanalFormen = 4;
constexpr int zuluftKanalEintraege = 20;
// Unterdeckung des Auftriebs, die als Rundung gilt, Pa
constexpr double zuluftKanalToleranz = 0.005;
}

dlgZuluftKanal::dlgZuluftKanal(ZLAbschnitt *abschnitt, QWidget *parent)
    : QDialog(parent), geladen(false), kanal(abschnitt)
{
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(widgets);
    setupUi(this);
    installEventFilter(new layoutSaver(this));
    geladen = false;

    cbRauhigkeit->clear();
    for (int i = 0; i < anzahlRauhigkeiten; ++i)
        cbRauhigkeit->addItem(rauhigkeitBezeichnungen[i]);
    tlRauhigkeit->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("0.0015")) + 4);
    pWgtWiderstaende->setFilter(4);   // Eintraege fuer Zuluftleitungen

    for (combospinWgt *f : { csbLaenge, csbHoehe, csbAbm1, csbAbm2 })
        connect(f, &combospinWgt::wertChanged, this, &dlgZuluftKanal::slotWertChanged);
    // Grenzen wie die Pruefung der Raeume der Heizkammer
    const QString raumLeitung = QStringLiteral("WKORaumLeitung");
    csbAbm1->setBereich(raumLeitung, QStringLiteral("Seite1"));
    csbAbm2->setBereich(raumLeitung, QStringLiteral("Seite2"));
    csbLaenge->setBereich(raumLeitung, QStringLiteral("Laenge"));
    csbHoehe->setBereich(raumLeitung, QStringLiteral("Hoehe"));
    connect(pWgtWiderstaende, &wgtWiderstaende::changed, this, &dlgZuluftKanal::Berechnung);
    showWerte();
}

void dlgZuluftKanal::showWerte()
{
    geladen = false;
    if (!kanal)
        return;
    const int anzahl = kanal->AnzahlKanaele < 2 ? 1 : kanal->AnzahlKanaele;
    const int eintrag = kanal->Form + zuluftKanalFormen * (anzahl - 1);
    // Ein Kanal aus einer Datei ohne passenden Eintrag: keine Auswahl.
    const int index = (kanal->Form >= 0 && kanal->Form < zuluftKanalFormen && eintrag < zuluftKanalEintraege)
            ? eintrag : -1;
    {
        const QSignalBlocker sperre(cbForm);
        cbForm->setCurrentIndex(index);
    }
    // Beschriftung und Sichtbarkeit immer nach der gespeicherten Form
    on_cbForm_currentIndexChanged(index);
    csbAbm1->setWert(kanal->Seite1);
    csbAbm2->setWert(kanal->Seite2);
    csbLaenge->setWert(kanal->Laenge);
    csbHoehe->setWert(kanal->Hoehe);
    const bool rauhBekannt = kanal->Rauhigkeit >= 0 && kanal->Rauhigkeit < anzahlRauhigkeiten;
    {
        const QSignalBlocker sperre(cbRauhigkeit);
        cbRauhigkeit->setCurrentIndex(rauhBekannt ? kanal->Rauhigkeit : -1);
    }
    on_cbRauhigkeit_currentIndexChanged(rauhBekannt ? kanal->Rauhigkeit : -1);
    pWgtWiderstaende->setEinzelWiderstaende(&kanal->einzelWiderstaende);
    Berechnung();
    geladen = true;
}

void dlgZuluftKanal::Berechnung()
{
    if (!kanal)
        return;
    const QList<QLabel *> werte{ tlLuftmenge, tlWluft, tlPH, tlPB, tlPHMinusPB };
    if (!zuluftkanalBerechnen(kanal)) {
        for (QLabel *l : werte)
            l->setText(QStringLiteral("--"));
        return;
    }
    tlLuftmenge->setText(zahlTextKomma(kanal->Volumenstrom, 2, 0));
    tlWluft->setText(zahlTextKomma(kanal->w_luft, 2, 0));
    tlPH->setText(zahlTextKomma(kanal->Auftrieb, 2, 0));
    tlPB->setText(zahlTextKomma(kanal->PB, 2, 0));

    tlPHMinusPB->setText(differenzText(kanal->Auftrieb, kanal->PB));
}

QString dlgZuluftKanal::differenzText(double auftrieb, double verlust)
{
    // Wie die Druckreserve der Heizkammer: knapp unter 0 gilt als 0.
    double d = auftrieb - verlust;
    if (d < 0.0 && d >= -zuluftKanalToleranz)
        d = 0.0;
    const QString farbe = d >= 0.0 ? QStringLiteral("green") : QStringLiteral("red");   // auch NaN rot
    return QStringLiteral("<font color=%1>").arg(farbe) + zahlTextKomma(d, 2, 0);
}

void dlgZuluftKanal::on_cbForm_currentIndexChanged(int form)
{
    if (geladen && kanal && form >= 0)
        kanal->AnzahlKanaele = form < zuluftKanalFormen ? 1 : form / zuluftKanalFormen + 1;
    if (form < 0)
        return;
    const int s = form < zuluftKanalFormen ? form : form % zuluftKanalFormen;
    switch (s) {
    case 0:
        tlAbm1->setText(tr("Durchmesser"));
        tlAbm2->hide();
        csbAbm2->hide();
        break;
    case 1:
        tlAbm1->setText(tr("lichte Weite 1"));
        tlAbm2->hide();
        csbAbm2->hide();
        break;
    default:
        tlAbm1->setText(tr("lichte Weite 1"));
        tlAbm2->setText(tr("lichte Weite 2"));
        tlAbm2->show();
        csbAbm2->show();
        break;
    }
    if (geladen && kanal) {
        kanal->Form = s;
        Berechnung();
    }
}

void dlgZuluftKanal::on_cbRauhigkeit_currentIndexChanged(int pos)
{
    if (geladen && kanal && pos >= 0) {
        kanal->Rauhigkeit = pos;
        Berechnung();
    }
    // Ausserhalb der Tabelle wird nichts gelesen.
    if (pos >= 0 && pos < anzahlRauhigkeiten)
        tlRauhigkeit->setText(zahlAnzeige(rauhigkeitWerte[pos]));
    else
        tlRauhigkeit->setText(QStringLiteral("--"));
}

void dlgZuluftKanal::slotWertChanged(double d)
{
    if (!kanal)
        return;
    QObject *s = sender();
    if (s == csbLaenge) {
        // Laenge gleich Hoehe: ein senkrechter Kanal, die Hoehe geht mit.
        if (kanal->Laenge == kanal->Hoehe) {
            kanal->Hoehe = d;
            csbHoehe->setWert(d);
        }
        kanal->Laenge = d;
    } else if (s == csbHoehe) {
        kanal->Hoehe = d;
        if (kanal->Laenge == 0.0) {
            kanal->Laenge = d;
            csbLaenge->setWert(d);
        }
    } else if (s == csbAbm1) {
        kanal->Seite1 = d;
    } else if (s == csbAbm2) {
        kanal->Seite2 = d;
    }
    Berechnung();
}

void dlgZuluftKanal::keyPressEvent(QKeyEvent *e)
{
    // Eingabe springt weiter; Escape und die Eingabetaste schliessen nicht.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void dlgZuluftKanal::languageChange()
{
    retranslateUi(this);
}
