#include "ergebnis/wgtergebnis13384.h"
#include "rahmen/formularhinweis.h"

#include <QApplication>
#include <QCursor>
#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/rauchsaugerzustand.h"
#include "ausdruck/ausdruck.h"
#include "ergebnis/dlgopt.h"
#include "ergebnis/dlgoptwe.h"
#include "ergebnis/dlgrauchsauger.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "abgasrechnung/oeffnungssuche.h"
#include "kern/projekt.h"
#include "rahmen/urteile.h"

namespace {

const QString marke = QStringLiteral("#Unterdruck#");
const QString stilErfuellt = QStringLiteral("font-weight:bold; color: darkGreen");
const QString stilNicht = QStringLiteral("font-weight:bold; color: red");

} // namespace

wgtErgebnis13384::wgtErgebnis13384(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    for (QLabel *l : { tlPZMinusPZe, tlPzMinusPB, tlTiobMinusTg, tlTirbMinusTg })
        l->setStyleSheet(QStringLiteral("font-weight:bold"));
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    // Hersteller und Typ des Saugers erscheinen als reiner Text
    tlSauger->setTextFormat(Qt::PlainText);
    // Der Satz zum Sauger bricht um: Platz fuer drei Zeilen, auch wenn das
    // Gitter die Hoehe des umbrochenen Texts nicht nachfragt
    tlSauger->setMinimumHeight(3 * tlSauger->fontMetrics().lineSpacing() + 4);
    tlSauger->setMinimumWidth(240);
    hideTirb();
    pbSchHoehe->hide();
    tlKreuzHinweis->hide();

    // Widgets mit der Marke "#Unterdruck#" in der Direkthilfe bilden die
    // Zeile P_Z - P_B; die Marke steht nicht in der Hilfe.
    const QList<QWidget *> alle = findChildren<QWidget *>();
    for (QWidget *w : alle) {
        if (w->whatsThis().startsWith(marke)) {
            unterdruckWidgets.append(w);
            w->setWhatsThis(w->whatsThis().remove(marke));
        }
    }

    connect(pbSchHoehe, &QPushButton::clicked, this, &wgtErgebnis13384::slotOptQuerHoehe);
    connect(pbMaxOeffnung, &QPushButton::clicked, this, &wgtErgebnis13384::slotMaxOeffnung);
    connect(pbSauger, &QPushButton::clicked, this, &wgtErgebnis13384::slotRauchsauger);
    connect(pbOptWE, &QPushButton::clicked, this, &wgtErgebnis13384::slotOptWE);
    connect(pbEinsatzrohr, &QPushButton::clicked, this, &wgtErgebnis13384::slotEinsatzrohr);
}

