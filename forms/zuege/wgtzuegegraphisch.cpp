/*
 * Keeps a table, a 2-D scene and a 3-D view in step with the one Nachheizflaeche of the project.
 * Clicks on the direction cross, the delete buttons or a factory-made set change that object, and
 * its signals refresh the length and the views. Where adding or removing a run would bring
 * opposite directions together, a menu first asks for an offset. The 3-D view is created on first
 * use and may be replaced by a label, so glAnsicht can be null at any time.
 */
#include "zuege/wgtzuegegraphisch.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rahmen/rueckfrage.h"
#include "widgets/zugitemdelegate.h"
#include "zuege/zuganzeige.h"
#include "zuege/zuegeglview.h"
#include "zuege/zuegeszene2d.h"
#include "zuege/zugflaechendlg.h"

namespace {

// The constructor ties model, scene and signals to this object once, while the slots fetch it on
// each call. Both have to mean the same object, so it must outlive the page.
Nachheizflaeche &grafikNhf()
{
    return Projekt::instanz()->nachheizflaeche;
}

// Richtungswort der Versatzmenues
QString richtungWort(int code)
{
    switch (code) {
    case DetailZug::Oben: return wgtZuegeGraphisch::tr("Oben");
    case DetailZug::Unten: return wgtZuegeGraphisch::tr("Unten");
    case DetailZug::Rechts: return wgtZuegeGraphisch::tr("Rechts");
    case DetailZug::Links: return wgtZuegeGraphisch::tr("Links");
    case DetailZug::Vorne: return wgtZuegeGraphisch::tr("Vorne");
    case DetailZug::Hinten: return wgtZuegeGraphisch::tr("Hinten");
    default: return QString();
    }
}

} // namespace

wgtZuegeGraphisch::wgtZuegeGraphisch(QWidget *parent)
    : QWidget(parent),
      szene(nullptr),
      hinweis3D(nullptr)
{
    Q_INIT_RESOURCE(zuege);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    Nachheizflaeche &nhf = grafikNhf();
    szene = new ZuegeSzene2D(&nhf, this);
    graphicsView->setScene(szene);
    tableView->setModel(&nhf);
    tableView->setItemDelegate(new ZugItemDelegate(tableView));
    tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // setModel gives the table a selection model of its own, so the shared one has to be set
    // afterwards. The tabular page uses the same nhf.auswahl, and both therefore have the same
    // current run.
    tableView->setSelectionModel(nhf.auswahl);
    zellenBreiteAnbinden(tableView, nhf);
    tlIndustriellGefertigteHGZ->setTextFormat(Qt::PlainText);   // Name aus einer Datei
    connect(richtungsKreuz, &richtungBG::clicked, this, &wgtZuegeGraphisch::addZug);
    connect(&nhf, &Nachheizflaeche::dreiDChanged, this, &wgtZuegeGraphisch::update3D);
    connect(&nhf, &Nachheizflaeche::dreiDAuswahlChanged, this, &wgtZuegeGraphisch::update3DAuswahl);
    connect(szene, &ZuegeSzene2D::rechteckGeaendert, this, &wgtZuegeGraphisch::updateScaleFactors);
    connect(&nhf, &Nachheizflaeche::gesamtLaengeChanged, this, &wgtZuegeGraphisch::updateGesamtZuglaenge);
    connect(szene, &ZuegeSzene2D::flaechenBearbeiten, this, &wgtZuegeGraphisch::flaechenBearbeiten);
    zugFehlerAnbinden(this, nhf);
}

void wgtZuegeGraphisch::languageChange()
{
    retranslateUi(this);
}

