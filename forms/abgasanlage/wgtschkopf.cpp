#include "abgasanlage/wgtschkopf.h"
#include "kern/hilfsfunktione.h"

#include "abgasrechnung/berechnung13384.h"
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "kern/global.h"
#include "abgasanlage/katalogmodell.h"
#include "widgets/labeleventfilter.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "datensaetze/waermeerzeuger.h"

#include <QScopedValueRollback>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardItemModel>

#include <algorithm>

namespace {
constexpr int muendungEigene = 1000;   // Widerstand von Hand eingegeben
constexpr int muendungWindkat = 101;

QPixmap bilderOrdner(const char *datei)
{
    return QPixmap((global ? global->RImagesDir : QString()) + QLatin1String(datei));
}
} // namespace

wgtSchKopf::wgtSchKopf(QWidget *parent)
    : QWidget(parent), muendungModell(nullptr), etiketten(nullptr)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    csbTur->setBereich(wb::bereich(wb::SchTur));
    csbLaenge->setBereich(wb::bereich(wb::SchDaemmungLaenge));
    csbZeta->setBereich(wb::bereich(wb::SchMZetaWert));
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    muendungListe = WiderstandKatalog::instanz()->liste(3);
    muendungModell = Katalogmodell::widerstaende(muendungListe, nullptr, this, palette());
    cbWider->setModel(muendungModell);
    cbWider->setInsertPolicy(QComboBox::NoInsert);

    tlAufsatz->clear();
    tlAufsatz->setWordWrap(true);   // auch eine laengere Meldung bleibt auf der Seite
    etiketten = new labelEventFilter(this);
    etiketten->addLabel(tlTur, QString(), QString(), true);
    etiketten->addLabel(tlLaenge, QString(), QString(), true);
    connect(etiketten, &labelEventFilter::clicked, this, &wgtSchKopf::labelClickedSlot);

    pmlLage->setMinimumHeight(6 * chbLage1->sizeHint().height() + 30);

    for (QCheckBox *c : { chbLage1, chbLage2, chbLage3, chbLage4, chbLage5, chbLage6 })
        connect(c, &QCheckBox::stateChanged, this, &wgtSchKopf::slotLageChecked);
    for (QCheckBox *c : { chbUmgebung1, chbUmgebung2, chbUmgebung3 })
        connect(c, &QCheckBox::stateChanged, this, &wgtSchKopf::slotUmgebungChecked);
    connect(cbRegion, QOverload<int>::of(&QComboBox::activated), this, &wgtSchKopf::slotRegion);
    connect(cbWider, QOverload<int>::of(&QComboBox::activated), this, &wgtSchKopf::slotWiderActivated);
    for (combospinWgt *f : { csbTur, csbLaenge, csbZeta })
        connect(f, &combospinWgt::wertChanged, this, &wgtSchKopf::slotWertChanged);
}

