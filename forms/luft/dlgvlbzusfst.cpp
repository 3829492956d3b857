#include "luft/dlgvlbzusfst.h"
#include "kern/hilfsfunktione.h"

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "datensaetze/luftverbund.h"
#include "kern/namentabellen.h"
#include "luft/luftressourcen.h"
#include "rahmen/rueckfrage.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>

#include <cmath>

namespace {

// Vorgabetexte der Arten 0..5
const char *const zfBezeichnungen[ZusFst::anzahlArten] = {
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "keine"),
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "keine Auswahl"),
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "Off. Kamin"),
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "Kachelofen"),
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "Gas-Feuerstätte"),
    QT_TRANSLATE_NOOP("dlgVLBZusFst", "Sonst. Feuerstätte"),
};

// Wertefeld je Art 2..5: Beschriftung, Einheit, Werteliste, Schritt, Bereich, Stellen
struct ZfFeld
{
    const char *label;
    const char *einheit;
    const char *werte;
    double schritt;
    double max;
    int stellen;
};
const ZfFeld zfFelder[ZusFst::anzahlArten] = {
    {"", "", "", 0.0, 0.0, 0},
    {QT_TRANSLATE_NOOP("dlgVLBZusFst", "Nennwärmeleistung"), "kW", "", 0.0, 0.0, 0},
    {QT_TRANSLATE_NOOP("dlgVLBZusFst", "Feuerraumöffnung"), "m²", "0.1:1.2:0.05", 0.01, 10.0, 4},
    {QT_TRANSLATE_NOOP("dlgVLBZusFst", "Oberfläche"), "m²", "1:4:0.05;4.1:8:0.1", 0.05, 50.0, 4},
    {QT_TRANSLATE_NOOP("dlgVLBZusFst", "QN"), "kW", "1:10:0.5;11:25:1", 0.5, 200.0, 1},
    {QT_TRANSLATE_NOOP("dlgVLBZusFst", "QN"), "kW", "1:10:0.5;11:25:1", 0.5, 200.0, 1},
};

} // namespace

dlgVLBZusFst::dlgVLBZusFst(QWidget *parent)
    : QDialog(parent), raum(nullptr), dbPlatz(nullptr), typModel(nullptr)
{
    initLuftRessourcen();
    ui.setupUi(this);
    setWindowModality(Qt::WindowModal);

    typProxy = new QSortFilterProxyModel(this);
    typProxy->setDynamicSortFilter(true);
    typProxy->setFilterRole(Qt::UserRole);
    ui.treeViewTyp->setModel(typProxy);
    ui.treeViewTyp->setIconSize(QSize(8, 8));
    ui.treeViewTyp->header()->hide();

    herstellerProxy = new QSortFilterProxyModel(this);
    herstellerProxy->setDynamicSortFilter(true);
    herstellerProxy->setSourceModel(FstDatenbank::instance()->herstellerModel());
    herstellerProxy->setFilterRole(Qt::UserRole);
    ui.listViewHersteller->setModel(herstellerProxy);
    // Nur Geraete fuer die direkte Raumbeheizung
    const QRegularExpression direkt(QStringLiteral(".*direkt\\+.*"));
    herstellerProxy->setFilterRegularExpression(direkt);
    typProxy->setFilterRegularExpression(direkt);

    installEventFilter(new layoutSaver(this));
    ui.listZusFst->clear();
    ui.listZusFst->addItems({tr("1.) keine"), tr("2.) keine"), tr("3.) keine")});
    ui.stackedWidget->setCurrentWidget(ui.pageNoDB);

    connect(ui.buttonOk, &QPushButton::clicked, this, &dlgVLBZusFst::slotOk);
    connect(ui.buttonHelp, &QPushButton::clicked, this, &dlgVLBZusFst::slotHilfe);
    connect(ui.csbZusFst, &combospinWgt::wertChanged, this, &dlgVLBZusFst::slotWertChanged);
    connect(ui.treeViewTyp->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &s, const QItemSelection &) { treeViewTyp_selectionChanged(s); });
    connect(ui.listViewHersteller->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &s, const QItemSelection &) { listViewHersteller_selectionChanged(s); });
    connect(ui.treeViewTyp, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        if (ui.treeViewTyp->isExpanded(index))
            ui.treeViewTyp->collapse(index);
        else
            ui.treeViewTyp->expand(index);
    });
}

QSize dlgVLBZusFst::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QDialog::sizeHint();
    const QRect r = s->availableGeometry();
    return QSize(r.width() / 2, (2 * r.height()) / 3);
}

ZusFst *dlgVLBZusFst::aktuellerPlatz() const
{
    const int zeile = ui.listZusFst->currentRow();
    if (!raum || zeile < 0 || zeile >= VLRaum::anzahlZusFst)
        return nullptr;
    return &raum->zusFst[zeile];
}

