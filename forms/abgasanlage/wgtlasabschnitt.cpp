#include "abgasanlage/wgtlasabschnitt.h"

#include "abgasanlage/dlgsystem.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"
#include "kern/mouseeventfilter.h"
#include "kern/namentabellen.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>

wgtLASAbschnitt::wgtLASAbschnitt(QWidget *parent)
    : QWidget(parent),
      datenGeladen(true),
      leitung(&eigeneLeitung),
      artDerLeitung(Leitung::ArtLASSenkrecht)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    wand = Wandaufbau::fuer(this, [this]() -> Leitung & { return *leitung; }, &datenGeladen);
    wand->schichtenOeffnen = [this] { on_pbEinzelschichten_clicked(); };
    wand->systemOeffnen = [this] { on_pbDatenbank_clicked(); };
    wand->neuZeigen = [this] { showDaten(); };
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    // Marken in der Direkthilfe sammeln und entfernen
    const QList<QWidget *> alle = findChildren<QWidget *>();
    for (QWidget *w : alle) {
        QString hilfe = w->whatsThis();
        if (hilfe.isEmpty())
            continue;
        const struct { const char *marke; QList<QWidget *> *liste; } marken[] = {
            { "#NK#", &nkWidgets }, { "#NL#", &nlWidgets }, { "#NS#", &nsWidgets }, { "#AH#", &ahWidgets } };
        bool geaendert = false;
        for (const auto &m : marken) {
            if (hilfe.contains(QLatin1String(m.marke))) {
                m.liste->append(w);
                hilfe.remove(QLatin1String(m.marke));
                geaendert = true;
            }
        }
        if (geaendert)
            w->setWhatsThis(hilfe);
    }

    labelInfoPix->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    labelInfoText->clear();

    for (int i = 0; i < anzahlRauhigkeiten - 1; ++i) {
        cbRauhigkeit->addItem(rauhigkeitBezeichnungen[i]);
        cbRauhigkeitAbgasAussen->addItem(rauhigkeitBezeichnungen[i]);
    }
    for (const Widerstand &w : WiderstandKatalog::instanz()->liste(7)) {
        if (w.Index >= 0)
            comboBoxEintritt->addItem(Katalogmodell::bild(w.Pixmap), w.Bezeichnung, w.Index);
    }

    datenGeladen = true;
    for (QWidget *w : std::initializer_list<QWidget *>{ tlLaenge, csbLaenge, labelLaenge })
        w->hide();
    for (const QList<QWidget *> *l : { &nkWidgets, &nlWidgets, &nsWidgets, &ahWidgets })
        for (QWidget *w : *l)
            w->hide();

    for (combospinWgt *f : { csbAbm1, csbAbm2, csbLaenge, csbWangendicke, csbAbm1AbgasAussen, csbAbm2AbgasAussen })
        connect(f, &combospinWgt::wertChanged, this, &wgtLASAbschnitt::slotWertChanged);
}

QString wgtLASAbschnitt::nichtVorgesehen() const
{
    return tr("für diesen Schacht nicht vorgesehen");
}

int wgtLASAbschnitt::anlage() const
{
    return Projekt::instanz()->schornstein.Bauart;
}

const Leitung &wgtLASAbschnitt::referenz() const
{
    const Projekt *p = Projekt::instanz();
    return senkrecht() ? static_cast<const Leitung &>(p->schAbschnitte[0])
                       : static_cast<const Leitung &>(p->vsAbschnitte[0]);
}