// Loads the page from the project. The selection is dropped before the rows are refreshed, so
// nothing chosen earlier stays current. The button slots are called at the end because they set
// the button state and start the 3-D view as well as switching the page.
void wgtZuegeGraphisch::showDaten()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    const bool en15544 = p->typ == Projekt::TypGrundofen15544;
    labelLzmin->setVisible(en15544);
    csbLzmin->setVisible(en15544);
    csbLzmin->setWert(p->grundofen15544.mindestZuglaenge());
    nhf.auswahl->clear();
    nhf.aktualisieren();
    tableView->resizeColumnsToContents();
    zugFehlerZeigen(this, nhf);
    if (global)
        global->hilfeSeite = en15544 ? QStringLiteral("zuege_graphisch_15544.html") : QStringLiteral("zuege.html");
    hgzNameZeigen();
    widgetHGZIndustriell->setVisible(!en15544);
    if (!global || global->Zuege3D)
        on_tb3D_clicked();
    else
        on_tb2D_clicked();
}

void wgtZuegeGraphisch::hgzNameZeigen()
{
    const QString name = grafikNhf().IndustriellGefertigteHGZBezeichnung;
    tlIndustriellGefertigteHGZ->setText(name);
    tlIndustriellGefertigteHGZ->setVisible(!name.isEmpty());
    tbDeleteHGZ->setVisible(!name.isEmpty());
}

// ---------------------------------------------------------------------------
// Zuege anlegen und loeschen

int wgtZuegeGraphisch::waehleSubRichtung(int richtung, const QString &titel)
{
    QVector<Rueckfrage::Eintrag> eintraege;
    if (!titel.isEmpty()) {
        eintraege.append({titel, 0});
        eintraege.append({QString(), 0});
    }
    // Each direction gets four of the six codes: 0 and 1 are left out for Oben and Unten, 2 and 3
    // for Rechts and Links, 4 and 5 for Vorne and Hinten.
    QVector<int> codes;
    switch (richtung) {
    case DetailZug::Oben:
    case DetailZug::Unten: codes = {5, 4, 2, 3}; break;
    case DetailZug::Rechts:
    case DetailZug::Links: codes = {5, 4, 0, 1}; break;
    case DetailZug::Vorne:
    case DetailZug::Hinten: codes = {0, 1, 2, 3}; break;
    default: return -1;
    }
    const QString wort = richtungWort(richtung);
    for (int c : codes) {
        // Entries carry the code plus one because 0 marks lines that are no choice. Code 5 goes
        // out as 6 and comes back as 5; an answer of 0 or less becomes -1.
        const QString ziel = richtungWort(c);
        eintraege.append({QStringLiteral("%1-%2").arg(wort, ziel), c + 1});
    }
    const int wahl = Rueckfrage::menuWahl(eintraege);
    return wahl > 0 ? wahl - 1 : -1;
}

// Adds a run in direction a: after the current one with Shift, before it with Ctrl, otherwise at
// the end; Shift wins if both are held. Neighbours in opposite directions need an offset from the
// menu. All questions come before the first change, so a cancelled menu leaves the chain as it
// was.
void wgtZuegeGraphisch::addZug(int a)
{
    Nachheizflaeche &nhf = grafikNhf();
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Graphisch || a < 0 || a > 5)
        return;
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    const QString naechster = tr("nächster Zug:");
    if (m & Qt::ShiftModifier) {
        DetailZug *c = nhf.aktuellerDetailZug();
        if (!c)
            return;
        int s = DetailZug::Keine;
        // The test for a negative value is reached only after the menu was shown, since && stops
        // at a false left side. Without opposite directions s simply stays Keine.
        if (c->istGegenrichtung(a) && (s = waehleSubRichtung(a, QString())) < 0)
            return;
        // The new run goes between c and n, so the old offset of n may no longer fit. It is chosen
        // again if n runs against a, otherwise cleared. For c up, a down and n up, both menus
        // appear.
        if (DetailZug *n = c->naechster()) {
            if (n->istGegenrichtung(a)) {
                const int sn = waehleSubRichtung(n->richtung, naechster);
                if (sn < 0)
                    return;
                n->setSubRichtung(sn);
            } else if (n->subRichtung != DetailZug::Keine) {
                n->setSubRichtung(DetailZug::Keine);
            }
        }
        nhf.addDetailZug(a, s, +1);
    } else if (m & Qt::ControlModifier) {
        DetailZug *c = nhf.aktuellerDetailZug();
        if (!c)
            return;
        int s = DetailZug::Keine;
        // Here the new run goes between v and c: its own offset depends on v, and c is now the
        // next run whose offset is checked. At the start of the chain v is null and no offset is
        // asked for.
        DetailZug *v = c->vorheriger();
        if (v && v->istGegenrichtung(a) && (s = waehleSubRichtung(a, QString())) < 0)
            return;
        if (c->istGegenrichtung(a)) {
            const int sc = waehleSubRichtung(c->richtung, naechster);
            if (sc < 0)
                return;
            c->setSubRichtung(sc);
        } else if (c->subRichtung != DetailZug::Keine) {
            c->setSubRichtung(DetailZug::Keine);
        }
        nhf.addDetailZug(a, s, -1);
    } else {
        int s = DetailZug::Keine;
        // The test for an empty list has to come first, because last() needs at least one element.
        if (!nhf.detailZuege.isEmpty() && nhf.detailZuege.last()->istGegenrichtung(a)
            && (s = waehleSubRichtung(a, QString())) < 0)
            return;
        nhf.addDetailZug(a, s, 0);
    }
    tableView->resizeColumnsToContents();
}

