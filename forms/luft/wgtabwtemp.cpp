#include "luft/wgtabwtemp.h"

#include "abgasanlage/katalogmodell.h"

#include "aufbau/aufbaudlg.h"
#include "aufbau/normbaustoff.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "kern/schluessel.h"
#include "luft/luftressourcen.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QStandardItemModel>

#include <cmath>

namespace {

const char *const abwSpaltenTitel[wgtAbwTemp::anzahlSpalten] = {
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Material"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Wärmeleitf.\n[W/(m K)]"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Dicke\n[mm]"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Widerstand\n[(m² K)/W]"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Temp 1\n[°C]"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Temp 2\n[°C]"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "MatIndex"),
    QT_TRANSLATE_NOOP("wgtAbwTemp", "Anbauwand"),
};

// Zahl vor der Rechnung: 3 gueltige Stellen, mindestens 4 Zeichen breit
QString abwVorher(double x)
{
    return QStringLiteral("%1").arg(zahlAnzeige(x, 'g', 3), 4);
}

// Zelle mit Text und genauem Wert
QStandardItem *abwZelle(const QString &text, double wert, bool zahl = true)
{
    auto *item = new QStandardItem(text);
    if (zahl) {
        item->setData(wert, wgtAbwTemp::WertRolle);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

void abwZelleSetzen(QStandardItem *item, const QString &text, double wert)
{
    if (!item)
        return;
    item->setText(text);
    item->setData(wert, wgtAbwTemp::WertRolle);
}

// Zahl aus einer Zelle der Programmtabelle ("." als Dezimalzeichen)
bool abwProgrammZahl(const QTableWidgetItem *item, double &wert)
{
    if (!item)
        return false;
    bool ok = false;
    const double x = item->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x) || !(x > 0.0))
        return false;
    wert = x;
    return true;
}

AnbauWandDaten &abwDaten()
{
    return Projekt::instanz()->anbauWand;
}

} // namespace

wgtAbwTemp::wgtAbwTemp(QWidget *parent)
    : QWidget(parent), zeigt(false), rechnet(false)
{
    initLuftRessourcen();
    setupUi(this);
    // Der Aufbau wird hier als Ganzes eingegeben, die Schichten der
    // Anbauwand darin angekreuzt; Daemmung und Wand aus einer Datei stehen
    // da, haben aber keinen eigenen Knopf. Grenze und Urteil zeigt gbWand.
    for (QWidget *w : {static_cast<QWidget *>(lblQuelle), static_cast<QWidget *>(cboQuelle),
                       static_cast<QWidget *>(lblDaemmAufbauBez),
                       static_cast<QWidget *>(pbSchichtenDaemmung), static_cast<QWidget *>(lblDaemmAufbau),
                       static_cast<QWidget *>(lblWandAufbauBez), static_cast<QWidget *>(pbSchichtenWand),
                       static_cast<QWidget *>(lblWandAufbau), static_cast<QWidget *>(line_2),
                       static_cast<QWidget *>(line_3)})
        w->hide();
    chkRecalc->setChecked(true);
    on_chkRecalc_stateChanged(Qt::Checked);
    sliderZeit->hide();
    labelZeit->hide();
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    schichtModel = new QStandardItemModel(0, anzahlSpalten, this);
    for (int c = 0; c < anzahlSpalten; ++c)
        schichtModel->setHeaderData(c, Qt::Horizontal, tr(abwSpaltenTitel[c]));
    tblSchichten->setModel(schichtModel);
    tblSchichten->hideColumn(SpalteIndex);
    // Ob eine Schicht zur Anbauwand gehoert, steht gleich neben ihrem Namen
    tblSchichten->horizontalHeader()->moveSection(SpalteBereich, SpalteMaterial + 1);

    tableTemperaturen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tblSchichten->setMinimumHeight(120);
    // Temperaturen duerfen 0 und negativ sein; leer ist ein Feld ohne Angabe.
    csbT_i->setBereich(wb::bereich(wb::AbwTi));
    csbT_a->setBereich(wb::bereich(wb::AbwTa));
    const QString anbauWand = QStringLiteral("AnbauWand");
    // Ohne Weite rechnet die Anbauwand eben: nur die Grenzen der Zeile
    csbAbm1->setGrenzen(anbauWand, QStringLiteral("d_i"));
    csbAbm2->setGrenzen(anbauWand, QStringLiteral("d_i2"));
    csbAlpha_i->setBereich(anbauWand, QStringLiteral("alpha_i"));
    csbAlpha_a->setBereich(anbauWand, QStringLiteral("alpha_a"));
    csbGrenzTemp->setBereich(anbauWand, QStringLiteral("T_grenz"));
    // Die Dauer steht in Minuten da, gespeichert in Sekunden
    csbZeitPunkt->setGrenzen(anbauWand, QStringLiteral("sollSek"), 60.0);

    // Die Eintraege schreiben nichts ins Projekt.
    const QSignalBlocker sperre(cbForm);
    cbForm->clear();
    const char *const formen[] = {QT_TR_NOOP("ebene Wand"), QT_TR_NOOP("rund"), QT_TR_NOOP("quadratisch"),
                                  QT_TR_NOOP("rechteckig"), QT_TR_NOOP("oval")};
    for (int i = 0; i < 5; ++i)
        cbForm->addItem(tr(formen[i]), i);
    cbForm->setCurrentIndex(-1);
}

