#include "abgasanlage/wgteinsatzrohr.h"

#include "abgasrechnung/berechnung13384.h"
#include "abgasanlage/dlgsystem.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"
#include "kern/mouseeventfilter.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "abgasanlage/wgtschornstein.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QListWidgetItem>

#include <algorithm>

namespace {
// Eingaben eines Rohrabschnitts als Text, ohne die errechnete Luftschicht
QString einsatzrohrEingaben(const SchERAbschnitt &a)
{
    QStringList zeilen = a.schreiben().split(QLatin1Char('\n'));
    zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(),
                                [](const QString &z) { return z.startsWith(QLatin1String("LuftDicke=")); }),
                 zeilen.end());
    return zeilen.join(QLatin1Char('\n'));
}
}

// Name eines gespeicherten Baustoffs: der Katalogname, sonst der gespeicherte
QString wgtEinsatzrohr::baustoffName(int index, const QString &gespeichert)
{
    const NormBaustoff b = BaustoffKatalog::instanz()->baustoff(index);
    if (b.Index == index && !b.Bezeichnung.isEmpty())
        return b.Bezeichnung;
    return gespeichert.isEmpty() ? tr("Nr. %1 (nicht im Katalog)").arg(index) : gespeichert;
}

// Die letzte Zeile waehlt ein System; hinter ihr steht nur die Zeile eines
// Baustoffs, den die Liste nicht anbietet
int wgtEinsatzrohr::datenbankZeile() const
{
    return cbBauart->count() - (Katalogmodell::hatZusatz(cbBauart) ? 2 : 1);
}

wgtEinsatzrohr::wgtEinsatzrohr(QWidget *parent)
    : QWidget(parent), aktAbschnitt(0), datenGeladen(false)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    const std::pair<combospinWgt *, wb::Id> bereiche[] = {
        {csbBauartDicke, wb::ERBauartDicke}, {csbDaemmungDicke, wb::ERDaemmungDicke}, {csbAbm1, wb::ERSeite1},
        {csbAbm2, wb::ERSeite2}, {csbLaengeUeber, wb::ERLaengeUeber}, {csbLaengeUnter, wb::ERLaengeUnter},
    };
    for (const auto &b : bereiche)
        b.first->setBereich(wb::bereich(b.second));
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    {
        const QSignalBlocker sperre(cbBauart);
        cbBauart->clear();
        cbDaemmung->clear();
        cbDaemmung->addItem(tr("Nicht vorhanden"), 0);
        const BaustoffKatalog *k = BaustoffKatalog::instanz();
        for (auto it = k->baustoffe.cbegin(); it != k->baustoffe.cend(); ++it) {
            if (it->EinsatzRohr)
                cbBauart->addItem(it->Bezeichnung, it->Index);
            if (it->Sanierung)
                cbDaemmung->addItem(it->Bezeichnung, it->Index);
        }
        cbBauart->addItem(Katalogmodell::bild(QStringLiteral("buch.png")), tr("Datenbank"));
    }

    labelTyp1->hide();
    labelTyp2->hide();
    labelTyp2->clear();
    aktAbschnitt = 0;

    for (combospinWgt *f : { csbBauartDicke, csbDaemmungDicke, csbAbm1, csbAbm2, csbLaengeUeber, csbLaengeUnter })
        connect(f, &combospinWgt::wertChanged, this, &wgtEinsatzrohr::slotWertChanged);
    connect(listWidget, &QListWidget::currentRowChanged, this, &wgtEinsatzrohr::slotAbschnittSelected);
}

SchERAbschnitt &wgtEinsatzrohr::abschnitt()
{
    QVector<SchERAbschnitt> &liste = Projekt::instanz()->schEinsatzrohr.abschnitte;
    aktAbschnitt = qBound(0, aktAbschnitt, liste.size() - 1);
    return liste[aktAbschnitt];
}