void dlgVLBZusFst::listenEintrag(int zeile)
{
    if (!raum || zeile < 0 || zeile >= VLRaum::anzahlZusFst || !ui.listZusFst->item(zeile))
        return;
    const ZusFst &z = raum->zusFst[zeile];
    if (z.Art < 1)
        ui.listZusFst->item(zeile)->setText(tr("%1.) keine").arg(zeile + 1));
    else
        ui.listZusFst->item(zeile)->setText(QStringLiteral("%1.) ").arg(zeile + 1) + z.Bezeichnung);
}

void dlgVLBZusFst::setRaumP(VLRaum *r)
{
    raum = r;
    if (!r)
        return;
    for (int i = 0; i < VLRaum::anzahlZusFst; ++i)
        listenEintrag(i);
    {
        const QSignalBlocker sperre(ui.listZusFst);
        ui.listZusFst->setCurrentRow(0);
    }
    on_listZusFst_currentRowChanged(0);
}

void dlgVLBZusFst::on_listZusFst_currentRowChanged(int zeile)
{
    if (!raum || zeile < 0 || zeile >= VLRaum::anzahlZusFst)
        return;
    const int art = raum->zusFst[zeile].Art;
    {
        const QSignalBlocker sperre(ui.cbZusFst);
        ui.cbZusFst->setCurrentIndex(art);
    }
    on_cbZusFst_currentIndexChanged(art);
}

void dlgVLBZusFst::on_cbZusFst_currentIndexChanged(int art)
{
    ZusFst *z = aktuellerPlatz();
    if (!z || art < 0 || art >= ZusFst::anzahlArten)
        return;
    const bool mitWert = art > 0;
    ui.tlZusFst1->setVisible(mitWert);
    ui.csbZusFst->setVisible(mitWert);
    ui.tlZusFst3->setVisible(mitWert);
    ui.csbZusFst4->setVisible(mitWert);
    if (art == ZusFst::ArtDatenbank)
        ui.csbZusFst->disable();
    else
        ui.csbZusFst->enable();
    ui.labelZusFst->setVisible(art == ZusFst::ArtDatenbank);
    ui.stackedWidget->setCurrentWidget(art == ZusFst::ArtDatenbank ? ui.pageDB : ui.pageNoDB);

    const ZfFeld &f = zfFelder[art];
    if (art == ZusFst::ArtDatenbank) {
        dbPlatz = z;
        ui.labelZusFst->setText(z->Bezeichnung);
        ui.tlZusFst1->setText(tr(f.label));
        ui.csbZusFst->setEinheit(QString::fromUtf8(f.einheit));
        ui.csbZusFst->setWert(z->Leistung);
    } else if (art >= ZusFst::ArtOffenerKamin) {
        ui.tlZusFst1->setText(tr(f.label));
        ui.csbZusFst->setEinheit(QString::fromUtf8(f.einheit));
        ui.csbZusFst->setComboWerte(QString::fromLatin1(f.werte));
        ui.csbZusFst->setSpinStep(f.schritt);
        ui.csbZusFst->setMin(0.0);
        ui.csbZusFst->setMax(f.max);
        ui.csbZusFst->setMaxDecimals(f.stellen);
        const double wert = art == ZusFst::ArtOffenerKamin ? z->Oeffnung
                            : art == ZusFst::ArtKachelofen ? z->Oberflaeche
                                                           : z->Leistung;
        ui.csbZusFst->setWert(wert);
    }
    ui.csbZusFst4->setWert(z->luftBedarf());
}

void dlgVLBZusFst::on_cbZusFst_activated(int art)
{
    ZusFst *z = aktuellerPlatz();
    if (!z || art < 0 || art >= ZusFst::anzahlArten)
        return;
    z->Art = art;
    z->artUnbekannt = false;
    z->Bezeichnung = tr(zfBezeichnungen[art]);
    listenEintrag(ui.listZusFst->currentRow());
    // Der Luftbedarf der neuen Art (die Anzeige kam vor dem Speichern)
    ui.csbZusFst4->setWert(z->luftBedarf());
    if (art == ZusFst::ArtDatenbank)
        ui.labelZusFst->setText(z->Bezeichnung);
}

void dlgVLBZusFst::slotWertChanged(double wert)
{
    ZusFst *z = aktuellerPlatz();
    if (!z || !std::isfinite(wert) || wert < 0.0)
        return;
    switch (z->Art) {
    case ZusFst::ArtOffenerKamin: z->Oeffnung = wert; break;
    case ZusFst::ArtKachelofen: z->Oberflaeche = wert; break;
    case ZusFst::ArtGas:
    case ZusFst::ArtSonstige: z->Leistung = wert; break;
    default: break;
    }
    ui.csbZusFst4->setWert(z->luftBedarf());
}

