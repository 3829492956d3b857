/*
 * Searches a range of cross-sections and heights for points that meet the requirements, draws them
 * and can apply one of them to the project. The constructor takes start values and limits from the
 * project and queues a first run; berechnen() runs the search and keeps the two minima for the
 * buttons; slotUebernehmen() is the one place that changes the project. Events are processed
 * during a run, so buttons and chart stay active. The flags laeuft, abbruch and uebernahmeGemerkt
 * carry such requests from the slots to the end of the run.
 */
#include "ergebnis/dlgopt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "abgasrechnung/berechnung13384.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "abgasrechnung/querschnittoptimierung.h"
#include "widgets/layoutsaver.h"
#include "widgets/widgetressourcen.h"

dlgOpt::dlgOpt(QWidget *parent)
    : QDialog(parent)
{
    Q_INIT_RESOURCE(massnahmen);
    initWidgetRessourcen();
    // Besides building the widgets, setupUi() connects the slots named on_<object>_<signal>, which
    // is why the Stop and both apply buttons have no connect() below.
    setupUi(this);
    installEventFilter(new layoutSaver(this));
    progbar->hide();

    Projekt *p = Projekt::instanz();
    const int form = QHOptimierung::form(*p);
    const bool einsatzrohr = QHOptimierung::mitEinsatzrohr(*p);
    abschnittIndex = QHOptimierung::abschnittIndex(*p);
    const double d0 = QHOptimierung::startAbm(*p);
    const double h0 = QHOptimierung::startHoehe(*p);

    // Forms above 1 have two side lengths. The second one is an input that stays fixed during a
    // run; only the first one and the height vary.
    const bool zweiSeiten = form > 1;
    tlAbm2->setVisible(zweiSeiten);
    csbAbm2->setVisible(zweiSeiten);
    if (zweiSeiten)
        csbAbm2->setWert(QHOptimierung::startAbm2(*p));
    QString legendeAbm;
    if (form == 0) {
        textMinAbm = tr("Der minimale Durchmesser");
        textBeiAbm = tr("einem Durchmesser");
        legendeAbm = tr("minimaler Durchmesser");
    } else if (form == 1) {
        textMinAbm = tr("Die minimale lichte Weite");
        textBeiAbm = tr("einer lichten Weite");
        legendeAbm = tr("minimale lichte Weite");
    } else {
        textMinAbm = tr("Die minimale lichte Weite 1");
        textBeiAbm = tr("einer lichten Weite 1");
        legendeAbm = tr("minimale lichte Weite 1");
    }
    if (einsatzrohr) {
        tlDurchmesser->setText(form == 0 ? tr("Durchmesser Einsatzrohr")
                                         : (form == 1 ? tr("lichte Weite Einsatzrohr") : tr("lichte Weite 1 Einsatzrohr")));
        tlHoehe->setText(tr("Höhe über Schacht"));
    } else if (abschnittIndex == 0) {
        tlDurchmesser->setText(form == 0 ? tr("Durchmesser Schornstein")
                                         : (form == 1 ? tr("lichte Weite Schornstein") : tr("lichte Weite 1 Schornstein")));
        tlHoehe->setText(tr("Schornsteinhöhe"));
    } else {
        // abschnittIndex counts from 0, the label from 1: index 1 reads "Abschnitt 2".
        const QString nr = QString::number(abschnittIndex + 1);
        tlDurchmesser->setText((form == 0 ? tr("Durchmesser Abschnitt %1")
                                          : (form == 1 ? tr("lichte Weite Abschnitt %1") : tr("lichte Weite 1 Abschnitt %1")))
                                   .arg(nr));
        tlHoehe->setText(tr("Höhe Abschnitt %1").arg(nr));
    }

    // Bereiche: aus dem Projekt, sonst um den Ist-Wert herum. Sie bleiben im
    // Dialog; erst eine Uebernahme schreibt sie ins Projekt.
    csbAbmMin->setWert(p->optAbmMin > 0.0 ? p->optAbmMin : zahlText(d0 * 0.8, 0, 2).toDouble());
    // A stored limit counts only if it is above 0. Without one the range is spread around the
    // present value: a width of 0.20 m gives 0.16 to 0.24 m, a height of 10 m gives 7 to 13 m.
    csbAbmMax->setWert(p->optAbmMax > 0.0 ? p->optAbmMax : zahlText(d0 * 1.2, 0, 2).toDouble());
    csbHoeheMin->setWert(p->optHoeheMin > 0.0 ? p->optHoeheMin : zahlText(h0 * 0.7, 0, 1).toDouble());
    csbHoeheMax->setWert(p->optHoeheMax > 0.0 ? p->optHoeheMax : zahlText(h0 * 1.3, 0, 1).toDouble());

    kennlOpt1->setAxes(tlDurchmesser->text() + QStringLiteral(" (m)"), tlHoehe->text() + QStringLiteral(" (m)"));
    // The empty point text sets up the axes without results; the points follow after a finished
    // run.
    kennlOpt1->setPoints(csbAbmMin->wert(), csbAbmMax->wert(), csbHoeheMin->wert(), csbHoeheMax->wert(), QString());
    kennlOpt1->setAktuell(d0, h0);
    // Legende zu den Farben des Diagramms (gruenes Band, blaues und
    // magentafarbenes Kreuz, Kreis der Anlage im Projekt)
    tlLegende->setText(tr("<span style=\"color:#00c000\">&#9632;</span>&nbsp;erfüllt &nbsp; "
                          "<b style=\"color:blue\">+</b>&nbsp;%1 &nbsp; "
                          "<b style=\"color:magenta\">+</b>&nbsp;minimale Höhe &nbsp; "
                          "<b>&#9675;</b>&nbsp;Anlage im Projekt")
                           .arg(legendeAbm));
    tlErg->clear();
    pbOkd->hide();
    pbOkh->hide();
    pbStop->hide();
    // A range that is a single point in both directions starts no run by itself; the user has to
    // press the button.
    if (csbAbmMin->wert() != csbAbmMax->wert() || csbHoeheMin->wert() != csbHoeheMax->wert()) {
        // Delay 0 puts the run into the event loop, after the constructor has returned. If
        // berechnen() was already called by then, gerechnet suppresses this second run.
        QTimer::singleShot(0, this, [this]() {
            if (!gerechnet)
                berechnen();
        });
    }
    connect(pbClose, &QPushButton::clicked, this, &QDialog::close);
    connect(pbBerechnen, &QPushButton::clicked, this, &dlgOpt::berechnen);
    connect(kennlOpt1, &KennlOpt::selected, this, &dlgOpt::slotUebernehmen);
}

