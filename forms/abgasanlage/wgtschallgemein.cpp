#include "abgasanlage/wgtschallgemein.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QScopedValueRollback>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardItemModel>

namespace {
// Einfuehrung, deren Widerstand die Berechnung aus dem Winkel bestimmt
constexpr int eintrittMitWinkel = 40;
}

int wgtSchAllgemein::bauartBeimZeigen = 0;

wgtSchAllgemein::wgtSchAllgemein(QWidget *parent)
    : QWidget(parent), eintrittModell(nullptr)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    csbEintritt->setBereich(wb::bereich(wb::SchWinkel));
    csbAntUeberTraufe->setBereich(wb::bereich(wb::SchAntUeberTraufe));
    // Leer ist der Beiwert unter Winkel nur, solange ein Querschnitt an der
    // Einfuehrung fehlt: dann sagt das Feld, woraus er entsteht
    csbEintrittZeta->textFeld()->setPlaceholderText(
        tr("aus den Querschnitten an der Einführung (fehlen noch)"));
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    eintrittListe = WiderstandKatalog::instanz()->liste(2);
    eintrittModell = Katalogmodell::widerstaende(eintrittListe, &eintrittZeile, this, palette());
    cbEintritt->setModel(eintrittModell);

    connect(csbEintritt, &combospinWgt::wertChanged, this, &wgtSchAllgemein::slotWertChanged);
    connect(csbAntUeberTraufe, &combospinWgt::wertChanged, this, &wgtSchAllgemein::slotWertChanged);

    for (QWidget *w : std::initializer_list<QWidget *>{ tlKontakt, cbKontakt, tlTraufe, csbAntUeberTraufe, chbVerkleidung })
        w->hide();

    // Nennt eine gespeicherte Bauart, fuer die es keinen Knopf gibt
    labelBauartFremd = new QLabel(widget_2);
    labelBauartFremd->setObjectName(QStringLiteral("labelBauartFremd"));
    labelBauartFremd->setWordWrap(true);
    labelBauartFremd->setStyleSheet(QStringLiteral("color: red"));
    labelBauartFremd->hide();
    gridLayoutArt->addWidget(labelBauartFremd, 0, 1, 1, 4);
}

