/*
 * Edits the calculation defaults on working copies that the constructor takes from the project and
 * slotOk writes back. A table ties label, input field and value together, and the slots use it to
 * find the value belonging to whichever widget sent the signal. Clicking a label toggles between
 * the default and the user's own value, while input in a field stores the number and marks it as
 * the user's own. The constructor sets ranges and values first and connects the signals
 * afterwards, so filling the fields does not count as input.
 */
#include "projekt/dlgvorgaben.h"

#include "widgets/hilfeaufruf.h"
#include "widgets/labeleventfilter.h"
#include "widgets/layoutsaver.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QKeyEvent>

// A function at global scope, because Q_INIT_RESOURCE declares an external function and does not
// work inside a namespace.
static void ressourcenLaden() { Q_INIT_RESOURCE(widgets); }

namespace {
// The lambdas capture nothing and so convert to the plain function pointer in Eintrag. They
// receive the objects as arguments instead of storing an address, so one entry can reach a value
// in the working copy as well as in a freshly constructed object, which labelClickedSlot uses to
// fetch the default.
#define NORM(f) [](NormVorgaben &n, Umgebung &) -> WertMitFlag * { return &n.f; }
#define UMG(f) [](NormVorgaben &, Umgebung &u) -> WertMitFlag * { return &u.f; }
} // namespace

