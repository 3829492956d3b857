#include "aufbau/aufbaudlg.h"

#include "aufbau/baustoffemodel.h"
#include "aufbau/dlgbaustoff.h"
#include "kern/global.h"
#include "widgets/hilfeaufruf.h"
#include "kern/hilfsfunktione.h"
#include "widgets/layoutsaver.h"
#include "kern/meldung.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "aufbau/schichtenmodel.h"
#include "kern/textdatei.h"
#include "widgets/widgetressourcen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>

#include <cmath>

namespace {

QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

struct ArtDaten
{
    const char *titel;
    const char *vorgabe;
    const char *hilfe;
};

// Fenstertitel, Vorgabedatei und Hilfeseite je Aufbauart 0..13
const ArtDaten artDaten[14] = {
    {QT_TRANSLATE_NOOP("AufbauDlg", "Definition Einzelschichten Verbindungsstück"), "schichten5.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Definition Einzelschichten Schornstein"), "schichten5.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Definition Einzelschichten Kopfdämmung"), "schichtendaemmung.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe zur Anbauwand"), "vorgabe_FRAnbauwand.ini", "gkoberechnung.html#gkofrindi"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe zur Kachelwand"), "vorgabe_FRKachelwand.ini", "gkoberechnung.html#gkofrindi"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe Heizgasrohr"), "schichtenhgr.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe zur Heizkammer"), "vorgabe_Heizkammer.ini", "wkoquick.html#EingabeZuege"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe zur Kachelwand"), "vorgabe_Kachelwand.ini", "wkoquick.html#EingabeZuege"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Definition Dämmung Einsatzrohr"), "schichtendaemmung.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe für Anbauwand-Dämmung"), "schichtendaemmung.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe für zu schützende Wand"), "schichtenanbauwand.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe der Backfläche"), "vorgabe_BackOfen.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Schichteingabe der Gewölbe"), "vorgabe_BackOfen.ini", "einzelschichten.html"},
    {QT_TRANSLATE_NOOP("AufbauDlg", "Wärmeabgebende Oberflächen"), nullptr, nullptr},
};

void richteListeEin(QListView *v)
{
    v->setViewMode(QListView::ListMode);
    v->setFlow(QListView::LeftToRight);
    v->setWrapping(true);
    v->setResizeMode(QListView::Adjust);
    v->setMovement(QListView::Static);
    v->setDragEnabled(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
}

} // namespace

AufbauDlg::AufbauDlg(QWidget *parent)
    : QDialog(parent), pAufbau(nullptr), aufbauArt(-1)
{
    initWidgetRessourcen();
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    splitter->setChildrenCollapsible(false);

    vorgabeModel = new SchichtVorgabeModel(this);
    baustoffeModel = new BaustoffeModel(this);
    lastUsedProxy = new QSortFilterProxyModel(this);
    lastUsedProxy->setSourceModel(baustoffeModel);
    lastUsedProxy->setFilterRole(AufbauRolle::LastUsed);
    lastUsedProxy->setFilterRegularExpression(QStringLiteral("lastUsed"));
    lastUsedProxy->setDynamicSortFilter(true);

    for (QListView *v : {listViewVorgabe, listViewBaustoffe, listViewLastUsed})
        richteListeEin(v);
    listViewVorgabe->setSpacing(12);
    for (QListView *v : {listViewBaustoffe, listViewLastUsed}) {
        v->setUniformItemSizes(true);
        v->setMouseTracking(true);
    }
    listViewVorgabe->setModel(vorgabeModel);
    listViewBaustoffe->setModel(baustoffeModel);
    listViewLastUsed->setModel(lastUsedProxy);

    baustoffeLaden();
    schichtenWgt->setMinimumWidth(baustoffeModel->maxBreite + 130);

    // zuletzt verwendete Baustoffe aus den Einstellungen
    {
        QSettings s = einstellungen();
        s.beginGroup(QStringLiteral("Einstellungen"));
        const QVariantList gespeichert = s.value(QStringLiteral("lastUsedBstList")).toList();
        for (const QVariant &v : gespeichert) {
            const int idx = v.toInt();
            lastUsedList << idx;
            markiere(idx, true);
        }
    }

    tbEdit->setEnabled(false);
    tbCut->setEnabled(false);
    installEventFilter(new layoutSaver(this));

    {
        QSettings s = einstellungen();
        s.beginGroup(QStringLiteral("Einstellungen"));
        if (s.value(QStringLiteral("welcheBaustoffListe"), 0).toInt() == 1)
            radioButtonLastUsed->setChecked(true);
        else
            radioButtonAlle->setChecked(true);
        stackedWidget->setCurrentIndex(radioButtonLastUsed->isChecked() ? 1 : 0);
    }

    connect(listViewBaustoffe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell, const QModelIndex &) { listViewBaustoffe_currentChanged(aktuell); });
    connect(schichtenWgt, &SchichtenView::dropedBaustoff, this, &AufbauDlg::appendToLastUsedList);
}

