// Was eine Seite schreibt, liest das Programm wieder: jedes Eingabefeld
// jeder erreichbaren Seite wird gesetzt, wie es der Anwender setzt - ein
// Zahlen- oder Drehfeld an seinen beiden Enden, jeder Eintrag einer Liste,
// jedes Kreuz und jeder Knopf einer Gruppe, jedes Etikett, das ein Feld zur
// Eingabe freigibt, die Editoren der ersten Zeile jeder Tabelle -, danach
// schreibt das Projekt seinen Text, und die Pruefung der Projektdatei (die
// der Konsole) findet darin keinen neuen Wert ausserhalb seiner Zeile der
// Wertebereiche. Felder, die eine Wahl erst zeigt oder freigibt, kommen
// unter dieser Wahl an die Reihe (zwei Stufen tief). Eine Wahl darf einen
// Wert in Gebrauch nehmen, den der Anwender noch eingeben muss: er steht
// auf 0 und stand schon vorher so da (sein Feld zeigt ihn rot, die Rechnung
// nennt ihn). Dazu alle Zahlenfelder einer Seite zugleich an ihrem oberen
// und an ihrem unteren Ende, wie die Konsole zurueckgelesen, zuletzt das
// Projekt gespeichert, gelesen und gerechnet wie von "zefrol -t"; ebenso
// die Formulare der Erklaerung, des Auftrags, des Wartungsvertrags und der
// Abnahme und die Dialoge, die ihre Werte gleich ins Projekt schreiben.
//
// Gesehen wurden so (vorher): die Winkel 60° und 90° des Hosenstuecks, die
// ovale Quelle der Anbauwand, die Zu- und Rueckluftkanaele der Hypokauste
// in mm, die die Zeile als m las (jeder Kanal sperrte die Rechnung der
// Abgasanlage), die Hoehe eines senkrechten Warmluftkanals, die der Dialog
// mit der Laenge bis 100 m fuehrt, das Volumen eines Raums von 100 m x
// 100 m x 100 m (1 000 000 m³, die Zeile 100 000), und Felder ohne Grenzen (Weite,
// Waermeuebergang und Grenztemperatur der Anbauwand, Glasflaeche, Tuer des
// Backofens, Gewoelbe des Feuerraums, Oeffnung und CO2 des offenen Kamins,
// Luftwechsel und n50, Querschnitt der Zuege, Warmluftkanal, Drosselklappe,
// Leistung der Ableitbedingungen, eigene Feuerstaette, die Zahlen der
// Formulare).
#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

#include "dateizeile.h"
#include "gui_umgebung.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "ergebnis/dlgrauchsauger.h"
#include "feuerstaette/wgtfstbearbeiten.h"
#include "luft/dlgvlbfenster.h"
#include "luft/dlgvlbraumvolumen.h"
#include "luft/dlgvlbzusfst.h"
#include "luft/haustypdlg.h"
#include "protokolle/protokolldialog.h"
#include "protokolle/zwillingsseite.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "seitenweg.h"
#include "warmluft/dlgzuluftkanal.h"
#include "widgets/combospinwgt.h"

