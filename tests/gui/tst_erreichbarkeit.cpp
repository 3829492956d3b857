// Erreichbarkeit: jede Seite der Seitentabelle und jede Dialogklasse der
// Oberflaeche ist von den Menues, der Werkzeugleiste und dem Navigator des
// Hauptfensters aus zu erreichen, so wie ein Benutzer klickt (Navigator-
// Kategorie, Knopf der Leiste, Knopf auf der Seite, Knopf im Dialog, Zelle
// einer Tabelle). Die Dialogklassen liest der Test aus den Quellen: ein neuer
// Dialog, zu dem kein Weg fuehrt, laesst ihn scheitern.
#include <QtTest>

#include <QAbstractButton>
#include <QLineEdit>
#include <QDirIterator>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "ausgabe/ppvmainwindow.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "luft/luftverbundmodel.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "widgets/combospinwgt.h"
#include "zuege/zuegeszene2d.h"

namespace {

// Die Klassen unter forms/, classes/widgets/ und aufbau/, die von QDialog
// abstammen (direkt oder ueber eine andere Klasse dieser Quellen).
QSet<QString> dialogKlassenDerQuellen()
{
    static const QRegularExpression klasse(
        QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;]+)\\{"));
    static const QRegularExpression basis(QStringLiteral("(?:public|protected|private)\\s+([\\w:]+)"));
    QHash<QString, QStringList> basen;
    const QString wurzel = QStringLiteral(ZEFROL_DATA_DIR "/..");
    for (const char *ordner : {"forms", "classes/widgets", "aufbau"}) {
        QDirIterator it(wurzel + QLatin1Char('/') + QLatin1String(ordner), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto treffer = klasse.globalMatch(text);
            while (treffer.hasNext()) {
                const auto m = treffer.next();
                auto b = basis.globalMatch(m.captured(2));
                while (b.hasNext())
                    basen[m.captured(1)] << b.next().captured(1);
            }
        }
    }
    QSet<QString> dialoge;
    std::function<bool(const QString &, int)> istDialog = [&](const QString &k, int tiefe) {
        if (k == QLatin1String("QDialog"))
            return true;
        if (tiefe > 10)
            return false;
        for (const QString &b : basen.value(k))
            if (istDialog(b, tiefe + 1))
                return true;
        return false;
    };
    for (auto it = basen.constBegin(); it != basen.constEnd(); ++it)
        if (istDialog(it.key(), 0))
            dialoge.insert(it.key());
    return dialoge;
}

QString dynamischerName(const QObject *o)
{
    int status = 0;
    char *n = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString name = status == 0 && n ? QString::fromLatin1(n) : QString();
    std::free(n);
    return name;
}

} // namespace

// (ausserhalb des anonymen Namensraums: ein Feld der Testklasse)
// Haelt jeden gezeigten Dialog fest (Klasse und alle Basisklassen) und
// schliesst ihn, sobald die Ereignisschleife wieder laeuft; vorher fuehrt
// er, wenn gesetzt, die Fortsetzung des Wegs im Dialog aus (auch in einem
// modalen Dialog, dessen exec() den Test sonst aufhielte).
class DialogWaechter : public QObject
{
public:
    QSet<QString> gesehen;
    QStringList zuletzt;   // die Dialoge des laufenden Wegs, in ihrer Folge
    std::function<void(QDialog *)> fortsetzung;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto *d = qobject_cast<QDialog *>(o);
        if (!d || !d->isWindow())
            return false;
        // Der Klassenname ohne Namensraum, dazu die Klassen des Metaobjekts
        // (auch fuer Dialoge ohne Q_OBJECT)
        QStringList namen{dynamischerName(d).section(QStringLiteral("::"), -1)};
        for (const QMetaObject *m = d->metaObject(); m; m = m->superClass())
            namen << QString::fromLatin1(m->className());
        for (const QString &n : qAsConst(namen))
            gesehen.insert(n);
        zuletzt << namen.first();
        const QPointer<QDialog> p(d);
        auto weiter = std::move(fortsetzung);
        fortsetzung = nullptr;
        QTimer::singleShot(0, d, [p, weiter]() {
            if (weiter && p)
                weiter(p);
            if (p && p->isVisible())
                p->reject();
        });
        return false;
    }
};

