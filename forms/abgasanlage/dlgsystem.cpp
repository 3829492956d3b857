/*
 * Lets the user choose a system for one Leitung and copies its wall and cross-section values into
 * that section and, for a LAS with shaft, into the partner section of the project. The constructor
 * derives a database filter and a lasArt from 0 to 4, which then steers loading, preselection and
 * takeover. The tree shows SystemeModel through a filter proxy, so view indexes go through
 * mapToSource before the model sees them. Ending the dialog runs through done, which saves the
 * preferences and the user's own systems.
 */
#include "abgasanlage/dlgsystem.h"

#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "widgets/layoutsaver.h"
#include "datensaetze/leitung.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/systemedatenbank.h"
#include "datenbank/systememodel.h"
#include "kern/textdatei.h"
#include "datensaetze/waermeerzeuger.h"
#include "ausgabe/wgthilfe.h"
#include "abgasanlage/dlgsystembearbeiten.h"
#include "abgasanlage/katalogmodell.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

const char *const benutzerDatei = "usersysteme.ini";

QSettings einstellungen()
{
    // QSettings cannot be copied; returning the temporary directly relies on guaranteed copy
    // elision, so do not turn it into a named variable.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

QString benutzerPfad()
{
    return (global ? global->WIniDir : QString()) + QLatin1Char('/') + QLatin1String(benutzerDatei);
}

// Art 2 behandelt die Auswahl wie einen Schornsteinabschnitt
int artDer(const Leitung *l)
{
    return static_cast<int>(l->art);
}

} // namespace

// The section is kept as a plain pointer and must outlive the dialog. The order of the steps
// matters: model, lasArt, loading, sorting, proxy, filter button, preselection and only then the
// selection signals.
dlgSystem::dlgSystem(Leitung *l, QWidget *parent)
    : QDialog(parent), leitung(l)
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(systeme);
    setupUi(this);
    setWindowModality(Qt::WindowModal);

    // Aeltere Datenbanken bekommen die Kennwerte der LAS-Querschnitte einmal
    // nachgetragen; misslingt das, nennt ladeSysteme den Grund.
    pruefeQuerschnittTabelle(&tabellenFehler);

    treeView->setContextMenuPolicy(Qt::CustomContextMenu);

    Projekt *p = Projekt::instanz();
    const int art = artDer(leitung);
    const int bauart = p->schornstein.Bauart;
    // Switches the choice of versions off for a Verbindungsstueck while VSGleichStutzen is set,
    // except with Bauart 3 or 5. With Bauart 1 and the flag set, column 1 is hidden; with Bauart 3
    // it stays.
    const bool mitAusf = !(art == Leitung::ArtVerbindungsstueck && p->VSGleichStutzen && bauart != 3 && bauart != 5);
    model = new SystemeModel(this, mitAusf);

    {
        QSettings s = einstellungen();
        s.beginGroup(QStringLiteral("Einstellungen"));
        const QVariantList liste = s.value(QStringLiteral("bevorzugteSystemHersteller")).toList();
        for (const QVariant &v : liste) {
            const QString name = v.toString();
            // Names stored twice are taken once, in their stored order.
            if (!model->bevorzugt.contains(name))
                model->bevorzugt.append(name);
        }
        welcheHersteller = s.value(QStringLiteral("welcheSystemHersteller"), 0).toInt();
    }

    // Later conditions overwrite earlier ones, so their order counts. A section with art 0 first
    // gets SCHORN=1; if Bauart is 2 or 3, the wider clause and lasArt 1 replace that. A kind that
    // matches no condition keeps VERB=1 and lasArt 0.
    QString auswahl = QStringLiteral("VERB=1");
    int lasArt = 0;
    if (art == 0 || art == 2)
        auswahl = QStringLiteral("SCHORN=1");
    if (art == 6)
        auswahl = QStringLiteral("EROHR=1");
    if ((bauart == 2 || bauart == 3) && art == 0) {
        auswahl = QStringLiteral("SCHORN=1 OR EROHR=1 OR HasWdwAussen>0");
        lasArt = 1;
    }
    if ((bauart == 3 || bauart == 5) && art == 1) {
        auswahl = QStringLiteral("VERB=1 OR HasWdwAussen>0");
        lasArt = 2;
    }
    if (art == Leitung::ArtLASSenkrecht) {
        auswahl = QStringLiteral("SCHACHT>0 OR HasWdwAussen>0");
        lasArt = 3;
    }
    if (art == Leitung::ArtLASWaagerecht) {
        auswahl = QStringLiteral("(LAS_HL>0 OR LAS_NHL>0 OR VERB=1) OR HasWdwAussen>0");
        lasArt = 4;
    }
    // Must be set before ladeSysteme, which reads it to choose the LAS view of the items.
    model->lasArt = lasArt;
    ladeSysteme(auswahl);

    // No view or proxy is attached yet, so sorting needs no model reset here, unlike in
    // bearbeiteSystem.
    model->sortiere();
    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    // The filter works on the text the model returns for Qt::UserRole, not on the visible text;
    // the radio buttons search it for marks such as #LAS.
    proxy->setFilterRole(Qt::UserRole);
    proxy->setFilterRegularExpression(QRegularExpression());
    proxy->setDynamicSortFilter(true);
    treeView->setModel(proxy);

    QHeaderView *kopf = treeView->header();
    kopf->setStretchLastSection(false);
    if (mitAusf)
        kopf->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    else
        treeView->setColumnHidden(1, true);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    kopf->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    kopf->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    for (int c = 0; c < model->columnCount(); ++c)
        treeView->resizeColumnToContents(c);
    // Neben den langen Ausfuehrungstexten der LAS bleibt die gestreckte
    // Typspalte lesbar (notfalls mit Rollbalken).
    if (lasArt > 0)
        kopf->setMinimumSectionSize(qMax(kopf->minimumSectionSize(), 200));

    installEventFilter(new layoutSaver(this));
    pbOk->setEnabled(false);
    pbTypEntfernen->setEnabled(false);
    pbTypEdit->setEnabled(false);

    // Checking a button emits toggled, and the slot sets the filter on the proxy, so the proxy has
    // to exist by now. The LAS button is offered only when lasArt is above 0, and then it is the
    // initial choice whatever the stored setting says.
    if (lasArt == 0) {
        radioButtonLAS->hide();
        if (welcheHersteller == 1)
            radioButtonBevorzugt->setChecked(true);
        else
            radioButtonAlle->setChecked(true);
    } else {
        radioButtonLAS->show();
        radioButtonLAS->setChecked(true);
    }

    vorauswahl();

    // Connected after the preselection, so currentChanged does not run for it; zeileWaehlen
    // enables pbOk on its own.
    connect(treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell, const QModelIndex &) { currentChanged(aktuell); });
    connect(treeView, &QTreeView::activated, this, &dlgSystem::uebernehmen);
    connect(treeView, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            treeView->setExpanded(index, !treeView->isExpanded(index));
    });
}