namespace {

// Ein Befund der Pruefung und woran man ihn wiedererkennt
struct Fund
{
    wb::Befund befund;
    QString text() const { return befund.pfad + QLatin1Char(' ') + befund.schluessel + QStringLiteral(": ") + befund.meldung; }
};

QVector<Fund> befundeIn(const QString &text)
{
    QVector<Fund> l;
    for (const wb::Befund &b : wb::dateiPruefen(text, {}))
        l.append({b});
    return l;
}

// Die Befunde eines Projekttexts, wie die Konsole ihn liest: in ein eigenes
// Projekt gelesen, mit den Vorgaben des Oeffnens, dann geprueft
QVector<Fund> befundeGelesen(const QString &text)
{
    Projekt q;
    ProjektWaechter waechter(q);
    q.lesenText(text);
    q.vorgabenErgaenzen();
    QVector<Fund> l;
    for (const wb::Befund &b : q.befunde())
        l.append({b});
    return l;
}

// Die Zahl eines Werts der Datei ("0<1": 0)
double dateiZahl(const QString &wert, bool *ok)
{
    return wert.section(QLatin1Char('<'), 0, 0).trimmed().toDouble(ok);
}

// Ein Wert, den der Anwender noch eingeben muss: die Meldung ist die der
// Zeile fuer 0, und wo der Schluessel vorher dastand, stand er auf 0.
bool nochEinzugeben(const wb::Befund &b, const QString &vorher)
{
    bool nullMeldung = false;
    for (const Wertebereich *z : wb::zeilenFuer(b.pfad, b.schluessel))
        nullMeldung = nullMeldung || z->meldung(0.0) == b.meldung;
    if (!nullMeldung)
        return false;
    const wb::DateiBild bild(vorher);
    for (int i = 0; i < bild.abschnitte().size(); ++i) {
        if (bild.abschnitte().at(i).pfad != b.pfad)
            continue;
        bool da = false;
        const QString wert = bild.wert(i, b.schluessel, &da);
        bool ok = false;
        if (da && (dateiZahl(wert, &ok) != 0.0 || !ok))
            return false;
    }
    return true;
}

// Die Befunde in nachher, die vorher nicht da waren; nach einer Wahl ohne
// die Werte, die der Anwender erst noch eingibt
QStringList neueBefunde(const QVector<Fund> &vorher, const QVector<Fund> &nachher, bool wahl, const QString &basis)
{
    QSet<QString> alt;
    for (const Fund &f : vorher)
        alt.insert(f.text());
    QStringList neu;
    for (const Fund &f : nachher)
        if (!alt.contains(f.text()) && !(wahl && nochEinzugeben(f.befund, basis)))
            neu << f.text();
    return neu;
}

struct Probe
{
    QString name;
    std::function<void()> tun;
    bool wahl = false;   // eine Wahl: danach die Felder, die sie freigibt
};

bool istEingabe(QWidget *w)
{
    if (auto *f = qobject_cast<combospinWgt *>(w))
        return !f->readOnly();
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return true;
    // die Textfelder der Zahlenfelder nicht
    if (qobject_cast<QAbstractSpinBox *>(w))
        return !qobject_cast<combospinWgt *>(w->parentWidget());
    // ein Etikett, das ein Feld zur Eingabe freigibt (labelEventFilter)
    return qobject_cast<QLabel *>(w) && w->testAttribute(Qt::WA_SetCursor)
           && w->cursor().shape() == Qt::PointingHandCursor;
}

} // namespace

class TstFeldwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seiten_data();
    void seiten();
    void formulare_data();
    void formulare();
    void dialoge_data();
    void dialoge();
    void abgedeckt();
    void cleanupTestCase();

private:
    QList<QPointer<QWidget>> eingaben(QWidget *seite) const;
    QVector<Probe> proben(QWidget *w, QString *kennung, std::function<void()> *zurueck) const;
    void pruefen(QWidget *w, QWidget *seite, const QString &ort, int tiefe);
    void tabellePruefen(QAbstractItemView *view, const QString &ort);
    void probenPruefen(const QString &ort, const QVector<Probe> &liste,
                       const std::function<void(const Probe &)> &danach = nullptr);
    void endenPruefen(QWidget *seite, const QString &ort, bool oben);

    TestUmgebung umgebung;
    mwwZefrol *fenster = nullptr;
    QSet<QString> geprueft;   // Feld mit Grenzen bzw. Eintraegen, schon geprueft
    QStringList fehler;
    int anzahlProben = 0;
    std::function<void()> nachProbe;   // Formulare: ihre Eingaben speichern
};

QList<QPointer<QWidget>> TstFeldwerte::eingaben(QWidget *seite) const
{
    QList<QPointer<QWidget>> felder;
    for (QWidget *w : seite->findChildren<QWidget *>())
        if (w->isVisibleTo(seite) && w->isEnabled() && istEingabe(w))
            felder << w;
    return felder;
}