void wgtZuegeGraphisch::on_pbDeleteLastZugDetail_clicked()
{
    grafikNhf().letztenZugLoeschen();
}

void wgtZuegeGraphisch::on_pbDeleteCurrentDetail_clicked()
{
    Nachheizflaeche &nhf = grafikNhf();
    DetailZug *c = nhf.aktuellerDetailZug();
    if (!c)
        return;
    // Removing c makes v and n neighbours, so n is compared with v. For up, right, down, deleting
    // the middle run brings opposite directions together and the menu asks for an offset of n;
    // cancelling keeps c. If c was the first run, n has no predecessor left and loses its offset.
    DetailZug *n = c->naechster();
    DetailZug *v = c->vorheriger();
    if (v && n) {
        if (n->istGegenrichtung(v->richtung)) {
            const int sn = waehleSubRichtung(n->richtung, tr("nächster Zug:"));
            if (sn < 0)
                return;
            n->setSubRichtung(sn);
        } else if (n->subRichtung != DetailZug::Keine) {
            n->setSubRichtung(DetailZug::Keine);
        }
    } else if (!v && n && n->subRichtung != DetailZug::Keine) {
        n->setSubRichtung(DetailZug::Keine);
    }
    nhf.aktuellenZugLoeschen();
}

void wgtZuegeGraphisch::on_pbDeleteAllDetail_clicked()
{
    Nachheizflaeche &nhf = grafikNhf();
    if (nhf.rowCount() <= 0)
        return;
    if (!Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                            tr("Alle Züge werden unwiderruflich gelöscht!\nMit dem Löschen fortfahren?"), false))
        return;
    nhf.alleZuegeLoeschen();
    if (nhf.ArtDerBerechnung == Nachheizflaeche::Graphisch && glAnsicht) {
        glAnsicht->update();
        glAnsicht->kameraStandard();
    }
    // The name of a factory-made set must not outlive its runs. hgzNameZeigen reads it from the
    // project, so it has to be cleared first.
    nhf.IndustriellGefertigteHGZBezeichnung.clear();
    hgzNameZeigen();
}

void wgtZuegeGraphisch::on_tbDeleteHGZ_clicked()
{
    on_pbDeleteAllDetail_clicked();
}

// ---------------------------------------------------------------------------
// Tabelle und Flaechen

void wgtZuegeGraphisch::on_tableView_activated(const QModelIndex &index)
{
    tableView_activatedOrClicked(index);
}

void wgtZuegeGraphisch::on_tableView_clicked(const QModelIndex &index)
{
    tableView_activatedOrClicked(index);
}