AufbauDlg::~AufbauDlg()
{
    QSettings s = einstellungen();
    s.beginGroup(QStringLiteral("Einstellungen"));
    s.setValue(QStringLiteral("welcheBaustoffListe"), radioButtonLastUsed->isChecked() ? 1 : 0);
}

// --- Binden ---

void AufbauDlg::setArt(int art)
{
    aufbauArt = art;
    // Nur der Aufbau neben einer Anbauwand sagt, welche Schichten die Wand sind
    schichtenWgt->schichtenModel()->setMitWand(art == artAnbauwand);
    schichtenWgt->resizeColumnsToContents();
    if (art < 0 || art > 13)
        return;
    setWindowTitle(tr(artDaten[art].titel));
    if (art != 13)
        setVorgabeDatei(QString::fromLatin1(artDaten[art].vorgabe));
}

void AufbauDlg::setAufbau(QString *aufbau)
{
    pAufbau = aufbau;
    schichtenWgt->clear();
    if (aufbau && !aufbau->isEmpty())
        schichtenWgt->setAufbau(*aufbau);
}

QString AufbauDlg::hilfeSeite() const
{
    if (aufbauArt == 13) {
        Projekt *p = Projekt::instanz();
        return p && p->typ == 0 ? QStringLiteral("wkoberechnung.html#wkoflaechen")
                                : QStringLiteral("gkoberechnung.html#gkoflaechen");
    }
    if (aufbauArt >= 0 && aufbauArt < 13)
        return QString::fromLatin1(artDaten[aufbauArt].hilfe);
    return QStringLiteral("einzelschichten.html");
}

// --- Pruefen und Uebernehmen ---

bool AufbauDlg::pruefeAufbau(QString &aufbau)
{
    const auto fehler = [](const QString &text) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), text);
        return false;
    };
    if (aufbau.isEmpty()) {
        if (aufbauArt == 8)
            return true;   // Einsatzrohr ohne Daemmung
        return fehler(tr("Sie haben noch keine Schicht definiert!"));
    }
    BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    QStringList schichten = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Die Anbauwand liegt aussen: auf eine ihrer Schichten folgt keine, die
    // nicht zu ihr gehoert (die Rechnung geht von der Quelle zum Raum)
    if (aufbauArt == artAnbauwand) {
        QString wand;
        for (const QString &schicht : qAsConst(schichten)) {
            const Schicht s(schicht);
            if (s.Anbauwand)
                wand = s.Bezeichnung;
            else if (!wand.isEmpty())
                return fehler(tr("Die Schichten der Anbauwand müssen außen liegen: auf %1 (Anbauwand) folgt "
                                 "%2, das nicht zur Anbauwand gehört!")
                                  .arg(wand, s.Bezeichnung));
        }
    }
    for (int i = 0; i < schichten.size(); ++i) {
        const QString &schicht = schichten.at(i);
        const QStringList felder = schicht.split(QLatin1Char(':'));
        const QString name = felder.value(0);
        const NormBaustoff b = katalog->baustoffAusSchicht(schicht);
        const bool bekannt = b.Index >= 0;
        if (i == 0 && bekannt && aufbauArt != 2 && aufbauArt != 8 && aufbauArt != 9 && aufbauArt != 10 && !b.Innen)
            return fehler(tr("Die innerste Schicht kann nicht %1 sein!").arg(name));
        bool ok = false;
        const int index = felder.value(2).toInt(&ok);
        if (ok && index == katalog->indexLuftOffen
            && (aufbauArt == 0 || aufbauArt == 1 || aufbauArt == 9 || aufbauArt == 10))
            return fehler(tr("Auswahl der Luftschicht (offen) ist nur\nfür die Dämmung im Kopfbereich erlaubt!"));
        bool dickeOk = false;
        const double dicke = felder.value(1).toDouble(&dickeOk);
        if (!dickeOk || !(dicke > 0.0) || !std::isfinite(dicke))
            return fehler(tr("Die Dicke für die Schicht %1 fehlt!").arg(name));
        if (i == schichten.size() - 1 && bekannt && !b.Aussen && aufbauArt != 9)
            return fehler(tr("Die äußerste Schicht kann nicht %1 sein!").arg(name));
        if (bekannt && b.userBaustoff)
            schichten[i] = (QStringList(felder.mid(0, 3)) << QString::number(b.Lambda, 'g', 6) << felder.mid(4))
                               .join(QLatin1Char(':'));   // die Marke der Anbauwand bleibt
    }
    aufbau = schichten.join(QLatin1Char(';'));
    return true;
}