QString wgtErgebnis13384::druckText(double wert)
{
    // ab 10000 Pa (und keine Zahl) mit zwei gueltigen Ziffern; Dezimalkomma
    // wie in den Ausdrucken
    const QString text = (wert < 0.0 || wert < 10000.0) ? QStringLiteral("%1").arg(wert, 0, 'f', 2)
                                                         : QStringLiteral("%1").arg(wert, 0, 'g', 2);
    return QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString wgtErgebnis13384::temperaturText(double wert)
{
    return QStringLiteral("%1").arg(wert, 0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

void wgtErgebnis13384::urteil(QLabel *label, double rand)
{
    if (rand >= 0.0) {
        label->setText(QStringLiteral("erfüllt"));
        label->setStyleSheet(stilErfuellt);
    } else {
        label->setText(QStringLiteral("nicht erfüllt"));
        label->setStyleSheet(stilNicht);
    }
}

void wgtErgebnis13384::showErgebnis()
{
    Projekt *p = Projekt::instanz();
    const Schornstein &s = p->schornstein;
    const Waermeerzeuger &we = p->waermeerzeuger;

    // Die Verbrennungsluft, wo der Verbund die Luftversorgung ist: seine
    // Schutzziele (Zuluftleitung, Heizraum und Luft-Abgas-System stehen in
    // den Druckbedingungen). Sie gelten auch ohne Ergebnis der Abgasanlage.
    // Wie die Nachweise: "nicht nachgewiesen", wo kein Raum angegeben ist,
    // "nicht erfüllt", wo die Bilanz verfehlt ist, darunter ihr Satz
    const Urteile::Luft luft = Urteile::luftverbundUrteil(*p);
    for (QWidget *w : {textLabelLuft, textLabelLuft1, tlLuftverbund1})
        w->setVisible(luft.urteil >= 0);
    if (luft.urteil >= 0) {
        urteil(tlLuftverbund1, luft.urteil > 0 ? 0.0 : -1.0);
        tlLuftverbund1->setText(luft.wort);
    }
    tlLuftHinweis->setText(luft.satz);
    tlLuftHinweis->setVisible(!luft.satz.isEmpty());
    anbauwandZeigen();

    // Ueberschriften nach der Feuerstaette, auch ohne Ergebnis: im
    // Ueberdruck steckt P_B schon in P_ZOe
    const bool ueberdruck = p->typ == Projekt::TypDatenbank && we.ueberdruck;
    textLabelDruck1->setText(ueberdruck
                                 ? QStringLiteral("P<sub><font size=\"+1\">ZOe</font></sub> - P<sub><font size=\"+1\">ZO</font></sub>")
                                 : QStringLiteral("P<sub><font size=\"+1\">Z</font></sub> - P<sub><font size=\"+1\">Ze</font></sub>"));
    textLabelDruck2->setText(ueberdruck
                                 ? QStringLiteral("P<sub><font size=\"+1\">ZOe</font></sub> - P<sub><font size=\"+1\">B</font></sub>")
                                 : QStringLiteral("P<sub><font size=\"+1\">Z</font></sub> - P<sub><font size=\"+1\">B</font></sub>"));
    tlTiobMinusTgExp->setText(grenzeErklaerung(tr("an der Mündung")));

    // Systeme, die nach ihrer Kennzeichnung nicht taugen: nur mit Ergebnis,
    // je Abschnitt ein Satz mit dem Grund
    const bool ungeeignet = p->fehlerListe.isEmpty() && !s.systemeGeeignet();
    for (QWidget *w : {textLabelEignung, textLabelEignung1, tlEignung1, tlEignungHinweis})
        w->setVisible(ungeeignet);
    if (ungeeignet) {
        urteil(tlEignung1, -1.0);
        tlEignung1->setText(tr("nicht geeignet"));
        QStringList saetze;
        for (const Systemeignung::Befund &b : s.nichtGeeignet)
            saetze << b.text();
        tlEignungHinweis->setText(saetze.join(QLatin1Char('\n')));
    }

    if (!p->fehlerListe.isEmpty()) {
        const QString stil = QStringLiteral("font-weight:bold; color: darkRed");
        for (QLabel *l : { tlPZMinusPZe, tlPzMinusPB, tlTiobMinusTg })
            l->setText(QStringLiteral("--"));
        for (QLabel *l : { tlPZMinusPZe1, tlPzMinusPB1, tlTiobMinusTg1 }) {
            l->setText(QStringLiteral("Ergebnis fehlt!"));
            l->setStyleSheet(stil);
        }
        hideTirb();
        bgBetriebsweise->hide();
        widgetFehler->show();
        widgetFehler->showFehler(p->fehlerListe);
        // Keine Massnahme; ein gewaehlter Rauchsauger steht trotzdem da,
        // "nicht berechnet" wie in den Ausdrucken
        for (QWidget *w : std::initializer_list<QWidget *>{textLabelMassnahmen, pbOptWE, pbSchHoehe, pbEinsatzrohr,
                                                          pbMaxOeffnung, tlMaxOeffnung, pbSauger})
            w->hide();
        tlSauger->setVisible(p->vorhandenRS);
        gbOpt->setVisible(p->vorhandenRS);
        saugerTextUeberpruefen();
        return;
    }

    widgetFehler->hide();
    gbOpt->show();
    textLabelMassnahmen->show();

    // Betriebsfaelle einer Feuerstaette aus der Datenbank
    if (p->typ == Projekt::TypDatenbank) {
        pbOptWE->show();
        QRadioButton *rb = nullptr;
        switch (we.BW) {
        case 0: rb = rbGeschlossen; break;
        case 1: rb = rbTeillast; break;
        case 2: rb = rbOffen; break;
        default: break;
        }
        if (rb) {
            const QSignalBlocker sperre1(rbGeschlossen), sperre2(rbTeillast), sperre3(rbOffen);
            rb->setChecked(true);
            rb->setFocus();
        }
        rbGeschlossen->setVisible(we.geschlossen);
        rbOffen->setVisible(we.offen);
        rbTeillast->setVisible(we.teillast);
        rbGeschlossen->setText(we.offen ? tr("&geschlossen") : tr("&Volllast"));
        bgBetriebsweise->setVisible(we.geschlossen && (we.teillast || we.offen));
    } else {
        bgBetriebsweise->hide();
        pbOptWE->hide();
    }

    // Suche der Feuerraumoeffnung
    if (p->typ == Projekt::TypOffenerKamin && !p->nebenluftvorrichtung.Vorhanden) {
        pbMaxOeffnung->show();
        tlMaxOeffnung->show();
        tlMaxOeffnung->clear();
    } else {
        pbMaxOeffnung->hide();
        tlMaxOeffnung->hide();
    }

    // Querschnitt und Hoehe
    const bool tirb = s.tirbPruefen || s.mintiPruefen;
    if (s.Bauart == Schornstein::BauartEinsatzrohr) {
        const bool zeigen = p->schEinsatzrohr.alleGleich && !tirb;
        pbSchHoehe->setText(tr("Einsatzrohr Querschnitt/Höhe über Schacht variieren"));
        pbSchHoehe->setVisible(zeigen);
    } else {
        pbSchHoehe->setText(tr("Schornsteinquerschnitt/-höhe variieren"));
        pbSchHoehe->setVisible(!tirb);
    }

    // Jede Druckbedingung, die die Rechnung beurteilt, steht da, erfuellt
    // oder nicht, wie in den Ausdrucken: im Ueberdruck auch P_ZOe - P_B
    tlPZMinusPZe->setText(druckText(s.PZMinusPZe));
    urteil(tlPZMinusPZe1, s.PZMinusPZe);
    tlPzMinusPB->setText(druckText(s.PZMinusPB));
    urteil(tlPzMinusPB1, s.PZMinusPB);
    tlTiobMinusTg->setText(temperaturText(s.TiobMinusTg));
    urteil(tlTiobMinusTg1, s.TiobMinusTg);

    if (tirb) {
        showTirb();
        tlTirbMinusTg->setText(temperaturText(s.TirbMinusTg));
        urteil(tlTirbMinusTg1, s.TirbMinusTg);
    } else {
        hideTirb();
    }

    // Der Rauchsauger als Massnahme, wo die Druckbedingung ohne ihn nicht
    // haelt; ein gewaehlter steht immer mit seinem Zustand da (auch einer,
    // der nicht noetig ist), wie in den Ausdrucken
    if (s.PZMinusPZe < 0.0 || p->vorhandenRS) {
        pbSauger->show();
        tlSauger->show();
        saugerTextUeberpruefen();
    } else {
        pbSauger->hide();
        tlSauger->hide();
    }

    if (s.Bauart >= 1 && s.Bauart <= 5)
        pbEinsatzrohr->hide();
    else
        pbEinsatzrohr->setVisible(!(s.druckBedingungErfuellt() && s.temperaturBedingungErfuellt()));

    // Sichtbar heisst hier: von den Schritten oben nicht versteckt
    const bool massnahme = !pbMaxOeffnung->isHidden() || !pbSchHoehe->isHidden() || !pbSauger->isHidden()
                           || !pbOptWE->isHidden() || !pbEinsatzrohr->isHidden();
    if (!massnahme)
        gbOpt->hide();
}

// Die Temperatur der Anbauwand, wo das Projekt eine hat: das Urteil, das
// auch Seite, Navigator, Ausdrucke und Nachweise nennen, darunter sein Satz,
// wo sie nicht erfuellt ist. Gilt auch ohne Ergebnis der Abgasanlage.
void wgtErgebnis13384::anbauwandZeigen()
{
    const Projekt *p = Projekt::instanz();
    const bool wand = p->anbauWandVorhanden != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{textLabelAnbauwand, textLabelTWand, tlTWandExp, tlTWand,
                                                      textLabelGradWand, tlTWand1})
        w->setVisible(wand);
    tlAnbauwandHinweis->setVisible(false);
    if (!wand)
        return;
    const AnbauWandUrteil u = p->anbauWand.urteilGerechnet();
    tlTWandExp->setText(tr("(höchste, zulässig %1 °C)").arg(zahlTextKomma(u.tGrenz, 1, 1)));
    tlTWand->setText(u.art == AnbauWandUrteil::NichtNachgewiesen ? QStringLiteral("--")
                                                                  : zahlTextKomma(u.tWand, 1, 1));
    urteil(tlTWand1, u.erfuellt() ? 0.0 : -1.0);
    tlTWand1->setText(u.wort());
    if (!u.erfuellt()) {
        tlAnbauwandHinweis->setText(u.satz());
        tlAnbauwandHinweis->show();
    }
}

void wgtErgebnis13384::setKreuzSatz(const QString &satz)
{
    tlKreuzHinweis->setText(satz);
    tlKreuzHinweis->setVisible(!satz.isEmpty());
}

void wgtErgebnis13384::languageChange()
{
    retranslateUi(this);
}

void wgtErgebnis13384::betriebsfall(int bw)
{
    Projekt::instanz()->waermeerzeuger.BW = bw;
    berechnung13384.berechnen(0);
    showErgebnis();
}

void wgtErgebnis13384::on_rbGeschlossen_toggled(bool b)
{
    if (b)
        betriebsfall(0);
}

void wgtErgebnis13384::on_rbOffen_toggled(bool b)
{
    if (b)
        betriebsfall(2);
}

void wgtErgebnis13384::on_rbTeillast_toggled(bool b)
{
    if (b)
        betriebsfall(1);
}

void wgtErgebnis13384::showTirb()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ tlTirb1, tlTirbMinusTgExp, tlTirbMinusTg, tlTirb2, tlTirbMinusTg1 })
        w->show();
    tlTirbMinusTgExp->setText(grenzeErklaerung(tr("bei min. Wandtemp.")));
}