// Fills the model from the database first and then from the user's file. A failed query only leads
// to a warning, so the user's own systems are still loaded.
void dlgSystem::ladeSysteme(const QString &auswahl)
{
    const bool las = model->lasArt > 0;
    // Die Auswahlklausel ist ein fester Text des Programms; Werte von aussen
    // gehen nicht in die Anweisung.
    QSqlQuery q = systemAbfrage(
        QStringLiteral("SELECT HERSTELLER.HERSTELLER,BEZEICHNUN,WA,WDW,RAUHIGKEIT,FU,PUE,SYSNR,RAUSEN,RSCHACHT,"
                       "SYSNR IN (SELECT SYSNR FROM QUERSCHN WHERE WdwAussen>0) AS HasWdwAussen,"
                       "BEZEICHNUN2,BESCH,KLASSI FROM BAUART  INNER JOIN HERSTELLER ON "
                       "BAUART.HERSTELLER=HERSTELLER.HNR  WHERE (%1) AND HERSTELLER.HNR>0 AND "
                       "HERSTELLER.VonWas=2;").arg(auswahl));
    if (!q.isActive()) {
        // Keine stille kurze Liste: der Benutzer soll wissen, dass die
        // Systeme der Hersteller fehlen.
        // Der Grund auf Deutsch mit Rat (der Text des Treibers ist englisch)
        QString grund;
        if (q.lastError().isValid())
            grund = FstDatenbank::fehlerText(
                q.lastError(), QSqlDatabase::database(QLatin1String(FstDatenbank::palvaskVerbindung), false)
                                   .databaseName());
        // An error kept from the table check goes in front of the query error; if both texts are
        // equal, the reason appears once.
        if (!tabellenFehler.isEmpty() && tabellenFehler != grund)
            grund = tabellenFehler + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund);
        // Neither step left a message, which is taken as a database that is not open.
        if (grund.isEmpty())
            grund = tr("Die Datenbank der Abgassysteme ist nicht geöffnet.");
        Meldung::zeige(Meldung::Warnung, tr("Abgassysteme"),
                       tr("Die Abgassysteme der Hersteller konnten nicht gelesen werden; gezeigt werden nur "
                          "die eigenen Systeme.\n%1").arg(grund));
    }
    while (q.next())
        model->fuegeSystemEin(SystemeItem::ausDatenbank(q.record(), las));

    bool ok = false;
    const QString text = leseTextDatei(benutzerPfad(), &ok);
    // Without a readable file the list stays with the database systems, and no message appears.
    if (!ok)
        return;
    QStringList defekt;
    const QList<SystemeItem> eigene = SystemeItem::dateiLesen(text, &defekt);
    // Each item is copied on purpose: lasAnsicht depends on this dialog and is set before the item
    // goes into the model.
    for (SystemeItem s : eigene) {
        s.lasAnsicht = las;
        model->fuegeSystemEin(s);
    }
    if (!defekt.isEmpty()) {
        // Was nicht zu lesen war, darf beim Schliessen nicht verloren gehen.
        dateiDefekt = true;
        Meldung::zeige(Meldung::Warnung, tr("Eigene Systeme"),
                       tr("In der Datei %1 ist nicht alles lesbar und wurde übersprungen: %2.\n\n"
                          "Die Datei wird nicht überschrieben, bis sie repariert ist; Änderungen an den "
                          "eigenen Systemen werden deshalb nicht gespeichert.")
                           .arg(QDir::toNativeSeparators(benutzerPfad()), defekt.join(QStringLiteral(", "))));
    }
}