void wgtZuegeGraphisch::tableView_activatedOrClicked(const QModelIndex &index)
{
    if (grafikNhf().ArtDerBerechnung != Nachheizflaeche::Graphisch || !index.isValid() || index.row() < 0)
        return;
    if (index.column() != Nachheizflaeche::SpalteKachelwand && index.column() != Nachheizflaeche::SpalteRueckwand)
        return;
    flaechenBearbeiten(index.row());
}

void wgtZuegeGraphisch::flaechenBearbeiten(int zeile)
{
    // The 2-D scene calls this directly, past the column filter of the table, hence the separate
    // checks of row and mode.
    Nachheizflaeche &nhf = grafikNhf();
    DetailZug *zug = nhf.detailZug(zeile);
    if (!zug || nhf.ArtDerBerechnung != Nachheizflaeche::Graphisch)
        return;
    // The row is reported as changed even after a cancelled dialog. A ZuegeGLView listens to
    // dataChanged too and rebuilds its meshes.
    ZugFlaechenDlg dlg(zug, this);
    dlg.exec();
    // Anteile der Wandspalten neu zeigen
    emit nhf.dataChanged(nhf.index(zeile, 0), nhf.index(zeile, nhf.columnCount() - 1));
}

// ---------------------------------------------------------------------------
// Darstellung

void wgtZuegeGraphisch::on_tb2D_clicked()
{
    tb2D->setDown(true);
    tb3D->setDown(false);
    tbCameraStandard->hide();
    tbBildSave->hide();
    swDarstellung->setCurrentWidget(page2D);
    updateScaleFactors(szene->sceneRect());
}

void wgtZuegeGraphisch::on_tb3D_clicked()
{
    // createGLWindow reads the down state to learn which view is wanted, so it is set first. While
    // neither view nor label exists, creation waits 50 ms, which lets this click finish and the
    // window repaint. Afterwards only the page is switched.
    tb2D->setDown(false);
    tb3D->setDown(true);
    if (glAnsicht || hinweis3D)
        swDarstellung->setCurrentWidget(page3D);
    else
        QTimer::singleShot(50, this, &wgtZuegeGraphisch::createGLWindow);
    // Before the first attempt hinweis3D is null and the buttons are shown in advance;
    // createGLWindow hides them again if there is no OpenGL.
    const bool mitGL = !hinweis3D;
    tbCameraStandard->setVisible(mitGL);
    tbBildSave->setVisible(mitGL);
}

void wgtZuegeGraphisch::createGLWindow()
{
    // Several clicks within the 50 ms start several timers. One that finds the view or the label
    // in place at most switches the page.
    if (glAnsicht || hinweis3D) {
        if (tb3D->isDown())
            swDarstellung->setCurrentWidget(page3D);
        return;
    }
    swDarstellung->setCurrentWidget(pageWarten);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the waiting page be painted before the OpenGL test blocks the thread; clicks and keys
    // stay queued meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ZuegeGLView::openGLVerfuegbar()) {
        glAnsicht = new ZuegeGLView(&grafikNhf(), page3D);
        glAnsicht->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        page3D->layout()->addWidget(glAnsicht);
    } else {
        // Ohne OpenGL (kein Bildschirm, Fernsitzung ohne GL) bleibt die
        // 2-D-Zeichnung; die Seite sagt, warum es keine 3-D-Ansicht gibt.
        hinweis3D = new QLabel(page3D);
        hinweis3D->setObjectName(QStringLiteral("labelKeinOpenGL"));
        hinweis3D->setAlignment(Qt::AlignCenter);
        hinweis3D->setWordWrap(true);
        hinweis3D->setText(tr("Die 3-D-Ansicht ist nicht verfügbar: auf diesem Rechner lässt sich kein "
                              "OpenGL-Kontext anlegen (z. B. in einer Fernsitzung ohne OpenGL).\n\n"
                              "Die Züge lassen sich in der 2-D-Darstellung und in der Tabelle "
                              "vollständig bearbeiten."));
        page3D->layout()->addWidget(hinweis3D);
        tbCameraStandard->hide();
        tbBildSave->hide();
    }
    QApplication::restoreOverrideCursor();
    // The user may have gone back to 2-D while the timer ran, so the button decides which page is
    // shown.
    if (tb3D->isDown())
        swDarstellung->setCurrentWidget(page3D);
    else
        swDarstellung->setCurrentWidget(page2D);
}