void wgtSchKopf::showDaten()
{
    Projekt *p = Projekt::instanz();
    Schornstein &sch = p->schornstein;
    // Zeigen ist Lesen: die Handler, die das Fuellen der Felder ausloest,
    // speichern nichts, und die Merkmale (Winddruck, Aufsatz) bleiben, wie
    // sie im Datensatz stehen - so rechnet die Rechnung auch.
    const QScopedValueRollback<bool> zeigen(zeigt, true);

    // 1. Ableitbedingungen (§19 1. BImSchV) nur fuer feste Brennstoffe
    pbBimschv->setVisible(istFestbrennstoff(p->feuerstaette.Brennstoff));

    // 2. Jede Aenderung laeuft durch ihren Handler (Sichtbarkeit und Bild).
    Katalogmodell::gespeichertZeigen(cbRegion, sch.Region, tr("Region %1").arg(sch.Region), tr("nicht vorgesehen"));
    const bool lage[6] = { sch.MLage1, sch.MLage2, sch.MLage3, sch.MLage4, sch.MLage5, sch.MLage6 };
    const QCheckBox *lk[6] = { chbLage1, chbLage2, chbLage3, chbLage4, chbLage5, chbLage6 };
    for (int i = 0; i < 6; ++i)
        const_cast<QCheckBox *>(lk[i])->setChecked(lage[i]);
    const bool umg[3] = { sch.MUmgebung1, sch.MUmgebung2, sch.MUmgebung3 };
    chbUmgebung1->setChecked(umg[0]);
    chbUmgebung2->setChecked(umg[1]);
    chbUmgebung3->setChecked(umg[2]);

    // 3. Was die Automatik fuer die Kopfdaemmung setzte (Laenge, Luft
    // davor), rechnet sie fuer die Anzeige neu; der Datensatz bleibt, wie
    // er ist (auch wenn die Rechnung wegen anderer Eingaben nicht lief).
    {
        const Schornstein vorher = sch;
        const QVector<SchAbschnitt> abschnitte = p->schAbschnitte;
        const double tuo = p->umgebung.tuo;
        berechnung13384.schornsteinVorbereiten();
        automatikTur = sch.tur;
        automatikLaenge = sch.DaemmungLaenge;
        sch = vorher;
        p->schAbschnitte = abschnitte;
        p->umgebung.tuo = tuo;
    }
    updateLage();
    updateUmgebung();

    // 4. Gestaltung der Muendung
    if (!muendungListe.isEmpty()) {
        const int zeile = muendungZeile();
        if (zeile >= 0) {
            {
                const QSignalBlocker sperre(cbWider);
                Katalogmodell::zusatzEntfernen(cbWider);
                cbWider->setCurrentIndex(zeile);
            }
            slotWiderActivated(zeile);
        } else {
            // Eine Muendung, die die Liste nicht anbietet oder mit einem
            // anderen Widerstand: genannt, mit dem gespeicherten Widerstand,
            // mit dem die Rechnung rechnet
            const bool imKatalog = sch.MZetaIndex >= 0 && std::any_of(muendungListe.cbegin(), muendungListe.cend(),
                                                                       [&sch](const Widerstand &w) {
                                                                           return w.Index == sch.MZetaIndex;
                                                                       });
            QString name = sch.MZetaBez.isEmpty() ? Katalogmodell::widerstandName(sch.MZetaIndex) : sch.MZetaBez;
            if (sch.MZetaIndex < 0)
                name = tr("ohne Mündungsform");
            const QSignalBlocker sperre(cbWider);
            cbWider->setEditable(false);
            Katalogmodell::gespeichertZeigen(cbWider, -1, name,
                                             imKatalog || sch.MZetaIndex < 0
                                                 ? tr("gespeichert mit Zeta %1").arg(zahlAnzeige(sch.MZetaWert))
                                                 : tr("als Mündung nicht vorgesehen"));
            csbZeta->setEnabled(false);
            csbZeta->setWert(sch.MZetaWert);
            slotRegion(cbRegion->currentIndex());
        }
    }

    // 5. Kopfdaemmung (nicht bei Luft-Abgas-Systemen)
    if (sch.Bauart >= 2 && sch.Bauart <= 5) {
        frameKopfDaemmung->hide();
        return;
    }
    frameKopfDaemmung->show();
    rbDaemmung1->setChecked(sch.DaemmungArt == 0);
    rbDaemmung2->setChecked(sch.DaemmungArt == 1);
    rbDaemmung3->setChecked(sch.DaemmungArt == 2);
    frameDaemmung->setVisible(sch.DaemmungArt > 0);
    showEinzelSchichten(sch.Daemmschichten);
    if (sch.DaemmungWdW > 0.0)
        csbDaemmungWdW->setWert(sch.DaemmungWdW);
    else
        csbDaemmungWdW->clear();

    // 6.
    automatikZeigen();
}

void wgtSchKopf::automatikZeigen()
{
    const Schornstein &sch = Projekt::instanz()->schornstein;
    csbTur->setWert(sch.turUser ? static_cast<double>(sch.tur) : automatikTur);
    csbLaenge->setWert(sch.DaemmungLaengeUser ? sch.DaemmungLaenge : automatikLaenge);
    csbTur->setEnabled(sch.turUser);
    csbLaenge->setEnabled(sch.DaemmungLaengeUser);
    etiketten->setGesperrt(tlTur, !sch.turUser);
    etiketten->setGesperrt(tlLaenge, !sch.DaemmungLaengeUser);
}