// Returns the section that holds the other half of a LAS system: for lasArt 1 and 2 the project's
// LAS sections, for 3 and 4 the first chimney or connecting section. The result is null for lasArt
// 0 or an empty list. The pointer can lead into a project list, so fetch it anew instead of
// storing it.
Leitung *dlgSystem::partner() const
{
    Projekt *p = Projekt::instanz();
    switch (model->lasArt) {
    case 1:
        return &p->lasSenkrecht;
    case 2:
        return &p->lasWaagerecht;
    case 3:
        return p->schAbschnitte.isEmpty() ? nullptr : &p->schAbschnitte[0];
    case 4:
        return p->vsAbschnitte.isEmpty() ? nullptr : &p->vsAbschnitte[0];
    default:
        return nullptr;
    }
}

// Rebuilds a search item from the values stored in the section and lets the model find the
// matching row. If nothing matches, the dialog opens without a selection.
void dlgSystem::vorauswahl()
{
    SystemeItem suche;
    suche.Hersteller = leitung->Hersteller;
    suche.Typ = leitung->Typ;
    suche.WdW = leitung->WdW;
    suche.Dicke = leitung->MantelDicke;
    suche.Rauhigkeit = leitung->WRauhigkeit;
    suche.RauhigkeitIA = leitung->WRauhigkeitInnenA;
    suche.QFORM = leitung->Form;
    suche.WEITE1 = leitung->Seite1;
    suche.WEITE2 = leitung->Seite2;
    const Leitung *pa = partner();
    // The partner's values count only if it carries the same system; otherwise the section is
    // searched by its own values alone.
    if (pa && pa->istSystem && pa->Hersteller == leitung->Hersteller && pa->Typ == leitung->Typ) {
        // The assignments above treated the section as the flue pipe, so for lasArt 3 and 4 the
        // pipe fields are overwritten. With lasArt 3, W1_S ends up with leitung->Seite1 and WEITE1
        // with pa->Seite1.
        if (model->lasArt >= 3) {
            // Der Abschnitt ist der Zuluftschacht, der Partner das Abgasrohr
            suche.QFORM_S = leitung->Form;
            suche.W1_S = leitung->Seite1;
            suche.W2_S = leitung->Seite2;
            suche.DickeA = leitung->MantelDicke;
            suche.WdWA = leitung->WdW;
            suche.RauhigkeitA = leitung->WRauhigkeit;
            suche.Dicke = pa->MantelDicke;
            suche.WdW = pa->WdW;
            suche.Rauhigkeit = pa->WRauhigkeit;
            suche.RauhigkeitIA = pa->WRauhigkeitInnenA;
            suche.QFORM = pa->Form;
            suche.WEITE1 = pa->Seite1;
            suche.WEITE2 = pa->Seite2;
        } else {
            suche.DickeA = pa->MantelDicke;
            suche.WdWA = pa->WdW;
            suche.RauhigkeitA = pa->WRauhigkeit;
            suche.QFORM_S = pa->Form;
            suche.W1_S = pa->Seite1;
            suche.W2_S = pa->Seite2;
        }
    }
    // A section without manufacturer or type, or with a negative WdW, names no system to look for.
    if (suche.Hersteller.isEmpty() || suche.Typ.isEmpty() || suche.WdW < 0.0)
        return;
    const QModelIndex i = model->indexVon(suche);
    if (!i.isValid())
        return;
    // The active filter may hide the match. Switching to all systems brings it back, and i stays
    // valid because it belongs to the source model and not to the proxy.
    if (!radioButtonAlle->isChecked() && !proxy->mapFromSource(i).isValid())
        radioButtonAlle->click();
    zeileWaehlen(i);
}