void dlgOpt::languageChange()
{
    retranslateUi(this);
}

// Runs the search with the limits in the fields and shows the outcome. Minima, points and message
// are replaced only by a complete run; an aborted one leaves the old minima in place, but with the
// apply buttons hidden.
void dlgOpt::berechnen()
{
    // The progress callback processes events, so this slot can be entered again in the middle of a
    // run; a nested run would share the same flags.
    if (laeuft)
        return;
    gerechnet = true;
    Projekt *p = Projekt::instanz();
    // Limits entered the wrong way round are swapped in the fields too: 0.25 to 0.18 becomes 0.18
    // to 0.25. The code below relies on min <= max.
    if (csbAbmMin->wert() > csbAbmMax->wert()) {
        const double a = csbAbmMin->wert();
        csbAbmMin->setWert(csbAbmMax->wert());
        csbAbmMax->setWert(a);
    }
    if (csbHoeheMin->wert() > csbHoeheMax->wert()) {
        const double a = csbHoeheMin->wert();
        csbHoeheMin->setWert(csbHoeheMax->wert());
        csbHoeheMax->setWert(a);
    }
    QHOptBereich b;
    b.dmin = csbAbmMin->wert();
    b.dmax = csbAbmMax->wert();
    b.hmin = csbHoeheMin->wert();
    b.hmax = csbHoeheMax->wert();
    b.abm2 = csbAbm2->wert();

    // A stop or close request from earlier must be cleared here, otherwise the first progress
    // report would end the new run.
    abbruch = false;
    laeuft = true;
    progbar->reset();
    pbBerechnen->hide();
    pbStop->show();
    kennlOpt1->setPoints(b.dmin, b.dmax, b.hmin, b.hmax, QString());
    tlErg->hide();
    pbOkd->hide();
    pbOkh->hide();
    progbar->show();
    progbar->setValue(0);

    // Gerechnet wird auf einer Kopie; das Projekt bleibt, wie es ist.
    const QHOptErgebnis e = QHOptimierung::rechnen(*p, b, [this](int prozent) {
        progbar->setValue(prozent);
        // This lets clicks on Stop, in the chart or on the close button through while the search
        // is running. They only set flags; the return value below then ends the search.
        QCoreApplication::processEvents();
        return !abbruch;
    });
    // Must be reset before the remembered point is applied, or slotUebernehmen() would only note
    // it again.
    laeuft = false;
    progbar->setValue(100);
    pbBerechnen->show();
    pbStop->hide();
    progbar->hide();

    if (uebernahmeGemerkt) {
        // Doppelklick im Diagramm waehrend des Laufs: nach dem Anhalten
        // uebernehmen, damit nichts den Punkt ueberschreibt
        uebernahmeGemerkt = false;
        slotUebernehmen(gemerktD, gemerktH);
        return;
    }
    // abbruch is tested as well, because a stop may arrive with the last progress report, when the
    // search itself no longer notices it.
    if (e.abgebrochen || abbruch)
        return;

    // Two pairs are kept: the smallest width with its height, and the smallest height with its
    // width. The apply buttons pass them on as they are.
    minAbm = e.minAbm;
    hoeheBeiMinAbm = e.hoeheBeiMinAbm;
    abmBeiMinHoehe = e.abmBeiMinHoehe;
    minHoehe = e.minHoehe;
    punkte = e.punkte;
    kennlOpt1->setPoints(b.dmin, b.dmax, b.hmin, b.hmax, punkte);

    QString meldung;
    // The order of the cases matters: an empty result is first explained by failed calculations,
    // then by excluded systems, and only then reported as plainly no solution.
    if (punkte.isEmpty() && e.aufgegangen == 0 && e.rechenlaeufe > 0) {
        // Kein Punkt liess sich rechnen: nichts ist erfuellt oder verfehlt
        meldung = tr("<font color=red>Nicht berechnet, kein Punkt des Bereichs lässt sich rechnen: %1")
                      .arg(e.grund.toHtmlEscaped());
    } else if (punkte.isEmpty() && !e.ausgeschlossen.isEmpty()) {
        // Nicht die Zahlen, das System selbst taugt an keinem Punkt
        QStringList gruende;
        // The reasons are escaped because the label shows them as rich text.
        for (const QString &g : e.ausgeschlossen)
            gruende << g.toHtmlEscaped();
        meldung = tr("<font color=red>Es wurde keine Lösung gefunden: an jedem Punkt des Bereichs schließt die "
                     "Kennzeichnung ein System aus.<br>%1")
                      .arg(gruende.join(QStringLiteral("<br>")));
    } else if (punkte.isEmpty()) {
        meldung = tr("<font color=red>Es wurde keine Lösung gefunden");
    } else {
        // Liegt das Kleinste auf der unteren Bereichsgrenze, ist es nur
        // "hoechstens so gross": kleinere Werte wurden nicht gerechnet.
        const bool dAmRand = minAbm <= b.dmin + 1e-9;
        // The 1e-9 absorbs rounding, so a minimum equal to the lower limit apart from the last
        // digits still counts as lying on it.
        const bool hAmRand = minHoehe <= b.hmin + 1e-9;
        // A minimum is meaningful only in a direction that was varied. With a fixed width the text
        // and its apply button are left out, and likewise for the height below.
        if (b.dmax > b.dmin) {
            if (dAmRand)
                meldung += tr("<nobr><font color=blue>%1 beträgt %2 m oder weniger (bei einer %3 von %4 m):</nobr><br>"
                              "<nobr><font color=blue>schon die untere Grenze des Bereichs ist erfüllt, kleinere "
                              "Werte wurden nicht gerechnet</nobr><br><br>")
                               .arg(textMinAbm, zahlTextKomma(minAbm, 0, 3), tlHoehe->text(), zahlTextKomma(hoeheBeiMinAbm, 0, 2));
            else
                meldung += tr("<nobr><font color=blue>%1 beträgt %2 m (bei einer %3 von %4 m)</nobr><br><br>")
                               .arg(textMinAbm, zahlTextKomma(minAbm, 0, 3), tlHoehe->text(), zahlTextKomma(hoeheBeiMinAbm, 0, 2));
            pbOkd->show();
        }
        if (b.hmax > b.hmin) {
            if (hAmRand)
                meldung += tr("<nobr><font color=magenta>Die minimale %1 beträgt %2 m oder weniger (bei %3 von %4 m):</nobr><br>"
                              "<nobr><font color=magenta>schon die untere Grenze des Bereichs ist erfüllt, kleinere "
                              "Werte wurden nicht gerechnet</nobr>")
                               .arg(tlHoehe->text(), zahlTextKomma(minHoehe, 0, 2), textBeiAbm, zahlTextKomma(abmBeiMinHoehe, 0, 3));
            else
                meldung += tr("<nobr><font color=magenta>Die minimale %1 beträgt %2 m (bei %3 von %4 m)</nobr>")
                               .arg(tlHoehe->text(), zahlTextKomma(minHoehe, 0, 2), textBeiAbm, zahlTextKomma(abmBeiMinHoehe, 0, 3));
            pbOkh->show();
        }
        // With both ranges reduced to one point there is nothing to minimise; the message just
        // confirms that point.
        if (b.dmin >= b.dmax && b.hmin >= b.hmax)
            meldung = tr("Die Normbedingungen sind für die ausgewählten %1 (%2 m)<br>und %3 (%4 m) erfüllt")
                          .arg(tlHoehe->text(), zahlTextKomma(b.hmin, 0, 2), tlDurchmesser->text(), zahlTextKomma(b.dmin, 0, 3));
    }
    tlErg->setText(meldung);
    tlErg->show();
}