void wgtEinsatzrohr::showDaten()
{
    Projekt *p = Projekt::instanz();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    const int n = qBound(1, p->anzSchAbsch, er.abschnitte.size());

    // 1.
    datenGeladen = false;
    tlLuftschicht->setText(p->schornstein.Hinterlueftung < 1 ? tr("geschlossener Luftschicht")
                                                              : tr("offener Luftschicht"));
    aktAbschnitt = 0;

    if (n < 2) {
        // 2.
        showAbschnittsModus();
        frameAbschnitte->hide();
        widgetAlleGleich->hide();
    } else {
        // 3.
        {
            const QSignalBlocker sperre(listWidget);
            listWidget->clear();
            for (int i = 0; i < n; ++i) {
                auto *item = new QListWidgetItem(tr("Abschnitt %1").arg(i + 1), listWidget);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(er.alleGleich || !er.abschnitte[i].nichtSanieren ? Qt::Checked : Qt::Unchecked);
            }
        }
        if (er.alleGleich)
            radioButtonJa->setChecked(true);
        else
            radioButtonNein->setChecked(true);
        showAbschnittsModus();
        frameAbschnitte->show();
        widgetAlleGleich->show();
    }

    // 4.-6.
    showAbschnittDaten();
    csbLaengeUeber->setWert(er.LaengeUeber);
    csbLaengeUnter->setWert(er.LaengeUnter);
    daemmungKnopf(pbDammungUeber, er.DaemmungUeber);
    daemmungKnopf(pbDammungUnter, er.DaemmungUnter);

    // 7.
    cbBauart->setFocus();
    datenGeladen = true;
}

void wgtEinsatzrohr::daemmungKnopf(QPushButton *knopf, const QString &schichten)
{
    knopf->setText(schichten.isEmpty() ? tr("Nicht vorhanden") : aufbauText(schichten, QStringLiteral("\n")));
}

void wgtEinsatzrohr::gruppeL1(bool sichtbar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ csbLaengeUeber, tlLaengeUeber, pbDammungUeber, tlDammungUeber, pixL1 })
        w->setVisible(sichtbar);
}

void wgtEinsatzrohr::gruppeL2(bool sichtbar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ csbLaengeUnter, tlLaengeUnter, pbDammungUnter, tlDammungUnter, pixL2 })
        w->setVisible(sichtbar);
}

void wgtEinsatzrohr::showAbschnittsModus(bool ersterFuerAlle)
{
    Projekt *p = Projekt::instanz();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    const int n = qBound(1, p->anzSchAbsch, er.abschnitte.size());
    if (er.alleGleich) {
        listWidget->clearSelection();
        if (datenGeladen) {
            const QSignalBlocker sperre(listWidget);
            for (int i = 0; i < er.abschnitte.size(); ++i)
                er.abschnitte[i].nichtSanieren = false;
            for (int i = 0; i < listWidget->count(); ++i)
                listWidget->item(i)->setCheckState(Qt::Checked);
            aktAbschnitt = 0;
            showAbschnittDaten();
            showLuftschicht();
        }
        labelAbschnitt->setText(tr("Eingabe Einsatzrohr"));
    } else {
        if (datenGeladen && ersterFuerAlle) {
            // Jeder weitere Abschnitt beginnt mit den Daten des ersten.
            for (int i = 1; i < n; ++i)
                er.abschnitte[i] = er.abschnitte[0];
        }
        aktAbschnitt = 0;
        for (int i = 0; i < n; ++i) {
            if (!er.abschnitte[i].nichtSanieren) {
                aktAbschnitt = i;
                break;
            }
        }
        if (aktAbschnitt < listWidget->count()) {
            const QSignalBlocker sperre(listWidget);
            listWidget->setCurrentRow(aktAbschnitt);
            listWidget->item(aktAbschnitt)->setSelected(true);
        }
        labelAbschnitt->setText(tr("Eingabe Einsatzrohr - Abschnitt %1").arg(aktAbschnitt + 1));
    }
    listWidget->setEnabled(!er.alleGleich);
    gruppeL2(er.alleGleich || !er.abschnitte[0].nichtSanieren);
    gruppeL1(er.alleGleich || !er.abschnitte[n - 1].nichtSanieren);
}