void wgtSchAllgemein::showDaten()
{
    Projekt *p = Projekt::instanz();
    Schornstein &sch = p->schornstein;

    // 1.
    bauartBeimZeigen = sch.Bauart;
    // Eine Lage, die die Liste nicht kennt, steht rot in einer Zusatzzeile
    {
        const QSignalBlocker sperre(cbLage);
        Katalogmodell::gespeichertZeigen(cbLage, sch.Lage, tr("Lage %1").arg(sch.Lage), tr("nicht vorgesehen"));
    }
    on_cbLage_currentIndexChanged(Katalogmodell::hatZusatz(cbLage) ? -1 : cbLage->currentIndex());
    cbSchAbsch->setCurrentIndex(qBound(1, p->anzSchAbsch, cbSchAbsch->count()) - 1);

    // 2.-4. Knopf der gespeicherten Bauart; eine Bauart ohne Knopf (senkrecht
    // nebenliegend, waagerecht konzentrisch) wird genannt, kein Knopf gesetzt.
    // Waagerecht konzentrisch braucht ein Verbindungsstueck aus genau einem
    // Abschnitt; steht es anders in der Datei, nennt die Fehlerliste das
    // (gezeigt wird, was der Datensatz hat).
    rbLAS2->setEnabled(p->anzVSAbsch == 1);
    const QList<QAbstractButton *> knoepfe{ rbSystemSchornstein, rbEinsatzrohr, rbLAS1, rbLAS2, rbLAS3 };
    Katalogmodell::gespeichertZeigen(knoepfe, knoepfe.value(sch.Bauart), labelBauartFremd, sch.bauartText(),
                                     tr("auf dieser Seite nicht wählbar"));

    // 5. Gegenstrom nur fuer Projekte, die ihn schon haben
    Katalogmodell::zusatzEntfernen(cbHinterlueftung);
    if (sch.Hinterlueftung != 2) {
        if (cbHinterlueftung->count() > 2)
            cbHinterlueftung->removeItem(2);
    } else if (cbHinterlueftung->count() <= 2) {
        cbHinterlueftung->addItem(tr("mit Hinterlüftung (Gegenstrom)"));
    }
    Katalogmodell::gespeichertZeigen(cbHinterlueftung, sch.Hinterlueftung, tr("Hinterlüftung %1").arg(sch.Hinterlueftung),
                                     tr("nicht vorgesehen"));
    on_cbHinterlueftung_currentIndexChanged(sch.Hinterlueftung);
    cbHinterlueftung->setVisible(sch.Bauart == 1);

    // 6. Einfuehrung; eine, deren gespeicherter Widerstand nicht der des
    // Eintrags ist, steht mit ihm rot in einer Zusatzzeile: mit ihm rechnet
    // die Rechnung
    const int zeile = eintrittGespeichert();
    const QString vermerk = eintrittZeile.contains(sch.Eintritt)
                                ? tr("gespeichert mit Zeta %1").arg(zahlAnzeige(sch.EintrittZeta))
                                : tr("als Einführung nicht vorgesehen");
    if (Katalogmodell::gespeichertZeigen(cbEintritt, zeile, Katalogmodell::widerstandName(sch.Eintritt), vermerk)) {
        const QScopedValueRollback<bool> zeigen(zeigt, true);
        on_cbEintritt_activated(zeile);
    } else {
        csbEintritt->hide();
        csbEintrittZeta->setWert(sch.EintrittZeta);
    }

    // 7.
    Katalogmodell::gespeichertZeigen(cbKontakt, sch.Kontakt, tr("Kontakt %1").arg(sch.Kontakt), tr("nicht vorgesehen"));
    csbAntUeberTraufe->setWert(sch.AntUeberTraufe);
    chbVerkleidung->setChecked(sch.Verkleidung);
    cbFU->setCurrentIndex(sch.FUWahl ? 1 : 0);
    if (p->vorhandenNLV == 2)
        radioButtonNLVVorhanden->setChecked(true);
    else
        radioButtonNLVNichtVorhanden->setChecked(true);

    // 8.
    for (QRadioButton *rb : { rbSystemSchornstein, rbEinsatzrohr, rbLAS1, rbLAS2, rbLAS3 }) {
        if (rb->isChecked()) {
            rb->setFocus();
            break;
        }
    }
}

void wgtSchAllgemein::languageChange()
{
    retranslateUi(this);
}

bool wgtSchAllgemein::setBauart(int bauart)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    if (sch.Bauart == bauart)
        return false;
    // Zu den Luft-Abgas-Systemen 2 und 4 gehoert die waagerechte Zuluftleitung
    if (bauart == 2 || bauart == 4)
        Projekt::instanz()->luftleitung.Vorhanden = true;
    sch.Bauart = bauart;
    emit signalKonzeptionAenderung(QStringLiteral("SchER"));
    return true;
}

void wgtSchAllgemein::on_rbSystemSchornstein_clicked() { setBauart(0); }
void wgtSchAllgemein::on_rbEinsatzrohr_clicked() { setBauart(1); }

void wgtSchAllgemein::on_rbLAS1_clicked()
{
    if (setBauart(2))
        emit statusChanged(6, -1);
}

void wgtSchAllgemein::on_rbLAS2_clicked()
{
    if (setBauart(3))
        emit statusChanged(6, -1);
}

void wgtSchAllgemein::on_rbLAS3_clicked()
{
    if (setBauart(4))
        emit statusChanged(6, -1);
}

void wgtSchAllgemein::on_rbEinsatzrohr_toggled(bool)
{
    cbHinterlueftung->setVisible(rbEinsatzrohr->isChecked());
}