void AufbauDlg::on_pbOk_clicked()
{
    QString text = schichtenWgt->aufbau();
    if (!pruefeAufbau(text))
        return;
    if (pAufbau)
        *pAufbau = text;
    accept();
}

void AufbauDlg::on_pbCancel_clicked()
{
    reject();
}

void AufbauDlg::on_pbHilfe_clicked()
{
    HilfeAufruf::zeigeSeite(hilfeSeite());
}

QSize AufbauDlg::sizeHint() const
{
    QScreen *s = screen();
    const QRect frei = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(frei.width() / 2, frei.height() * 2 / 3);
}

void AufbauDlg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();   // auch Escape: der Dialog bleibt offen
}

void AufbauDlg::closeEvent(QCloseEvent *e)
{
    e->accept();   // Schliessknopf wie Abbrechen
}

void AufbauDlg::languageChange()
{
    retranslateUi(this);
    setArt(aufbauArt);
}

// --- Baustoffliste ---

void AufbauDlg::baustoffeLaden()
{
    baustoffeModel->removeRows(0, baustoffeModel->rowCount());
    baustoffeModel->maxBreite = 0;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    for (auto it = katalog->baustoffe.constBegin(); it != katalog->baustoffe.constEnd(); ++it)
        if (!it->Delete)
            baustoffeModel->addBaustoff(*it);
    for (int idx : qAsConst(lastUsedList))
        markiere(idx, true);
    baustoffeModel->sort(0, Qt::AscendingOrder);
}

void AufbauDlg::markiere(int index, bool an)
{
    const QModelIndex i = baustoffeModel->sucheIndex(index);
    if (i.isValid())
        baustoffeModel->setData(i, an ? QStringLiteral("lastUsed") : QString(), AufbauRolle::LastUsed);
}

void AufbauDlg::on_tbSort1_clicked()
{
    baustoffeModel->sort(0, Qt::AscendingOrder);
}

void AufbauDlg::on_tbSort2_clicked()
{
    baustoffeModel->sort(0, Qt::DescendingOrder);
}

void AufbauDlg::baustoffUebernehmen(const QModelIndex &indexImModell)
{
    const QString text = indexImModell.data(AufbauRolle::Eintrag).toString();
    if (text.isEmpty())
        return;
    schichtenWgt->addBaustoff(text);
    appendToLastUsedList(text.section(QLatin1Char(':'), 2, 2).toInt());
}

void AufbauDlg::on_listViewBaustoffe_activated(QModelIndex index)
{
    baustoffUebernehmen(index);
}

void AufbauDlg::on_listViewLastUsed_activated(QModelIndex index)
{
    baustoffUebernehmen(lastUsedProxy->mapToSource(index));
}

void AufbauDlg::listViewBaustoffe_currentChanged(QModelIndex index)
{
    const QString text = index.data(AufbauRolle::Eintrag).toString();
    if (text.isEmpty())
        return;
    const NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(text);
    const bool eigener = b.Index >= 0 && b.userBaustoff;
    tbEdit->setEnabled(eigener);
    tbCut->setEnabled(eigener);
}