void wgtEinsatzrohr::on_radioButtonJa_clicked()
{
    // Ein Knopf meldet den Klick auch, wenn er schon gewaehlt war: nur ein
    // Wechsel der Betriebsart wirkt.
    SchEinsatzrohr &er = Projekt::instanz()->schEinsatzrohr;
    if (er.alleGleich)
        return;
    er.alleGleich = true;
    showAbschnittsModus();
}

void wgtEinsatzrohr::on_radioButtonNein_clicked()
{
    Projekt *p = Projekt::instanz();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    if (!er.alleGleich)
        return;
    er.alleGleich = false;
    // Die weiteren Abschnitte beginnen mit den Daten des ersten; haben sie
    // eigene, die dabei verloren gingen, wird vorher gefragt.
    bool kopieren = true;
    if (datenGeladen) {
        const int n = qBound(1, p->anzSchAbsch, er.abschnitte.size());
        const QString erster = einsatzrohrEingaben(er.abschnitte[0]);
        bool eigene = false;
        for (int i = 1; i < n && !eigene; ++i)
            eigene = einsatzrohrEingaben(er.abschnitte[i]) != erster;
        if (eigene)
            kopieren = SeitenDialog::frage(
                this, tr("Einsatzrohr"),
                tr("Die weiteren Abschnitte haben eigene Daten. Sollen sie durch die Daten von "
                   "Abschnitt 1 ersetzt werden?"));
    }
    showAbschnittsModus(kopieren);
    if (datenGeladen)
        showAbschnittDaten();
}

void wgtEinsatzrohr::slotAbschnittSelected(int was)
{
    if (was < 0)
        return;
    if (datenGeladen) {
        aktAbschnitt = was;
        showAbschnittDaten();
    }
    labelAbschnitt->setText(tr("Eingabe Einsatzrohr - Abschnitt %1").arg(was + 1));
}

void wgtEinsatzrohr::on_listWidget_itemChanged(QListWidgetItem *item)
{
    Projekt *p = Projekt::instanz();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    listWidget->setCurrentItem(item);
    const int row = listWidget->row(item);
    if (row < 0 || row >= er.abschnitte.size())
        return;
    const int n = qBound(1, p->anzSchAbsch, er.abschnitte.size());
    SchERAbschnitt &a = er.abschnitte[row];
    a.nichtSanieren = item->checkState() != Qt::Checked;

    // Mindestens ein Abschnitt bleibt saniert.
    if (a.nichtSanieren) {
        bool einer = false;
        for (int i = 0; i < n; ++i)
            einer = einer || !er.abschnitte[i].nichtSanieren;
        if (!einer) {
            const QSignalBlocker sperre(listWidget);
            item->setCheckState(Qt::Checked);
            a.nichtSanieren = false;
            return;
        }
    }
    frameDaten->setEnabled(!a.nichtSanieren);
    if (row == 0) {
        if (a.nichtSanieren) {
            er.LaengeUnter = 0.0;
            csbLaengeUnter->setWert(0.0);
        }
        gruppeL2(!a.nichtSanieren);
    }
    if (row == n - 1) {
        if (a.nichtSanieren) {
            er.LaengeUeber = 0.0;
            csbLaengeUeber->setWert(0.0);
        }
        gruppeL1(!a.nichtSanieren);
    }
    showLuftschicht();
}