void wgtSchAllgemein::on_cbHinterlueftung_activated(int i)
{
    Projekt::instanz()->schornstein.Hinterlueftung = i;
}

void wgtSchAllgemein::on_cbHinterlueftung_currentIndexChanged(int was)
{
    if (Katalogmodell::hatZusatz(cbHinterlueftung) && was == cbHinterlueftung->count() - 1)
        return;   // die rote Zusatzzeile hat kein Bild
    static const char *const bilder[] = { ":/images/sanierung1.png", ":/images/sanierung-gleichstrom1.png",
                                          ":/images/sanierung-gegenstrom1.png" };
    if (was >= 0 && was <= 2)
        rbEinsatzrohr->setIcon(QIcon(QLatin1String(bilder[was])));
}

void wgtSchAllgemein::on_cbFU_activated(int i)
{
    Projekt::instanz()->schornstein.FUWahl = i != 0;
}

void wgtSchAllgemein::on_cbKontakt_activated(int i)
{
    Projekt::instanz()->schornstein.Kontakt = i;
}

void wgtSchAllgemein::on_chbVerkleidung_toggled(bool b)
{
    Projekt::instanz()->schornstein.Verkleidung = b;
}

void wgtSchAllgemein::on_cbSchAbsch_activated(int i)
{
    Projekt *p = Projekt::instanz();
    if (Katalogmodell::nurBestaetigt(i, p->anzSchAbsch - 1))
        return;
    p->setzeAnzahlSchAbschnitte(i + 1);
    emit signalKonzeptionAenderung(QStringLiteral("AnzahlSchAbsch"));
    if (p->vorhandenNLV == 2 && p->nebenluftvorrichtung.Pos >= p->anzSchAbsch) {
        p->nebenluftvorrichtung.Pos = 0;
        emit signalKonzeptionAenderung(QStringLiteral("NLV"));
    }
}

void wgtSchAllgemein::on_cbLage_currentIndexChanged(int i)
{
    const bool amGebaeude = i == 1;
    tlKontakt->setVisible(amGebaeude);
    cbKontakt->setVisible(amGebaeude);
    tlTraufe->setVisible(amGebaeude);
    csbAntUeberTraufe->setVisible(amGebaeude);
    chbVerkleidung->setVisible(i >= 1);
}

void wgtSchAllgemein::on_cbLage_activated(int i)
{
    Projekt *p = Projekt::instanz();
    const int vorher = p->schornstein.Lage;
    if (Katalogmodell::nurBestaetigt(i, vorher))
        return;
    if ((vorher == 1 || vorher == 2) && i == 0) {
        for (SchAbschnitt &a : p->schAbschnitte) {
            a.AnteileFrei = a.AnteileKalt = a.AnteileWarm = a.anteilAufstellraum = 0.0;
            a.AnteileProzent = false;
        }
    } else if (i == 2) {
        for (SchAbschnitt &a : p->schAbschnitte)
            a.AnteileKalt = a.AnteileWarm = a.anteilAufstellraum = 0.0;
    }
    p->schornstein.Lage = i;
}

void wgtSchAllgemein::eintrittZetaZeigen()
{
    // Der Beiwert, mit dem die Rechnung rechnet: aus den Querschnitten, die
    // sie an der Einfuehrung hat (beim Schornstein mit Einsatzrohr die des
    // Rohres). Gespeichert wird er nur nach einer Eingabe, nie beim Zeigen.
    Projekt *p = Projekt::instanz();
    const Berechnung13384::Vorlauf v = Berechnung13384::vorlauf(*p);
    if (!v.eintrittGerechnet) {
        csbEintrittZeta->clear();
        return;
    }
    if (!zeigt)
        p->schornstein.EintrittZeta = v.eintrittZeta;
    csbEintrittZeta->setWert(v.eintrittZeta);
}