void wgtZuegeGraphisch::update3D()
{
    if (glAnsicht)
        glAnsicht->update();
}

void wgtZuegeGraphisch::update3DAuswahl()
{
    if (glAnsicht)
        glAnsicht->update();
}

void wgtZuegeGraphisch::updateScaleFactors(const QRectF &rect)
{
    // The negated comparisons also refuse NaN, besides zero and negative sizes, for which no scale
    // would fit.
    if (!(rect.width() > 0.0) || !(rect.height() > 0.0))
        return;
    graphicsView->resetTransform();
    graphicsView->fitInView(rect, Qt::KeepAspectRatio);
}

void wgtZuegeGraphisch::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    updateScaleFactors(szene->sceneRect());
}

void wgtZuegeGraphisch::updateGesamtZuglaenge()
{
    csbGesamtLaenge->setWert(grafikNhf().gesamtLaenge());
}

void wgtZuegeGraphisch::on_tbCameraStandard_clicked()
{
    if (!glAnsicht)
        return;
    glAnsicht->update();
    glAnsicht->kameraStandard();
}

void wgtZuegeGraphisch::on_tbBildSave_clicked()
{
    // The picture is taken before the name is asked for, so the file shows the view as it was at
    // the click. The highlight is put back at the very end, also after a cancelled dialog or a
    // failed write; an early return in between would lose it.
    if (!glAnsicht)
        return;
    Nachheizflaeche &nhf = grafikNhf();
    DetailZug *aktuell = nhf.aktuellerDetailZug();
    if (aktuell) {
        // Das Bild zeigt keinen hervorgehobenen Zug.
        aktuell->setSelektiert(false, 2);
        glAnsicht->auswahlAktualisieren();
    }
    const QImage bild = glAnsicht->bild();
    QStringList formate;
    for (const QByteArray &f : QImageWriter::supportedImageFormats())
        formate << QString::fromLatin1(f);
    if (formate.isEmpty()) {
        Meldung::zeige(Meldung::Information, tr("Speichern"), tr("Speichern ist nicht möglich."));
    } else {
        QString muster;
        for (const QString &f : qAsConst(formate))
            muster += QStringLiteral("*.%1 ").arg(f);
        QString name = Rueckfrage::speicherName(this, tr("Die Visualisierung der Züge speichern"),
                                                global ? global->WProjektenDir : QString(),
                                                tr("Images (%1)").arg(muster));
        if (!name.isEmpty()) {
            // The writer chooses the format by the suffix, so a name without a supported one gets
            // the first format: with bmp and png in the list, "zuege" becomes "zuege.bmp" and
            // "zuege.png" stays.
            if (!formate.contains(QFileInfo(name).suffix()))
                name += QLatin1Char('.') + formate.first();
            if (!bild.save(name))
                Meldung::zeige(Meldung::Warnung, tr("Speichern"),
                               tr("Das Bild konnte nicht unter %1 gespeichert werden.").arg(name));
        }
    }
    if (aktuell) {
        aktuell->setSelektiert(true, 2);
        glAnsicht->auswahlAktualisieren();
    }
}

// ---------------------------------------------------------------------------
// Industriell gefertigte Zugsaetze

void wgtZuegeGraphisch::hgzUebernehmen(const HGZSatz &satz)
{
    HGZSaetze::uebernehmen(satz, grafikNhf());
    updateGesamtZuglaenge();
    tableView->resizeColumnsToContents();
    if (glAnsicht) {
        glAnsicht->update();
        glAnsicht->kameraStandard();
    }
    hgzNameZeigen();
}