void wgtSchKopf::languageChange()
{
    retranslateUi(this);
}

// --- Lage zum Dach ---

void wgtSchKopf::slotLageChecked(int checked)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    const bool an = checked != 0;
    QObject *s = sender();
    if (zeigt) {
        updateLage();
        return;
    }
    if (s == chbLage1) sch.MLage1 = an;
    else if (s == chbLage2) sch.MLage2 = an;
    else if (s == chbLage3) sch.MLage3 = an;
    else if (s == chbLage4) sch.MLage4 = an;
    else if (s == chbLage5) sch.MLage5 = an;
    else if (s == chbLage6) sch.MLage6 = an;
    updateLage();
}

void wgtSchKopf::updateLage()
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    // Gezeigt sind die Fragen bis zur hoechsten, die die Antworten erreichen
    // (nach Ja auf Frage 3 die Fragen 4 bis 6 nicht).
    const int k = sch.lageFragen();
    chbLage2->setVisible(k >= 2);
    chbLage3->setVisible(k >= 3);
    chbLage4->setVisible(k >= 4);
    chbLage5->setVisible(k >= 5);
    chbLage6->setVisible(k >= 6);
    static const char *const bilder[] = { "/muendung1.png", "/muendung2.png", "/muendung3.png",
                                          "/muendung4.png", "/muendung5.png", "/muendung6.png" };
    pmlLage->setPixmap(bilderOrdner(bilder[k - 1]));

    if (!zeigt)
        sch.istWinddruck1 = sch.winddruckNachLage();
    slotRegion(cbRegion->currentIndex());
}

// --- Hindernisse ---

void wgtSchKopf::slotUmgebungChecked(int checked)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    const bool an = checked != 0;
    QObject *s = sender();
    if (zeigt) {
        updateUmgebung();
        return;
    }
    if (s == chbUmgebung1) sch.MUmgebung1 = an;
    else if (s == chbUmgebung2) sch.MUmgebung2 = an;
    else if (s == chbUmgebung3) sch.MUmgebung3 = an;
    updateUmgebung();
}

void wgtSchKopf::updateUmgebung()
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    const int k = sch.umgebungFragen();
    chbUmgebung2->setVisible(k >= 2);
    chbUmgebung3->setVisible(k >= 3);
    pmlUmgebung->setPixmap(bilderOrdner(k == 3 ? "/muendunglage3.png" : k == 2 ? "/muendunglage2.png" : "/muendunglage1.png"));
    if (!zeigt)
        sch.istWinddruck2 = sch.winddruckNachUmgebung();
    slotRegion(cbRegion->currentIndex());
}

// --- Winddruck ---

void wgtSchKopf::slotRegion(int pos)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    // (die rote Zusatzzeile einer Region, die die Liste nicht kennt, ist keine Wahl)
    const bool region = !(Katalogmodell::hatZusatz(cbRegion) && pos == cbRegion->count() - 1);
    if (!zeigt && region) {
        sch.Region = pos < 0 ? 0 : pos;
        sch.PL = 0.0;
    }
    // Widerspricht ein gespeichertes Merkmal den Antworten, sagt die Seite
    // das wie die Rechnung (die nicht rechnet), statt eine Zahl zu nennen
    const QString widerspruch = sch.widersprueche().trimmed();
    if (!widerspruch.isEmpty()) {
        widgetWinddruck->show();
        tlAufsatz->setText(widerspruch);
        tlTip->hide();
        return;
    }
    if (!sch.istWinddruck1 && !sch.istWinddruck2) {
        widgetWinddruck->hide();
        tlAufsatz->clear();
        return;
    }
    widgetWinddruck->show();
    if (sch.Aufsatz) {
        tlAufsatz->setText(sch.MZetaIndex == muendungWindkat
                               ? tr("Winddruck wird nicht berücksichtigt (Windkat)")
                               : tr("Winddruck wird nicht berücksichtigt (Aufsatz DIN EN 1856-1)"));
        tlTip->hide();
    } else if (sch.Bauart >= 2 && sch.Bauart <= 5) {
        tlAufsatz->setText(tr("Winddruck wird nicht berücksichtigt (LAS)"));
        tlTip->hide();
    } else {
        const double pl = sch.Region == 1 ? 40.0 : 25.0;
        if (!zeigt)
            sch.PL = pl;
        tlAufsatz->setText(tr("Winddruck wird mit %1 Pa berücksichtigt").arg(zahlAnzeige(pl)));
        tlTip->show();
    }
}