void dlgVLBZusFst::listViewHersteller_selectionChanged(const QItemSelection &auswahl)
{
    const QSignalBlocker sperre(ui.listViewHersteller);
    typProxy->setSourceModel(nullptr);
    typModel = nullptr;
    if (auswahl.indexes().isEmpty())
        return;
    const QModelIndex quelle = herstellerProxy->mapToSource(auswahl.indexes().first());
    typModel = FstDatenbank::instance()->herstellerModel()->typModel(quelle);
    typProxy->setSourceModel(typModel);
}

void dlgVLBZusFst::treeViewTyp_selectionChanged(const QItemSelection &auswahl)
{
    if (auswahl.indexes().isEmpty() || !typModel)
        return;
    const QModelIndex proxyIndex = auswahl.indexes().first();
    const FstItem *knoten = typModel->itemFromIndex(typProxy->mapToSource(proxyIndex));
    // Nur Knoten mit Wertesaetzen tragen Geraetewerte.
    if (!knoten || !(knoten->kind == FstItem::ArtWerte || knoten->haeltWerte))
        return;
    Waermeerzeuger neu = Waermeerzeuger::ladenAusDatenbank(knoten);
    if (neu.geschlossen && neu.offen) {
        QVector<Rueckfrage::Eintrag> faelle;
        Rueckfrage::Eintrag zu{tr("Geschlossen"), 0 + 1};
        zu.aktiv = true;
        faelle << zu << Rueckfrage::Eintrag{tr("Offen"), 2 + 1};
        const QRect rechteck = ui.treeViewTyp->visualRect(proxyIndex);
        const QPoint maus = ui.treeViewTyp->viewport()->mapFromGlobal(QCursor::pos());
        const QPoint ort = ui.treeViewTyp->viewport()->mapToGlobal(rechteck.contains(maus) ? maus
                                                                                           : rechteck.center());
        const int wahl = Rueckfrage::menuWahl(faelle, ort);
        if (wahl > 0)
            neu.BW = wahl - 1;
    }
    geraet = neu;
    dbauswahl();
}

void dlgVLBZusFst::geraetUebernehmen(const Waermeerzeuger &g)
{
    geraet = g;
    dbauswahl();
}

void dlgVLBZusFst::dbauswahl()
{
    ZusFst *z = dbPlatz;
    if (!z)
        return;
    const int bw = geraet.fall();
    z->Hersteller = geraet.Hersteller;
    z->Typ = geraet.typBezeichnung().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // Nennwaermeleistung (Schutzziel 1 je kW), im Teillastfall die der Volllast
    const double qn = geraet.QN[geraet.nennFall()];
    z->Leistung = std::isfinite(qn) && qn > 0.0 ? qn : 0.0;
    z->bw = bw;
    // Gas, ausser bei festen und fluessigen Brennstoffen (6..16)
    z->GasFeuerst = !(geraet.Brst >= 6 && geraet.Brst <= 16);
    const double bedarf = geraet.luftVolumenstrom(bw, true);
    z->LuftBedarf = std::isfinite(bedarf) && bedarf > 0.0 ? bedarf : 0.0;
    if (!z->Hersteller.isEmpty()) {
        QString text = z->Hersteller + QStringLiteral(", ") + geraet.Typ;
        if (bw == 2 && geraet.geschlossen)
            text += tr(" (offen)");
        else if (bw == 0 && geraet.offen)
            text += tr(" (geschlossen)");
        text += QStringLiteral(", ") + brennstoffName(geraet.brennstoffIndex()) + QStringLiteral(", ")
                + zahlAnzeige(z->Leistung, 'f', 1) + QStringLiteral(" kW");
        z->Bezeichnung = text;
    } else {
        z->Bezeichnung = tr("keine Auswahl");
    }
    const int zeile = ui.listZusFst->currentRow();
    if (zeile >= 0 && zeile < VLRaum::anzahlZusFst)
        ui.listZusFst->item(zeile)->setText(QStringLiteral("%1.) ").arg(zeile + 1) + z->Bezeichnung);
    ui.labelZusFst->setText(z->Bezeichnung);
    ui.csbZusFst->setWert(z->Leistung);
    ui.csbZusFst4->setWert(z->LuftBedarf);
}

void dlgVLBZusFst::on_treeViewTyp_expanded(const QModelIndex &index)
{
    if (index.isValid())
        ui.treeViewTyp->setCurrentIndex(index);
}

void dlgVLBZusFst::slotOk()
{
    accept();
}

void dlgVLBZusFst::slotAbbruch()
{
    reject();
}

void dlgVLBZusFst::slotHilfe()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("luftverbund.html#zusfst"));
}

void dlgVLBZusFst::languageChange()
{
    ui.retranslateUi(this);
    for (int i = 0; i < VLRaum::anzahlZusFst; ++i)
        listenEintrag(i);
}