void wgtZuegeGraphisch::on_tbAuswahlIndustriellGefertigteHGZ_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList uebergangen;
    // Pfad and the folder name are joined without a separator, so Pfad has to end with one.
    const QString ordner = (global ? global->Pfad : QString()) + QStringLiteral("Industriell_gefertigte_HGZ");
    const QList<HGZSatz> saetze = HGZSaetze::ausOrdner(ordner, &uebergangen);
    QApplication::restoreOverrideCursor();
    if (saetze.isEmpty()) {
        QString text = tr("Industriell gefertigte HGZ-Liste ist leer.");
        if (!uebergangen.isEmpty())
            text += QLatin1Char('\n')
                    + tr("Diese Dateien enthalten keinen Satz graphischer Züge: %1").arg(uebergangen.join(QStringLiteral(", ")));
        Meldung::zeige(Meldung::Information, tr("Zefrol: Auswahl HGZ"), text);
        return;
    }
    // Gruppe: erstes Wort des Namens; Eintrag: der Rest
    static const QRegularExpression weiss(QStringLiteral("\\s+"));
    // Splits at the first white space: "Satz 12 links" gives the group "Satz" and the entry "12
    // links". A name without white space becomes the group and leaves the entry empty.
    auto teile = [](const QString &name, QString *gruppe, QString *eintrag) {
        const QRegularExpressionMatch m = weiss.match(name);
        *gruppe = m.hasMatch() ? name.left(m.capturedStart()) : name;
        *eintrag = m.hasMatch() ? name.mid(m.capturedEnd()) : QString();
    };
    int gewaehlt = -1;
    if (Rueckfrage::hatMenuBeantworter()) {
        QVector<Rueckfrage::Eintrag> eintraege;
        QString vorher;
        for (int i = 0; i < saetze.size(); ++i) {
            QString gruppe, eintrag;
            teile(saetze.at(i).name, &gruppe, &eintrag);
            if (i == 0 || gruppe != vorher)
                eintraege.append({gruppe, 0});
            vorher = gruppe;
            eintraege.append({eintrag, i + 1});
        }
        // Headings carry 0 and sets i + 1, so after the subtraction a heading or no choice is
        // negative and the first set is 0.
        gewaehlt = Rueckfrage::menuWahl(eintraege) - 1;
    } else {
        QMenu menue(this);
        QMenu *unter = nullptr;
        QString vorher;
        for (int i = 0; i < saetze.size(); ++i) {
            QString gruppe, eintrag;
            teile(saetze.at(i).name, &gruppe, &eintrag);
            // Only neighbours are compared, so sets of one group share a submenu only if they
            // follow each other: A, A, B gives two submenus, A, B, A gives three.
            if (!unter || gruppe != vorher)
                unter = menue.addMenu(gruppe);
            vorher = gruppe;
            QAction *a = unter->addAction(eintrag);
            a->setToolTip(saetze.at(i).name);
            a->setData(i);
        }
        if (!uebergangen.isEmpty()) {
            menue.addSeparator();
            QAction *a = menue.addAction(tr("%n Datei(en) ohne Zugsatz übergangen", nullptr, uebergangen.size()));
            a->setToolTip(uebergangen.join(QStringLiteral(", ")));
            a->setEnabled(false);
        }
        menue.setToolTipsVisible(true);
        QAction *a = menue.exec(tbAuswahlIndustriellGefertigteHGZ->mapToGlobal(
            tbAuswahlIndustriellGefertigteHGZ->rect().center()));
        // A closed menu returns null, and an entry without data has an invalid QVariant whose
        // toInt() would be 0, the first set. Both become -1 here.
        gewaehlt = a && a->data().isValid() ? a->data().toInt() : -1;
    }
    if (gewaehlt < 0 || gewaehlt >= saetze.size())
        return;
    hgzUebernehmen(saetze.at(gewaehlt));
}

void wgtZuegeGraphisch::keyPressEvent(QKeyEvent *e)
{
    // Return and Enter move the focus like Tab, backwards with Shift, and count as handled, so a
    // surrounding dialog does not press its default button. Other keys go on to the parent.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