void wgtEinsatzrohr::showAbschnittDaten()
{
    SchERAbschnitt &a = abschnitt();

    // 1.
    frameDaten->setEnabled(!a.nichtSanieren);

    // 2. Ein neuer Abschnitt hat Baustoff und Daten des ersten von dort, wo
    // er entsteht (SchEinsatzrohr::abschnitteVorgeben); gezeigt wird, was
    // er haelt.

    // 3. eine Form, die die Liste nicht kennt, wird genannt und markiert
    Katalogmodell::formZeigen(cbForm, a.Form, tr("für Einsatzrohre nicht vorgesehen"));
    on_cbForm_activated(a.Form);

    // 4. Bauart
    Katalogmodell::zusatzEntfernen(cbBauart);
    if (a.istSystem) {
        const QSignalBlocker sperre(cbBauart);
        cbBauart->setCurrentIndex(datenbankZeile());
        on_cbBauart_currentIndexChanged(datenbankZeile());
    } else if (a.Bauart < 0) {
        // ohne Baustoff (den bekommt ein Abschnitt, wenn er entsteht): rot
        const QSignalBlocker sperre(cbBauart);
        Katalogmodell::gespeichertZeigen(cbBauart, -1, tr("Baustoff fehlt"), tr("bitte einen Baustoff wählen"));
        on_cbBauart_currentIndexChanged(-1);
    } else {
        // ein Baustoff, den die Liste nicht anbietet, wird genannt und markiert
        const int i = cbBauart->findData(a.Bauart);
        const QSignalBlocker sperre(cbBauart);
        if (Katalogmodell::gespeichertZeigen(cbBauart, i, baustoffName(a.Bauart, a.BauartBez),
                                             tr("als Einsatzrohr nicht vorgesehen")))
            on_cbBauart_currentIndexChanged(i);
        else
            on_cbBauart_currentIndexChanged(-1);
    }

    // 5.
    csbBauartDicke->setWert(a.BauartDicke);

    // 6. Daemmung; ein Baustoff, den die Liste nicht fuehrt, wird genannt und markiert
    Katalogmodell::gespeichertZeigen(cbDaemmung, daemmungGespeichert(), baustoffName(a.Daemmung, a.DaemmungBez), tr("als Dämmung nicht vorgesehen"));
    cbDaemmung->setMinimumContentsLength(a.DaemmungBez.length());

    // 7. (einen Abschnitt ansehen schreibt nichts)
    showLuftschicht(true);
    csbAbm1->setWert(a.Seite1);
    csbAbm2->setWert(a.Seite2);
}

void wgtEinsatzrohr::on_cbForm_activated(int form)
{
    if (form == 0)
        tlAbm1->setText(tr("Durchmesser"));
    else if (form == 1)
        tlAbm1->setText(tr("lichte Weite"));
    else
        tlAbm1->setText(tr("lichte Weite 1"));
    tlAbm2->setVisible(form >= 2);
    csbAbm2->setVisible(form >= 2);
    if (datenGeladen && !Katalogmodell::nurBestaetigt(form, abschnitt().Form)) {
        abschnitt().Form = form;
        showLuftschicht();
    }
}

void wgtEinsatzrohr::typText()
{
    const SchERAbschnitt &a = abschnitt();
    labelTyp2->setText(a.Hersteller.isEmpty() ? QString() : a.Hersteller + QStringLiteral(", ") + a.Typ);
}

void wgtEinsatzrohr::on_cbBauart_currentIndexChanged(int index)
{
    const bool datenbank = index == datenbankZeile();
    labelTyp1->setVisible(datenbank);
    labelTyp2->setVisible(datenbank);
    csbBauartDicke->setReadOnly(datenbank);
    pbDatenbank->setChecked(datenbank);
    if (datenbank)
        typText();
    csbBauartDicke->setWert(abschnitt().BauartDicke);
}

int wgtEinsatzrohr::bauartGespeichert()
{
    const SchERAbschnitt &a = abschnitt();
    if (a.istSystem)
        return datenbankZeile();
    return a.Bauart >= 0 ? cbBauart->findData(a.Bauart) : -1;
}

int wgtEinsatzrohr::daemmungGespeichert()
{
    const SchERAbschnitt &a = abschnitt();
    return a.Daemmung > 0 ? cbDaemmung->findData(a.Daemmung) : 0;
}

void wgtEinsatzrohr::on_cbBauart_activated(int index)
{
    // Der gezeigte Baustoff noch einmal gewaehlt: er gilt mit seiner Dicke
    // schon (ein anderes System waehlt der Knopf Datenbank)
    if (Katalogmodell::nurBestaetigt(index, bauartGespeichert()))
        return;
    bauartWaehlen(index);
}