namespace {

// Kinder eines Fensters nach Objektnamen; nur sichtbare, wie sie ein
// Benutzer sieht
template <class T>
T *sichtbar(QWidget *wurzel, const QString &name)
{
    const auto alle = wurzel->findChildren<T *>(name);
    for (T *w : alle)
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget *aktuelleSeite(mwwZefrol *f)
{
    return f->ui.mainStack->currentWidget();
}

} // namespace

class TstErreichbarkeit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void jedeSeite();
    void jederDialog_data();
    void jederDialog();
    void jedeDialogklasse();

private:
    using Schritt = std::function<void(QWidget *wurzel)>;
    // Ein Weg: je Ebene die Schritte; der letzte Schritt einer Ebene oeffnet
    // den Dialog, der die Wurzel der naechsten Ebene ist. Die letzte Ebene
    // oeffnet den Dialog, um den es geht.
    struct Weg
    {
        QString dialog;
        QString beispiel;
        QVector<QVector<Schritt>> ebenen;
    };

    QVector<Weg> alleWege();
    bool oeffne(const QString &beispiel);
    void laufe(const Weg &w, int ebene, QWidget *wurzel);
    // Die Seite der Aktion ueber den Navigator: Kategorie-Knopf, dann der
    // Knopf der Aktion in ihrer Leiste. false, wenn es keinen solchen Weg gibt.
    bool ueberNavigator(QAction *a);
    Schritt seite(const char *aktion);
    Schritt menue(const char *aktion);
    Schritt knopf(const char *name);
    Schritt rechner(const char *feld);
    Schritt zelle(const char *tabelle, int zeile, int spalte);
    // Die Zuluft des Aufstellraums im Luftverbund waehlen (wie im
    // Auswahlfeld der Tabelle)
    Schritt zuluftArt(int art);
    // "=" im Editor, den die Tabelle nach einem Klick auf eine Zelle zeigt
    Schritt rechnerImEditor(const char *tabelle);

    TestUmgebung umgebung;
    DialogWaechter waechter;
    QPointer<mwwZefrol> fenster;
    QString fehler;   // der erste Schritt, der keinen Weg fand
};

void TstErreichbarkeit::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    QDir().mkpath(global->WAusdruckDir);
    // Eigene Kopien der Datenbanken: manche Wege schreiben hinein.
    const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo", "ghoehe3.sdb"});
    QVERIFY(!ordner.isEmpty());
    global->RDBDir = ordner;
    global->WDBDir = ordner;
    // Jede Frage gilt als verneint, Dateiwahlen als abgebrochen.
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    fenster = new mwwZefrol(nullptr);
    fenster->resize(1400, 900);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    qApp->installEventFilter(&waechter);
}

void TstErreichbarkeit::cleanupTestCase()
{
    qApp->removeEventFilter(&waechter);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
}

bool TstErreichbarkeit::oeffne(const QString &beispiel)
{
    if (beispiel.isEmpty()) {
        fenster->fileNew();
        return true;
    }
    return fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel);
}

bool TstErreichbarkeit::ueberNavigator(QAction *a)
{
    const mwwZefrol::SeitenZeile *zeile = nullptr;
    for (const auto &z : fenster->seitenTabelle())
        if (z.aktion == a)
            zeile = &z;
    if (!zeile || !a->isVisible() || !a->isEnabled())
        return false;
    navigatorButton *kategorie = fenster->navigator()->knopf(zeile->kat);
    if (!kategorie || !kategorie->isVisible())
        return false;
    kategorie->click();
    // Die Leiste der Kategorie ist jetzt offen (und neu gelegt, wie nach
    // jedem Klick); in ihr der Knopf der Aktion
    QCoreApplication::processEvents();
    QToolBar *leiste = qobject_cast<QToolBar *>(fenster->navigator()->aktuellePanel());
    if (!leiste || !leiste->actions().contains(a))
        return false;
    auto *k = qobject_cast<QAbstractButton *>(leiste->widgetForAction(a));
    if (!k || !k->isVisible())
        return false;
    k->click();
    return a->isChecked();
}

