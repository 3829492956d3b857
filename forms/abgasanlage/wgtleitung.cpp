#include "abgasanlage/wgtleitung.h"

#include "abgasrechnung/berechnung13384.h"
#include "abgasanlage/dlgsystem.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"
#include "widgets/labeleventfilter.h"
#include "kern/mouseeventfilter.h"
#include "kern/namentabellen.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "widgets/wgtwiderstaende.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

wgtLeitung::wgtLeitung(QWidget *parent)
    : QWidget(parent),
      abschnitt(0),
      datenGeladen(true),
      anteilEtikett(nullptr),
      gebunden(false),
      artDerLeitung(Leitung::ArtVerbindungsstueck)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    wand = Wandaufbau::fuer(this, [this]() -> Leitung & { return *leitung(); }, &datenGeladen);
    wand->schichtenOeffnen = [this] { on_pbEinzelschichten_clicked(); };
    wand->systemOeffnen = [this] { on_pbDatenbank_clicked(); };
    wand->neuZeigen = [this] { showDaten(); };
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    // Die Zeile "Sonulan Luftkanaele" ist ein Luftkanal und wird hier nicht angeboten.
    cbRauhigkeit->clear();
    for (int i = 0; i < anzahlRauhigkeiten - 1; ++i)
        cbRauhigkeit->addItem(rauhigkeitBezeichnungen[i]);

    tlAbm2->hide();
    csbAbm2->hide();

    anteilEtikett = new labelEventFilter(this);
    anteilEtikett->addLabel(tlAntF, tr("klicken->Prozentangaben"), tr("klicken->Längenangaben"), true);
    connect(anteilEtikett, &labelEventFilter::clicked, this, &wgtLeitung::labelClickedSlot);

    // Der Anteil im belueftenen Aufstellraum ist der Rest und wird nie getippt.
    csbAntA->setEnabled(false);

    connect(csbAbm1, &combospinWgt::wertChanged, this, &wgtLeitung::slotAbm1Changed);
    connect(csbAbm2, &combospinWgt::wertChanged, this, &wgtLeitung::slotAbm2Changed);
    for (combospinWgt *f : { csbLaenge, csbHoehe, csbAntF, csbAntK, csbAntW, csbWangendicke })
        connect(f, &combospinWgt::wertChanged, this, &wgtLeitung::slotWertChanged);
    for (combospinWgt *f : { csbAntF, csbAntK, csbAntW })
        connect(f, &combospinWgt::FKeySignal, this, &wgtLeitung::fKeySlot);
    connect(pWgtWiderstaende, &wgtWiderstaende::changed, this, &wgtLeitung::showSummeWiderstaende);
}

wgtLeitung::~wgtLeitung() = default;

