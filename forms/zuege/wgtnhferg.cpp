/*
 * Fills a result page from the project data and keeps one detail text per tree row. The
 * constructor reads a template file and vorlageSetzen() cuts it into five blocks, which must be in
 * place before showDaten() builds rows, because texts are filled when a row is created.
 * showDaten() first runs the error check, then shows either the error page or the summary values
 * and the rebuilt tree. Each row carries its finished text in Qt::UserRole of column 0, so
 * selecting a row only copies that text into the browser. The text methods replace markers in a
 * copy of a block, which leaves the blocks reusable.
 */
#include "zuege/wgtnhferg.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/ausdruck.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "ofenrechnung/basezug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/waermeabgebendeflaeche.h"

namespace {

// Zahl der Detailtexte: Festkomma mit Dezimalkomma wie in den Ausdrucken;
// was keine Zahl ist, steht als 0 da (nie "nan" auf dem Bildschirm).
QString nhfErgZahl(double x, int stellen)
{
    // QString::number() writes a decimal point whatever the locale and no thousands separators, so
    // the one point can be swapped for a comma: 12.345 with one digit becomes "12,3".
    return QString::number(std::isfinite(x) ? x : 0.0, 'f', stellen).replace(QLatin1Char('.'), QLatin1Char(','));
}

double nhfErgFeld(const QStringList &felder, int i)
{
    // value() returns an empty string past the end of the list, where at() would not allow the
    // access. Callers may therefore pass incomplete results.
    bool ok = false;
    const double x = felder.value(i).trimmed().toDouble(&ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

// Returns the text between the first two occurrences of the same marker, without the markers, or
// an empty string if there is no such pair.
QString nhfErgBlock(const QString &text, const QString &marke)
{
    // Inverted greediness lets ".*" stop at the next marker instead of the last one, and the dot
    // option lets a block span several lines. Escaping keeps the marker literal.
    const QRegularExpression re(QRegularExpression::escape(marke) + QStringLiteral(".*")
                                    + QRegularExpression::escape(marke),
                                QRegularExpression::CaseInsensitiveOption
                                    | QRegularExpression::DotMatchesEverythingOption
                                    | QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QString();
    return m.captured(0).remove(marke);
}

// Zustand des Heizgases (Temperaturen, Waermeuebergang, Stoffwerte,
// Reynoldszahl) in die Platzhalter eines Detailtexts
void nhfErgGaszustand(QString &t, const Gaszustand &g)
{
    // A marker that a block does not contain is simply passed over, so one list of replacements
    // serves blocks with different contents.
    t.replace(QLatin1String("%tEin%"), nhfErgZahl(g.t_ein, 1));
    t.replace(QLatin1String("%t_aus%"), nhfErgZahl(g.t_aus, 1));
    t.replace(QLatin1String("%t_mitt%"), nhfErgZahl(g.t_mitt, 1));
    t.replace(QLatin1String("%alpha_i%"), nhfErgZahl(g.alpha_i, 2));
    t.replace(QLatin1String("%cp_ab%"), nhfErgZahl(g.w_kap, 1));
    t.replace(QLatin1String("%w_ab%"), nhfErgZahl(g.w_ab, 3));
    t.replace(QLatin1String("%ro_ab%"), nhfErgZahl(g.ro_ab, 3));
    t.replace(QLatin1String("%reynolds%"), nhfErgZahl(g.reynolds, 1));
}

// Druecke eines Heizgasrohrs oder Zugs (Pa) in die Platzhalter
template <class Teil>
void nhfErgDruecke(QString &t, const Teil &z)
{
    // The template parameter only needs the members pG, pE, pH, pR and pFV. Pipes and flues can
    // both be passed without sharing a base class for them.
    t.replace(QLatin1String("%PG%"), nhfErgZahl(z.pG, 2));
    t.replace(QLatin1String("%PE%"), nhfErgZahl(z.pE, 2));
    t.replace(QLatin1String("%PH%"), nhfErgZahl(z.pH, 2));
    t.replace(QLatin1String("%PR%"), nhfErgZahl(z.pR, 2));
    t.replace(QLatin1String("%PFV%"), nhfErgZahl(z.pFV, 2));
}

} // namespace

// Leaves the detail area hidden and the templates loaded; values appear only with showDaten().
wgtNhfErg::wgtNhfErg(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    treeWidgetErg->setHeaderLabels({QString(), QString(), QString()});
    connect(treeWidgetErg, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        // A click opens a closed row and leaves an open one alone, so selecting a row never folds
        // its children away.
        if (i.isValid() && !treeWidgetErg->isExpanded(i))
            treeWidgetErg->expand(i);
    });
    QString text;
    // Without the global object the path falls back to a folder relative to the working directory.
    const QString pfad = (global ? global->RAusdruckVorlagenDir : QStringLiteral("ausdruck"))
                         + QStringLiteral("/wkogkoErg.xml");
    // If the template cannot be read the five blocks stay empty. The rows still appear then, but
    // their detail texts are empty.
    if (Ausdruck::vorlageLesen(pfad, &text))
        vorlageSetzen(text);
    treeWidgetErg->hide();
    textBrowserErg->hide();
}

void wgtNhfErg::vorlageSetzen(const QString &text)
{
    // The closing percent sign belongs to the marker, so "%Zug%" does not match inside
    // "%Zug15544%". Each block is searched in the whole text, which makes their order in the file
    // irrelevant.
    zug15544Vorlage = nhfErgBlock(text, QStringLiteral("%Zug15544%"));
    zugVorlage = nhfErgBlock(text, QStringLiteral("%Zug%"));
    hgrVorlage = nhfErgBlock(text, QStringLiteral("%HGR%"));
    flaecheVorlage = nhfErgBlock(text, QStringLiteral("%Flaeche%"));
    schichtVorlage = nhfErgBlock(text, QStringLiteral("%Schicht%"));
}

void wgtNhfErg::languageChange()
{
    retranslateUi(this);
}

void wgtNhfErg::showFehlerListe(const QString &text)
{
    // Clear the tree first: losing its current row can trigger the slot that empties the browser,
    // and that would wipe the message if it were already set.
    treeWidgetErg->clear();
    textBrowserErg->setText(text);
}

// Shares the visible width among the columns: with 500 pixels the first gets 300, the second 100,
// and 100 are left for the third. Call it after the tree has been shown, when the viewport has its
// real width. It also moves the keyboard focus to the tree.
void wgtNhfErg::resizeCols()
{
    const int b = treeWidgetErg->viewport()->width();
    treeWidgetErg->setColumnWidth(0, int(0.6 * b));
    treeWidgetErg->setColumnWidth(1, int(0.2 * b));
    treeWidgetErg->setFocus();
}

void wgtNhfErg::on_treeWidgetErg_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // There is no current row while the tree is being cleared, so the old detail text must go as
    // well.
    if (!current) {
        textBrowserErg->clear();
        return;
    }
    const QString text = current->data(0, Qt::UserRole).toString();
    // Plain text goes in separately, because reading it as HTML would collapse its line breaks.
    if (Qt::mightBeRichText(text))
        textBrowserErg->setHtml(text);
    else
        textBrowserErg->setPlainText(text);
}

void wgtNhfErg::on_checkBoxDetail_stateChanged(int state)
{
    // A partially checked state counts as off.
    const bool an = state == Qt::Checked;
    treeWidgetErg->setVisible(an);
    textBrowserErg->setVisible(an);
    // The widths can only be worked out once the tree is visible, hence after setVisible().
    if (an)
        resizeCols();
}

void wgtNhfErg::on_radioButtonHersteller_clicked(bool checked)
{
    // clicked() comes from the user and not from setChecked(), so showDaten() can preset the
    // buttons without sending heizkammerNachTROL again.
    if (checked)
        heizkammerWaehlen(false);
}

void wgtNhfErg::on_radioButtonTROL_clicked(bool checked)
{
    if (checked)
        heizkammerWaehlen(true);
}

// Common path of both buttons: switches the page, stores the choice in the project and reports it.
void wgtNhfErg::heizkammerWaehlen(bool trol)
{
    stackedWidgetHeizkammer->setCurrentWidget(trol ? pageEmpty : pageHersteller);
    WKORaumModel &raum = Projekt::instanz()->wkoRaumModel;
    // With Art 1 or 2 the stored choice stays untouched, which matches showDaten(), where the
    // chamber frame is shown only for Art 0 and 3. The coding, 1 for TROL and 0 otherwise, is the
    // one showDaten() reads back.
    if (raum.Art != 1 && raum.Art != 2)
        raum.Auswahl = trol ? 1 : 0;
    emit heizkammerNachTROL(trol);
}

// ---------------------------------------------------------------------------
// Bloecke fuellen

QString wgtNhfErg::hgrText(const Heizgasrohr &rohr) const
{
    QString t = hgrVorlage;
    // The pipe result is one string with "*" between its fields. Fields 1 and 3 are used here,
    // while field 4 holds the layers and is read by rohrZeile().
    const QStringList felder = rohr.ergebnisText.split(QLatin1Char('*'));
    const Gaszustand &g = rohr.gaszustand;
    t.replace(QLatin1String("%wdk%"), nhfErgZahl(nhfErgFeld(felder, 1), 2));
    t.replace(QLatin1String("%QGesamt%"), nhfErgZahl(rohr.waermeleistung, 1));
    t.replace(QLatin1String("%alpha_a%"), nhfErgZahl(nhfErgFeld(felder, 3), 2));
    nhfErgGaszustand(t, g);
    nhfErgDruecke(t, rohr);
    // Beim vereinfachten Verfahren gibt es keine Druckwerte der Rohre.
    // Die Marken stehen in Kommentaren; ein leerer Kommentar "<!---->" liesse
    // Qt den Rest des Textes verschlucken, darum gehen sie ganz heraus.
    if (Projekt::instanz()->nachheizflaeche.ArtDerBerechnung == Nachheizflaeche::Vereinfacht) {
        // The greedy ".*" takes everything from the first opening marker to the last closing one,
        // so with two such pairs in a block the text between them would go too. The optional
        // groups take the comment delimiters along.
        static const QRegularExpression bedingt(
            QStringLiteral("(<!--)?%IfQuickOrDetail%(-->)?.*(<!--)?%EndIfQuickOrDetail%(-->)?"),
            QRegularExpression::DotMatchesEverythingOption);
        t.remove(bedingt);
    } else {
        // Here the enclosed pressure lines stay and only the markers with their delimiters are
        // removed.
        static const QRegularExpression marken(QStringLiteral("(<!--)?%(End)?IfQuickOrDetail%(-->)?"));
        t.remove(marken);
    }
    return t;
}

// Detail text of one flue; z must not be null. The roughness value psi_rauh is filled in here and
// not in nhfErgGaszustand(), which also serves the pipes.
QString wgtNhfErg::zugText(BaseZug *z, bool en15544) const
{
    QString t = en15544 ? zug15544Vorlage : zugVorlage;
    const Gaszustand &g = z->abgas;
    t.replace(QLatin1String("%QGesamt%"), nhfErgZahl(z->qGesamt, 1));
    nhfErgGaszustand(t, g);
    t.replace(QLatin1String("%psi_rauh%"), nhfErgZahl(g.psi_rauh, 3));
    nhfErgDruecke(t, *z);
    t.replace(QLatin1String("%Hoehe%"), nhfErgZahl(z->wirksameHoehe(), 2));
    t.replace(QLatin1String("%Umlenk%"), nhfErgZahl(z->umlenkungen(), 1));
    t.replace(QLatin1String("%Zeta%"), nhfErgZahl(z->zetaUmlenkungen(), 2));
    return t;
}

QString wgtNhfErg::flaecheText(const WaermeAbgebendeFlaeche &f) const
{
    QString t = flaecheVorlage;
    t.replace(QLatin1String("%wdk%"), nhfErgZahl(f.wdk, 2));
    t.replace(QLatin1String("%QFlaeche%"), nhfErgZahl(f.qFlaeche, 1));
    t.replace(QLatin1String("%alpha_a%"), nhfErgZahl(f.alphaA, 2));
    return t;
}

// Uses fields 2 to 4 of a layer; fields 0 and 1 are shown in the row itself by addSchichten().
// Missing fields appear as 0.
QString wgtNhfErg::schichtText(const QStringList &felder) const
{
    QString t = schichtVorlage;
    t.replace(QLatin1String("%wleit%"), nhfErgZahl(nhfErgFeld(felder, 2), 2));
    t.replace(QLatin1String("%t_innen%"), nhfErgZahl(nhfErgFeld(felder, 3), 1));
    t.replace(QLatin1String("%t_aussen%"), nhfErgZahl(nhfErgFeld(felder, 4), 1));
    return t;
}

// Adds one child row per layer. Layers are separated by ";" and their fields by ":", so
// "A:60:0.9:400:250;" gives the row "A", "60", "mm" with 0,90, 400,0 and 250,0 for the detail
// text.
void wgtNhfErg::addSchichten(const QString &schichten, QTreeWidgetItem *parent)
{
    if (!parent)
        return;
    // Skipping empty parts keeps a trailing ";" from producing a blank row.
    for (const QString &schicht : schichten.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList felder = schicht.split(QLatin1Char(':'));
        auto *item = new QTreeWidgetItem;
        item->setText(0, felder.value(0));
        // Format 'g' drops trailing zeros, so 60.0 is shown as "60" and 12.5 as "12,5".
        item->setText(1, QString::number(nhfErgFeld(felder, 1), 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
        item->setText(2, QStringLiteral("mm"));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, schichtText(felder));
        // The parent row takes ownership, so clearing the tree also deletes the layer rows.
        parent->addChild(item);
    }
}

// ---------------------------------------------------------------------------
// Anzeigen

void wgtNhfErg::zeileMerken(QTreeWidgetItem *item, const QString &merken)
{
    // An empty name means that nothing was selected before. The row needs its detail text before
    // this call, because setCurrentItem() triggers the slot that displays it.
    if (!merken.isEmpty() && item->text(0) == merken) {
        item->setSelected(true);
        treeWidgetErg->setCurrentItem(item);
    }
}

void wgtNhfErg::rohrZeile(const Heizgasrohr &rohr, const QString &name, const QString &merken)
{
    auto *item = new QTreeWidgetItem(treeWidgetErg);
    item->setText(0, name);
    item->setData(0, Qt::UserRole, hgrText(rohr));
    const QStringList felder = rohr.ergebnisText.split(QLatin1Char('*'));
    // at(4) requires five fields; a shorter result gives a row without layers.
    if (felder.size() > 4)
        addSchichten(felder.at(4), item);
    zeileMerken(item, merken);
}

void wgtNhfErg::showDaten()
{
    Projekt *p = Projekt::instanz();
    // Must run before fehlerListe is read, since the list decides which page appears.
    berechnung13384.feuerstaetteFehlerliste();
    if (!p->fehlerListe.isEmpty()) {
        widgetFehler->showFehler(p->fehlerListe);
        stackedWidget->setCurrentWidget(pageFehler);
        return;
    }
    stackedWidget->setCurrentWidget(pageOk);
    // Shown multiplied by 1000, so 0.012 appears as 12.
    csbMab->setWert(p->feuerstaette.Mab * 1000.0);
    csbTab->setWert(p->feuerstaette.Tab);
    csbDp->setWert(p->feuerstaette.Dp);

    const int typ = p->typ;
    const WKORaumModel &raum = p->wkoRaumModel;
    const bool heizkammer = typ == Projekt::TypWarmluftofen && (raum.Art == 0 || raum.Art == 3);
    frameHeizkammer->setVisible(heizkammer);
    if (heizkammer) {
        const Waermeerzeuger &we = p->waermeerzeuger;
        // Label and field appear together, and only for values above 0.
        auto feld = [](QLabel *l, combospinWgt *f, double wert) {
            f->setWert(wert);
            l->setVisible(wert > 0.0);
            f->setVisible(wert > 0.0);
        };
        feld(labelZuGitter, csbZuGitter, we.ZuGitter);
        feld(labelUlGitterVLB, csbUlGitterVLB, we.UlGitterVLB);
        feld(labelUlGitterAUL, csbUlGitterAUL, we.UlGitterAUL);
        feld(labelAbstandHK, csbAbstandHK, we.AbstandHK / 10.0);
        feld(labelAbstandSTB, csbAbstandSTB, we.AbstandSTB / 10.0);
        radioButtonTROL->setText(tr("nach %1").arg(p->trolVersionText()));
        // Any other value of Auswahl leaves the buttons and the page as they are.
        if (raum.Auswahl == 1) {
            radioButtonTROL->setChecked(true);
            stackedWidgetHeizkammer->setCurrentWidget(pageEmpty);
        } else if (raum.Auswahl == 0) {
            radioButtonHersteller->setChecked(true);
            stackedWidgetHeizkammer->setCurrentWidget(pageHersteller);
        }
    }

    Nachheizflaeche &nhf = p->nachheizflaeche;
    const int art = nhf.ArtDerBerechnung;
    // The three flags also test the stove type, so values left in the project for another type
    // have no effect below.
    const bool keinkz = typ == Projekt::TypWarmluftofen && p->waermeerzeuger.keinkz;
    const bool rohr1 = typ == Projekt::TypWarmluftofen && p->heizgasrohr1.vorhanden;
    const bool rohr2 = typ == Projekt::TypWarmluftofen && p->heizgasrohr2.vorhanden;
    // Adds up pFV of the pipes that are present; an absent pipe counts as 0 even if it still holds
    // a value.
    auto rohrPFV = [&]() {
        return (rohr1 ? p->heizgasrohr1.pFV : 0.0) + (rohr2 ? p->heizgasrohr2.pFV : 0.0);
    };
    if (keinkz) {
        gbNhfErg->hide();
        // Without flues only the second pipe opens the detail group.
        gbDetail->setVisible(rohr2);
    } else if (art == Nachheizflaeche::Tabellarisch || art == Nachheizflaeche::Graphisch) {
        gbNhfErg->show();
        gbDetail->show();
        // For EN 15544 the efficiency takes the place of the heat output; the two are never
        // visible together.
        const bool en15544 = typ == Projekt::TypGrundofen15544;
        tlQZuege->setVisible(!en15544);
        csbQZuege->setVisible(!en15544);
        labelEta->setVisible(en15544);
        csbEta->setVisible(en15544);
        double q = nhf.qGesamt;
        // The pipes add their heat only for a warm air stove: 2500 from the flues and 300 from one
        // pipe are shown as 2.8 after the division by 1000.
        if (typ == Projekt::TypWarmluftofen)
            q += (rohr1 ? p->heizgasrohr1.waermeleistung : 0.0) + (rohr2 ? p->heizgasrohr2.waermeleistung : 0.0);
        csbQZuege->setWert(q / 1000.0);
        csbDpZuege->setWert(nhf.dpZuege + rohrPFV());
        csbGesamtLaenge->setWert(nhf.gesamtLaenge());
        csbBypass->setWert(nhf.bypass);
        csbEta->setWert(p->grundofen15544.wirkungsgrad);
    } else if (art == Nachheizflaeche::Vereinfacht && typ == Projekt::TypWarmluftofen && p->TROLVersion == 1) {
        // This combination shows rows but neither heat output nor efficiency. The draught still
        // includes the pipes.
        gbNhfErg->show();
        gbDetail->show();
        tlQZuege->hide();
        csbQZuege->hide();
        labelEta->hide();
        csbEta->hide();
        csbDpZuege->setWert(nhf.dpZuege + rohrPFV());
        csbGesamtLaenge->setWert(nhf.gesamtLaenge());
        csbBypass->setWert(nhf.bypass);
    } else {
        gbNhfErg->show();
        gbDetail->hide();
        tlQZuege->hide();
        csbQZuege->hide();
        labelEta->hide();
        csbEta->hide();
        csbMab->setFocus();
        csbGesamtLaenge->setWert(nhf.gesamtLaenge());
        csbDpZuege->setWert(nhf.dpZuege);
        csbBypass->setWert(nhf.bypass);
        // No rows for the remaining cases: the tree keeps its old content, but its group is
        // hidden.
        return;
    }

    // Read the name before clear(), which leaves no current row. If a child row was current, its
    // name normally matches none of the rows compared below and the first row is chosen instead.
    const QString merken = treeWidgetErg->currentItem() ? treeWidgetErg->currentItem()->text(0) : QString();
    textBrowserErg->clear();
    treeWidgetErg->clear();
    if (rohr1)
        rohrZeile(p->heizgasrohr1, QStringLiteral("Heizgasrohr1"), merken);
    if (!keinkz) {
        const bool en15544 = typ == Projekt::TypGrundofen15544;
        const QList<BaseZug *> zuege = nhf.zuege();
        for (int i = 0; i < zuege.size(); ++i) {
            BaseZug *z = zuege.at(i);
            auto *item = new QTreeWidgetItem(treeWidgetErg);
            // The leading number tells flues of the same kind apart when the selection is restored
            // by name.
            item->setText(0, QStringLiteral("%1. ").arg(i + 1) + z->artText());
            item->setData(0, Qt::UserRole, zugText(z, en15544));
            // Area and layer rows exist only outside EN 15544; there a flue is a single row.
            if (!en15544) {
                for (WaermeAbgebendeFlaeche &f : z->waermeAbgebendeFlaechen()) {
                    auto *fi = new QTreeWidgetItem(item);
                    fi->setText(0, f.flaechenTyp().bezeichnung);
                    fi->setText(1, nhfErgZahl(f.flaeche(), 3));
                    fi->setText(2, QStringLiteral("m²"));
                    fi->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
                    fi->setData(0, Qt::UserRole, flaecheText(f));
                    addSchichten(f.schichtErgebnisse, fi);
                }
            }
            zeileMerken(item, merken);
        }
    }
    if (rohr2)
        rohrZeile(p->heizgasrohr2, QStringLiteral("Heizgasrohr2"), merken);

    if (checkBoxDetail->isChecked()) {
        treeWidgetErg->show();
        textBrowserErg->show();
        // Nothing was restored, as on the first display or after the remembered flue has gone, so
        // the first row is taken and its text appears.
        if (treeWidgetErg->selectedItems().isEmpty() && treeWidgetErg->topLevelItemCount() > 0) {
            QTreeWidgetItem *erste = treeWidgetErg->topLevelItem(0);
            erste->setSelected(true);
            treeWidgetErg->setCurrentItem(erste);
        }
        resizeCols();
    } else {
        treeWidgetErg->hide();
        textBrowserErg->hide();
    }
}