QString wgtErgebnis13384::grenzeErklaerung(const QString &ort)
{
    const Projekt *p = Projekt::instanz();
    if (p->schornstein.FUWahl)
        return tr("(Eisbildung %1)").arg(ort);
    if (p->typ == Projekt::TypGrundofen15544)
        return tr("(Grenztemperatur %1)").arg(ort);
    return tr("(Taupunkt %1)").arg(ort);
}

void wgtErgebnis13384::hideTirb()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ tlTirb1, tlTirbMinusTgExp, tlTirbMinusTg, tlTirb2, tlTirbMinusTg1 })
        w->hide();
}

void wgtErgebnis13384::saugerTextUeberpruefen()
{
    const Projekt *p = Projekt::instanz();
    if (!p->vorhandenRS) {
        tlSauger->clear();
        return;
    }
    // Derselbe Zustand wie in jedem Ausdruck: Wort, entscheidende Bedingung
    // mit ihrer Zahl und die Zulassung; die Urteile der Seite folgen ihm
    const RauchsaugerZustand z = RauchsaugerZustand::ermitteln(*p, p->fehlerListe.isEmpty());
    const Rauchsauger &r = p->rsAuslegung.gewaehlterRauchsauger;
    QString kopf;
    QString stil;
    switch (z.art) {
    case RauchsaugerZustand::Wirksam:
        // Die Funktionssicherheit erst, wenn auch die uebrigen Nachweise
        // halten; sonst in den Worten der Eignung im Ausdruck
        kopf = Ausdruck::uebrigeNachweise(*p)
                   ? QStringLiteral("Nach Herstellerangaben ist bei Einbau eines Rauchsaugers '%1, %2' die "
                                    "Funktionssicherheit der Abgasanlage gewährleistet!")
                   : QStringLiteral("Der gewählte Rauchsauger '%1, %2' ist nach Herstellerangaben ")
                         + p->rsAuslegung.urteilText(false) + QLatin1Char('.');
        stil = QStringLiteral("color: darkGreen");
        break;
    case RauchsaugerZustand::NichtEinsetzbar:
        kopf = QStringLiteral("Der gewählte Rauchsauger '%1, %2' ist NICHT einsetzbar!");
        stil = QStringLiteral("font-weight:bold; color: red");
        break;
    default:
        kopf = QStringLiteral("Gewählter Rauchsauger '%1, %2'");
        break;
    }
    QString zustand = z.text();
    Ausdruck::minuszeichen(zustand);
    tlSauger->setText(kopf.arg(r.Hersteller, r.Typ) + QLatin1Char('\n')
                      + QStringLiteral("Zustand in der Berechnung: ") + zustand);
    tlSauger->setStyleSheet(stil);
    if (z.art != RauchsaugerZustand::Wirksam)
        return;
    // Jede Druckbedingung, die erst mit ihm haelt. Gegen Kondensat hilft er
    // nicht, die Temperaturbedingungen bleiben.
    for (const RauchsaugerZustand::Bedingung &b : z.bedingungen) {
        if (!b.mitSauger || !(b.mit >= 0.0))
            continue;
        QLabel *l = b.pb ? tlPzMinusPB1 : tlPZMinusPZe1;
        l->setText(tr("erfüllt mit Rauchsauger"));
        l->setStyleSheet(stilErfuellt);
    }
}