dlgVorgaben::dlgVorgaben(QWidget *parent)
    : QDialog(parent)
    , filter(nullptr)
{
    ressourcenLaden();
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    // The position in the list is the number stored as TROLVersion, so the order of the names must
    // not change on its own.
    for (int i = 0; i < anzahlTrolVersionen; ++i)
        cbTROLStand->addItem(trolVersionNamen[i]);
    // Fills cbAuswahl, so it must come before the start page is selected below.
    languageChange();

    Projekt *p = Projekt::instanz();
    norm = p->normVorgaben;
    umg = p->umgebung;

    // Reihenfolge wie die Beschriftungen im Filter
    eintraege = {
        {tlSE, csbSE, NORM(SE)},
        {tlSH, csbSH, NORM(SH)},
        {tlSEB, csbSEB, NORM(SEB)},
        {tlSEZug, csbSEZug, NORM(SEZug)},
        {tltL, csbtL, UMG(tLVorgabe)},
        {tltuo_feucht, csbtuo_feucht, UMG(tuo_feucht)},
        {tltuo_trocken, csbtuo_trocken, UMG(tuo_trocken)},
        {tltub, csbtub, UMG(tub)},
        {tltuh, csbtuh, UMG(tuh)},
        {tltuu, csbtuu, UMG(tuu)},
        {tltuo_gle_feucht5P, csbtuo_gle_feucht5P, UMG(tuo_gle_feucht5P)},
        {tltuo_gle_trocken, csbtuo_gle_trocken, UMG(tuo_gle_trocken)},
        {tltub_gle, csbtub_gle, UMG(tub_gle)},
        {tltuh_gle, csbtuh_gle, UMG(tuh_gle)},
        {tltuu_gle_5M, csbtuu_gle_5M, UMG(tuu_gle_5M)},
        {tltuu_gle_5P, csbtuu_gle_5P, UMG(tuu_gle_5P)},
        {tltul_gle_5M, csbtul_gle_5M, UMG(tul_gle_5M)},
        {tltuo_geg_feucht, csbtuo_geg_feucht, UMG(tuo_geg_feucht)},
        {tltuo_geg_trocken, csbtuo_geg_trocken, UMG(tuo_geg_trocken)},
        {tltub_geg, csbtub_geg, UMG(tub_geg)},
        {tltuh_geg, csbtuh_geg, UMG(tuh_geg)},
        {tltuu_geg_5M, csbtuu_geg_5M, UMG(tuu_geg_5M)},
        {tltul_geg_5M, csbtul_geg_5M, UMG(tul_geg_5M)},
    };

    // Grenzen der Felder wie die der Eingabepruefung
    const std::pair<combospinWgt *, wb::Id> bereiche[] = {
        {csbSE, wb::NormSE}, {csbSH, wb::NormSH}, {csbSEB, wb::NormSEB}, {csbSEZug, wb::NormSEZug},
        {csbMaxTempAnbau, wb::NormMaxTempAnbau}, {csbZulufttemperatur, wb::UmgZulufttemperatur},
        {csbtL, wb::UmgTL}, {csbtuo_feucht, wb::UmgTuoFeucht}, {csbtuo_trocken, wb::UmgTuoTrocken},
        {csbtub, wb::UmgTub}, {csbtuh, wb::UmgTuh}, {csbtuu, wb::UmgTuu},
        {csbtuo_gle_feucht5P, wb::UmgTuoGleFeucht5P}, {csbtuo_gle_trocken, wb::UmgTuoGleTrocken},
        {csbtub_gle, wb::UmgTubGle}, {csbtuh_gle, wb::UmgTuhGle}, {csbtuu_gle_5M, wb::UmgTuuGle5M},
        {csbtuu_gle_5P, wb::UmgTuuGle5P}, {csbtul_gle_5M, wb::UmgTulGle5M},
        {csbtuo_geg_feucht, wb::UmgTuoGegFeucht}, {csbtuo_geg_trocken, wb::UmgTuoGegTrocken},
        {csbtub_geg, wb::UmgTubGeg}, {csbtuh_geg, wb::UmgTuhGeg}, {csbtuu_geg_5M, wb::UmgTuuGeg5M},
        {csbtul_geg_5M, wb::UmgTulGeg5M},
    };
    // Fields outside eintraege, such as csbZulufttemperatur, get their range here too; they merely
    // have no lock.
    for (const auto &b : bereiche)
        b.first->setBereich(wb::bereich(b.second));

    filter = new labelEventFilter(this);
    const QString t1 = tr("klicken->Sperre aufheben");
    const QString t2 = tr("klicken->Vorgabe nach DIN EN 13384-1");
    for (const Eintrag &e : qAsConst(eintraege)) {
        // The indent is read before addLabel, so the label's own setting counts. An indent of 20
        // stays 20, while QLabel's default of -1 becomes 12.
        const int einzug = e.label->indent();
        filter->addLabel(e.label, t1, t2, true);
        // Unterpunkte ("-feuchter Betriebsweise") bleiben unter ihrer
        // Ueberschrift eingerueckt wie die nicht sperrbaren ("-HKF* > 5m").
        if (e.label->text().startsWith(QLatin1Char('-')))
            e.label->setIndent(qMax(einzug, 12));
    }
    for (const Eintrag &e : qAsConst(eintraege)) {
        const WertMitFlag *w = e.wert(norm, umg);
        // fest means that the user's own value applies, so the label is locked exactly when fest
        // is false.
        filter->setGesperrt(e.label, !w->fest);
        if (w->fest)
            e.feld->enable();
        else
            e.feld->disable();
        e.feld->setWert(anzeigeWert(e));
    }
    // The supply air temperature is a plain number without a flag, which is why it is shown and
    // stored apart from the table.
    csbZulufttemperatur->setWert(umg.Zulufttemperatur);
    aussenluftHinweis();
    connect(filter, &labelEventFilter::clicked, this, &dlgVorgaben::labelClickedSlot);

    chbOption25->setChecked(norm.Option25);
    chbOption2012->setChecked(norm.Option2012);
    csbMaxTempAnbau->setWert(norm.maxTempAnbau.wert);
    // The field is filled but hidden and not connected. slotOk therefore writes maxTempAnbau back
    // as it was loaded.
    csbMaxTempAnbau->hide();
    lblMaxTempAnbau->hide();

    installEventFilter(new layoutSaver(this));
    connect(cbAuswahl, QOverload<int>::of(&QComboBox::currentIndexChanged), stackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(pbOk, &QPushButton::clicked, this, &dlgVorgaben::slotOk);
    connect(pbAbbruch, &QPushButton::clicked, this, &dlgVorgaben::slotAbbruch);
    connect(pbHilfe, &QPushButton::clicked, this, &dlgVorgaben::slotHilfe);
    // Connected only after the fields are filled: slotWertChanged sets fest, so an earlier
    // connection could turn shown defaults into own values.
    connect(csbZulufttemperatur, &combospinWgt::wertChanged, this, &dlgVorgaben::slotWertChanged);
    for (const Eintrag &e : qAsConst(eintraege))
        connect(e.feld, &combospinWgt::wertChanged, this, &dlgVorgaben::slotWertChanged);

    // Erste Seite nach der Hinterlueftung eines Schornsteins mit Einsatzrohr
    const Schornstein &s = p->schornstein;
    // Hinterlueftung 0 to 2 is used directly as the page index, so 2 opens the counterflow page.
    // Another construction type or a value outside this range opens page 0.
    int seite = 0;
    if (s.Bauart == Schornstein::BauartEinsatzrohr && s.Hinterlueftung >= 0 && s.Hinterlueftung <= 2)
        seite = s.Hinterlueftung;
    cbAuswahl->setCurrentIndex(seite);
    // Set explicitly as well, because the combo box emits nothing when its index does not change,
    // as with page 0 after languageChange.
    stackedWidget->setCurrentIndex(seite);
    cbTROLStand->setCurrentIndex(p->TROLVersion);
}

void dlgVorgaben::languageChange()
{
    retranslateUi(this);
    // Clearing and refilling would send index changes to the page stack. With the signals blocked,
    // the page is set by hand below, so a change of language returns to the first page.
    const QSignalBlocker b(cbAuswahl);
    cbAuswahl->clear();
    cbAuswahl->addItems({tr("für Abgasanlagen ohne belüftete Luftschächte"),
                         tr("für Abgasanlagen mit belüfteten Luftschächten, Gleichstrom"),
                         tr("für Abgasanlagen mit belüfteten Luftschächten, Gegenstrom")});
    stackedWidget->setCurrentIndex(0);
}

// Looks up the entry by its label or by its field, depending on the flag, and returns nullptr for
// an unknown object. The pointer leads into eintraege and stays valid because the table is filled
// only in the constructor.
const dlgVorgaben::Eintrag *dlgVorgaben::eintragZu(QObject *o, bool label) const
{
    for (const Eintrag &e : eintraege)
        if ((label ? static_cast<QObject *>(e.label) : static_cast<QObject *>(e.feld)) == o)
            return &e;
    return nullptr;
}

// Gezeigt wird immer der gespeicherte Wert, auch gesperrt. Beim Grundofen
// nach EN 15544 rechnet die Anlage mit gesperrter Aussenluft mit 0 Grad C;
// das sagt der Tooltip des Feldes, der gespeicherte Wert bleibt unberuehrt.
double dlgVorgaben::anzeigeWert(const Eintrag &e)
{
    return e.wert(norm, umg)->wert;
}

void dlgVorgaben::aussenluftHinweis()
{
    const bool grundofen = Projekt::instanz()->typ == Projekt::TypGrundofen15544;
    csbtL->setToolTip(grundofen && !umg.tLVorgabe.fest
                          ? tr("Gesperrt rechnet der Grundofen nach DIN EN 15544 mit 0 °C Außenluft.")
                          : QString());
}

void dlgVorgaben::slotWertChanged(double wert)
{
    // sender() identifies the field, so the slot works only through a signal connection; a direct
    // call finds no entry and changes nothing.
    QObject *s = sender();
    if (s == csbZulufttemperatur) {
        umg.Zulufttemperatur = wert;
        return;
    }
    if (const Eintrag *e = eintragZu(s, false)) {
        WertMitFlag *w = e->wert(norm, umg);
        w->wert = wert;
        w->fest = true;
    }
}

void dlgVorgaben::labelClickedSlot(QObject *sender)
{
    const Eintrag *e = eintragZu(sender, true);
    if (!e)
        return;
    WertMitFlag *w = e->wert(norm, umg);
    // The flag is toggled first, and the branches below then follow the new state.
    w->fest = !w->fest;
    if (w->fest) {
        // Der gezeigte (gespeicherte) Wert wird zum eigenen Wert.
        w->wert = e->feld->wert();
        e->feld->enable();
    } else {
        // Newly constructed objects hold the defaults. The same accessor picks the matching member
        // from them, and the value is copied together with its flag, so locking discards the
        // user's own number; unlocking again starts from the default.
        NormVorgaben n;
        Umgebung u;
        *w = *e->wert(n, u);
        e->feld->disable();
        e->feld->setWert(anzeigeWert(*e));
    }
    if (e->feld == csbtL)
        aussenluftHinweis();
}

void dlgVorgaben::slotOk()
{
    Projekt *p = Projekt::instanz();
    // The copy goes first: the two options are not tracked in norm while the dialog is open, so
    // assigning norm after them would bring back the loaded states.
    p->normVorgaben = norm;
    p->normVorgaben.Option25 = chbOption25->isChecked();
    p->normVorgaben.Option2012 = chbOption2012->isChecked();
    p->umgebung = umg;
    p->TROLVersion = cbTROLStand->currentIndex();
    accept();
}

void dlgVorgaben::slotAbbruch() { reject(); }

void dlgVorgaben::slotHilfe() { HilfeAufruf::zeigeSeite(QStringLiteral("vorgaben.html")); }

void dlgVorgaben::keyPressEvent(QKeyEvent *event)
{
    // Return moves to the next field and Shift+Return to the previous one, instead of pressing the
    // default button. Other keys reaching the dialog are ignored without calling QDialog, so
    // Escape does not close it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    event->ignore();
}