void dlgOpt::on_pbOkd_clicked()
{
    slotUebernehmen(minAbm, hoeheBeiMinAbm);
}

void dlgOpt::on_pbOkh_clicked()
{
    slotUebernehmen(abmBeiMinHoehe, minHoehe);
}

// Applies the point d, h to the project, recalculates it and closes the dialog with accept(). Both
// apply buttons, the chart and the end of an interrupted run lead here.
void dlgOpt::slotUebernehmen(double d, double h)
{
    if (laeuft) {
        // erst anhalten, dann uebernehmen (berechnen() holt es nach)
        gemerktD = d;
        gemerktH = h;
        uebernahmeGemerkt = true;
        abbruch = true;
        return;
    }
    Projekt *p = Projekt::instanz();
    // Mit der Uebernahme gehoeren auch die Bereichsgrenzen zum Projekt
    p->optAbmMin = std::min(csbAbmMin->wert(), csbAbmMax->wert());
    // min and max are taken again because the fields may have been edited since the last run, and
    // only berechnen() swaps them.
    p->optAbmMax = std::max(csbAbmMin->wert(), csbAbmMax->wert());
    p->optHoeheMin = std::min(csbHoeheMin->wert(), csbHoeheMax->wert());
    p->optHoeheMax = std::max(csbHoeheMin->wert(), csbHoeheMax->wert());
    QHOptimierung::uebernehmen(*p, d, h, csbAbm2->wert());
    // The recalculation has to follow uebernehmen(), so that the results belong to the new
    // dimensions.
    berechnung13384.berechnen(1);
    accept();
}

// Only raises the flag. The run ends at its next progress report, when the callback returns false.
void dlgOpt::on_pbStop_clicked()
{
    abbruch = true;
}

void dlgOpt::keyPressEvent(QKeyEvent *e)
{
    // Eingabe springt weiter und drueckt nie einen Knopf; Escape schliesst nicht
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Shift reverses the direction, as with the Tab key.
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    // QDialog::keyPressEvent() is deliberately not called: it would press the default button on
    // Enter and reject the dialog on Escape.
    e->ignore();
}

// Closing during a run ends it and drops a remembered point, so berechnen() does not change the
// project after the window has been closed.
void dlgOpt::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    abbruch = true;
    uebernahmeGemerkt = false;
}