// --- Gestaltung der Muendung ---

int wgtSchKopf::muendungZeile() const
{
    const Schornstein &sch = Projekt::instanz()->schornstein;
    // Ohne Muendungsform (-1) zaehlt die offene Muendung (erste Zeile)
    if (sch.MZetaIndex < 0)
        return !muendungListe.isEmpty() && Katalogmodell::gleicherWert(sch.MZetaWert, muendungListe.first().Wert) ? 0
                                                                                                                : -1;
    for (int i = 0; i < muendungListe.size(); ++i) {
        const Widerstand &e = muendungListe.at(i);
        if (e.Index == sch.MZetaIndex)
            return e.Index == muendungEigene || Katalogmodell::gleicherWert(sch.MZetaWert, e.Wert) ? i : -1;
    }
    return -1;
}

void wgtSchKopf::slotWiderActivated(int w)
{
    if (w < 0 || w >= muendungListe.size())
        return;
    // Die gezeigte Muendung noch einmal gewaehlt: sie gilt schon
    if (!zeigt && Katalogmodell::nurBestaetigt(w, muendungZeile()))
        return;
    // Beim Zeigen rechnet die Seite auf einer Kopie: der Datensatz bleibt.
    Schornstein &echt = Projekt::instanz()->schornstein;
    Schornstein kopie;
    if (zeigt)
        kopie = echt;
    Schornstein &sch = zeigt ? kopie : echt;
    const Widerstand &e = muendungListe.at(w);
    if (e.Index < 0) {
        sch.MZetaIndex = -1;
        sch.MZetaWert = 0.0;
        sch.MZetaBez.clear();
        csbZeta->setEnabled(false);
        csbZeta->clear();
        cbWider->setEditable(false);
        sch.Aufsatz = false;
    } else if (e.Index == muendungEigene) {
        const bool schonEigene = sch.MZetaIndex == muendungEigene;
        if (!schonEigene) {
            sch.MZetaIndex = muendungEigene;
            sch.MZetaWert = 0.0;
            sch.MZetaBez.clear();
        }
        csbZeta->setEnabled(true);
        csbZeta->setWert(sch.MZetaWert);
        {
            // Das Bearbeitungsfeld entsteht erst hier; der Name kommt aus dem Datensatz.
            const QSignalBlocker sperre(cbWider);
            cbWider->setEditable(true);
            cbWider->setInsertPolicy(QComboBox::NoInsert);
        }
        if (QLineEdit *le = cbWider->lineEdit()) {
            const QString name = sch.MZetaBez;
            le->setText(name);
            sch.MZetaBez = name;
            le->selectAll();
        }
        sch.Aufsatz = false;
    } else {
        sch.MZetaIndex = e.Index;
        sch.MZetaWert = e.Wert;
        sch.MZetaBez = e.Bezeichnung;
        csbZeta->setEnabled(false);
        // Gezeigt wird der Widerstand, mit dem gerechnet wird: der
        // gespeicherte, auch wenn der Katalog inzwischen einen anderen nennt
        csbZeta->setWert(zeigt && echt.MZetaIndex == e.Index ? echt.MZetaWert : e.Wert);
        cbWider->setEditable(false);
        sch.Aufsatz = Schornstein::istAufsatz(e.Index);
    }
    slotRegion(cbRegion->currentIndex());
}

void wgtSchKopf::on_cbWider_editTextChanged(QString text)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    if (!zeigt && cbWider->isEditable() && sch.MZetaIndex == muendungEigene)
        sch.MZetaBez = text;
}