QString wgtAbwTemp::aufbauAusSchichten(const QList<AnbauWandSchicht> &schichten)
{
    QStringList texte;
    for (const AnbauWandSchicht &s : schichten)
        texte << s.alsText();
    return texte.join(QLatin1Char(';'));
}

void wgtAbwTemp::programmZeigen(const QList<AnbauWandDaten::ProgrammSchritt> &programm)
{
    tableTemperaturen->clearContents();
    tableTemperaturen->setRowCount(qMax(20, programm.size() + 5));
    for (int i = 0; i < programm.size(); ++i) {
        tableTemperaturen->setItem(i, 0, new QTableWidgetItem(Schluessel::zahlText(programm.at(i).first)));
        tableTemperaturen->setItem(i, 1, new QTableWidgetItem(Schluessel::zahlText(programm.at(i).second)));
    }
}

void wgtAbwTemp::showDaten()
{
    if (rechnet)
        return;
    zeigt = true;
    AnbauWandDaten &d = abwDaten();
    cboQuelle->setEditable(false);

    gruppenZeigen();
    cboQuelle->setCurrentIndex(d.QuellOrt);
    // Eine Form, die die Liste nicht kennt, steht rot in einer Zusatzzeile
    {
        const QSignalBlocker sperre(cbForm);
        Katalogmodell::gespeichertZeigen(cbForm, cbForm->findData(d.Form), tr("Form %1").arg(d.Form),
                                         tr("nicht vorgesehen"));
    }
    on_cbForm_currentIndexChanged(cbForm->currentIndex());

    csbGrenzTemp->setWert(d.T_grenz);
    csbAbm1->setWert(d.d_i);
    csbAbm2->setWert(d.d_i2);
    csbT_i->setWert(d.T_i);
    csbT_a->setWert(d.T_a);
    csbAlpha_i->setWert(d.alpha_i);
    csbAlpha_a->setWert(d.alpha_a);
    // Minuten mit ihren Nachkommastellen: 90 s bleiben 1,5 min
    if (d.sollSek > 0.0)
        csbZeitPunkt->setWert(d.sollSek / 60.0);
    else
        csbZeitPunkt->clear();
    // Das Programm gehoert zum Projekt, nicht zur Seite.
    programmZeigen(d.quellProgramm);

    // Blosses Ansehen aendert das Projekt nicht: der k-Wert ist nur der
    // Startwert der stationaeren Iteration und bleibt, wie er war.
    const double kVorher = d.kWert;
    zeigeSchichten();
    d.kWert = kVorher;
    zeigt = false;
}