TstErreichbarkeit::Schritt TstErreichbarkeit::seite(const char *aktion)
{
    return [this, aktion](QWidget *) {
        auto *a = fenster->findChild<QAction *>(QLatin1String(aktion));
        if (!a || !ueberNavigator(a))
            fehler = fehler.isEmpty() ? QStringLiteral("Navigator: %1").arg(QLatin1String(aktion)) : fehler;
    };
}

TstErreichbarkeit::Schritt TstErreichbarkeit::menue(const char *aktion)
{
    return [this, aktion](QWidget *wurzel) {
        // Eine Aktion der Menueleiste oder der Werkzeugleiste des Fensters
        auto *fensterWurzel = qobject_cast<QMainWindow *>(wurzel ? wurzel->window() : nullptr);
        QAction *gefunden = nullptr;
        if (fensterWurzel) {
            QList<QAction *> alle;
            for (QAction *m : fensterWurzel->menuBar()->actions())
                if (m->menu())
                    alle << m->menu()->actions();
            for (QToolBar *t : fensterWurzel->findChildren<QToolBar *>())
                alle << t->actions();
            for (QAction *a : qAsConst(alle))
                if (a->objectName() == QLatin1String(aktion) && a->isVisible() && a->isEnabled())
                    gefunden = a;
        }
        if (!gefunden) {
            fehler = fehler.isEmpty() ? QStringLiteral("Menü: %1").arg(QLatin1String(aktion)) : fehler;
            return;
        }
        gefunden->trigger();
    };
}

TstErreichbarkeit::Schritt TstErreichbarkeit::knopf(const char *name)
{
    return [this, name](QWidget *wurzel) {
        QWidget *ort = wurzel == fenster ? aktuelleSeite(fenster) : wurzel;
        auto *k = ort ? sichtbar<QAbstractButton>(ort, QLatin1String(name)) : nullptr;
        if (!k || !k->isEnabled()) {
            fehler = fehler.isEmpty() ? QStringLiteral("Knopf: %1").arg(QLatin1String(name)) : fehler;
            return;
        }
        k->click();
    };
}

// Der Rechner eines Zahlenfelds: die Taste "=" im Feld
TstErreichbarkeit::Schritt TstErreichbarkeit::rechner(const char *feld)
{
    return [this, feld](QWidget *wurzel) {
        QWidget *ort = wurzel == fenster ? aktuelleSeite(fenster) : wurzel;
        auto *f = ort ? sichtbar<combospinWgt>(ort, QLatin1String(feld)) : nullptr;
        auto *eingabe = f ? f->findChild<QLineEdit *>() : nullptr;
        if (!eingabe || !f->isEnabled()) {
            fehler = fehler.isEmpty() ? QStringLiteral("Rechner: %1").arg(QLatin1String(feld)) : fehler;
            return;
        }
        eingabe->setFocus();
        QTest::keyClick(eingabe, Qt::Key_Equal);
    };
}

TstErreichbarkeit::Schritt TstErreichbarkeit::zelle(const char *tabelle, int zeile, int spalte)
{
    return [this, tabelle, zeile, spalte](QWidget *wurzel) {
        QWidget *ort = wurzel == fenster ? aktuelleSeite(fenster) : wurzel;
        auto *t = ort ? sichtbar<QTableView>(ort, QLatin1String(tabelle)) : nullptr;
        const QModelIndex i = t && t->model() ? t->model()->index(zeile, spalte) : QModelIndex();
        if (!i.isValid()) {
            fehler = fehler.isEmpty() ? QStringLiteral("Zelle: %1").arg(QLatin1String(tabelle)) : fehler;
            return;
        }
        t->scrollTo(i);
        const QPoint mitte = t->visualRect(i).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, mitte);
    };
}