void wgtLASAbschnitt::setArtDerLeitung(Leitung::ArtDerLeitung art)
{
    artDerLeitung = art;
    wand->bauartenLaden(BauartKatalog::instanz()->liste(senkrecht() ? 1 : 0));

    const int b = anlage();
    QString liste;
    int dez = 3;
    if (senkrecht() && (b == 2 || b == 3)) {
        liste = QStringLiteral("0.18:0.5:0.01");
    } else if (senkrecht()) {
        liste = QStringLiteral("0.04;0.05;0.08;0.1;0.113;0.12;0.13;0.14;0.145;0.15;0.16;0.18;0.195;0.2;0.22;"
                               "0.225;0.24;0.245;0.25:0.4:0.05");
    } else {
        liste = QStringLiteral("0.14:0.4:0.01");
        dez = 4;
    }
    // Grenzen aus den Wertebereichen des Schachts, wie seine Pruefung
    const Leitung::Bereiche bereiche = Leitung::bereiche(senkrecht() ? Leitung::ArtLASSenkrecht : Leitung::ArtLASWaagerecht);
    for (combospinWgt *f : { csbAbm1, csbAbm2 }) {
        f->setEinheit(QStringLiteral("m"));
        f->setComboWerte(liste);
        f->setSpinStep(0.005);
        f->setBereich(wb::bereich(f == csbAbm1 ? bereiche.seite1 : bereiche.seite2));
        f->setMaxDecimals(dez);
    }
    csbWangendicke->setComboWerte(QStringLiteral("0.001;0.002;0.005;0.01;0.02:0.1:0.02;0.1:0.3:0.02"));
    csbWangendicke->setEinheit(QStringLiteral("m"));
    csbWangendicke->setSpinStep(0.001);
    csbWangendicke->setBereich(wb::bereich(bereiche.mantelDicke));
    csbWangendicke->setMaxDecimals(4);
    csbAbm1AbgasAussen->setBereich(wb::bereich(bereiche.seite1InnenA));
    csbAbm2AbgasAussen->setBereich(wb::bereich(bereiche.seite2InnenA));
    if (bereiche.zwischenLaenge != wb::Anzahl)
        csbLaenge->setBereich(wb::bereich(bereiche.zwischenLaenge));

    Projekt *p = Projekt::instanz();
    leitung = senkrecht() ? &p->lasSenkrecht : &p->lasWaagerecht;
}