void wgtLeitung::setArtDerLeitung(Leitung::ArtDerLeitung art)
{
    artDerLeitung = art;
    const bool sch = istSchornstein();

    pWgtWiderstaende->setFilter(sch ? 1 : 0);
    // Die Summe zeigt der Editor selbst, mit dem Uebergang.
    for (const char *name : { "tlSum", "tlSumZeta" }) {
        if (QWidget *w = pWgtWiderstaende->findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    }

    // Bauarten der Art (Schornstein oder Verbindungsstueck)
    wand->bauartenLaden(Projekt::instanz()->bauartenFuer(sch ? 1 : 0));

    // Grenzen aus den Wertebereichen der Art, wie die Pruefung des Abschnitts
    auto feld = [](combospinWgt *f, const char *liste, double schritt, wb::Id bereich, int dez) {
        f->setEinheit(QStringLiteral("m"));
        f->setComboWerte(QLatin1String(liste));
        f->setSpinStep(schritt);
        f->setBereich(wb::bereich(bereich));
        f->setMaxDecimals(dez);
    };
    const Leitung::Bereiche b = Leitung::bereiche(art);
    if (sch) {
        const char *abm = "0.04;0.05;0.08;0.1;0.113;0.12;0.13;0.14;0.145;0.15;0.16;0.18;0.195;0.2;0.22;"
                          "0.225;0.24;0.245;0.25:0.4:0.05";
        feld(csbAbm1, abm, 0.005, b.seite1, 3);
        feld(csbAbm2, abm, 0.005, b.seite2, 3);
        feld(csbLaenge, "0.5;1:6:0.2;6.5:15:0.5", 0.05, b.laenge, 2);
        feld(csbHoehe, "0.5;1:6:0.2;6.5:15:0.5", 0.05, b.hoehe, 2);
    } else {
        const char *abm = "0.06;0.08:0.14:0.01;0.145;0.15;0.16:0.22:0.02;0.25:0.4:0.05";
        feld(csbAbm1, abm, 0.005, b.seite1, 4);
        feld(csbAbm2, abm, 0.005, b.seite2, 4);
        feld(csbLaenge, "0:4.0:0.1", 0.05, b.laenge, 2);
        feld(csbHoehe, "-0.5:-0.1:0.1;0:4.0:0.1", 0.05, b.hoehe, 2);
    }
    feld(csbWangendicke, "0.001;0.002;0.005;0.01;0.02:0.3:0.02", 0.001, b.mantelDicke, 4);
}

void wgtLeitung::setAbschnitt(int absch)
{
    Projekt *p = Projekt::instanz();
    const int anzahl = istSchornstein() ? p->schAbschnitte.size() : p->vsAbschnitte.size();
    abschnitt = qBound(0, absch, anzahl - 1);
    gebunden = anzahl > 0;
    showDaten();
}

Leitung *wgtLeitung::leitung()
{
    // Der Abschnitt wird bei jedem Zugriff im Projekt geholt, nicht als
    // Zeiger gemerkt: das Projekt kann seine Abschnittslisten ersetzen
    // (Rueckgaengig einer Optimierung, Kopie fuer eine Rechnung), solange
    // die Seite lebt.
    if (gebunden) {
        Projekt *p = Projekt::instanz();
        if (istSchornstein()) {
            if (abschnitt >= 0 && abschnitt < p->schAbschnitte.size())
                return &p->schAbschnitte[abschnitt];
        } else if (abschnitt >= 0 && abschnitt < p->vsAbschnitte.size()) {
            return &p->vsAbschnitte[abschnitt];
        }
    }
    return &eigeneLeitung;
}

// Form und Abmessungen des Abgasstutzens in den ersten Abschnitt. Die
// Formen 4 bis 6 (Ringspalt, Dreieck, Trapez) kennt die Auswahl der
// Abschnitte nicht: sie werden zu einem runden Querschnitt gleicher Flaeche.
static void stutzenUebernehmen(Leitung *l)
{
    const Feuerstaette &f = Projekt::instanz()->feuerstaette;
    if (f.StutzenForm >= 0 && f.StutzenForm <= 3) {
        l->Form = f.StutzenForm;
        l->Seite1 = f.StutzenAbm1;
        l->Seite2 = f.StutzenAbm2;
        return;
    }
    double dh = 0.0, flaeche = 0.0, umfang = 0.0;
    const bool ok = querschnittBerechnen(f.StutzenForm, f.StutzenAbm1, f.StutzenAbm2, &dh, &flaeche, &umfang);
    l->Form = 0;
    l->Seite1 = (ok && flaeche > 0.0) ? std::sqrt(4.0 * flaeche / M_PI) : 0.0;
    l->Seite2 = 0.0;
}

void wgtLeitung::showDaten()
{
    Projekt *p = Projekt::instanz();
    const Schornstein &sch = p->schornstein;
    const int nr = abschnitt + 1;

    // 1.-2. Ueberschrift und Bild
    labelAbgasLeitungHilfe->hide();
    if (!istSchornstein()) {
        labelAbschnitt->setText(tr("Eingabe Verbindungsstück - Abschnitt %1").arg(nr));
    } else if (sch.Bauart == 1) {
        labelAbschnitt->setText(tr("Eingabe Abgasanlage senkrecht - Schacht Abschnitt %1").arg(nr));
    } else if (sch.Bauart >= 2 && sch.Bauart <= 5) {
        labelAbgasLeitungHilfe->setPixmap(QPixmap(sch.Bauart >= 4 ? QStringLiteral(":/images/lasneben_innen.png")
                                                                   : QStringLiteral(":/images/las_innen.png")));
        labelAbgasLeitungHilfe->show();
        labelAbschnitt->setText(abschnitt == 0 ? tr("Eingabe des senkrechten Abschnitts der Abgasleitung")
                                               : tr("Eingabe Abgasanlage senkrecht - Abschnitt %1").arg(nr));
    } else {
        labelAbschnitt->setText(tr("Eingabe Schornstein - Abschnitt %1").arg(nr));
    }

    // 3. Bauart (ein Abschnitt mit Bauart wird nur gezeigt)
    bauartZeileWaehlen();

    // 4.
    datenGeladen = false;

    // 5. "2 x" vor der Form: Hosenstueck mit zwei Zweigen
    label2Mal->setVisible(p->vorhandenHosen && p->anzVSAbsch >= 2 && !(!istSchornstein() && abschnitt == 0));

    // 6. gleich Stutzen
    const bool stutzenFrage = !istSchornstein() && abschnitt == 0 && p->typ >= Projekt::TypDatenbank
                              && p->typ <= Projekt::TypHerd;
    if (stutzenFrage) {
        chbGleichStutzen->show();
        chbGleichStutzen->setChecked(p->VSGleichStutzen);
        if (p->VSGleichStutzen) {
            // in einen Abschnitt, dessen Werte die Pruefung nicht gelten
            // laesst, kommt nichts Abgeleitetes (Zeigen repariert nichts)
            if (!p->gesperrt(QStringLiteral("VS0")))
                stutzenUebernehmen(leitung());
            cbForm->setEnabled(false);
            csbAbm1->setEnabled(false);
            csbAbm2->setEnabled(false);
        }
    } else {
        chbGleichStutzen->hide();
        if (!istSchornstein()) {
            cbForm->setEnabled(true);
            csbAbm1->setEnabled(true);
            csbAbm2->setEnabled(true);
        }
    }

    // 7. Form und Masse
    Katalogmodell::formZeigen(cbForm, leitung()->Form, nichtVorgesehen());
    on_cbForm_activated(leitung()->Form);
    csbAbm1->setWert(leitung()->Seite1);
    csbAbm2->setWert(leitung()->Seite2);
    csbLaenge->setWert(leitung()->Laenge);
    csbHoehe->setWert(leitung()->Hoehe);

    // 8. Rauigkeit (bei einem System verborgen)
    if (!cbRauhigkeit->isHidden()) {
        Katalogmodell::rauhigkeitZeigen(cbRauhigkeit, leitung()->Rauhigkeit, nichtVorgesehen());
        on_cbRauhigkeit_activated(leitung()->Rauhigkeit);
    }

    // 9. Wand (ihren Widerstand zeigt 10. mit dem Querschnitt)
    csbWangendicke->setWert(leitung()->MantelDicke);

    // 10. Uebergang und Widerstaende
    Katalogmodell::gespeichertZeigen(cbUebergang, leitung()->Uebergang, tr("Übergang %1").arg(leitung()->Uebergang),
                                     tr("nicht vorgesehen"));
    pWgtWiderstaende->bindeEinzelWiderstaende([this] { return &leitung()->einzelWiderstaende; });
    {
        // Querschnitt und Uebergang rechnen fuer die Anzeige; gespeichert
        // werden sie von der Berechnung, nicht vom Zeigen. Kopien mit eigenem
        // Speicher, damit der Zeiger auf den Abschnitt gueltig bleibt.
        Projekt *pr = Projekt::instanz();
        const Schornstein schVorher = pr->schornstein;
        QVector<VSAbschnitt> vsVorher = pr->vsAbschnitte;
        QVector<SchAbschnitt> schAbschnitteVorher = pr->schAbschnitte;
        vsVorher.detach();
        schAbschnitteVorher.detach();
        widerstaendeBerechnen();
        pr->schornstein = schVorher;
        for (int i = 0; i < vsVorher.size() && i < pr->vsAbschnitte.size(); ++i)
            pr->vsAbschnitte[i] = vsVorher.at(i);
        for (int i = 0; i < schAbschnitteVorher.size() && i < pr->schAbschnitte.size(); ++i)
            pr->schAbschnitte[i] = schAbschnitteVorher.at(i);
    }

    // 11. Schornstein am Gebaeude oder im Freien: Anteile werden berechnet
    // (eine Lage, die die Liste nicht kennt, berechnet keine)
    if (istSchornstein()) {
        const bool berechnet = sch.Lage == 1 || sch.Lage == 2;
        if (berechnet) {
            leitung()->AnteileProzent = true;
            anteileBerechnen();
        }
        for (QWidget *w : std::initializer_list<QWidget *>{ tlAntF, csbAntF, csbAntK, csbAntW })
            w->setEnabled(!berechnet);
    }

    // 12. Einheit der Anteile ohne Umrechnung
    if (leitung()->AnteileProzent)
        anteileInProzent();
    else
        anteileInMeter();
    anteileZeigen();

    // 13.
    cbBauart->setFocus();
    datenGeladen = true;
}

QString wgtLeitung::nichtVorgesehen() const
{
    return istSchornstein() ? tr("für Schornsteinabschnitte nicht vorgesehen") : tr("für Verbindungsstücke nicht vorgesehen");
}

void wgtLeitung::bauartZeileWaehlen()
{
    // Schornsteinabschnitte bieten, wo das Abgasrohr im Schacht liegt, auch
    // die Rohre fuer Ueberdruck an
    if (istSchornstein()) {
        const QList<Bauart> liste = Projekt::instanz()->bauartenFuer(1);
        bool gleich = liste.size() == wand->bauartListe.size();
        for (int i = 0; gleich && i < liste.size(); ++i)
            gleich = liste.at(i).Index == wand->bauartListe.at(i).Index;
        if (!gleich)
            wand->bauartenLaden(liste);
    }
    Katalogmodell::zusatzEntfernen(cbBauart);
    // Gezeigt wird, was gespeichert ist; eine Bauart bekommt ein Abschnitt,
    // wenn er entsteht (Projekt::abschnitteVorgeben), nie beim Zeigen.
    datenGeladen = false;
    Leitung &l = *leitung();
    if (l.Bauart > 0) {
        // auch eine Bauart, die diese Liste nicht anbietet; Schichten oder
        // System eines Abschnitts mit Bauart, wie die Rechnung sie nimmt
        on_cbBauart_activated(wand->bauartZeigen(wand->wandBauart(), nichtVorgesehen()));
        return;
    }
    if (l.istEinzelSchichten || l.istSystem) {
        // Schichten oder System ohne Bauart (aeltere oder von Hand
        // geschriebene Datei): gezeigt, wie sie sind
        const int zeile = wand->bauartZeile.value(l.istEinzelSchichten ? Leitung::bauartSchichten : 95, -1);
        if (zeile >= 0 && zeile < cbBauart->count()) {
            cbBauart->setCurrentIndex(zeile);
            on_cbBauart_activated(zeile);
            return;
        }
    }
    if (l.hatEigeneWand() || l.istEinzelSchichten || l.istSystem) {
        // Eigene Wand einer aelteren Datei: ihr Widerstand bleibt
        const QSignalBlocker sperre(cbBauart);
        cbBauart->setCurrentIndex(-1);
        wand->festeWandZeigen();
        return;
    }
    // Ohne Bauart rechnet nichts: rot, bis der Anwender eine waehlt
    Katalogmodell::gespeichertZeigen(cbBauart, -1, tr("Bauart fehlt"), tr("bitte eine Bauart wählen"));
    wand->festeWandZeigen();
}

// --- Geometrie ---

void wgtLeitung::on_cbForm_activated(int form)
{
    formBeschriften(form);
    // Die gezeigte Form noch einmal gewaehlt: sie gilt schon
    if (datenGeladen && !Katalogmodell::nurBestaetigt(form, leitung()->Form)) {
        leitung()->Form = form;
        widerstaendeBerechnen();
    }
}

void wgtLeitung::formBeschriften(int form)
{
    if (form == 0) {
        tlAbm1->setText(tr("Durchmesser"));
        tlAbm2->hide();
        csbAbm2->hide();
    } else if (form == 1) {
        tlAbm1->setText(tr("lichte Weite"));
        tlAbm2->hide();
        csbAbm2->hide();
    } else {
        tlAbm1->setText(tr("lichte Weite 1"));
        tlAbm2->show();
        csbAbm2->show();
    }
}

void wgtLeitung::slotAbm1Changed(double d)
{
    leitung()->Seite1 = d;
    widerstaendeBerechnen();
}

void wgtLeitung::slotAbm2Changed(double d)
{
    leitung()->Seite2 = d;
    widerstaendeBerechnen();
}

void wgtLeitung::on_chbGleichStutzen_toggled(bool an)
{
    Projekt *p = Projekt::instanz();
    if (!p->VSGleichStutzen && an) {
        stutzenUebernehmen(leitung());
        cbForm->setCurrentIndex(leitung()->Form);
        formBeschriften(leitung()->Form);
        csbAbm1->setWert(leitung()->Seite1);
        csbAbm2->setWert(leitung()->Seite2);
        if (datenGeladen)
            widerstaendeBerechnen();
    }
    p->VSGleichStutzen = an;
    cbForm->setEnabled(!an);
    csbAbm1->setEnabled(!an);
    csbAbm2->setEnabled(!an);
}

// --- Laengen, Hoehe, Anteile ---

void wgtLeitung::slotWertChanged(double d)
{
    QObject *s = sender();
    Leitung &l = *leitung();
    if (s == csbLaenge) {
        if (!istSchornstein()) {
            l.Laenge = d;
            l.anteilAufstellraum = 0.0;
            anteileAusgleichen(l.AnteileWarm, l.AnteileKalt, l.AnteileFrei, l.anteilAufstellraum);
            return;
        }
        // Die Hoehe folgt der Laenge, solange beide gleich sind.
        if (l.Hoehe == l.Laenge) {
            l.Hoehe = d;
            csbHoehe->setWert(d);
        }
        l.Laenge = d;
        if (Projekt::instanz()->schornstein.Lage != 0) {
            anteileBerechnen();
            return;
        }
        l.anteilAufstellraum = 0.0;
        bool frei = l.AnteileFrei > 0.0;
        if (!frei && abschnitt > 0)
            frei = Projekt::instanz()->schAbschnitte[abschnitt - 1].AnteileFrei > 0.0;
        if (frei)
            anteileAusgleichen(l.AnteileFrei, l.AnteileKalt, l.AnteileWarm, l.anteilAufstellraum);
        else if (l.AnteileKalt > 0.0)
            anteileAusgleichen(l.AnteileKalt, l.AnteileFrei, l.AnteileWarm, l.anteilAufstellraum);
        else
            anteileAusgleichen(l.AnteileWarm, l.AnteileKalt, l.AnteileFrei, l.anteilAufstellraum);
    } else if (s == csbHoehe) {
        l.Hoehe = d;
        // Die Laenge ist nie kleiner als die Hoehe.
        if (d > l.Laenge)
            csbLaenge->changeWert(d);
    } else if (s == csbAntF) {
        l.AnteileFrei = d;
        l.anteilAufstellraum = 0.0;
        anteileAusgleichen(l.AnteileWarm, l.AnteileKalt, l.AnteileFrei, l.anteilAufstellraum);
    } else if (s == csbAntK) {
        l.AnteileKalt = d;
        l.anteilAufstellraum = 0.0;
        anteileAusgleichen(l.AnteileWarm, l.AnteileFrei, l.AnteileKalt, l.anteilAufstellraum);
    } else if (s == csbAntW) {
        l.AnteileWarm = d;
        anteileAusgleichen(l.anteilAufstellraum, l.AnteileFrei, l.AnteileKalt, l.AnteileWarm);
    } else if (s == csbWangendicke) {
        l.MantelDicke = d;
    }
    wandWiderstandZeigen();
}

void wgtLeitung::anteileAusgleichen(double &rest, double &a, double &b, double &c)
{
    const double T = leitung()->AnteileProzent ? 100.0 : leitung()->Laenge;
    rest = T - a - b - c;
    if (rest < 0.0) {
        rest = 0.0;
        a = T - b - c;
        if (a < 0.0) {
            a = 0.0;
            b = T - c;
            if (b < 0.0) {
                b = 0.0;
                c = T;
            }
        }
    }
    anteileZeigen();
}

void wgtLeitung::anteileZeigen()
{
    csbAntW->setWert(leitung()->AnteileWarm);
    csbAntF->setWert(leitung()->AnteileFrei);
    csbAntK->setWert(leitung()->AnteileKalt);
    // Der Rest der Laenge liegt im beluefteten Aufstellraum, wie die
    // Rechnung ihn nimmt (auch bevor sie ihn gespeichert hat)
    const Leitung &l = *leitung();
    const double ganz = l.AnteileProzent ? 100.0 : l.Laenge;
    csbAntA->setWert(std::max(0.0, ganz - l.AnteileFrei - l.AnteileKalt - l.AnteileWarm));
}

void wgtLeitung::anteileInMeter()
{
    const Leitung::Bereiche b = Leitung::bereiche(artDerLeitung);
    const std::pair<combospinWgt *, wb::Id> felder[] = {
        {csbAntF, b.anteileFrei}, {csbAntK, b.anteileKalt}, {csbAntW, b.anteileWarm}, {csbAntA, b.anteileWarm}};
    for (const auto &[f, bereich] : felder) {
        f->setEinheit(QStringLiteral("m"));
        f->setSpinStep(0.05);
        f->setMaxDecimals(2);
        f->setBereich(wb::bereich(bereich));
        f->setComboWerte(istSchornstein() ? QStringLiteral("0:2.0:0.1;2.1:6:0.2;6.5:15:0.5")
                                          : QStringLiteral("0:2.0:0.1"));
    }
    csbAntA->setToolTip(QString());   // Rest der Laenge, von der Rechnung
    tlAntF->setText(tr("gestreckte Länge im ..."));
    anteilEtikett->setGesperrt(tlAntF, true);
    Leitung &l = *leitung();
    if (l.AnteileProzent) {
        l.AnteileFrei = l.Laenge * l.AnteileFrei / 100.0;
        l.AnteileKalt = l.Laenge * l.AnteileKalt / 100.0;
        l.AnteileWarm = l.Laenge * l.AnteileWarm / 100.0;
        l.anteilAufstellraum = l.Laenge * l.anteilAufstellraum / 100.0;
        l.AnteileProzent = false;
        anteileZeigen();
    }
}

void wgtLeitung::anteileInProzent()
{
    const std::pair<combospinWgt *, wb::Id> felder[] = {{csbAntF, wb::AnteileFreiProzent},
                                                         {csbAntK, wb::AnteileKaltProzent},
                                                         {csbAntW, wb::AnteileWarmProzent},
                                                         {csbAntA, wb::AnteileWarmProzent}};
    for (const auto &[f, bereich] : felder) {
        f->setEinheit(QStringLiteral("%"));
        f->setComboWerte(QStringLiteral("0:100:5"));
        f->setSpinStep(1.0);
        f->setBereich(wb::bereich(bereich));
        f->setMaxDecimals(1);
    }
    csbAntA->setToolTip(QString());   // Rest der Laenge, von der Rechnung
    tlAntF->setText(tr("Mantelfläche im ..."));
    anteilEtikett->setGesperrt(tlAntF, false);
    Leitung &l = *leitung();
    if (!l.AnteileProzent) {
        if (l.Laenge > 0.0) {
            l.AnteileFrei = l.AnteileFrei * 100.0 / l.Laenge;
            l.AnteileKalt = l.AnteileKalt * 100.0 / l.Laenge;
            l.AnteileWarm = l.AnteileWarm * 100.0 / l.Laenge;
            l.anteilAufstellraum = l.anteilAufstellraum * 100.0 / l.Laenge;
        } else {
            l.AnteileFrei = l.AnteileKalt = l.AnteileWarm = l.anteilAufstellraum = 0.0;
        }
        l.AnteileProzent = true;
        anteileZeigen();
    }
}

void wgtLeitung::labelClickedSlot(QObject *)
{
    if (leitung()->AnteileProzent)
        anteileInMeter();
    else
        anteileInProzent();
}

void wgtLeitung::fKeySlot(int)
{
    labelClickedSlot(nullptr);
}

void wgtLeitung::anteileBerechnen()
{
    // Dieselben Anteile wie in der Rechnung (und nach dem Oeffnen)
    Berechnung13384::anteileNachLage(*Projekt::instanz());
    leitung()->anteilAufstellraum = 0.0;
    anteileZeigen();
}

// --- Uebergang und Widerstaende ---

void wgtLeitung::widerstaendeBerechnen()
{
    bool ok = false;
    if (leitung() != &eigeneLeitung) {
        ok = istSchornstein() ? berechnung13384.schAbschnittVorbereiten(abschnitt)
                              : berechnung13384.vsAbschnittVorbereiten(abschnitt);
    }
    const bool liner = istSchornstein() && Projekt::instanz()->schornstein.Bauart == 1;
    if (ok && !liner) {
        tlQuerZeta->setText(zahlAnzeige(leitung()->zetaUebergang, 'f', 3));
        const bool sichtbar = leitung()->zetaUebergang > 0.0;
        for (QWidget *w : std::initializer_list<QWidget *>{ labelUebergang, cbUebergang, labelQuerZeta, tlQuerZeta })
            w->setVisible(sichtbar);
    } else {
        tlQuerZeta->setText(QStringLiteral("--"));
        for (QWidget *w : std::initializer_list<QWidget *>{ labelUebergang, cbUebergang, labelQuerZeta, tlQuerZeta })
            w->hide();
    }
    showSummeWiderstaende();
    wandWiderstandZeigen();
}

void wgtLeitung::wandWiderstandZeigen()
{
    // wie die Rechnung ihn nimmt, nach jedem Mass, das ihn bestimmt (ohne
    // Bauart kein Widerstand: der des Konstruktors zaehlt nicht)
    wand->zeigeWdW();
    if (leitung()->bauartFehlt())
        tlWdW->setText(QStringLiteral("--"));
}

void wgtLeitung::showSummeWiderstaende()
{
    tlSumZeta->setText(zahlAnzeige(leitung()->Leitung::summeZeta(), 'f', 3));
}

void wgtLeitung::on_cbUebergang_activated(int i)
{
    if (Katalogmodell::nurBestaetigt(i, leitung()->Uebergang))
        return;
    leitung()->Uebergang = i;
    widerstaendeBerechnen();
}

void wgtLeitung::on_cbRauhigkeit_activated(int i)
{
    wand->rauhigkeitGewaehlt(i);
}

// --- Wandaufbau: Bauart, Einzelschichten, System ---

void wgtLeitung::on_cbBauart_activated(int zeile)
{
    wand->bauartGewaehlt(zeile);
}

void wgtLeitung::on_pbEinzelschichten_clicked()
{
    wand->einzelschichtenBearbeiten(istSchornstein() ? 1 : 0);
}

void wgtLeitung::on_pbDatenbank_clicked()
{
    if (!wand->systemWaehlen())
        return;
    const Leitung &l = *leitung();
    const int form = qBound(0, l.Form, cbForm->count() - 1);
    cbForm->setCurrentIndex(form);
    formBeschriften(form);
    csbAbm1->setWert(l.Seite1);
    csbAbm2->setWert(l.Seite2);
    if (datenGeladen) {
        leitung()->Form = form;
        widerstaendeBerechnen();
    }
}

// --- Ereignisse ---

void wgtLeitung::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtLeitung::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    const QSizePolicy sp = labelHilfe->sizePolicy();
    if (sp.horizontalPolicy() == QSizePolicy::Ignored && sp.verticalPolicy() == QSizePolicy::Ignored) {
        labelHilfe->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const int h = qMax(1, labelHilfe->height());
        labelHilfe->setMinimumHeight(h);
        const QPixmap vs(QStringLiteral(":/images/vshilfe.png"));
        if (!vs.isNull())
            labelHilfe->setMinimumWidth(vs.scaledToHeight(h).width());
    }
    const QPixmap bild(istSchornstein() ? QStringLiteral(":/images/schhilfe.png") : QStringLiteral(":/images/vshilfe.png"));
    if (!bild.isNull())
        labelHilfe->setPixmap(bild.scaled(labelHilfe->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