TstErreichbarkeit::Schritt TstErreichbarkeit::zuluftArt(int art)
{
    return [this, art](QWidget *) {
        auto *t = sichtbar<QTableView>(aktuelleSeite(fenster), QStringLiteral("tableView"));
        auto *m = t ? qobject_cast<LuftverbundModel *>(t->model()) : nullptr;
        if (!m || !m->setData(m->index(LuftverbundModel::ZeileZuluft, 0), art, Qt::EditRole))
            fehler = fehler.isEmpty() ? QStringLiteral("Zuluft %1").arg(art) : fehler;
    };
}

TstErreichbarkeit::Schritt TstErreichbarkeit::rechnerImEditor(const char *tabelle)
{
    return [this, tabelle](QWidget *) {
        auto *t = sichtbar<QTableView>(aktuelleSeite(fenster), QLatin1String(tabelle));
        auto *editor = t ? t->viewport()->findChild<combospinWgt *>() : nullptr;
        auto *eingabe = editor ? editor->findChild<QLineEdit *>() : nullptr;
        if (!eingabe) {
            fehler = fehler.isEmpty() ? QStringLiteral("Editor: %1").arg(QLatin1String(tabelle)) : fehler;
            return;
        }
        eingabe->setFocus();
        QTest::keyClick(eingabe, Qt::Key_Equal);
    };
}

void TstErreichbarkeit::laufe(const Weg &w, int ebene, QWidget *wurzel)
{
    const QVector<Schritt> &schritte = w.ebenen.at(ebene);
    for (int i = 0; i + 1 < schritte.size() && fehler.isEmpty(); ++i)
        schritte.at(i)(wurzel);
    if (!fehler.isEmpty())
        return;
    if (ebene + 1 < w.ebenen.size())
        waechter.fortsetzung = [this, &w, ebene](QDialog *d) { laufe(w, ebene + 1, d); };
    schritte.last()(wurzel);
}