void wgtLASAbschnitt::showDaten()
{
    Projekt *p = Projekt::instanz();
    const int b = anlage();
    const bool neben = senkrecht() && (b == 4 || b == 5);

    // 1.
    if (senkrecht()) {
        labelAbschnitt->setText(tr("Eingabe des senkrechten Abschnitts des Zuluftschachtes"));
        if (global)
            global->hilfeSeite = QStringLiteral("senkrechter_Zuluftschacht_LAS_konzentrisch.html");
    } else {
        labelAbschnitt->setText(tr("Eingabe des waagerechten Abschnitts des Zuluftschachtes"));
        if (global)
            global->hilfeSeite = QStringLiteral("waagerechte_Luftleitung_konzentrisch.html");
    }

    // 2. Sichtbarkeit nach Marken
    for (QWidget *w : nkWidgets)
        w->setVisible(!ahWidgets.contains(w) && !neben);
    for (QWidget *w : nlWidgets)
        w->setVisible(neben);
    for (QWidget *w : nsWidgets)
        w->setVisible(senkrecht());

    // 3. Bauart, wie gespeichert, auch eine, die diese Liste nicht anbietet.
    // Ihre Vorgabe bekommt ein Schacht, wenn das Luft-Abgas-System entsteht
    // (Projekt::schaechteVorgeben), nie beim Zeigen.
    if (!cbBauart->isHidden()) {
        datenGeladen = false;
        if (leitung->Bauart >= 1) {
            on_cbBauart_activated(wand->bauartZeigen(wand->wandBauart(), nichtVorgesehen()));
        } else {
            Katalogmodell::gespeichertZeigen(cbBauart, -1, tr("Bauart fehlt"), tr("bitte eine Bauart wählen"));
            wand->festeWandZeigen();
        }
    }

    // 4.
    datenGeladen = false;
    label2Mal->setVisible(p->vorhandenHosen && p->anzVSAbsch > 1 && senkrecht() && (b == 2 || b == 3));
    const bool abstand = senkrecht() && (b == 2 || b == 4);
    for (QWidget *w : std::initializer_list<QWidget *>{ tlLaenge, csbLaenge, labelLaenge })
        w->setVisible(abstand);

    // 5.
    Katalogmodell::formZeigen(cbForm, leitung->Form, nichtVorgesehen());
    on_cbForm_activated(leitung->Form);
    csbAbm1->setWert(leitung->Seite1);
    csbAbm2->setWert(leitung->Seite2);
    csbLaenge->setWert(leitung->ZwischenLaenge);
    if (!cbRauhigkeit->isHidden()) {
        Katalogmodell::rauhigkeitZeigen(cbRauhigkeit, leitung->Rauhigkeit, nichtVorgesehen());
        on_cbRauhigkeit_activated(leitung->Rauhigkeit);
    }
    wand->zeigeWdW();
    if (leitung->bauartFehlt() && !cbBauart->isHidden())
        tlWdW->setText(QStringLiteral("--"));
    csbWangendicke->setWert(leitung->MantelDicke);

    // 6. Bilder und Aussenhuelle
    if (neben) {
        if (global)
            global->hilfeSeite = QStringLiteral("senkrechter_Zuluftschacht_LAS_nebenliegend.html");
        labelLuftInnenHilfe->setPixmap(QPixmap(QStringLiteral(":/images/lasneben_aussen.png")));
        labelLaenge->setPixmap(QPixmap(QStringLiteral(":/images/deltah1.png")));
        checkBoxWdwGleich->setChecked(leitung->istWdWZungeGleichSchacht);
        widgetInfo->setVisible(!leitung->istWdWZungeGleichSchacht);
        labelInfoText->setText(tr("Eine Berücksichtigung der Lufterwärmung im Zuluftschacht ist zurzeit nur dann möglich,\n"
                                  "wenn der Wärmedurchlasswiderstand zwischen Abgasschacht und Zuluftschacht\n"
                                  "gleich dem der Schachtaußenwände ist!\n"
                                  "Die Berechnung wird ohne Berücksichtigung der Lufterwärmung durchgeführt."));
    } else {
        labelLuftInnenHilfe->setPixmap(QPixmap(QStringLiteral(":/images/las_aussen.png")));
        chbFormGleichAbgasAussen->setChecked(!leitung->isFormChanged);
        on_chbFormGleichAbgasAussen_clicked();
        chbRauigkeitGleichAbgasAussen->setChecked(!leitung->isRauigkeitChanged);
        on_chbRauigkeitGleichAbgasAussen_clicked();
        labelLaenge->setPixmap(QPixmap(QStringLiteral(":/images/deltah.png")));
        labelInfoText->clear();
    }

    // 7. Lufteintritt
    if (senkrecht()) {
        const int index = p->schornstein.EintrittLuftIndex;
        Katalogmodell::gespeichertZeigen(comboBoxEintritt, comboBoxEintritt->findData(index),
                                         Katalogmodell::widerstandName(index), nichtVorgesehen());
        checkBoxEintrittVergittert->setChecked(p->schornstein.EintrittLuftGitter);
    }

    // 8.
    cbBauart->setFocus();
    if (!toolButtonAbgasAussen->isHidden()) {
        toolButtonAbgasAussen->setArrowType(leitung->isFormChanged || leitung->isRauigkeitChanged ? Qt::UpArrow
                                                                                                  : Qt::DownArrow);
        showAbgasAussenKompakt();
    }

    // 9.
    datenGeladen = true;
}

void wgtLASAbschnitt::setAbmessungsLabels(int form, QLabel *l1, QLabel *l2, QWidget *feld2)
{
    if (form == 0)
        l1->setText(tr("Durchmesser"));
    else if (form == 1)
        l1->setText(tr("lichte Weite"));
    else if (form == 2 || form == 3)
        l1->setText(tr("lichte Weite 1"));
    else
        return;
    l2->setVisible(form >= 2);
    feld2->setVisible(form >= 2);
}

void wgtLASAbschnitt::on_cbForm_activated(int form)
{
    setAbmessungsLabels(form, tlAbm1, tlAbm2, csbAbm2);
    if (datenGeladen)
        leitung->Form = form;
}

void wgtLASAbschnitt::on_cbFormAbgasAussen_activated(int form)
{
    setAbmessungsLabels(form, tlAbm1AbgasAussen, tlAbm2AbgasAussen, csbAbm2AbgasAussen);
    if (datenGeladen)
        leitung->FormInnenA = form;
}