void wgtEinsatzrohr::bauartWaehlen(int index)
{
    SchERAbschnitt &a = abschnitt();
    if (index == datenbankZeile()) {
        labelTyp1->show();
        labelTyp2->show();
        csbBauartDicke->setReadOnly(true);
        pbDatenbank->setChecked(true);
        if (!a.istSystem)
            a.BauartDicke = 0.0;
        a.istSystem = true;
        // Das System waehlt der Dialog an einer Leitung der Art Einsatzrohr.
        Leitung l;
        l.art = static_cast<Leitung::ArtDerLeitung>(6);
        l.Hersteller = a.Hersteller;
        l.Typ = a.Typ;
        l.WdW = a.WdW;
        l.Form = a.Form;
        l.WRauhigkeit = a.WRauhigkeit;
        l.Seite1 = a.Seite1;
        l.Seite2 = a.Seite2;
        l.MantelDicke = a.BauartDicke / 1000.0;
        dlgSystem dlg(&l, this);
        if (SeitenDialog::ausfuehren(&dlg) == 1) {
            a.Hersteller = l.Hersteller;
            a.Typ = l.Typ;
            a.WdW = l.WdW;
            a.BauartDicke = l.MantelDicke * 1000.0;
            a.WRauhigkeit = l.WRauhigkeit;
            a.Seite1 = l.Seite1;
            a.Form = l.Form < 0 ? 0 : l.Form;
            a.Seite2 = l.Seite2;
            cbForm->setCurrentIndex(qBound(0, a.Form, cbForm->count() - 1));
            on_cbForm_activated(cbForm->currentIndex());
            csbAbm1->setWert(a.Seite1);
            csbAbm2->setWert(a.Seite2);
        }
        typText();
        csbBauartDicke->setWert(a.BauartDicke);
    } else if (index >= 0) {
        labelTyp1->hide();
        labelTyp2->hide();
        csbBauartDicke->setReadOnly(false);
        pbDatenbank->setChecked(false);
        a.istSystem = false;
        const NormBaustoff b = BaustoffKatalog::instanz()->baustoff(cbBauart->itemData(index).toInt());
        a.Bauart = b.Index;
        a.BauartBez = b.Bezeichnung;
        a.BauartDicke = b.StdDicke;
        csbBauartDicke->setWert(a.BauartDicke);
        a.Rauhigkeit = b.Rauhigkeit;
    }
    showLuftschicht();
}

void wgtEinsatzrohr::on_pbDatenbank_clicked()
{
    pbDatenbank->setChecked(true);
    cbBauart->setCurrentIndex(datenbankZeile());
    bauartWaehlen(datenbankZeile());
}

void wgtEinsatzrohr::on_cbDaemmung_activated(int index)
{
    SchERAbschnitt &a = abschnitt();
    if (Katalogmodell::nurBestaetigt(index, daemmungGespeichert()))
        return;
    if (index > 0) {
        a.Daemmung = cbDaemmung->itemData(index).toInt();
        a.DaemmungBez = cbDaemmung->itemText(index);
    } else {
        a.DaemmungDicke = 0.0;
        a.Daemmung = 0;
        a.DaemmungBez.clear();
        a.DaemmungGestopft = false;
    }
    showLuftschicht();
    cbDaemmung->setMinimumContentsLength(a.DaemmungBez.length());
}

void wgtEinsatzrohr::on_checkBoxGestopft_clicked(bool checked)
{
    SchERAbschnitt &a = abschnitt();
    a.DaemmungGestopft = checked;
    if (!checked)
        a.DaemmungDicke = 0.0;   // die Dicke ist neu einzugeben
    showLuftschicht();
}