// Die Proben eines Feldes, wie der Anwender sie setzt; kennung bekommt
// Grenzen bzw. Eintraege, zurueck stellt den Wert davor wieder her
QVector<Probe> TstFeldwerte::proben(QWidget *w, QString *kennung, std::function<void()> *zurueck) const
{
    QVector<Probe> liste;
    if (auto *f = qobject_cast<combospinWgt *>(w)) {
        *kennung += QStringLiteral("/%1/%2").arg(f->min()).arg(f->max());
        QPointer<combospinWgt> pf(f);
        for (const double x : {f->min(), f->max()})
            liste.append({QStringLiteral("= %1").arg(x), [pf, x] { if (pf) pf->changeWert(x); }});
        const double alt = f->wert();
        *zurueck = [pf, alt] { if (pf) pf->changeWert(alt); };
    } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
        QStringList eintraege;
        for (int i = 0; i < cb->count(); ++i)
            eintraege << cb->itemText(i);
        *kennung += QLatin1Char('/') + eintraege.join(QLatin1Char(';'));
        QPointer<QComboBox> pc(cb);
        const auto waehle = [pc](int i) {
            if (!pc || i < 0 || i >= pc->count())
                return;
            pc->setCurrentIndex(i);
            emit pc->activated(i);
            emit pc->textActivated(pc->itemText(i));
        };
        for (int i = 0; i < cb->count(); ++i)
            liste.append({QStringLiteral("[%1] %2").arg(i).arg(cb->itemText(i)), [waehle, i] { waehle(i); }, true});
        const int alt = cb->currentIndex();
        *zurueck = [waehle, alt] { waehle(alt); };
    } else if (auto *sb = qobject_cast<QSpinBox *>(w)) {
        *kennung += QStringLiteral("/%1/%2").arg(sb->minimum()).arg(sb->maximum());
        QPointer<QSpinBox> ps(sb);
        const auto setze = [ps](int x) {
            if (!ps)
                return;
            ps->setValue(x);
            emit ps->editingFinished();
        };
        for (const int x : {sb->minimum(), sb->maximum()})
            liste.append({QStringLiteral("= %1").arg(x), [setze, x] { setze(x); }, true});
        const int alt = sb->value();
        *zurueck = [setze, alt] { setze(alt); };
    } else if (auto *ds = qobject_cast<QDoubleSpinBox *>(w)) {
        *kennung += QStringLiteral("/%1/%2").arg(ds->minimum()).arg(ds->maximum());
        QPointer<QDoubleSpinBox> ps(ds);
        const auto setze = [ps](double x) {
            if (!ps)
                return;
            ps->setValue(x);
            emit ps->editingFinished();
        };
        for (const double x : {ds->minimum(), ds->maximum()})
            liste.append({QStringLiteral("= %1").arg(x), [setze, x] { setze(x); }});
        const double alt = ds->value();
        *zurueck = [setze, alt] { setze(alt); };
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        *kennung += QLatin1Char('/') + l->text();
        QPointer<QLabel> pl(l);
        const auto klick = [pl] {
            if (pl)
                QTest::mouseClick(pl, Qt::LeftButton);
        };
        liste.append({QStringLiteral("Etikett geklickt"), klick, true});
        *zurueck = klick;
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
        *kennung += QLatin1Char('/') + knopf->text();
        QPointer<QAbstractButton> pk(knopf);
        const auto klick = [pk] {
            if (pk)
                pk->click();
        };
        if (qobject_cast<QCheckBox *>(knopf)) {
            liste.append({knopf->isChecked() ? QStringLiteral("Kreuz weg") : QStringLiteral("Kreuz gesetzt"), klick, true});
            *zurueck = klick;
        } else if (!knopf->isChecked()) {
            // der Knopf der Gruppe, der vorher galt, stellt sie wieder her
            QPointer<QAbstractButton> vorher;
            if (knopf->group())
                vorher = knopf->group()->checkedButton();
            else if (knopf->parentWidget())
                for (QRadioButton *r :
                     knopf->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
                    if (r->isChecked() && r->autoExclusive())
                        vorher = r;
            liste.append({QStringLiteral("gewählt"), klick, true});
            *zurueck = [vorher] {
                if (vorher)
                    vorher->click();
            };
        }
    }
    return liste;
}