void wgtAbwTemp::gruppenZeigen()
{
    const AnbauWandDaten &d = abwDaten();
    lblQuelleAufbau->setText(aufbauText(aufbauAusSchichten(d.QuellSchichten), QStringLiteral("\n")));
    lblDaemmAufbau->setText(aufbauText(aufbauAusSchichten(d.DaemmSchichten), QStringLiteral("\n")));
    lblWandAufbau->setText(aufbauText(aufbauAusSchichten(d.WandSchichten), QStringLiteral("\n")));
    // Daemmung und Wand rechnen mit und stehen darum da, wo sie Schichten
    // haben (bearbeitet werden sie im ganzen Aufbau).
    const bool daemmung = !d.DaemmSchichten.isEmpty();
    const bool wand = !d.WandSchichten.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(lblDaemmAufbauBez), static_cast<QWidget *>(lblDaemmAufbau),
                       static_cast<QWidget *>(line_2)})
        w->setVisible(daemmung);
    for (QWidget *w : {static_cast<QWidget *>(lblWandAufbauBez), static_cast<QWidget *>(lblWandAufbau),
                       static_cast<QWidget *>(line_3)})
        w->setVisible(wand);
}

void wgtAbwTemp::schichtZeileAnhaengen(int bereich, const QString &bezeichnung, double lambda, double dicke,
                                       double wdw, int index)
{
    QList<QStandardItem *> zeile;
    zeile << abwZelle(bezeichnung, 0.0, false);
    zeile << (lambda > 0.0 ? abwZelle(abwVorher(lambda), lambda) : abwZelle(QString(), 0.0));
    zeile << abwZelle(abwVorher(dicke), dicke);
    zeile << abwZelle(abwVorher(wdw), wdw);
    zeile << abwZelle(QString(), 0.0) << abwZelle(QString(), 0.0);
    zeile << abwZelle(QString::number(index), index);
    // Angekreuzt, wo die Schicht zur Anbauwand gehoert (nur zu sehen, die
    // Marke setzt der Schichtaufbau)
    QStandardItem *wand = abwZelle(QString(), bereich, false);
    wand->setData(bereich, WertRolle);
    wand->setData(bereich == 2 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    wand->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    zeile << wand;
    schichtModel->appendRow(zeile);
}

void wgtAbwTemp::zeigeSchichten()
{
    schichtModel->removeRows(0, schichtModel->rowCount());
    for (const AnbauWandSchicht &s : abwDaten().schichtenAusGruppen())
        schichtZeileAnhaengen(s.Art, s.Bezeichnung, s.Lambda, s.Dicke, s.WdW, s.Index);
    recalc();
    tblSchichten->hideColumn(SpalteIndex);
    tblSchichten->resizeRowsToContents();
    tblSchichten->resizeColumnsToContents();
}

void wgtAbwTemp::recalc()
{
    if (rechnet)
        return;   // waehrend einer Rechnung nicht noch eine
    AnbauWandDaten &d = abwDaten();
    Projekt *p = Projekt::instanz();
    // Erst eine Eingabe des Benutzers macht die Anbauwand zum Teil des Projekts.
    if (!zeigt)
        p->anbauWandVorhanden = 1;

    d.T_i = csbT_i->wert();

    {
        // Das Leeren einer unvollstaendigen Zeile ist keine Eingabe.
        const QSignalBlocker programmSperre(tableTemperaturen);
        d.quellProgramm.clear();
        for (int r = 0; r < tableTemperaturen->rowCount(); ++r) {
            QTableWidgetItem *zeit = tableTemperaturen->item(r, 0);
            if (!zeit)
                continue;
            QTableWidgetItem *temperatur = tableTemperaturen->item(r, 1);
            double dauer = 0.0, grad = 0.0;
            if (abwProgrammZahl(zeit, dauer) && abwProgrammZahl(temperatur, grad)
                && d.quellProgramm.size() < AnbauWandDaten::maxProgrammSchritte) {
                d.quellProgramm.append(qMakePair(dauer, grad));
            } else {
                zeit->setText(QString());
                if (temperatur)
                    temperatur->setText(QString());
            }
        }
    }

    d.T_a = csbT_a->wert();
    d.alpha_i = csbAlpha_i->wert();
    d.alpha_a = csbAlpha_a->wert();
    d.d_i = csbAbm1->wert();
    // Die zweite Weite rechnet nicht mit; gedruckt wird, was eingegeben ist
    if (!zeigt)
        d.d_i2 = csbAbm2->wert();
    d.T_grenz = csbGrenzTemp->wert();
    if (cbForm->currentData().isValid())
        d.Form = cbForm->currentData().toInt();
    d.sollSek = dauerSekunden(csbZeitPunkt->wert());

    {
        const QString eingabe = eingabeFehler();
        if (!eingabe.isEmpty()) {
            d.ergebnisGueltig = false;
            // Der Grund gilt auch fuer das Urteil (Navigator, Nachweise)
            d.fehlerText = eingabe;
            ergebnisLeeren(d.fehlerText);
            return;
        }
    }

    rechnet = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int ergebnis = 0;
    if (d.sollSek > 0.0) {
        // Die zeitliche Rechnung zeigt ihren Fortschritt und laesst sich
        // anhalten. Anwendungsmodal: waehrend sie laeuft, darf nichts
        // anderes das Projekt lesen oder aendern.
        QProgressDialog dlg(tr("Die Temperatur an der Anbauwand wird berechnet …"), tr("Abbrechen"), 0, 1000,
                            this);
        dlg.setWindowTitle(tr("Temperatur an einer Anbauwand"));
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.setMinimumDuration(300);
        dlg.setAutoClose(false);
        dlg.setAutoReset(false);
        fortschrittDlg = &dlg;
        d.fortschritt = [&dlg](double anteil) {
            dlg.setValue(int(anteil * 1000.0));
            QCoreApplication::processEvents();
            return !dlg.wasCanceled();
        };
        ergebnis = d.rechnenAusGruppen();
        d.fortschritt = nullptr;
        fortschrittDlg = nullptr;
    } else {
        ergebnis = d.rechnenAusGruppen();
    }
    rechnet = false;

    if (ergebnis > 0 && d.rechenSchichten.size() == schichtModel->rowCount()) {
        for (int r = 0; r < schichtModel->rowCount(); ++r) {
            const AnbauWandSchicht &s = d.rechenSchichten.at(r);
            abwZelleSetzen(schichtModel->item(r, SpalteLambda), s.Lambda > 0.0 ? zahlTextKomma(s.Lambda, 3, 0) : QString(),
                           s.Lambda > 0.0 ? s.Lambda : 0.0);
            abwZelleSetzen(schichtModel->item(r, SpalteWdW), zahlTextKomma(s.WdW, 3, 0), s.WdW);
            abwZelleSetzen(schichtModel->item(r, SpalteTemp1), zahlTextKomma(s.T_l, 1, 0), s.T_l);
            abwZelleSetzen(schichtModel->item(r, SpalteTemp2), zahlTextKomma(s.T_r, 1, 0), s.T_r);
        }
        zeigeErgebnis();
    } else {
        ergebnisLeeren(d.fehlerText);
    }
    QApplication::restoreOverrideCursor();
}

// Ohne Ergebnis zeigt die Seite keine Temperaturen einer frueheren Rechnung.
void wgtAbwTemp::ergebnisLeeren(const QString &grund)
{
    for (int r = 0; r < schichtModel->rowCount(); ++r) {
        abwZelleSetzen(schichtModel->item(r, SpalteTemp1), QString(), 0.0);
        abwZelleSetzen(schichtModel->item(r, SpalteTemp2), QString(), 0.0);
    }
    kennlTemp->setPoints(0.0, 10.0, 0.0, 10.0, QString());
    sliderZeit->hide();
    urteilZeigen();
    // Der Grund steht sichtbar unter der Tabelle.
    labelZeit->setText(grund);
    labelZeit->setStyleSheet(QStringLiteral("color: darkRed"));
    labelZeit->setWordWrap(true);
    labelZeit->setVisible(!grund.isEmpty() && schichtModel->rowCount() > 0);
}

void wgtAbwTemp::zeigeErgebnis()
{
    if (schichtModel->rowCount() == 0)
        return;
    const AnbauWandDaten &d = abwDaten();
    const double xMax = std::ceil(d.gesamtDicke() / 10.0) * 10.0;
    const double yMin = std::floor(d.T_a / 10.0) * 10.0;
    kennlTemp->setPoints(0.0, xMax, yMin, std::ceil(d.maxTemperatur(true) / 10.0) * 10.0, d.kurvenText(-1));

    labelZeit->setStyleSheet(QString());
    if (d.sollSek > 0.0 && !d.temperaturProfile.isEmpty()) {
        const int n = d.temperaturProfile.size();
        sliderZeit->setRange(0, n - 1);
        sliderZeit->setValue(n - 1);
        sliderZeit->show();
        // Bei langen Rechnungen ist nicht jeder Zeitschritt gespeichert:
        // die Zeit des Profils steht in profilZeiten.
        const double zeit = d.profilZeiten.value(n - 1, (n - 1) * d.zeitSchritt);
        labelZeit->setText(tr("%1 s").arg(zeit, 0, 'f', 0));
        labelZeit->show();
    } else {
        sliderZeit->hide();
        labelZeit->hide();
    }

    urteilZeigen();
}

// Das Urteil der letzten Rechnung, wie Navigator, Ergebnisseite und
// Nachweise es nennen
void wgtAbwTemp::urteilZeigen()
{
    const AnbauWandUrteil u = abwDaten().urteil();
    lblResultat->setText(u.satz());
    lblResultat->setStyleSheet(u.erfuellt() ? QStringLiteral("color: darkGreen") : QStringLiteral("color: darkRed"));
}

void wgtAbwTemp::on_sliderZeit_sliderMoved(int value)
{
    const AnbauWandDaten &d = abwDaten();
    if (!d.ergebnisGueltig || value < 0 || value >= d.temperaturProfile.size())
        return;
    const double xMax = std::ceil(d.gesamtDicke() / 10.0) * 10.0;
    const double yMin = std::floor(d.T_a / 10.0) * 10.0;
    // Die Achse bleibt beim Blaettern stehen: hoechste Temperatur aller Zeitpunkte
    kennlTemp->setPoints(0.0, xMax, yMin, std::ceil(d.maxTemperatur(false) / 10.0) * 10.0, d.kurvenText(value));
    labelZeit->setText(tr("%1 s").arg(d.profilZeiten.value(value, value * d.zeitSchritt), 0, 'f', 0));
}

void wgtAbwTemp::schichtDialog(int art, QList<AnbauWandSchicht> AnbauWandDaten::*gruppe)
{
    if (rechnet || !global)
        return;
    AnbauWandDaten &d = abwDaten();
    // Der Aufbau neben der Anbauwand geht als Ganzes in den Dialog, die
    // Schichten der Wand angekreuzt
    const bool ganz = art == AufbauDlg::artAnbauwand;
    QString text = ganz ? d.aufbauMitWand() : aufbauAusSchichten(d.*gruppe);
    AufbauDlg *dlg = global->aufbauDlg();
    bool uebernommen = false;
    if (dlg) {
        dlg->setArt(art);
        dlg->setAufbau(&text);
        if (dlg->exec() == QDialog::Accepted) {
            uebernommen = true;
            Projekt::instanz()->anbauWandVorhanden = 1;
            if (ganz) {
                d.aufbauMitWandSetzen(text);
            } else {
                QList<AnbauWandSchicht> &liste = abwDaten().*gruppe;
                liste.clear();
                const QStringList teile = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
                for (const QString &teil : teile)
                    liste << AnbauWandSchicht(teil);
            }
        }
    }
    if (uebernommen) {
        gruppenZeigen();
        zeigeSchichten();
        return;
    }
    // Abgebrochen: neu gezeigt und gerechnet wie beim Zeigen der Seite, ohne
    // das Projekt zu aendern
    const double kVorher = d.kWert;
    zeigt = true;
    zeigeSchichten();
    zeigt = false;
    d.kWert = kVorher;
}

void wgtAbwTemp::on_pbSchichtenQuelle_clicked()
{
    schichtDialog(AufbauDlg::artAnbauwand, &AnbauWandDaten::QuellSchichten);
}

void wgtAbwTemp::on_pbSchichtenDaemmung_clicked()
{
    schichtDialog(9, &AnbauWandDaten::DaemmSchichten);
}

void wgtAbwTemp::on_pbSchichtenWand_clicked()
{
    schichtDialog(10, &AnbauWandDaten::WandSchichten);
}

void wgtAbwTemp::on_chkRecalc_stateChanged(int state)
{
    pbStartCalc->setVisible(state != Qt::Checked);
}

void wgtAbwTemp::on_pbStartCalc_clicked()
{
    recalc();
}

// Was an den Angaben der Seite fehlt (ein leeres Feld; 0 °C ist eine
// Temperatur) oder ausserhalb des Bereichs liegt, den auch die Pruefung der
// Datei nimmt; leer, wo alles gilt. Ein solcher Wert gibt kein Ergebnis.
QString wgtAbwTemp::eingabeFehler() const
{
    QString eingabe;
    for (const combospinWgt *feld : {csbT_i, csbAlpha_i, csbT_a, csbAlpha_a, csbGrenzTemp}) {
        const Wertebereich *b = feld->bereich();
        if (!b)
            continue;
        if (feld->istLeer())
            eingabe += tr("%1 fehlt.\n").arg(b->feldName());
        else if (!b->gueltig(feld->wert()))
            eingabe += b->meldung(feld->wert()) + QLatin1Char('\n');
    }
    return eingabe.trimmed();
}

// Die Sekunden zu den Minuten des Feldes, so wie die Datei sie haelt. Die
// gezeigten Minuten einer gespeicherten Dauer geben deren Sekunden aufs Bit
// zurueck; getippte Minuten (zwei Nachkommastellen, also Zehntelsekunden)
// ohne die Reste der Umrechnung (1,67 min sind 100,2 s, nicht
// 100,19999999999999 s). Die Datei schreibt sechs gueltige Stellen (ab
// 1 000 000 s ganze Zehner) und nimmt hoechstens 10 000 000 s; am Ende des
// Bereichs rundet zudem der Schritt des Feldes auf ganze Minuten auf. Was
// sie nicht halten kann, steht gleich so im Feld, wie es gespeichert wird.
double wgtAbwTemp::dauerSekunden(double minuten)
{
    const AnbauWandDaten &d = abwDaten();
    const double bisher = d.sollSek > 0.0 ? d.sollSek / 60.0 : 0.0;
    if (minuten == bisher)
        return d.sollSek;
    const double getippt = minuten * 60.0;
    double sek = std::round(minuten * 60000.0) / 1000.0;
    if (!std::isfinite(sek) || sek < 0.0)
        sek = 0.0;
    const Wertebereich *b = wb::zeilenFuer(QStringLiteral("AnbauWand"), QStringLiteral("sollSek")).value(0);
    if (b && sek > b->max)
        sek = b->max;
    sek = Schluessel::zahlText(sek).toDouble();
    if (!(std::fabs(sek - getippt) <= 0.001))
        csbZeitPunkt->setWert(sek / 60.0);
    return sek;
}

// Eine Eingabe schreibt ihr eines Feld gleich ins Projekt, nicht beim
// Zeigen und nicht waehrend einer Rechnung. false: nichts zu tun (dieselbe
// Zahl, etwa nach Escape, und das Ergebnis gilt).
bool wgtAbwTemp::feldSchreiben(double AnbauWandDaten::*feld, double wert)
{
    if (zeigt || rechnet)
        return false;
    AnbauWandDaten &d = abwDaten();
    if (d.*feld == wert && d.ergebnisGueltig)
        return false;
    d.*feld = wert;
    Projekt::instanz()->anbauWandVorhanden = 1;
    return true;
}

// Nach einer Eingabe, die mitrechnet: mit "Sofort nachrechnen" gleich die
// Rechnung (wo rechnen gilt). Sonst gilt das Ergebnis der alten Angaben nicht mehr: die
// Seite sagt, dass die neuen nicht berechnet sind, und Navigator,
// Ergebnisseite und Nachweise urteilen nach den neuen Angaben
// (AnbauWandDaten::urteilGerechnet), nie nach dem alten Ergebnis.
void wgtAbwTemp::eingabeUebernommen(bool rechnen)
{
    if (rechnen && chkRecalc->isChecked()) {
        recalc();
        return;
    }
    AnbauWandDaten &d = abwDaten();
    d.ergebnisGueltig = false;
    d.abgebrochen = false;
    d.fehlerText = eingabeFehler();
    ergebnisLeeren(d.fehlerText.isEmpty()
                       ? tr("Die Angaben sind geändert und noch nicht neu berechnet: „Berechnen“ rechnet die "
                            "Temperaturen der Anbauwand.")
                       : d.fehlerText);
}

void wgtAbwTemp::on_csbZeitPunkt_wertChanged(double minuten)
{
    if (zeigt || rechnet)
        return;
    if (feldSchreiben(&AnbauWandDaten::sollSek, dauerSekunden(minuten)))
        eingabeUebernommen();
}

void wgtAbwTemp::on_csbT_i_wertChanged(double wert)
{
    if (feldSchreiben(&AnbauWandDaten::T_i, wert))
        eingabeUebernommen();
}

void wgtAbwTemp::on_csbAbm1_wertChanged(double wert)
{
    if (feldSchreiben(&AnbauWandDaten::d_i, wert))
        eingabeUebernommen();
}

void wgtAbwTemp::on_csbAbm2_wertChanged(double wert)
{
    // Nur gedruckt, nicht gerechnet: gleich ins Projekt, ohne neue Rechnung
    // (Escape oder dieselbe Zahl aendern nichts)
    if (zeigt || rechnet || wert == abwDaten().d_i2)
        return;
    abwDaten().d_i2 = wert;
    Projekt::instanz()->anbauWandVorhanden = 1;
}

void wgtAbwTemp::on_csbT_a_wertChanged(double wert)
{
    if (feldSchreiben(&AnbauWandDaten::T_a, wert))
        eingabeUebernommen();
}

void wgtAbwTemp::on_csbAlpha_i_wertChanged(double wert)
{
    if (feldSchreiben(&AnbauWandDaten::alpha_i, wert))
        eingabeUebernommen();
}

void wgtAbwTemp::on_csbAlpha_a_wertChanged(double wert)
{
    if (feldSchreiben(&AnbauWandDaten::alpha_a, wert))
        eingabeUebernommen();
}

// Die Phasen des Programms aus der Tabelle, je Zeile Dauer und Temperatur
// als Zahlen ueber 0; false, wo eine Zeile halb oder nicht so ausgefuellt
// ist (die Rechnung leert sie).
bool wgtAbwTemp::programmAusTabelle(QList<AnbauWandDaten::ProgrammSchritt> &programm) const
{
    bool ganz = true;
    for (int r = 0; r < tableTemperaturen->rowCount(); ++r) {
        const QTableWidgetItem *zeit = tableTemperaturen->item(r, 0);
        const QTableWidgetItem *temperatur = tableTemperaturen->item(r, 1);
        if (!zeit && !temperatur)
            continue;
        if ((!zeit || zeit->text().trimmed().isEmpty()) && (!temperatur || temperatur->text().trimmed().isEmpty()))
            continue;
        double dauer = 0.0, grad = 0.0;
        if (abwProgrammZahl(zeit, dauer) && abwProgrammZahl(temperatur, grad)
            && programm.size() < AnbauWandDaten::maxProgrammSchritte)
            programm.append(qMakePair(dauer, grad));
        else
            ganz = false;
    }
    return ganz;
}

// Eine Zelle des Temperaturprogramms: die ganzen Zeilen gleich ins
// Projekt. Gerechnet wird (mit "Sofort nachrechnen") erst, wenn keine Zeile
// halb ausgefuellt ist, sonst leerte die Rechnung die Zeile, in der der
// Anwender noch schreibt; bis dahin sagt die Seite, dass nicht
// nachgerechnet ist.
void wgtAbwTemp::on_tableTemperaturen_itemChanged(QTableWidgetItem *)
{
    if (zeigt || rechnet)
        return;
    AnbauWandDaten &d = abwDaten();
    QList<AnbauWandDaten::ProgrammSchritt> programm;
    const bool ganz = programmAusTabelle(programm);
    if (programm == d.quellProgramm && d.ergebnisGueltig && ganz)
        return;
    d.quellProgramm = programm;
    Projekt::instanz()->anbauWandVorhanden = 1;
    eingabeUebernommen(ganz);
}

// Die zulaessige Temperatur rechnet nicht mit: die Temperaturen der
// letzten Rechnung gelten weiter, das Urteil folgt gleich der neuen Grenze.
void wgtAbwTemp::on_csbGrenzTemp_wertChanged(double wert)
{
    if (!feldSchreiben(&AnbauWandDaten::T_grenz, wert))
        return;
    if (abwDaten().ergebnisGueltig && eingabeFehler().isEmpty())
        urteilZeigen();
    else
        eingabeUebernommen();
}

void wgtAbwTemp::on_cbForm_activated(int idxItem)
{
    if (idxItem < 0)
        return;
    // Die gezeigte Form noch einmal gewaehlt: sie gilt schon
    if (Katalogmodell::nurBestaetigt(idxItem, cbForm->findData(abwDaten().Form)))
        return;
    abwDaten().Form = cbForm->itemData(idxItem).toInt();
    Projekt::instanz()->anbauWandVorhanden = 1;
    eingabeUebernommen();
}

void wgtAbwTemp::on_cbForm_currentIndexChanged(int idxItem)
{
    // Nur die Felder folgen der Zeile. Die Form schreibt erst die Wahl des
    // Anwenders (activated, kommt nach diesem Signal): schriebe sie schon
    // hier, hielte jene die neue Form fuer die gezeigte, und die Anbauwand
    // wuerde nie Teil des Projekts. Beim Zeigen bleibt sie, wie sie ist.
    const bool eintrag = idxItem >= 0 && cbForm->itemData(idxItem).isValid();
    const int form = eintrag ? cbForm->itemData(idxItem).toInt() : -1;
    const bool weite1 = form >= 1 && form <= 4;
    const bool weite2 = form == 3 || form == 4;
    tlAbm1->setVisible(weite1);
    csbAbm1->setVisible(weite1);
    tlAbm2->setVisible(weite2);
    csbAbm2->setVisible(weite2);
}

void wgtAbwTemp::languageChange()
{
    retranslateUi(this);
}

void wgtAbwTemp::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        recalc();
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