// Jede Zeile der Seitentabelle: ihre Aktion steht im Menue "Bearbeiten" und
// im Navigator, und ihr Knopf im Navigator zeigt ihre Seite. Gesucht wird in
// den Beispielen, bis jede Seite einmal erreicht ist.
void TstErreichbarkeit::jedeSeite()
{
    QSet<QAction *> offen;
    for (const auto &z : fenster->seitenTabelle()) {
        QVERIFY2(SeitenFabrik::gibtEs(z.klasse), qPrintable(z.klasse));
        QVERIFY2(fenster->ui.editMenu->actions().contains(z.aktion), qPrintable(z.aktion->objectName()));
        offen.insert(z.aktion);
    }
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    QStringList beispiele{QString()};
    beispiele << ordner.entryList({QStringLiteral("*.zef")}, QDir::Files, QDir::Name);
    for (const QString &b : qAsConst(beispiele)) {
        for (const auto &z : fenster->seitenTabelle()) {
            if (!offen.contains(z.aktion))
                continue;
            QVERIFY(oeffne(b));
            // Abschnitte, die das Projekt nicht hat, legt der Knopf "Neuer
            // Abschnitt" der Leiste an.
            QAction *neu = z.kat == 3 ? fenster->ui.vsAbschNeuAction
                                      : z.kat == 4 ? fenster->ui.schAbschNeuAction : nullptr;
            for (int n = 0; n < 5 && neu && z.index == -100 && !z.aktion->isVisible() && neu->isEnabled(); ++n) {
                fenster->navigator()->knopf(z.kat)->click();
                auto *leiste = fenster->navigator()->aktuellePanel();
                for (QToolBar *t : leiste->findChildren<QToolBar *>())
                    if (auto *k = qobject_cast<QAbstractButton *>(t->widgetForAction(neu)))
                        k->click();
            }
            if (!ueberNavigator(z.aktion))
                continue;
            QWidget *s = fenster->seite(z.klasse);
            QVERIFY2(s && aktuelleSeite(fenster) == s, qPrintable(z.aktion->objectName()));
            offen.remove(z.aktion);
        }
    }
    // Seiten, die erst eine Eingabe zeigt, die der Benutzer dafuer macht
    struct Vorbereitung
    {
        const char *aktion;
        const char *beispiel;
        QVector<Schritt> schritte;
    };
    const QVector<Vorbereitung> vorbereitungen = {
        // getrennte Zuluftleitung eines Luft-Abgas-Systems
        {"actionWaagerechteLuftleitung", "kaminofen_edelstahl.zef", {seite("schAllgemeinAction"), knopf("rbLAS1")}},
        // Heizkammer des Warmluftofens nach TR OL
        {"wlvAction", "warmluftofen_alles.zef", {seite("fstergAction"), knopf("radioButtonTROL")}},
        // Nebenluftvorrichtung im Verbindungsstueck
        {"nlvVSAction", "kaminofen_edelstahl.zef", {seite("vsAbsch1Action"), knopf("radioButtonNLVVorhanden")}},
    };
    for (const Vorbereitung &v : vorbereitungen) {
        auto *a = fenster->findChild<QAction *>(QLatin1String(v.aktion));
        if (!offen.contains(a))
            continue;
        fehler.clear();
        QVERIFY(oeffne(QLatin1String(v.beispiel)));
        for (const Schritt &schritt : v.schritte)
            schritt(fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        for (const auto &z : fenster->seitenTabelle())
            if (z.aktion == a && ueberNavigator(a)) {
                QVERIFY2(aktuelleSeite(fenster) == fenster->seite(z.klasse), v.aktion);
                offen.remove(a);
            }
    }

    QStringList fehlend;
    for (QAction *a : qAsConst(offen))
        fehlend << a->objectName();
    QVERIFY2(fehlend.isEmpty(), qPrintable(QStringLiteral("nicht erreicht: ") + fehlend.join(QStringLiteral(", "))));
}

// Jede Dialogklasse der Oberflaeche auf einem Weg, den ein Benutzer geht:
// ein Weg je Zeile (jede Zeile hat ihre eigene Zeitgrenze), am Ende
// jedeDialogklasse() ueber alles, was der Waechter gesehen hat.
QVector<TstErreichbarkeit::Weg> TstErreichbarkeit::alleWege()
{
    return {
        {"einstellungenDlg", "", {{menue("einstellungenAction")}}},
        {"dlgVorgaben", "", {{menue("vorgabenAction")}}},
        {"dlgAnwender", "", {{menue("anwenderAction")}}},
        {"SeitenRahmen", "kaminofen_edelstahl.zef", {{menue("actionKonfErkl")}}},
        {"dlgWartung", "kaminofen_edelstahl.zef", {{menue("actionWartung")}}},
        {"dlgAbnahme", "kaminofen_edelstahl.zef", {{menue("actionAbnahme")}}},
        {"dlgEMail", "kaminofen_edelstahl.zef", {{menue("actionEMailSend")}}},
        // Das Protokollfenster hat nur sein Tastenkuerzel.
        {"dlgAusgabe", "", {{[](QWidget *w) {
             w->activateWindow();
             QVERIFY(QTest::qWaitForWindowActive(w));
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F10,
                             Qt::AltModifier | Qt::ShiftModifier);
         }}}},
        {"dlgGeoHoehe", "kaminofen_edelstahl.zef", {{seite("kenndatenAction"), knopf("tbGeoHoehe")}}},
        {"dlgEmpfSuche", "kaminofen_edelstahl.zef", {{seite("kenndatenAction"), knopf("tbEmpfDatenbank")}}},
        {"AufbauDlg", "kaminofen_edelstahl.zef", {{seite("abwAction"), knopf("pbSchichtenQuelle")}}},
        {"dlgBaustoff", "kaminofen_edelstahl.zef", {{seite("abwAction"), knopf("pbSchichtenQuelle")}, {knopf("tbNeu")}}},
        {"Calculator", "kaminofen_edelstahl.zef", {{seite("abwAction"), rechner("csbT_i")}}},
        {"dlgVDIBlatt4", "kaminofen_edelstahl.zef", {{seite("schKopfAction"), knopf("pbBimschv")}}},
        {"dlgSystem", "kaminofen_edelstahl.zef", {{seite("schAbsch1Action"), knopf("pbDatenbank")}}},
        {"dlgSystemBearbeiten", "kaminofen_edelstahl.zef",
         {{seite("schAbsch1Action"), knopf("pbDatenbank")}, {knopf("pbNeuesTyp")}}},
        {"dlgOpt", "kaminofen_edelstahl.zef", {{seite("erg13384Action"), knopf("pbSchHoehe")}}},
        {"dlgRauchsauger", "rauchsauger.zef", {{seite("erg13384Action"), knopf("pbSauger")}}},
        {"dlgOptWE", "kaminofen_edelstahl.zef", {{seite("erg13384Action"), knopf("pbOptWE")}}},
        {"HausTypDlg", "warmluftofen_alles.zef", {{seite("vlbAction"), knopf("toolButtonBauweise")}}},
        // Raumtabelle des Luftverbunds (Spalte 0: der Aufstellraum)
        {"dlgVLBZusFst", "kaminofen_edelstahl.zef",
         {{seite("vlbAction"), zelle("tableView", LuftverbundModel::ZeileZusFst, 0)}}},
        {"dlgVLBRaumVolumen", "kaminofen_edelstahl.zef",
         {{seite("vlbAction"), zelle("tableView", LuftverbundModel::ZeileVolumen, 0), rechnerImEditor("tableView")}}},
        {"dlgZuluftleitung", "kaminofen_edelstahl.zef",
         {{seite("vlbAction"), zuluftArt(1), zelle("tableView", LuftverbundModel::ZeileZuluftMenge, 0)}}},
        {"dlgVLBFenster", "kaminofen_edelstahl.zef",
         {{seite("vlbAction"), zuluftArt(3), zelle("tableView", LuftverbundModel::ZeileZuluftMenge, 0)}}},
        {"dlgFensterLuefter", "kaminofen_edelstahl.zef",
         {{seite("vlbAction"), zuluftArt(4), zelle("tableView", LuftverbundModel::ZeileZuluftMenge, 0)}}},
        // Warmluft-Schwerkraftheizung: der Kanal eines Raums
        {"dlgZuluftKanal", "warmluftofen_alles.zef",
         {{seite("auswahlFstAction"), knopf("rbWarmluftschwerkraft"), seite("wlvAction"), zelle("tableView", 0, 6)}}},
        // Graphische Zuege: die Flaechen eines Zugs aus seiner Zeile
        // ... oder ein Doppelklick auf den Zug in der 2-D-Zeichnung
        {"ZugFlaechenDlg", "grundofen_15544.zef",
         {{seite("zugAction"), knopf("tb2D"), [this](QWidget *) {
               auto *ansicht = sichtbar<QGraphicsView>(aktuelleSeite(fenster), QStringLiteral("graphicsView"));
               const auto teile = ansicht && ansicht->scene() ? ansicht->scene()->items() : QList<QGraphicsItem *>();
               for (QGraphicsItem *teil : teile)
                   if (auto *zug = dynamic_cast<DetailZug2DItem *>(teil))
                       if (zug->zug && !zug->zweites) {
                           const QPointF mitte = zug->mapToScene(zug->polygon().boundingRect().center());
                           QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->mapFromScene(mitte));
                           return;
                       }
               fehler = fehler.isEmpty() ? QStringLiteral("kein Zug in der Zeichnung") : fehler;
           }}}},
        // Der Leistungsrechner gehoert zu einem Herstellerfeuerraum mit
        // Feuerungswaermeleistung: erst einen aus dem Katalog waehlen.
        {"dlgLAIRechner", "kachelofen_mauerwerk.zef",
         {{seite("weGkoAction"), knopf("rbIndustriell"),
           [this](QWidget *) {
               auto *baum = sichtbar<QTreeWidget>(aktuelleSeite(fenster), QStringLiteral("treeWidget"));
               for (int i = 0; baum && i < baum->topLevelItemCount(); ++i)
                   for (int k = 0; k < baum->topLevelItem(i)->childCount(); ++k) {
                       if (sichtbar<QAbstractButton>(aktuelleSeite(fenster), QStringLiteral("tbLAIRechner")))
                           return;
                       baum->setCurrentItem(baum->topLevelItem(i)->child(k));
                   }
           },
           knopf("tbLAIRechner")}}},
        {"dlgFlaechenRechner", "herd.zef", {{seite("weHerdAction"), rechner("csbDirekt")}}},
        {"ppvSetup", "kaminofen_edelstahl.zef",
         {{[this](QWidget *) {
               emit fenster->ui.filePrintAction->hovered();
               if (QMenu *m = fenster->ui.filePrintAction->menu())
                   for (QAction *a : m->actions())
                       if (a->text() == QStringLiteral("Druckvorschau anzeigen"))
                           a->trigger();
           },
           [this](QWidget *) {
               for (QWidget *w : QApplication::topLevelWidgets())
                   if (auto *v = qobject_cast<ppvMainWindow *>(w))
                       if (v->isVisible()) {
                           menue("setupAction")(v);
                           v->close();
                           return;
                       }
               fehler = QStringLiteral("keine Druckvorschau");
           }}}},
    };
}