// Jede Probe fuer sich: der Text danach hat keinen neuen Befund
void TstFeldwerte::probenPruefen(const QString &ort, const QVector<Probe> &liste,
                                 const std::function<void(const Probe &)> &danach)
{
    const QString basis = Projekt::instanz()->alsText();
    const QVector<Fund> vorher = befundeIn(basis);
    for (const Probe &probe : liste) {
        probe.tun();
        if (nachProbe)
            nachProbe();
        QCoreApplication::processEvents();
        ++anzahlProben;
        const QString text = Projekt::instanz()->alsText();
        if (text != basis) {
            const QStringList neu = neueBefunde(vorher, befundeIn(text), probe.wahl, basis);
            if (!neu.isEmpty())
                fehler << QStringLiteral("%1 %2: %3").arg(ort, probe.name, neu.join(QStringLiteral(" | ")));
        }
        if (danach)
            danach(probe);
    }
}

void TstFeldwerte::pruefen(QWidget *w, QWidget *seite, const QString &ort, int tiefe)
{
    QString kennung = ort.section(QLatin1Char(' '), 0, 0) + QLatin1Char('/') + w->objectName() + QLatin1Char('/')
                      + QLatin1String(w->metaObject()->className());
    std::function<void()> zurueck;
    const QVector<Probe> liste = proben(w, &kennung, &zurueck);
    if (liste.isEmpty() || geprueft.contains(kennung))
        return;
    geprueft.insert(kennung);
    const QString name = ort + QLatin1Char(' ') + w->objectName();
    const QList<QPointer<QWidget>> davor = tiefe < 2 ? eingaben(seite) : QList<QPointer<QWidget>>();
    probenPruefen(name, liste, [&](const Probe &probe) {
        if (tiefe >= 2 || !probe.wahl)
            return;
        // Felder und Tabellen, die erst diese Wahl zeigt oder freigibt
        const QString unter = QStringLiteral("%1 (%2)").arg(name, probe.name);
        for (const QPointer<QWidget> &n : eingaben(seite))
            if (n && !davor.contains(n))
                pruefen(n, seite, unter, tiefe + 1);
        for (QAbstractItemView *v : seite->findChildren<QAbstractItemView *>())
            if (v->isVisibleTo(seite) && v->isEnabled() && v->editTriggers() != QAbstractItemView::NoEditTriggers)
                tabellePruefen(v, unter);
    });
    if (zurueck)
        zurueck();
    if (nachProbe)
        nachProbe();
    QCoreApplication::processEvents();
}