void wgtLASAbschnitt::on_cbRauhigkeit_activated(int i)
{
    wand->rauhigkeitGewaehlt(i);
}

void wgtLASAbschnitt::on_cbRauhigkeitAbgasAussen_activated(int i)
{
    if (datenGeladen)
        leitung->RauhigkeitInnenA = i;
    tlRauhigkeitAbgasAussen->setText(Wandaufbau::rauhigkeitText(i));
}

void wgtLASAbschnitt::slotWertChanged(double d)
{
    QObject *s = sender();
    if (s == csbLaenge) leitung->ZwischenLaenge = d;
    else if (s == csbAbm1) leitung->Seite1 = d;
    else if (s == csbAbm2) leitung->Seite2 = d;
    else if (s == csbAbm1AbgasAussen) leitung->Seite1InnenA = d;
    else if (s == csbAbm2AbgasAussen) leitung->Seite2InnenA = d;
    else if (s == csbWangendicke) leitung->MantelDicke = d;
}

Leitung wgtLASAbschnitt::rohrWieGerechnet() const
{
    Leitung l = *leitung;
    // Abgeleitetes kommt nie in einen Schacht, dessen Werte die Pruefung
    // nicht gelten laesst (Zeigen repariert nichts)
    if (!abgelehnt())
        l.innenrohrUebernehmen(referenz());
    return l;
}

void wgtLASAbschnitt::on_chbFormGleichAbgasAussen_clicked()
{
    if (datenGeladen)
        leitung->isFormChanged = !chbFormGleichAbgasAussen->isChecked();
    const bool eigen = leitung->isFormChanged;
    cbFormAbgasAussen->setEnabled(eigen);
    csbAbm1AbgasAussen->setEnabled(eigen);
    csbAbm2AbgasAussen->setEnabled(eigen);
    // Ohne eigene Angabe das Aussenmass des Abgasrohrs (lichte Weite + 2 x
    // Manteldicke), wie die Rechnung es nimmt; gespeichert erst, wenn der
    // Benutzer hier waehlt, nie beim Zeigen
    const Leitung r = rohrWieGerechnet();
    if (datenGeladen) {
        leitung->FormInnenA = r.FormInnenA;
        leitung->Seite1InnenA = r.Seite1InnenA;
        leitung->Seite2InnenA = r.Seite2InnenA;
    }
    Katalogmodell::formZeigen(cbFormAbgasAussen, r.FormInnenA, nichtVorgesehen());
    setAbmessungsLabels(r.FormInnenA, tlAbm1AbgasAussen, tlAbm2AbgasAussen, csbAbm2AbgasAussen);
    csbAbm1AbgasAussen->setWert(r.Seite1InnenA);
    csbAbm2AbgasAussen->setWert(r.Seite2InnenA);
    if (!toolButtonAbgasAussen->isHidden())
        showAbgasAussenKompakt();
}

void wgtLASAbschnitt::on_chbRauigkeitGleichAbgasAussen_clicked()
{
    if (datenGeladen)
        leitung->isRauigkeitChanged = !chbRauigkeitGleichAbgasAussen->isChecked();
    cbRauhigkeitAbgasAussen->setEnabled(leitung->isRauigkeitChanged);
    // wie beim Aussenmass: gezeigt, was die Rechnung nimmt
    const Leitung r = rohrWieGerechnet();
    if (datenGeladen) {
        leitung->istInnenSystem = r.istInnenSystem;
        leitung->RauhigkeitInnenA = r.RauhigkeitInnenA;
        leitung->WRauhigkeitInnenA = r.WRauhigkeitInnenA;
    }
    if (!r.isRauigkeitChanged && r.istInnenSystem) {
        cbRauhigkeitAbgasAussen->hide();
        tlRauhigkeitAbgasAussen->setText(zahlAnzeige(r.WRauhigkeitInnenA));
        return;
    }
    cbRauhigkeitAbgasAussen->show();
    Katalogmodell::rauhigkeitZeigen(cbRauhigkeitAbgasAussen, r.RauhigkeitInnenA, nichtVorgesehen());
    tlRauhigkeitAbgasAussen->setText(Wandaufbau::rauhigkeitText(r.RauhigkeitInnenA));
}