int wgtSchAllgemein::eintrittGespeichert() const
{
    const Schornstein &sch = Projekt::instanz()->schornstein;
    const int zeile = eintrittZeile.value(sch.Eintritt, -1);
    if (zeile < 0 || zeile >= eintrittListe.size())
        return -1;
    // Den Widerstand der Einfuehrung unter Winkel rechnet die Berechnung
    const Widerstand &w = eintrittListe.at(zeile);
    return w.Index == eintrittMitWinkel || Katalogmodell::gleicherWert(sch.EintrittZeta, w.Wert) ? zeile : -1;
}

void wgtSchAllgemein::on_cbEintritt_activated(int zeile)
{
    if (zeile < 0 || zeile >= eintrittListe.size() || eintrittListe.at(zeile).Index < 0)
        return;
    if (!zeigt && Katalogmodell::nurBestaetigt(zeile, eintrittGespeichert()))
        return;
    Schornstein &sch = Projekt::instanz()->schornstein;
    const Widerstand &w = eintrittListe.at(zeile);
    if (!zeigt)
        sch.Eintritt = w.Index;
    if (w.Index == eintrittMitWinkel) {
        csbEintritt->show();
        csbEintritt->setWert(sch.Winkel);
        eintrittZetaZeigen();
    } else {
        csbEintritt->hide();
        if (!zeigt)
            sch.EintrittZeta = w.Wert;
        csbEintrittZeta->setWert(sch.EintrittZeta);
    }
}

void wgtSchAllgemein::slotWertChanged(double d)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    if (sender() == csbAntUeberTraufe) {
        sch.AntUeberTraufe = d;
    } else if (sender() == csbEintritt) {
        sch.Winkel = d;
        eintrittZetaZeigen();
    }
}

void wgtSchAllgemein::on_radioButtonNLVVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    if (!an || p->vorhandenNLV == 2)
        return;
    // Eine Nebenluftvorrichtung im Verbindungsstueck wandert hierher.
    p->vorhandenNLV = 2;
    p->nebenluftvorrichtung.Vorhanden = true;
    p->nebenluftvorrichtung.Pos = 0;
    p->vorhandenStromSich = 0;
    emit signalKonzeptionAenderung(QStringLiteral("NLV"));
}

void wgtSchAllgemein::on_radioButtonNLVNichtVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    if (!an || p->vorhandenNLV != 2)
        return;
    p->vorhandenNLV = 0;
    p->nebenluftvorrichtung.Vorhanden = false;
    emit signalKonzeptionAenderung(QStringLiteral("NLV"));
}

void wgtSchAllgemein::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    labelHinter->setMinimumHeight(cbHinterlueftung->height());
    rbEinsatzrohr->setMinimumWidth(cbHinterlueftung->width());
}

void wgtSchAllgemein::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        Projekt *p = Projekt::instanz();
        const int jetzt = p->schornstein.Bauart;
        const bool vorherKonz = bauartBeimZeigen == 2 || bauartBeimZeigen == 3;
        const bool jetztKonz = jetzt == 2 || jetzt == 3;
        SchAbschnitt &erster = p->schAbschnitte[0];
        if (vorherKonz && !jetztKonz) {
            // Das System im Luftschacht gilt nur fuer konzentrische Anlagen.
            if (erster.istSystemInLuftSchacht) {
                erster.Hersteller.clear();
                erster.Typ.clear();
                erster.istSystemInLuftSchacht = false;
                p->lasSenkrecht.Hersteller.clear();
                p->lasSenkrecht.Typ.clear();
                p->lasSenkrecht.istSystemInLuftSchacht = false;
            }
        } else if (!vorherKonz && jetztKonz) {
            if (erster.istSystem) {
                erster.Hersteller.clear();
                erster.Typ.clear();
            }
        }
    }
    QWidget::hideEvent(e);
}

void wgtSchAllgemein::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}