// Die erste Zeile und die erste Spalte einer Tabelle (die Raeume des
// Luftverbunds stehen in Spalten, ihre Angaben in Zeilen): je Zelle der
// Editor des Delegaten an seinen Enden bzw. in jedem Eintrag, uebernommen
// wie beim Verlassen
void TstFeldwerte::tabellePruefen(QAbstractItemView *view, const QString &ort)
{
    QAbstractItemModel *m = view->model();
    if (!m || m->rowCount() == 0 || m->columnCount() == 0)
        return;
    QVector<QPair<int, int>> zellen;
    for (int spalte = 0; spalte < m->columnCount(); ++spalte)
        zellen.append({0, spalte});
    for (int zeile = 1; zeile < m->rowCount(); ++zeile)
        zellen.append({zeile, 0});
    for (const auto &zelle : qAsConst(zellen)) {
        const QPersistentModelIndex index(m->index(zelle.first, zelle.second));
        QAbstractItemDelegate *d = view->itemDelegate(index);
        if (!d || !(m->flags(index) & Qt::ItemIsEditable))
            continue;
        QPointer<QWidget> editor = d->createEditor(view->viewport(), QStyleOptionViewItem(), index);
        if (!editor)
            continue;
        d->setEditorData(editor, index);
        const QString wo = QStringLiteral("Zelle %1,%2").arg(zelle.first).arg(zelle.second);
        QString kennung = ort.section(QLatin1Char(' '), 0, 0) + QLatin1Char('/') + view->objectName() + QLatin1Char('/')
                          + wo + QLatin1Char('/') + QLatin1String(editor->metaObject()->className());
        // Ein Name, den der Anwender tippt, hat keine Zeile
        auto *namen = qobject_cast<QComboBox *>(editor.data());
        if (namen && namen->isEditable()) {
            delete editor;
            continue;
        }
        // Der Editor wird gesetzt, dann uebernimmt der Delegat seinen Wert
        std::function<void()> zurueck;
        QVector<Probe> liste = proben(editor, &kennung, &zurueck);
        for (Probe &p : liste) {
            const std::function<void()> setzen = p.tun;
            p.tun = [setzen, d, editor, m, index] {
                setzen();
                if (editor && index.isValid())
                    d->setModelData(editor, m, index);
            };
        }
        if (!liste.isEmpty() && !geprueft.contains(kennung)) {
            geprueft.insert(kennung);
            probenPruefen(QStringLiteral("%1 %2 %3").arg(ort, view->objectName(), wo), liste);
            zurueck();
            if (editor && index.isValid())
                d->setModelData(editor, m, index);
        }
        delete editor;
    }
}

// Alle Zahlenfelder einer Seite zugleich an ihrem oberen bzw. unteren Ende
// (Werte, die das Programm aus mehreren rechnet, und Felder, die erst die
// Rechnung einer Seite uebernimmt), wie die Konsole zurueckgelesen
void TstFeldwerte::endenPruefen(QWidget *seite, const QString &ort, bool oben)
{
    // eine Seite mit denselben Feldern nur einmal
    QStringList namen;
    for (const QPointer<QWidget> &w : eingaben(seite))
        namen << w->objectName();
    const QString kennung = QStringLiteral("%1 %2: %3").arg(ort).arg(oben).arg(namen.join(QLatin1Char(',')));
    if (geprueft.contains(kennung))
        return;
    geprueft.insert(kennung);
    const QString basis = Projekt::instanz()->alsText();
    const QVector<Fund> vorher = befundeGelesen(basis);
    for (const QPointer<QWidget> &w : eingaben(seite)) {
        if (!w || !w->isVisibleTo(seite) || !w->isEnabled())
            continue;
        if (auto *f = qobject_cast<combospinWgt *>(w)) {
            f->changeWert(oben ? f->max() : f->min());
        } else if (auto *sb = qobject_cast<QSpinBox *>(w)) {
            sb->setValue(oben ? sb->maximum() : sb->minimum());
            emit sb->editingFinished();
        }
        if (nachProbe)
            nachProbe();
        QCoreApplication::processEvents();
    }
    const QStringList neu = neueBefunde(vorher, befundeGelesen(Projekt::instanz()->alsText()), false, basis);
    if (!neu.isEmpty())
        fehler << QStringLiteral("%1, alle Felder %2: %3")
                      .arg(ort, oben ? QStringLiteral("oben") : QStringLiteral("unten"), neu.join(QStringLiteral(" | ")));
}

void TstFeldwerte::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    fenster = new mwwZefrol(nullptr);
    fenster->show();
    // Ein Dialog, den eine Wahl oeffnet ("Eigene ..."), bricht der Anwender ab
    auto *t = new QTimer(this);
    connect(t, &QTimer::timeout, this, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    t->start(50);
}