// Expects an index of the source model. A row hidden by the filter has no proxy index and leaves
// the selection as it is.
void dlgSystem::zeileWaehlen(const QModelIndex &modelIndex)
{
    const QModelIndex p = proxy->mapFromSource(modelIndex);
    if (!p.isValid())
        return;
    treeView->selectionModel()->setCurrentIndex(
        p, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    treeView->setFocus();
    pbOk->setEnabled(true);
    // Scrolling waits for the event loop, because during construction the tree has no final size
    // to centre in. With this as context the call is dropped if the dialog is gone by then.
    QTimer::singleShot(0, this, &dlgSystem::currentIndexAtCenter);
}

QSize dlgSystem::sizeHint() const
{
    QScreen *s = screen();
    if (!s)
        return QDialog::sizeHint();
    const QRect frei = s->availableGeometry();
    // On a free area of 1920 x 1080 this gives 1280 x 810.
    return QSize(frei.width() * 2 / 3, frei.height() * 3 / 4);
}

void dlgSystem::done(int ergebnis)
{
    // Jedes Ende (Uebernahme, Abbrechen, Escape, Fenster schliessen) speichert
    speichern();
    QDialog::done(ergebnis);
}

void dlgSystem::languageChange()
{
    retranslateUi(this);
}

// Manufacturer rows can be current too, but only a system can be accepted, and only one of the
// user's own can be edited or removed. model->system is called only after istSystem has confirmed
// the row.
void dlgSystem::currentChanged(const QModelIndex &index)
{
    const QModelIndex m = proxy->mapToSource(index);
    pbOk->setEnabled(model->istSystem(m));
    const bool eigen = model->istSystem(m) && model->system(m).benutzer;
    pbTypEdit->setEnabled(eigen);
    pbTypEntfernen->setEnabled(eigen);
}

void dlgSystem::currentIndexAtCenter()
{
    treeView->scrollTo(treeView->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void dlgSystem::on_pbOk_clicked()
{
    // No check is needed here: uebernehmen ignores a row that is not a system, which also covers
    // activation in the tree.
    uebernehmen(treeView->currentIndex());
}

void dlgSystem::on_pbCancel_clicked()
{
    reject();
}

void dlgSystem::on_pbHilfe_clicked()
{
    wgtHilfe::oeffne(QStringLiteral("systeme.html"));
}

void dlgSystem::on_radioButtonAlle_toggled(bool an)
{
    // A switch between buttons emits toggled for both; only the one being turned on may set the
    // filter. An empty expression lets every row through.
    if (an)
        proxy->setFilterRegularExpression(QRegularExpression());
}

void dlgSystem::on_radioButtonBevorzugt_toggled(bool an)
{
    if (an)
        proxy->setFilterWildcard(QStringLiteral("*#Bevorzugt*"));
}

void dlgSystem::on_radioButtonLAS_toggled(bool an)
{
    if (an)
        proxy->setFilterWildcard(QStringLiteral("*#LAS*"));
}

void dlgSystem::on_treeView_customContextMenuRequested(const QPoint &pos)
{
    const QModelIndex m = proxy->mapToSource(treeView->indexAt(pos));
    if (!model->istHersteller(m))
        return;
    const QString name = model->herstellerName(m);
    const bool schonBevorzugt = model->bevorzugt.contains(name);
    const Rueckfrage::Eintrag e = schonBevorzugt
        ? Rueckfrage::Eintrag{tr("Die Vormerkung als bevorzugt aufheben"), 1, QStringLiteral(":/images/herzcut.xpm")}
        : Rueckfrage::Eintrag{tr("Als bevorzugt vormerken"), 1, QStringLiteral(":/images/herz.xpm")};
    if (Rueckfrage::menuWahl({e}, treeView->viewport()->mapToGlobal(pos)) != 1)
        return;
    if (schonBevorzugt) {
        model->bevorzugt.removeAll(name);
        // Changing the list directly sends no model signal, so the proxy has to be told to filter
        // again, or the manufacturer would stay visible.
        if (radioButtonBevorzugt->isChecked())
            proxy->invalidate();
    } else {
        model->bevorzugt.append(name);
    }
}

// Offers the versions of the clicked system in a menu and stores the choice in the model's item.
// Manufacturer rows and systems with fewer than two versions offer nothing to choose.
void dlgSystem::on_treeView_clicked(const QModelIndex &index)
{
    const QModelIndex m = proxy->mapToSource(index);
    if (!model->istSystem(m) || !model->mitAusfuehrung)
        return;
    SystemeItem &s = model->system(m);
    const QStringList ausf = s.getAusfuehrung();
    if (ausf.size() < 2)
        return;
    QVector<Rueckfrage::Eintrag> eintraege;
    for (int i = 0; i < ausf.size(); ++i) {
        // A throwaway item turns each version string into its menu text, so the real item stays
        // unchanged until a choice is made.
        SystemeItem probe;
        probe.setNachladen(false);
        probe.setAusfuehrung(ausf.at(i));
        eintraege.append({probe.ausfuehrungText(), i + 1});
    }
    // Menu numbers start at 1: choosing 3 takes ausf.at(2). A number outside 1 to size leaves the
    // system as it was.
    const int wahl = Rueckfrage::menuWahl(eintraege);
    if (wahl < 1 || wahl > ausf.size())
        return;
    s.setAusfuehrung(ausf.at(wahl - 1));
    // The item was changed through a reference, which the view cannot notice; the signal makes it
    // redraw columns 0 to 3 of this row.
    emit model->dataChanged(model->index(m.row(), 0, m.parent()), model->index(m.row(), 3, m.parent()));
}

void dlgSystem::on_pbNeuesTyp_clicked()
{
    bearbeiteSystem(true);
}

void dlgSystem::on_pbTypEdit_clicked()
{
    bearbeiteSystem(false);
}

void dlgSystem::on_pbTypEntfernen_clicked()
{
    const QModelIndex i = treeView->currentIndex();
    if (!i.isValid())
        return;
    model->entferneSystem(proxy->mapToSource(i));
}

// Serves both new and edited systems. The current row provides the starting values: a system is
// copied whole, a manufacturer row gives only its name.
void dlgSystem::bearbeiteSystem(bool neu)
{
    // The editor works on this copy, so cancelling it leaves the model untouched.
    SystemeItem w;
    const QModelIndex i = proxy->mapToSource(treeView->currentIndex());
    if (model->istSystem(i))
        w = model->system(i);
    else if (model->istHersteller(i))
        w.Hersteller = model->herstellerName(i);
    w.lasAnsicht = model->lasArt > 0;
    w.setNachladen(false);
    // The editor may change the name, but the entry to replace is still listed under the old one.
    const QString alterName = w.Typ;

    dlgSystemBearbeiten editor(&w, nullptr);
    const int art = artDer(leitung);
    editor.setBauartKategorie(art == 0 || art == 2 || art == 4 ? 1 : 0);
    if (SeitenDialog::ausfuehren(&editor) != QDialog::Accepted)
        return;

    w.benutzer = true;
    // Without this the saved system could be hidden at once by the preferred filter. The next
    // check does the same for the LAS filter, which would hide a system without a shaft.
    if (radioButtonBevorzugt->isChecked() && !model->bevorzugt.contains(w.Hersteller))
        model->bevorzugt.append(w.Hersteller);
    if (radioButtonLAS->isChecked() && !w.istLASMitSchacht())
        radioButtonAlle->click();

    // An own system renamed from A to B is looked up as A and overwritten, so it does not appear
    // twice. A new system that has the name of an own one replaces that one.
    SystemeItem *gefunden = model->findeSystem(w.Hersteller, neu ? w.Typ : alterName);
    if (gefunden && !gefunden->benutzer) {
        // Ein eigenes System ersetzt nie ein System der Herstellerdatenbank
        w.Typ += QLatin1Char('*');
        gefunden = nullptr;
    }
    // gefunden points into the model's lists, so it must be used before inserting or sorting can
    // move the items. The reset makes old indexes invalid, which is why the row is looked up again
    // afterwards.
    model->beginResetModel();
    if (gefunden)
        *gefunden = w;
    else
        model->fuegeSystemEin(w);
    model->sortiere();
    model->endResetModel();

    const QModelIndex neuerIndex = model->indexVon(w);
    if (neuerIndex.isValid())
        zeileWaehlen(neuerIndex);
}

// Writes the chosen system into the section and, where there is one, its partner, adjusts the mode
// of operation for a chimney and closes the dialog with success. A row that is not a system
// changes nothing.
void dlgSystem::uebernehmen(const QModelIndex &index)
{
    const QModelIndex m = proxy->mapToSource(index);
    if (!model->istSystem(m))
        return;
    SystemeItem s = model->system(m);
    Projekt *p = Projekt::instanz();
    const int art = artDer(leitung);
    leitung->Hersteller = s.Hersteller;
    leitung->Typ = s.Typ;

    if (model->mitAusfuehrung && !s.ausfuehrungText().isEmpty()) {
        if (art == Leitung::ArtVerbindungsstueck && p->VSGleichStutzen) {
            // A version with other dimensions ends the VSGleichStutzen setting: with Seite1 at 130
            // and WEITE1 at 150 the flag is cleared. The second side is compared only for forms
            // above 1.
            const bool anders = leitung->Form != s.QFORM || leitung->Seite1 != s.WEITE1
                                || (s.QFORM > 1 && leitung->Seite2 != s.WEITE2);
            if (anders)
                p->VSGleichStutzen = false;
        }
        leitung->Form = s.QFORM;
        leitung->Seite1 = s.WEITE1;
        leitung->Seite2 = s.WEITE2;
    }

    // Ein System bringt Abgasrohr und (beim LAS) Zuluftschacht mit; je nach
    // Art des Abschnitts ist dieser das eine und sein Partner das andere.
    auto rohrwand = [&s](Leitung *l) {
        l->MantelDicke = s.Dicke;
        l->WdW = s.WdW;
        l->WRauhigkeit = s.Rauhigkeit;
        l->WRauhigkeitInnenA = s.RauhigkeitIA;
    };
    auto rohrquerschnitt = [&s](Leitung *l) {
        // A negative form means the system brings no cross-section; the section then keeps its
        // own. schacht follows the same rule, but sets the wall values in either case.
        if (s.QFORM >= 0) {
            l->Form = s.QFORM;
            l->Seite1 = s.WEITE1;
            l->Seite2 = s.WEITE2;
        }
    };
    auto schacht = [&s](Leitung *l) {
        if (s.QFORM_S >= 0) {
            l->Form = s.QFORM_S;
            l->Seite1 = s.W1_S;
            l->Seite2 = s.W2_S;
        }
        l->MantelDicke = s.DickeA;
        l->WdW = s.WdWA;
        l->WRauhigkeit = s.RauhigkeitA;
    };
    // vorauswahl recognises the pair later by these marks: istSystem and the same Hersteller and
    // Typ.
    auto alsPartner = [&s](Leitung *l) {
        l->Hersteller = s.Hersteller;
        l->Typ = s.Typ;
        l->Bauart = 95;
        l->istEinzelSchichten = false;
        l->istSystem = true;
    };
    const int lasArt = model->lasArt;
    Leitung *pa = partner();
    // Without a LAS, a shaft or a partner, only the pipe wall is taken over; the cross-section was
    // already set above if a version applied.
    if (lasArt == 0 || !s.istLASMitSchacht() || !pa) {
        rohrwand(leitung);
        leitung->istSystemInLuftSchacht = false;
        if (lasArt != 0 && pa) {
            // The partner was half of a pair that this choice breaks up, so its system name no
            // longer holds. A partner outside such a pair keeps its name.
            if (pa->istSystemInLuftSchacht) {
                pa->Hersteller.clear();
                pa->Typ.clear();
            }
            pa->istSystemInLuftSchacht = false;
        }
    } else {
        if (lasArt <= 2) {
            // Abschnitt = Abgasrohr, Partner = Zuluftschacht
            rohrquerschnitt(leitung);
            rohrwand(leitung);
            alsPartner(pa);
            schacht(pa);
        } else {
            // Abschnitt = Zuluftschacht, Partner = Abgasrohr
            schacht(leitung);
            alsPartner(pa);
            rohrwand(pa);
            rohrquerschnitt(pa);
        }
        // Both halves carry the flag together, so a later change can tell from the partner alone
        // that a pair existed.
        leitung->istSystemInLuftSchacht = true;
        pa->istSystemInLuftSchacht = true;
    }

    if (art == Leitung::ArtSchornstein) {
        Schornstein &sch = p->schornstein;
        // The question comes only if the switch to moist operation is possible and not yet made,
        // and never for solid fuel. It needs s.FU and the next check needs its opposite, so one
        // takeover shows at most one of the two messages.
        if (!sch.FUWahl && s.FU && !istFestbrennstoff(p->feuerstaette.Brennstoff)) {
            if (Rueckfrage::jaNein(this, QStringLiteral("Zefrol"),
                    tr("<nobr>Das ausgewähltes System ist für die <b><u>feuchte</u></b> Betriebsweise geeignet.</nobr>"
                       "<br><nobr>Soll die Betriebsweise der Abgasanlage auf <b><u>feucht</u></b> gesetzt werden?</nobr>"),
                    true))
                sch.FUWahl = true;
        }
        // There is no choice here: the message has a single button, and FUWahl is cleared after
        // it.
        if (sch.FUWahl && !s.FU) {
            Rueckfrage::Frage f;
            f.titel = QStringLiteral("Zefrol");
            f.text = tr("<nobr>Das ausgewähltes System ist <b>nicht</b> für die <b><u>feuchte</u></b> Betriebsweise "
                        "geeignet.</nobr><br><nobr>Die Betriebsweise der Abgasanlage wird auf <b><u>trocken</u></b> "
                        "gesetzt.</nobr>");
            f.symbol = QMessageBox::Information;
            f.knoepfe = {{tr("OK"), QString(), QMessageBox::AcceptRole}};
            f.standard = 0;
            Rueckfrage::stelle(this, f);
            sch.FUWahl = false;
        }
    }
    accept();
}

// Stores the preferences first and the user's own systems after that, so an unreadable systems
// file does not stop the preferences from being saved.
void dlgSystem::speichern()
{
    // done can be called more than once; only the first call writes.
    if (gespeichert)
        return;
    gespeichert = true;
    {
        QSettings s = einstellungen();
        s.beginGroup(QStringLiteral("Einstellungen"));
        s.setValue(QStringLiteral("bevorzugteSystemHersteller"), model->bevorzugt);
        // The setting knows just two values, so leaving with the LAS button checked also stores 0.
        s.setValue(QStringLiteral("welcheSystemHersteller"), radioButtonBevorzugt->isChecked() ? 1 : 0);
    }
    if (!global || global->WIniDir.isEmpty() || dateiDefekt)
        return;
    QString text;
    // Only entries marked benutzer go into the file; database systems are read anew each time the
    // dialog opens.
    for (auto it = model->systeme.cbegin(); it != model->systeme.cend(); ++it)
        for (const SystemeItem &s : it.value())
            if (s.benutzer)
                text += s.schreiben();
    // Atomar: misslingt das Schreiben, bleibt die alte Datei ganz
    QString fehler;
    // A failed write is only logged, and the dialog still closes.
    if (!schreibeTextDatei(benutzerPfad(), text, &fehler))
        qWarning("%s", qPrintable(QStringLiteral("usersysteme.ini nicht geschrieben: ") + fehler));
}