void wgtErgebnis13384::slotOptQuerHoehe()
{
    dlgOpt dlg(this);
    // die Grenzen der Optimierung aus der Datei, die die Pruefung nicht gelten laesst
    formularHinweiseZeigen(&dlg, Projekt::instanz()->formularMeldungen(QStringLiteral("Projekt")));
    if (dlg.exec() == QDialog::Accepted) {
        showErgebnis();
        emit signalKonzeptionAenderung(QStringLiteral("BildUpdate"));
    }
}

void wgtErgebnis13384::slotMaxOeffnung()
{
    Projekt *p = Projekt::instanz();
    const OeffnungsErgebnis e = oeffnungSuchen(*p);
    if (!e.gefunden) {
        tlMaxOeffnung->setText(QStringLiteral("Keine Feuerraumöffnung im Bereich 0,01 bis 5 m² gefunden"));
        return;
    }
    if (e.amin > 0.01) {
        tlMaxOeffnung->setText(tr("Die Feuerraumöffnung muss zwischen <a href=\"ddd\"><b>%1</b> m² und <b>%2</b> m²</a> liegen")
                                   .arg(zahlTextKomma(e.amin, 4, 4), zahlTextKomma(e.amax, 4, 4)));
        p->offenerKamin.flaecheMin = e.amin;
    } else {
        tlMaxOeffnung->setText(tr("Die maximale Feuerraumöffnung beträgt <b>%1</b> m²").arg(zahlTextKomma(e.amax, 4, 4)));
        p->offenerKamin.flaecheMin = 0.0;
    }
    p->offenerKamin.flaecheMax = e.amax;
}