void wgtEinsatzrohr::slotWertChanged(double d)
{
    SchEinsatzrohr &er = Projekt::instanz()->schEinsatzrohr;
    QObject *s = sender();
    if (s == csbAbm1) abschnitt().Seite1 = d;
    else if (s == csbAbm2) abschnitt().Seite2 = d;
    else if (s == csbBauartDicke) abschnitt().BauartDicke = d;
    else if (s == csbDaemmungDicke) abschnitt().DaemmungDicke = d;
    else if (s == csbLaengeUeber) er.LaengeUeber = d;
    else if (s == csbLaengeUnter) er.LaengeUnter = d;
    showLuftschicht();
}

void wgtEinsatzrohr::showLuftschicht(bool nurZeigen)
{
    SchERAbschnitt &a = abschnitt();
    const QString normal;
    const QString rot = QStringLiteral("color: red");
    if (a.nichtSanieren) {
        tlLuftDicke->setText(QStringLiteral("--"));
        tlLuftDicke->setStyleSheet(normal);
        checkBoxGestopft->setChecked(a.DaemmungGestopft);
        // gestopft ohne Sanierung: keine Dicke (das Zeichen fuer "kein Wert",
        // kein Minus vor einer Zahl)
        if (a.DaemmungGestopft) {
            csbDaemmungDicke->setKeinWert();
            csbDaemmungDicke->textFeld()->setStyleSheet(normal);
        }
        return;
    }
    // Die Passung rechnet Luftspalt und gestopfte Daemmung in die Datensaetze;
    // beim Zeigen nur fuer die Anzeige (gespeichert rechnet sie die Berechnung).
    SchEinsatzrohr &er = Projekt::instanz()->schEinsatzrohr;
    // Die Aufrufer halten Verweise auf den gezeigten Abschnitt: die Passung
    // rechnet im Speicher der Abschnitte weiter (eigene Kopie fuer vorher),
    // und das Zuruecksetzen schreibt die alten Werte in denselben Speicher.
    SchEinsatzrohr vorher = er;
    vorher.abschnitte.detach();
    berechnung13384.einsatzrohrPassungText();
    const SchERAbschnitt b = abschnitt();
    if (!datenGeladen || nurZeigen) {
        QVector<SchERAbschnitt> speicher = std::move(er.abschnitte);
        er = vorher;
        if (speicher.size() == er.abschnitte.size()) {
            for (int i = 0; i < speicher.size(); ++i)
                speicher[i] = er.abschnitte.at(i);
            er.abschnitte = std::move(speicher);
        }
    }
    tlLuftDicke->setText(zahlTextKomma(b.LuftDicke, 1, 1));
    tlLuftDicke->setStyleSheet(b.LuftDicke < 0.0 ? rot : normal);
    checkBoxGestopft->setChecked(b.DaemmungGestopft);
    csbDaemmungDicke->setEnabled(b.Daemmung > 0);
    checkBoxGestopft->setEnabled(b.Daemmung > 0);
    csbDaemmungDicke->setWert(b.DaemmungDicke);
    csbDaemmungDicke->textFeld()->setStyleSheet(b.DaemmungDicke < 0.0 ? rot : normal);
    csbDaemmungDicke->setReadOnly(b.DaemmungGestopft);
}

bool wgtEinsatzrohr::daemmungBearbeiten(QString *schichten)
{
    return SeitenDialog::schichtenBearbeiten(8, schichten);
}

void wgtEinsatzrohr::on_pbDammungUeber_clicked()
{
    SchEinsatzrohr &er = Projekt::instanz()->schEinsatzrohr;
    if (daemmungBearbeiten(&er.DaemmungUeber))
        daemmungKnopf(pbDammungUeber, er.DaemmungUeber);
}

void wgtEinsatzrohr::on_pbDammungUnter_clicked()
{
    SchEinsatzrohr &er = Projekt::instanz()->schEinsatzrohr;
    if (daemmungBearbeiten(&er.DaemmungUnter))
        daemmungKnopf(pbDammungUnter, er.DaemmungUnter);
}

void wgtEinsatzrohr::languageChange()
{
    retranslateUi(this);
}

void wgtEinsatzrohr::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtEinsatzrohr::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        emit statusChanged(4, schornsteinStatus());
    QWidget::hideEvent(e);
}