void wgtLASAbschnitt::on_toolButtonAbgasAussen_clicked()
{
    toolButtonAbgasAussen->setArrowType(toolButtonAbgasAussen->arrowType() == Qt::DownArrow ? Qt::UpArrow
                                                                                            : Qt::DownArrow);
    showAbgasAussenKompakt();
}

void wgtLASAbschnitt::showAbgasAussenKompakt()
{
    const bool auf = toolButtonAbgasAussen->arrowType() == Qt::UpArrow;
    for (QWidget *w : ahWidgets)
        w->setVisible(auf);
    const Leitung rohr = rohrWieGerechnet();
    QString rauigkeit;
    if (rohr.istInnenSystem) {
        rauigkeit = QStringLiteral("%1 m").arg(zahlAnzeige(rohr.WRauhigkeitInnenA));
    } else {
        const int r = rohr.RauhigkeitInnenA;
        const bool ok = r >= 0 && r < anzahlRauhigkeiten;
        rauigkeit = QStringLiteral("%1 %2 m").arg(ok ? rauhigkeitBezeichnungen[r] : QString(),
                                                  ok ? zahlAnzeige(rauhigkeitWerte[r]) : QStringLiteral("--"));
    }
    labelAbgasAussenKompakt->setText(tr("Querschnitt: ")
                                     + querschnittText(rohr.FormInnenA, rohr.Seite1InnenA, rohr.Seite2InnenA)
                                     + tr("; mittl. Rauigkeit: ") + rauigkeit);
    // Aufgeklappt verschwindet die Zusammenfassung im Hintergrund, ohne das Layout zu aendern.
    QPalette pal = labelAbgasAussenKompakt->palette();
    pal.setColor(QPalette::WindowText, palette().color(auf ? QPalette::Window : QPalette::WindowText));
    labelAbgasAussenKompakt->setPalette(pal);
}

void wgtLASAbschnitt::on_checkBoxWdwGleich_clicked()
{
    leitung->istWdWZungeGleichSchacht = checkBoxWdwGleich->isChecked();
    widgetInfo->setVisible(!leitung->istWdWZungeGleichSchacht);
}

void wgtLASAbschnitt::on_comboBoxEintritt_activated(int i)
{
    if (i >= 0)
        Projekt::instanz()->schornstein.EintrittLuftIndex = comboBoxEintritt->itemData(i).toInt();
}

void wgtLASAbschnitt::on_checkBoxEintrittVergittert_clicked(bool b)
{
    Projekt::instanz()->schornstein.EintrittLuftGitter = b;
}

// --- Wandaufbau wie im Abschnitts-Editor ---

bool wgtLASAbschnitt::abgelehnt() const
{
    return Projekt::instanz()->gesperrt(senkrecht() ? QStringLiteral("LASSenkrecht") : QStringLiteral("LASWaagerecht"));
}

void wgtLASAbschnitt::on_cbBauart_activated(int zeile)
{
    wand->bauartGewaehlt(zeile);
}

void wgtLASAbschnitt::on_pbEinzelschichten_clicked()
{
    wand->einzelschichtenBearbeiten(senkrecht() ? 1 : 0);
}

void wgtLASAbschnitt::on_pbDatenbank_clicked()
{
    if (!wand->systemWaehlen())
        return;
    const Leitung &l = *leitung;
    const int form = qBound(0, l.Form, cbForm->count() - 1);
    cbForm->setCurrentIndex(form);
    on_cbForm_activated(form);
    csbAbm1->setWert(l.Seite1);
    csbAbm2->setWert(l.Seite2);
    // Die Aussenhuelle des Abgasrohrs neu ableiten
    on_chbFormGleichAbgasAussen_clicked();
    on_chbRauigkeitGleichAbgasAussen_clicked();
}

void wgtLASAbschnitt::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}