void AufbauDlg::on_tbNeu_clicked()
{
    NormBaustoff b;
    dlgBaustoff dlg(this);
    dlg.setPBaustoff(&b);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!BaustoffKatalog::instanz()->einfuegen(b))
        return;
    baustoffeModel->addBaustoff(b);
    baustoffeModel->sort(0, Qt::AscendingOrder);
    const QModelIndex i = baustoffeModel->sucheEintrag(b);
    if (i.isValid())
        listViewBaustoffe->setCurrentIndex(i);
}

void AufbauDlg::on_tbEdit_clicked()
{
    const QModelIndex aktuell = listViewBaustoffe->currentIndex();
    if (!aktuell.isValid())
        return;
    NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(aktuell.data(AufbauRolle::Eintrag).toString());
    if (b.Index < 0 || !b.userBaustoff)
        return;
    dlgBaustoff dlg(this);
    dlg.setPBaustoff(&b);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!BaustoffKatalog::instanz()->einfuegen(b))
        return;
    baustoffeLaden();
    const QModelIndex i = baustoffeModel->sucheEintrag(b);
    if (i.isValid())
        listViewBaustoffe->setCurrentIndex(i);
}

void AufbauDlg::on_tbCut_clicked()
{
    const QModelIndex aktuell = listViewBaustoffe->currentIndex();
    if (!aktuell.isValid())
        return;
    const NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(aktuell.data(AufbauRolle::Eintrag).toString());
    if (b.Index < 0 || !b.userBaustoff)
        return;
    if (!Rueckfrage::jaNein(this, tr("Abfrage"),
                            tr("Soll der Baustoff «%1»\nunwiderruflich gelöscht werden?").arg(b.Bezeichnung), true))
        return;
    if (BaustoffKatalog::instanz()->entfernen(b.Index))
        baustoffeLaden();
}

void AufbauDlg::on_listViewBaustoffe_customContextMenuRequested(QPoint pos)
{
    const QModelIndex i = listViewBaustoffe->indexAt(pos);
    if (!i.isValid())
        return;
    QMenu menu(this);
    QAction *nehmen = menu.addAction(QIcon(QStringLiteral(":/images/linksoben.png")), tr("Übernehmen"));
    QAction *bearbeiten = nullptr;
    QAction *loeschen = nullptr;
    if (tbEdit->isEnabled())
        bearbeiten = menu.addAction(QIcon(QStringLiteral(":/images/bearbeitet.png")), tr("Bearbeiten"));
    if (tbCut->isEnabled())
        loeschen = menu.addAction(QIcon(QStringLiteral(":/images/editcut.png")), tr("Löschen"));
    QAction *a = menu.exec(listViewBaustoffe->viewport()->mapToGlobal(pos));
    if (!a)
        return;
    if (a == nehmen)
        baustoffUebernehmen(i);
    else if (a == bearbeiten)
        on_tbEdit_clicked();
    else if (a == loeschen)
        on_tbCut_clicked();
}

void AufbauDlg::on_listViewLastUsed_customContextMenuRequested(QPoint pos)
{
    const QModelIndex i = listViewLastUsed->indexAt(pos);
    if (!i.isValid())
        return;
    QMenu menu(this);
    QAction *nehmen = menu.addAction(QIcon(QStringLiteral(":/images/linksoben.png")), tr("Übernehmen"));
    if (menu.exec(listViewLastUsed->viewport()->mapToGlobal(pos)) == nehmen)
        baustoffUebernehmen(lastUsedProxy->mapToSource(i));
}

void AufbauDlg::on_radioButtonAlle_toggled(bool an)
{
    if (an)
        stackedWidget->setCurrentWidget(pageAlle);
}

void AufbauDlg::on_radioButtonLastUsed_toggled(bool an)
{
    if (an)
        stackedWidget->setCurrentWidget(pageLastUsed);
}

void AufbauDlg::appendToLastUsedList(int index)
{
    if (!baustoffeModel->sucheIndex(index).isValid())
        return;
    markiere(index, true);
    lastUsedList.removeAll(index);
    lastUsedList << index;
    QSettings s = einstellungen();
    s.beginGroup(QStringLiteral("Einstellungen"));
    const int maximal = s.value(QStringLiteral("lastUsedBstListMax"), 20).toInt();
    if (lastUsedList.size() > maximal && !lastUsedList.isEmpty()) {
        const int aeltester = lastUsedList.takeFirst();
        if (!lastUsedList.contains(aeltester))
            markiere(aeltester, false);
    }
    QVariantList liste;
    for (int i : qAsConst(lastUsedList))
        liste << i;
    s.setValue(QStringLiteral("lastUsedBstList"), liste);
}