void TstErreichbarkeit::jederDialog_data()
{
    QTest::addColumn<int>("nummer");
    const QVector<Weg> wege = alleWege();
    QSet<QString> zeilen;
    for (int i = 0; i < wege.size(); ++i) {
        QString name = wege.at(i).dialog;
        while (zeilen.contains(name))
            name += QLatin1Char('+');
        zeilen.insert(name);
        QTest::newRow(qPrintable(name)) << i;
    }
}

void TstErreichbarkeit::jederDialog()
{
    QFETCH(int, nummer);
    const QVector<Weg> wege = alleWege();
    const Weg &w = wege.at(nummer);
    fehler.clear();
    waechter.zuletzt.clear();
    waechter.fortsetzung = nullptr;
    QVERIFY2(oeffne(w.beispiel), qPrintable(w.beispiel));
    laufe(w, 0, fenster);
    // Nicht modale und erst aus der Ereignisschleife geoeffnete Dialoge:
    // der Waechter sieht und schliesst sie, sobald die Schleife laeuft.
    for (int ms = 0; ms < 3000 && fehler.isEmpty() && !waechter.zuletzt.contains(w.dialog); ms += 20)
        QTest::qWait(20);
    waechter.fortsetzung = nullptr;
    QTest::qWait(1);
    QVERIFY2(fehler.isEmpty() && waechter.zuletzt.contains(w.dialog),
             qPrintable(QStringLiteral("%1 (%2; gesehen: %3)")
                            .arg(w.dialog, fehler, waechter.zuletzt.join(QStringLiteral(", ")))));
}

// Laeuft nach allen Zeilen von jederDialog: jede Dialogklasse der Quellen
// muss auf einem der Wege aufgegangen sein.
void TstErreichbarkeit::jedeDialogklasse()
{
    const QSet<QString> alle = dialogKlassenDerQuellen();
    QVERIFY(alle.size() > 20);
    QStringList ohneWeg;
    for (const QString &k : alle)
        if (!waechter.gesehen.contains(k))
            ohneWeg << k;
    ohneWeg.sort();
    QVERIFY2(ohneWeg.isEmpty(), qPrintable(QStringLiteral("ohne Weg: ") + ohneWeg.join(QStringLiteral(", "))));
}

QTEST_MAIN(TstErreichbarkeit)
#include "tst_erreichbarkeit.moc"