void wgtErgebnis13384::slotRauchsauger()
{
    setCursor(Qt::WaitCursor);
    dlgRauchsauger dlg(this);
    setCursor(Qt::ArrowCursor);
    formularHinweiseZeigen(&dlg, Projekt::instanz()->formularMeldungen(QStringLiteral("RSA")));
    dlg.exec();
    showErgebnis();
}

void wgtErgebnis13384::slotOptWE()
{
    if (!optWE) {
        setCursor(Qt::WaitCursor);
        optWE = new dlgOptWE(this);
        connect(optWE.data(), &dlgOptWE::druckFstListe, this, &wgtErgebnis13384::druckFstListe);
        setCursor(Qt::ArrowCursor);
    }
    if (optWE->exec() == QDialog::Accepted)
        showErgebnis();
}

void wgtErgebnis13384::slotEinsatzrohr()
{
    Schornstein &s = Projekt::instanz()->schornstein;
    s.Bauart = Schornstein::BauartEinsatzrohr;
    s.Hinterlueftung = 0;
    emit signalKonzeptionAenderung(QStringLiteral("SchER"));
}

void wgtErgebnis13384::on_tlMaxOeffnung_linkActivated(QString)
{
    emit signalKonzeptionAenderung(QStringLiteral("OKAM"));
}