void TstFeldwerte::cleanupTestCase()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    QVERIFY(fenster->close());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    delete fenster;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstFeldwerte::seiten_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("aenderung");   // "Abschnitt:Schluessel=Wert"; neu: der Knopf der Art
    const QDir beispiele(QStringLiteral(ZEFROL_EXAMPLES_DIR));
    for (const QString &name : beispiele.entryList({QStringLiteral("*.zef")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << beispiele.filePath(name) << QString();
    // Zustaende, die kein Beispiel hat: Luft-Abgas-System mit Innenrohr,
    // vereinfachtes Verfahren der Zuege, Kopfdaemmung, Winddruck, ovaler
    // Backofen, Nebenluft im Verbindungsstueck, Hinterlueftung, die Raeume
    // der Schwerkraftheizung und der Hypokauste
    for (const char *name : {"ref_las_konzentrisch_senkrecht.zef", "ref_grundofen_vereinfacht.zef",
                             "ref_kopfdaemmung.zef", "ref_winddruck.zef", "ref_pizzaofen_oval.zef",
                             "ref_nlv_verbindungsstueck.zef", "ref_hinterlueftung_gegenstrom.zef",
                             "ref_warmluftofen_vereinfacht.zef"})
        QTest::newRow(name) << testDaten(QLatin1String(name)) << QString();
    for (const char *art : {"1", "2"})
        QTest::newRow(qPrintable(QStringLiteral("warmluftofen_alles.zef, Heizkammer Art ") + QLatin1String(art)))
            << beispiele.filePath(QStringLiteral("warmluftofen_alles.zef")) << QStringLiteral("WKOHK:Art=") + QLatin1String(art);
    // Ein neues Projekt jeder Art, wie Datei -> Neu es anlegt
    for (const char *knopf : {"rbDatenbank", "rbGrundofen15544", "rbWarmluftofen", "rbWarmluftschwerkraft",
                              "rbWarmluftZweiGeschosse", "rbHypokauste", "rbGrundofen", "rbOffenerKamin", "rbHerd",
                              "rbBackofen"})
        QTest::newRow(qPrintable(QStringLiteral("neu, ") + QLatin1String(knopf))) << QString() << QString::fromLatin1(knopf);
}

void TstFeldwerte::seiten()
{
    QFETCH(QString, pfad);
    QFETCH(QString, aenderung);
    if (pfad.isEmpty()) {
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        fenster->fileNew();
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
        QAbstractButton *knopf = nullptr;
        for (const auto &z : fenster->seitenTabelle())
            if (z.klasse == QLatin1String("wgtAuswahlFstArt"))
                if (QWidget *seite = erreichbareSeite(fenster, z, Projekt::instanz()->typ))
                    knopf = seite->findChild<QRadioButton *>(aenderung);
        QVERIFY(knopf);
        knopf->click();
    } else if (!aenderung.isEmpty()) {
        bool ok = false;
        QString text = leseTextDatei(pfad, &ok);
        QVERIFY(ok);
        const QString links = aenderung.section(QLatin1Char('='), 0, 0);
        QVERIFY(dateizeileSetzen(text, links.section(QLatin1Char(':'), 0, 0), links.section(QLatin1Char(':'), 1),
                                 aenderung.section(QLatin1Char('='), 1)));
        const QString kopie = umgebung.pfad(QStringLiteral("abgewandelt.zef"));
        QVERIFY(schreibeTextDatei(kopie, text));
        QVERIFY(fenster->oeffneProjekt(kopie));
    } else {
        QVERIFY(fenster->oeffneProjekt(pfad));
    }
    const int typ = Projekt::instanz()->typ;
    QStringList amAnfang;
    for (const Fund &f : befundeIn(Projekt::instanz()->alsText()))
        amAnfang << f.text();

    fehler.clear();
    for (const auto &z : fenster->seitenTabelle()) {
        QWidget *seite = erreichbareSeite(fenster, z, typ);
        if (!seite)
            continue;
        for (const QPointer<QWidget> &w : eingaben(seite))
            if (w && w->isVisibleTo(seite) && w->isEnabled())
                pruefen(w, seite, z.klasse, 0);
        for (QAbstractItemView *v : seite->findChildren<QAbstractItemView *>())
            if (v->isVisibleTo(seite) && v->isEnabled() && v->editTriggers() != QAbstractItemView::NoEditTriggers)
                tabellePruefen(v, z.klasse);
    }
    for (const bool oben : {true, false})
        for (const auto &z : fenster->seitenTabelle())
            if (QWidget *seite = erreichbareSeite(fenster, z, typ))
                endenPruefen(seite, z.klasse, oben);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

    // Gespeichert, wie "zefrol -t" gelesen und gerechnet: die Pruefung der
    // Datei findet nichts, was das Projekt nicht schon am Anfang hatte (ein
    // neues Projekt: die Werte, die der Anwender noch eingibt)
    const QString datei = umgebung.pfad(QStringLiteral("gespeichert.zef"));
    QFile::remove(datei);
    Rueckfrage::setzeDateiBeantworter([&datei](const QString &, const QString &) { return datei; });
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    const bool gespeichert = fenster->speichernUnter();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    QVERIFY(gespeichert);
    bool ok = false;
    const QString text = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    Projekt konsole;
    QString aus;
    QStringList gelesen;
    {
        ProjektWaechter waechter(konsole);
        const int code = konsolenRechnung(text, &aus);
        QVERIFY2(code == 0 || code == 4, qPrintable(aus));
        for (const wb::Befund &b : konsole.befunde())
            gelesen << b.pfad + QLatin1Char(' ') + b.schluessel + QStringLiteral(": ") + b.meldung;
    }
    for (const QString &b : gelesen)
        QVERIFY2(amAnfang.contains(b), qPrintable(b));
}

void TstFeldwerte::formulare_data()
{
    QTest::addColumn<QString>("klasse");
    for (const char *k : {"wgtKonfErkl", "wgtAuftrag", "dlgWartung", "dlgAbnahme"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

// Die Formulare schreiben ihre Eingaben beim Schliessen, Vorschauen und
// Drucken (speichereEingaben): nach jeder Probe
void TstFeldwerte::formulare()
{
    QFETCH(QString, klasse);
    QVERIFY(fenster->oeffneProjekt(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    QScopedPointer<QWidget> w(SeitenFabrik::erzeuge(klasse, fenster));
    QVERIFY(w);
    w->show();
    auto *zwilling = w->findChild<ZwillingsSeite *>();
    auto *protokoll = qobject_cast<ProtokollDialog *>(w.data());
    QVERIFY(zwilling || protokoll);
    nachProbe = [zwilling, protokoll] {
        if (zwilling)
            zwilling->speichereEingaben();
        else
            protokoll->speichereEingaben();
    };
    fehler.clear();
    const int vorher = geprueft.size();
    for (const QPointer<QWidget> &f : eingaben(w.data()))
        if (f && f->isVisibleTo(w.data()) && f->isEnabled())
            pruefen(f, w.data(), klasse, 0);
    nachProbe = nullptr;
    QVERIFY2(geprueft.size() - vorher >= 10, qPrintable(QString::number(geprueft.size() - vorher)));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstFeldwerte::dialoge_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Warmluftkanal") << "warmluftofen_alles.zef" << "WKOHK:Art=1" << "dlgZuluftKanal";
    QTest::newRow("Rauchsauger") << "rauchsauger.zef" << "" << "dlgRauchsauger";
    QTest::newRow("Gebaeudeart") << "kaminofen_edelstahl.zef" << "" << "HausTypDlg";
    QTest::newRow("Ableitbedingungen") << "kaminofen_edelstahl.zef" << "" << "dlgVDIBlatt4";
    QTest::newRow("eigene Feuerstaette") << "kaminofen_edelstahl.zef" << "" << "wgtFstBearbeiten";
    // die Dialoge des Aufstellraums im Verbrennungsluftverbund
    QTest::newRow("Raumvolumen") << "kaminofen_edelstahl.zef" << "" << "dlgVLBRaumVolumen";
    QTest::newRow("Fenster") << "kaminofen_edelstahl.zef" << "" << "dlgVLBFenster";
    QTest::newRow("weitere Feuerstaetten") << "kaminofen_edelstahl.zef" << "" << "dlgVLBZusFst";
}

// Die Dialoge, die ihre Werte gleich ins Projekt schreiben (die
// Ableitbedingungen beim Uebernehmen), mit ihren Zahlenfeldern an den Enden
void TstFeldwerte::dialoge()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, aenderung);
    QFETCH(QString, dialog);
    bool ok = false;
    QString text = leseTextDatei(beispielDatei(beispiel), &ok);
    QVERIFY(ok);
    if (!aenderung.isEmpty()) {
        const QString links = aenderung.section(QLatin1Char('='), 0, 0);
        QVERIFY(dateizeileSetzen(text, links.section(QLatin1Char(':'), 0, 0), links.section(QLatin1Char(':'), 1),
                                 aenderung.section(QLatin1Char('='), 1)));
    }
    const QString kopie = umgebung.pfad(QStringLiteral("dialog.zef"));
    QVERIFY(schreibeTextDatei(kopie, text));
    QVERIFY(fenster->oeffneProjekt(kopie));
    Projekt *p = Projekt::instanz();
    QScopedPointer<QWidget> w;
    if (dialog == QLatin1String("dlgZuluftKanal")) {
        WKORaum *raum = p->wkoRaumModel.raum(p->wkoRaumModel.index(0, 0));
        QVERIFY(raum);
        w.reset(new dlgZuluftKanal(&raum->RaumLeitung, fenster));
    } else if (dialog == QLatin1String("dlgRauchsauger")) {
        w.reset(new dlgRauchsauger(fenster));
    } else if (dialog == QLatin1String("HausTypDlg")) {
        w.reset(new HausTypDlg(fenster));
    } else if (dialog == QLatin1String("dlgVDIBlatt4")) {
        auto *d = new dlgVDIBlatt4(fenster);
        w.reset(d);
        nachProbe = [d] { QMetaObject::invokeMethod(d, "on_pbOk_clicked"); };
    } else if (dialog == QLatin1String("dlgVLBRaumVolumen")) {
        auto *d = new dlgVLBRaumVolumen(fenster);
        w.reset(d);
        d->setRaumP(p->luftverbund.wurzel());
    } else if (dialog == QLatin1String("dlgVLBFenster")) {
        auto *d = new dlgVLBFenster(fenster);
        w.reset(d);
        d->setRaumP(p->luftverbund.wurzel());
    } else if (dialog == QLatin1String("dlgVLBZusFst")) {
        auto *d = new dlgVLBZusFst(fenster);
        w.reset(d);
        d->setRaumP(p->luftverbund.wurzel());
    } else {
        auto *e = new wgtFstBearbeiten(fenster);
        w.reset(e);
        e->werteAnzeigen();
    }
    w->show();
    fehler.clear();
    const int vorher = geprueft.size();
    for (const QPointer<QWidget> &f : eingaben(w.data()))
        if (f && f->isVisibleTo(w.data()) && f->isEnabled())
            pruefen(f, w.data(), dialog, 0);
    for (const bool oben : {true, false})
        endenPruefen(w.data(), dialog, oben);
    nachProbe = nullptr;
    QVERIFY2(geprueft.size() > vorher, qPrintable(dialog));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Die Seiten und Formulare zusammen: so viele verschiedene Felder kamen an
// die Reihe (eine Seite, die keines mehr erreicht, faellt hier auf)
void TstFeldwerte::abgedeckt()
{
    QVERIFY2(geprueft.size() >= 500, qPrintable(QString::number(geprueft.size())));
    QVERIFY2(anzahlProben >= 1000, qPrintable(QString::number(anzahlProben)));
}

QTEST_MAIN(TstFeldwerte)
#include "tst_feldwerte.moc"