// --- Vorgaben ---

void AufbauDlg::setVorgabeDatei(const QString &name)
{
    // Gespeichert wird immer beim Benutzer; solange er keine eigenen
    // Vorgaben hat, zeigt der Dialog die der Installation.
    const QString ordner = global ? global->WIniDir : QString();
    vorgabeDatei = ordner + (ordner.isEmpty() ? QString() : QStringLiteral("/")) + name;
    const QString lesen = global ? global->benutzerListeLesen(name) : vorgabeDatei;
    vorgabeModel->removeRows(0, vorgabeModel->rowCount());
    bool ok = false;
    const QString inhalt = leseTextDatei(lesen, &ok);
    if (!ok) {
        qWarning().noquote() << QStringLiteral("Datei \"%1\" konnte nicht geöffnet werden!").arg(lesen);
        return;
    }
    QString text = inhalt;
    text.remove(QLatin1Char('\r'));
    QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool alt = true;
    if (!zeilen.isEmpty() && zeilen.first().startsWith(QLatin1String("#Version"))) {
        zeilen.removeFirst();
        alt = false;
    }
    for (const QString &zeile : qAsConst(zeilen))
        vorgabeModel->addVorgabe(alt ? AufbauAlt2Neu(zeile) : zeile);
}

void AufbauDlg::vorgabeSpeichern()
{
    if (vorgabeDatei.isEmpty())
        return;
    QString text = QStringLiteral("#Version %1\n").arg(global ? global->version : QString());
    for (int r = 0; r < vorgabeModel->rowCount(); ++r)
        text += vorgabeModel->index(r, 0).data(AufbauRolle::Eintrag).toString() + QLatin1Char('\n');
    if (!schreibeTextDatei(vorgabeDatei, text))
        qWarning().noquote() << QStringLiteral("Fehler: Datei konnte nicht geöffnet werden: \"%1\"").arg(vorgabeDatei);
}

void AufbauDlg::vorgabeUebernehmen(const QModelIndex &index)
{
    const QString text = index.data(AufbauRolle::Eintrag).toString();
    if (!text.isEmpty())
        schichtenWgt->setAufbau(text);
}

void AufbauDlg::on_listViewVorgabe_activated(QModelIndex index)
{
    vorgabeUebernehmen(index);
}

void AufbauDlg::on_pbVorgabeUebernehmen_clicked()
{
    const QModelIndex i = listViewVorgabe->currentIndex();
    if (i.isValid())
        vorgabeUebernehmen(i);
}

void AufbauDlg::on_pbVorgabeSpeichern_clicked()
{
    QString text = schichtenWgt->aufbau();
    if (!pruefeAufbau(text))
        return;
    if (vorgabeModel->addVorgabe(text))
        vorgabeSpeichern();
}

void AufbauDlg::on_listViewVorgabe_customContextMenuRequested(QPoint pos)
{
    const QModelIndex i = listViewVorgabe->indexAt(pos);
    if (!i.isValid())
        return;
    QMenu menu(this);
    QAction *nehmen = menu.addAction(QIcon(QStringLiteral(":/images/top.png")), tr("Übernehmen"));
    QAction *loeschen = menu.addAction(QIcon(QStringLiteral(":/images/editcut.png")), tr("Löschen"));
    QAction *a = menu.exec(listViewVorgabe->viewport()->mapToGlobal(pos));
    if (a == nehmen)
        vorgabeUebernehmen(i);
    else if (a == loeschen && vorgabeModel->removeRow(i.row()))
        vorgabeSpeichern();
}

// --- Der eine Dialog des Programms ---

AufbauDlg *Global::aufbauDlg()
{
    // Mit dem damals aktiven Fenster als Eltern; schliesst dieses, geht der
    // Dialog mit ihm, und der naechste Aufruf baut einen neuen.
    if (!aufbauDialog)
        aufbauDialog = new AufbauDlg(QApplication::activeWindow());
    return static_cast<AufbauDlg *>(aufbauDialog.data());
}