void wgtSchKopf::slotWertChanged(double d)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    QObject *s = sender();
    if (s == csbTur) {
        sch.tur = static_cast<float>(d);
        sch.turUser = true;
    } else if (s == csbLaenge) {
        sch.DaemmungLaenge = d;
        sch.DaemmungLaengeUser = true;
    } else if (s == csbZeta) {
        sch.MZetaWert = csbZeta->wert();
    }
}

void wgtSchKopf::labelClickedSlot(QObject *sender)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    bool *flag = nullptr;
    combospinWgt *feld = nullptr;
    QLabel *etikett = nullptr;
    if (sender == tlLaenge) {
        flag = &sch.DaemmungLaengeUser;
        feld = csbLaenge;
        etikett = tlLaenge;
    } else if (sender == tlTur) {
        flag = &sch.turUser;
        feld = csbTur;
        etikett = tlTur;
    } else {
        return;
    }
    *flag = !*flag;
    feld->setEnabled(*flag);
    etiketten->setGesperrt(etikett, !*flag);
    if (!*flag) {
        berechnung13384.schornsteinVorbereiten();
        feld->setWert(feld == csbTur ? static_cast<double>(sch.tur) : sch.DaemmungLaenge);
    }
}

// --- Kopfdaemmung ---

void wgtSchKopf::daemmungArt(int art)
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    if (art == sch.DaemmungArt)
        return;   // der gesetzte Knopf noch einmal geklickt
    sch.DaemmungArt = art;
    frameDaemmung->setVisible(art > 0);
    berechnung13384.schornsteinVorbereiten();
    csbLaenge->setWert(sch.DaemmungLaenge);
    csbTur->setWert(sch.tur);
    if (art > 0 && sch.Daemmschichten.isEmpty())
        on_pbSchichten_clicked();
}

void wgtSchKopf::on_rbDaemmung1_clicked(bool checked)
{
    if (checked)
        daemmungArt(0);
}

void wgtSchKopf::on_rbDaemmung2_clicked(bool checked)
{
    if (checked)
        daemmungArt(1);
}

void wgtSchKopf::on_rbDaemmung3_clicked(bool checked)
{
    if (checked)
        daemmungArt(2);
}

void wgtSchKopf::on_pbSchichten_clicked()
{
    Schornstein &sch = Projekt::instanz()->schornstein;
    QString kopie = sch.Daemmschichten;
    if (!SeitenDialog::schichtenBearbeiten(2, &kopie))
        return;
    sch.Daemmschichten = kopie;
    sch.dickeDaemmschichten();
    showEinzelSchichten(sch.Daemmschichten);
    // Der Widerstand ist erst nach der naechsten Berechnung wieder bekannt.
    csbDaemmungWdW->clear();
}

void wgtSchKopf::showEinzelSchichten(QString str)
{
    if (str.isEmpty()) {
        tlSchichten->setText(tr("Keine Schichten vorhanden"));
        return;
    }
    const QStringList liste = str.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QFontMetrics fm = fontMetrics();
    const int breite = tlSchichten->width();
    QString text, zeile;
    for (int i = 0; i < liste.size(); ++i) {
        const QStringList felder = liste.at(i).split(QLatin1Char(':'));
        const QString eintrag = felder.value(1) + QStringLiteral(" mm ") + felder.value(0);
        if (i == 0) {
            text = zeile = eintrag;
            continue;
        }
        text += QStringLiteral(" +");
        if (fm.horizontalAdvance(zeile + QStringLiteral("+") + eintrag) > breite) {
            text += QLatin1Char('\n');
            zeile.clear();
        } else {
            zeile += QStringLiteral(" +");
        }
        text += eintrag;
        zeile += eintrag;
    }
    tlSchichten->setText(text);
}

void wgtSchKopf::on_pbBimschv_clicked()
{
    // Ohne Eltern; das Druckblatt fordert die Vorschau ueber das Signal der Seite an.
    dlgVDIBlatt4 dlg;
    connect(&dlg, &dlgVDIBlatt4::druckBimschv, this, &wgtSchKopf::druckBimschv);
    SeitenDialog::ausfuehren(&dlg);
}

void wgtSchKopf::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}
