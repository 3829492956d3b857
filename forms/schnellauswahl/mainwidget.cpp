#include "schnellauswahl/mainwidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include "abgasanlage/dlgsystem.h"
#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/schnellauswahl.h"
#include "ausdruck/ausdruck.h"
#include "ausgabe/ppvmainwindow.h"
#include "datensaetze/bauart.h"
#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "rechner/dlggeohoehe.h"
#include "widgets/widgetressourcen.h"

namespace {

// Zelle der Ergebnistabelle. Die Zahlenspalten ordnen nach dem Wert ihrer
// ersten Zeile (eine Zelle ohne Zahl, etwa "–", vor jeder Zahl), die
// Textspalten nach dem Text. Der Wert steht in der Zelle selbst, damit das
// Sortieren vieler Zeilen nicht je Vergleich Daten nachschlaegt.
class SAErgebnisZelle : public QTableWidgetItem
{
public:
    static constexpr int zellenTyp = QTableWidgetItem::UserType + 40;
    explicit SAErgebnisZelle(const QString &text) : QTableWidgetItem(text, zellenTyp) {}
    SAErgebnisZelle(const QString &text, double sortierwert, bool mitWert)
        : QTableWidgetItem(text, zellenTyp), wert(sortierwert), zahl(true), hatWert(mitWert)
    {
    }
    bool operator<(const QTableWidgetItem &andere) const override
    {
        if (andere.type() == zellenTyp) {
            const auto &b = static_cast<const SAErgebnisZelle &>(andere);
            if (zahl && b.zahl) {
                if (hatWert != b.hatWert)
                    return !hatWert;
                if (hatWert && wert != b.wert)
                    return wert < b.wert;
            }
        }
        return QString::localeAwareCompare(text(), andere.text()) < 0;
    }

private:
    double wert = 0.0;
    bool zahl = false;     // Zahlenspalte
    bool hatWert = false;  // die erste Zeile ist eine Zahl
};

// Erste Zeile eines Zahltexts mit Dezimalkomma als Zahl ("-3,40\n1,00" -> -3.4)
// Ein Text in Zeilen, die hoechstens breite Pixel breit sind, an den
// Leerzeichen umbrochen (ein einzelnes laengeres Wort bleibt ganz)
QString umbrochen(const QString &text, const QFontMetrics &fm, int breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString &wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && fm.horizontalAdvance(laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen.join(QLatin1Char('\n'));
}

SAErgebnisZelle *saZahlZelle(const QString &text)
{
    bool ok = false;
    // sortiert nach der Zahl der ersten Zeile, hinter "PZOe − PZO: "
    const double x = text.section(QLatin1Char('\n'), 0, 0)
                         .section(QStringLiteral(": "), -1)
                         .replace(QChar(0x2212), QLatin1Char('-'))
                         .replace(QLatin1Char(','), QLatin1Char('.'))
                         .toDouble(&ok);
    auto *z = new SAErgebnisZelle(text, ok ? x : 0.0, ok);
    z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

// Daten der Eintraege der Typenliste
constexpr int typRolle = Qt::UserRole;
constexpr int herstellerRolle = Qt::UserRole + 1;
constexpr int satzRolle = Qt::UserRole + 2;

// Die Symbole der Bewertung, einmal geladen (ein QIcon aus einer Datei
// liest sonst je Zeile deren Kopf)
// (nicht berechnet: der Punkt grau, weder gut noch schlecht)
const QIcon &saSymbol(int bewertung)
{
    static const QIcon rot(QStringLiteral(":/images/rsnotok1.png"));
    static const QIcon symbole[] = {QIcon(QStringLiteral(":/images/rsok.png")),
                                    QIcon(QStringLiteral(":/images/rsok1.png")), rot,
                                    QIcon(rot.pixmap(16, QIcon::Disabled))};
    return symbole[qBound(0, bewertung, 3)];
}

} // namespace

mainWidget::mainWidget(QWidget *parent)
    : QWidget(parent)
{
    // Die Seite aendert die Werte ihres Projekts: vor jeder Rechnung wird
    // das Urteil der Pruefung aufgefrischt.
    eigenesProjekt.setPruefungBeiRechnung(true);
    // Die Feuerstaetten laden im Hintergrund, waehrend die Seite entsteht.
    laderStarten();
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(systeme);
    Q_INIT_RESOURCE(massnahmen);
    initWidgetRessourcen();
    setupUi(this);
    // "von" und "bis" gleichen sich erst an, wenn die Eingabe fertig ist
    // (Eingabetaste, Fokuswechsel, Pfeile): beim Tippen von "20" in "bis"
    // waere sonst die "2" schon eine Grenze, die "von" herunterzieht.
    sbVon->setKeyboardTracking(false);
    sbBis->setKeyboardTracking(false);
    // Die wirksame Hoehe ist zugleich die gestreckte Laenge des Schornsteins
    csbAbm1->setBereich(wb::bereich(wb::SchSeite1));
    csbAbm2->setBereich(wb::bereich(wb::SchSeite2));
    csbHoehe->setBereich(wb::bereich(wb::SchHoehe));
    csbGeoHoehe->setBereich(wb::bereich(wb::GeoHoehe));
    automatischBerechnen = false;
    checkBoxAuto->hide();
    labelKennzeichnung->hide();
    listenFuellen();
    tableErg->setColumnCount(8);
    tableErg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Die Betriebsweise ganz lesbar ("trocken", nicht "tr…en"), auch wenn
    // das Fenster schmal ist
    cbFU->setMinimumWidth(cbFU->sizeHint().width());
    // Bis der Benutzer einen Spaltenkopf waehlt, stehen die Zeilen in der
    // Folge der Kandidaten.
    tableErg->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    bevorzugteListe = Schnellauswahl::bevorzugteLesen(bevorzugtePfad());
    setVorgaben();
    for (combospinWgt *w : {csbAbm1, csbAbm2, csbHoehe, csbGeoHoehe})
        connect(w, &combospinWgt::wertChanged, this, &mainWidget::wertChanged);
    connect(treeWidget, &QTreeWidget::itemExpanded, this, &mainWidget::zweigFuellen);
    QTimer::singleShot(0, this, &mainWidget::ladenBeginnen);
}

mainWidget::~mainWidget()
{
    weiterSuchen = false;
    if (lader) {
        laderVollSetzen();
        lader->wait();
        delete lader;
    }
    // Das Hilfefenster gehoert der Schnellauswahl nur, wenn sie allein laeuft
    if (global && global->schnellauswahl && global->hilfeFenster) {
        if (auto *w = qobject_cast<QWidget *>(global->hilfeFenster.data()))
            w->close();
    }
    if (vorschauFenster)
        vorschauFenster->close();
}

void mainWidget::languageChange()
{
    retranslateUi(this);
}

QString mainWidget::bevorzugtePfad() const
{
    return pfadVerbinden(global ? global->WIniDir : QString(), QStringLiteral("bvwe.lst"));
}

// Brennstoffe, Bauarten des Schornsteins und Kategorien der Datenbank
void mainWidget::listenFuellen()
{
    cbBrennstoffS->clear();
    cbBrennstoffS->addItem(tr("Alle"), -1);
    for (int i = 0; i < 18 && !brennstoffAuswahl[i].isEmpty(); ++i)
        cbBrennstoffS->addItem(brennstoffAuswahl[i].section(QLatin1Char('#'), 0, 0),
                               brennstoffAuswahl[i].section(QLatin1Char('#'), 1, 1).toInt());

    bauartModell = new QStandardItemModel(0, 1, this);
    const QList<Bauart> bauarten = BauartKatalog::instanz()->liste(1);
    for (const Bauart &b : bauarten) {
        if (b.Index == 90 || (b.Index < 0 && b.Index != -1))
            continue;
        auto *zeile = new QStandardItem(b.Bezeichnung);
        zeile->setData(b.Index, Qt::UserRole);
        if (b.Index == -1) {
            zeile->setEnabled(false);
            zeile->setTextAlignment(Qt::AlignCenter);
            zeile->setBackground(palette().brush(QPalette::Midlight));
            zeile->setForeground(QBrush(Qt::red));
        } else if (!b.pixmap.isEmpty() && global) {
            zeile->setIcon(QIcon(pfadVerbinden(global->RImagesDir, b.pixmap)));
        }
        bauartModell->appendRow(zeile);
    }
    cbSchBauart->setModel(bauartModell);
    // Lange Bauarten ungekuerzt in der aufgeklappten Liste
    Katalogmodell::listeUngekuerzt(cbSchBauart);

    FstDatenbank::instance();
    cbKategorie->clear();
    cbKategorie->addItem(tr("Alle"), 0);
    const QList<Schnellauswahl::Kategorie> kategorien = Schnellauswahl::kategorien();
    for (const Schnellauswahl::Kategorie &k : kategorien)
        cbKategorie->addItem(k.bezeichnung, k.id);
}

// --- Vorgaben und Eingaben -----------------------------------------------

void mainWidget::setVorgaben()
{
    filterBrennstoff = -1;
    filterQNVon = 0;
    filterQNBis = 0;
    filterHersteller.clear();
    filterBevorzugt = false;
    filterKategorie = 0;
    cbKategorie->setCurrentIndex(0);
    cbHersteller->setCurrentIndex(0);
    cbBrennstoffS->setCurrentIndex(0);
    cbBrennstoffS->setEnabled(true);
    {
        const QSignalBlocker b1(sbVon), b2(sbBis);
        sbVon->setValue(0);
        sbBis->setValue(0);
    }
    typenGefiltert = false;
    ausgewaehlteTypen.clear();
    ausgewaehlteSaetze.clear();
    weiterSuchen = true;
    for (QWidget *w : {static_cast<QWidget *>(PBAbbrechen), static_cast<QWidget *>(tlTyp),
                       static_cast<QWidget *>(listWidgetTypen), static_cast<QWidget *>(progressBar),
                       static_cast<QWidget *>(pbBevorzugt), static_cast<QWidget *>(pbBevorzugtLoeschen)})
        w->hide();
    cbEN->setChecked(true);
    ergebnisLeeren();

    Schnellauswahl::vorgabenSetzen(eigenesProjekt);
    projektZeigen(false);
    emit druckenErlaubt(false);
    geaendert = false;
}

// Eine Bauart, die die Auswahl nicht anbietet (etwa das Kunststoffrohr im
// Luft-Abgas-System einer geladenen Datei), bekommt eine eigene Zeile am
// Ende der Auswahl, solange das Projekt sie hat; so bleibt sie, wie sie
// geladen wurde, und die Seite zeigt sie.
int mainWidget::dateiBauartZeigen(int bauart)
{
    dateiBauartEntfernen();
    const Bauart b = BauartKatalog::instanz()->bauart(bauart);
    const QString name = b.Index >= 0 && !b.Bezeichnung.isEmpty() ? b.Bezeichnung : tr("Bauart %1").arg(bauart);
    auto *zeile = new QStandardItem(tr("%1 (aus der Datei)").arg(name));
    zeile->setData(bauart, Qt::UserRole);
    zeile->setData(tr("Diese Bauart steht so in der geladenen Datei; die Schnellauswahl bietet sie sonst "
                      "nicht an. Sie bleibt, bis eine andere gewählt wird."),
                   Qt::ToolTipRole);
    if (!b.pixmap.isEmpty() && global)
        zeile->setIcon(QIcon(pfadVerbinden(global->RImagesDir, b.pixmap)));
    bauartModell->appendRow(zeile);
    dateiBauartZeile = zeile;
    return bauartModell->rowCount() - 1;
}

void mainWidget::dateiBauartEntfernen()
{
    if (!dateiBauartZeile)
        return;
    const QSignalBlocker b(cbSchBauart);
    bauartModell->removeRow(dateiBauartZeile->row());
    dateiBauartZeile = nullptr;
}

// Zeigt den ersten Schornsteinabschnitt, Betriebsweise, Standort und Kopf.
// Aus einer Datei wird die Bauart nur gezeigt, nie getauscht: die Werte des
// Abschnitts (Wand, Rauigkeit) bleiben, wie sie geladen wurden.
void mainWidget::projektZeigen(bool ausDatei)
{
    const SchAbschnitt &s = eigenesProjekt.schAbschnitte.at(0);
    dateiBauartEntfernen();
    if (s.Bauart == 95 && s.istSystem) {
        systemZeigen();
        const int i = cbSchBauart->findData(95, Qt::UserRole, Qt::MatchExactly);
        if (i >= 0) {
            const QSignalBlocker b(cbSchBauart);
            cbSchBauart->setCurrentIndex(i);
        }
    } else {
        tlAufbau->hide();
        tlEinzelschichten->hide();
        pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch_dis.png")));
        int i = cbSchBauart->findData(s.Bauart, Qt::UserRole, Qt::MatchExactly);
        // Ueberschriften (-1) sind keine Bauart
        if (i >= 0 && !(bauartModell->item(i)->flags() & Qt::ItemIsEnabled))
            i = -1;
        if (ausDatei) {
            if (i < 0)
                i = dateiBauartZeigen(s.Bauart);
            const QSignalBlocker b(cbSchBauart);
            cbSchBauart->setCurrentIndex(i);
        } else if (i < 0 && cbSchBauart->count() > 0) {
            cbSchBauart->setCurrentIndex(0);
            on_cbSchBauart_activated(0);
        } else if (i >= 0) {
            cbSchBauart->setCurrentIndex(i);
            on_cbSchBauart_activated(i);
        }
    }
    const SchAbschnitt &a = eigenesProjekt.schAbschnitte.at(0);
    cbSchForm->setCurrentIndex(a.Form);
    on_cbSchForm_activated(a.Form);
    csbAbm1->setWert(a.Seite1);
    csbAbm2->setWert(a.Seite2);
    csbHoehe->setWert(a.Hoehe);
    cbFU->setCurrentIndex(eigenesProjekt.schornstein.FUWahl ? 1 : 0);
    csbGeoHoehe->setWert(eigenesProjekt.umgebung.GeoHoehe);
    leBauherr->setText(eigenesProjekt.Bauherr);
    leAnschrift1->setText(eigenesProjekt.Strasse);
    leAnschrift2->setText(eigenesProjekt.PLZOrt);
}

// Name des gewaehlten Systems neben "System"; zu breit: in zwei Zeilen
void mainWidget::systemZeigen()
{
    const SchAbschnitt &s = eigenesProjekt.schAbschnitte.at(0);
    QString text = s.Hersteller + QStringLiteral(", ") + s.Typ;
    if (QFontMetrics(font()).horizontalAdvance(text) > tlEinzelschichten->width())
        text = s.Hersteller + QLatin1Char('\n') + s.Typ;
    tlEinzelschichten->setText(text);
    tlAufbau->show();
    tlEinzelschichten->show();
    pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch.png")));
}

void mainWidget::on_leBauherr_textEdited(const QString &text)
{
    eigenesProjekt.Bauherr = text;
    geaendert = true;
}

void mainWidget::on_leAnschrift1_textEdited(const QString &text)
{
    eigenesProjekt.Strasse = text;
    geaendert = true;
}

void mainWidget::on_leAnschrift2_textEdited(const QString &text)
{
    eigenesProjekt.PLZOrt = text;
    geaendert = true;
}

void mainWidget::on_leAnschrift2_ortSelektiert(const QString &plzort, double ghoehe)
{
    eigenesProjekt.PLZOrt = plzort;
    // -100: die Ortsliste kennt keine Hoehe
    if (ghoehe != -100.0) {
        eigenesProjekt.umgebung.GeoHoehe = ghoehe;
        csbGeoHoehe->setWert(ghoehe);
        parameterChanged();
    }
    geaendert = true;
}

void mainWidget::on_tbGeoHoehe_clicked()
{
    int hoehe = 0;
    if (!dlgGeoHoehe::hoeheWaehlen(hoeheDialog, this, &hoehe))
        return;
    if (eigenesProjekt.umgebung.GeoHoehe == hoehe)
        return;   // nichts geaendert, nichts neu zu rechnen
    eigenesProjekt.umgebung.GeoHoehe = hoehe;
    csbGeoHoehe->setWert(hoehe);
    parameterChanged();
}

void mainWidget::wertChanged(double d)
{
    SchAbschnitt &s = eigenesProjekt.schAbschnitte[0];
    const QObject *von = sender();
    if (von == csbHoehe) {
        s.Laenge = d;
        s.Hoehe = d;
    } else if (von == csbAbm1) {
        s.Seite1 = d;
    } else if (von == csbAbm2) {
        s.Seite2 = d;
    } else if (von == csbGeoHoehe) {
        eigenesProjekt.umgebung.GeoHoehe = d;
    }
    parameterChanged();
}

void mainWidget::on_cbSchForm_activated(int index)
{
    if (index == 0) {
        tlSchAbm1->setText(tr("Durchmesser"));
        tlSchAbm2->hide();
        csbAbm2->hide();
    } else if (index == 1) {
        tlSchAbm1->setText(tr("lichte Weite"));
        tlSchAbm2->hide();
        csbAbm2->hide();
    } else if (index == 2 || index == 3) {
        tlSchAbm1->setText(tr("lichte Weite 1"));
        tlSchAbm2->show();
        csbAbm2->show();
    }
    // Die gezeigte Zeile einer Liste noch einmal gewaehlt (hier wie in allen
    // Listen der Seite): sie gilt schon, die Tabelle bleibt, und die
    // Schnellauswahl ist nicht geaendert
    if (Katalogmodell::nurBestaetigt(index, eigenesProjekt.schAbschnitte[0].Form))
        return;
    if (index >= 0 && index <= 3)
        eigenesProjekt.schAbschnitte[0].Form = index;
    parameterChanged();
}

void mainWidget::on_cbFU_activated(int index)
{
    if (Katalogmodell::nurBestaetigt(index, eigenesProjekt.schornstein.FUWahl ? 1 : 0))
        return;
    eigenesProjekt.schornstein.FUWahl = index != 0;
    parameterChanged();
}

void mainWidget::on_checkBoxAuto_toggled(bool an)
{
    automatischBerechnen = an;
}

void mainWidget::on_cbSchBauart_activated(int index)
{
    const int art = cbSchBauart->itemData(index, Qt::UserRole).toInt();
    const SchAbschnitt &s = eigenesProjekt.schAbschnitte.at(0);
    // (ein System bietet seine Auswahl wieder an; erst deren OK aendert etwas)
    if (art == s.Bauart && (art != 95 || s.istSystem)) {
        if (art == 95)
            on_pbDatenbank_clicked();
        return;
    }
    parameterChanged();
    const Bauart &b = BauartKatalog::instanz()->bauart(art);
    if (b.Index < 0)
        return;
    if (b.Rauhigkeit >= 0) {
        Schnellauswahl::schornsteinBauartSetzen(eigenesProjekt, art);
        pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch_dis.png")));
        tlAufbau->hide();
        tlEinzelschichten->hide();
    } else if (art == 95) {
        on_pbDatenbank_clicked();
    }
}

void mainWidget::on_pbDatenbank_clicked()
{
    SchAbschnitt &s = eigenesProjekt.schAbschnitte[0];
    // Der Dialog arbeitet auf einer Kopie; uebernommen wird nur, was er
    // mit OK bestaetigt.
    SchAbschnitt kopie = s;
    int ergebnis = 0;
    {
        dlgSystem dlg(&kopie, this);
        ergebnis = dlg.exec();
    }
    if (ergebnis == QDialog::Accepted) {
        s = kopie;
        parameterChanged();
        s.istSystem = true;
        if (s.Bauart != 95) {
            s.Bauart = 95;
            const int i = cbSchBauart->findData(95, Qt::UserRole, Qt::MatchExactly);
            if (i >= 0) {
                const QSignalBlocker b(cbSchBauart);
                cbSchBauart->setCurrentIndex(i);
            }
        }
        systemZeigen();
        // Form und Weiten des Systems auch in den Feldern
        cbSchForm->setCurrentIndex(s.Form);
        csbAbm1->setWert(s.Seite1);
        csbAbm2->setWert(s.Seite2);
        const bool zwei = s.Form == 2 || s.Form == 3;
        tlSchAbm2->setVisible(zwei);
        csbAbm2->setVisible(zwei);
    } else if (s.Bauart != 95) {
        parameterChanged();
        const int i = cbSchBauart->findData(s.Bauart, Qt::UserRole, Qt::MatchExactly);
        if (i >= 0) {
            const QSignalBlocker b(cbSchBauart);
            cbSchBauart->setCurrentIndex(i);
        }
    }
}

void mainWidget::on_cbEN_toggled(bool an)
{
    pbGo->setText(an ? tr("&Suchen") : tr("&Berechnen"));
    tableErg->setRowCount(0);
    ++tabellenStand;
    emit showMessage(QString());
    geaendert = true;
}

void mainWidget::on_PBAbbrechen_clicked()
{
    weiterSuchen = false;
    PBAbbrechen->hide();
    pbGo->show();
    pbGo->setEnabled(false);
}

void mainWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    event->ignore();
}

// --- Suche ---------------------------------------------------------------

// Stellt sicher, dass alle Feuerstaetten geladen sind (laedt sie der
// Hintergrund noch, wird auf ihn gewartet).
void mainWidget::fillDatenbank()
{
    if (!alleWaermeerzeuger.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (lader) {
        ladenUebernehmen();
    } else {
        alleWaermeerzeuger = Schnellauswahl::alleLaden();
        suchliste = alleWaermeerzeuger;
        // Herstellerliste, Baum und Kandidaten mit den Kriterien, die schon
        // gelten (eine neue Schnellauswahl: alle Hersteller mit Wertesaetzen)
        suchlisteAktualisieren();
    }
    QApplication::restoreOverrideCursor();
}

// Beim Oeffnen: die Feuerstaetten laedt ein Thread ueber eigene
// Verbindungen, vom Bau der Seite an; Herstellerliste und Baum (sie kommen
// aus einer Abfrage) stehen gleich, die Seite ist bedienbar, waehrend er
// laedt. Was die Feuerstaetten braucht (Suchen, eine Datei), wartet ueber
// fillDatenbank auf ihn.
void mainWidget::laderStarten()
{
    if (!alleWaermeerzeuger.isEmpty() || lader)
        return;
    // Was das Laden nachschlaegt, liest der Thread der Datenbank vorher.
    FstDatenbank::instance()->dibtGueltigkeit(QString());
    // Solange die Seite ihren Baum baut, laedt er mit einem Thread weniger.
    lader = QThread::create([this, spaeter = laderVoll.get_future().share()] {
        geladeneListe = Schnellauswahl::alleLaden(true, spaeter);
    });
    connect(lader, &QThread::finished, this, &mainWidget::ladenUebernehmen);
    lader->start();
}

void mainWidget::ladenBeginnen()
{
    if (!baumSteht)
        suchlisteAktualisieren();
    laderVollSetzen();
}

void mainWidget::laderVollSetzen()
{
    if (laderVollGesetzt)
        return;
    laderVollGesetzt = true;
    laderVoll.set_value();
}

// Die geladenen Feuerstaetten uebernehmen (nach dem Ende des Laders oder,
// wenn fillDatenbank sie vorher braucht, nach dem Warten auf ihn)
void mainWidget::ladenUebernehmen()
{
    if (!lader)
        return;
    laderVollSetzen();
    lader->wait();
    lader->deleteLater();
    lader = nullptr;
    alleWaermeerzeuger = geladeneListe;
    geladeneListe.clear();
    suchliste = alleWaermeerzeuger;
    // Die Kriterien, die inzwischen gewaehlt sind, gelten; Herstellerliste
    // und Baum zeigen sie schon, wenn sie stehen.
    if (baumSteht)
        kandidatenAktualisieren();
    else
        suchlisteAktualisieren();
}

// Die Statuszeile beschreibt immer die gezeigte Tabelle: mit ihr geht
// auch "%1 gefunden".
void mainWidget::ergebnisLeeren()
{
    tableErg->setRowCount(0);
    labelKennzeichnung->hide();
    ++tabellenStand;
    emit showMessage(QString());
    emit druckenErlaubt(false);
}

void mainWidget::suchlisteAktualisieren()
{
    treeWidget->clear();
    const int vorher = cbHersteller->currentIndex() >= 0 ? cbHersteller->currentData().toInt() : 0;
    {
        const QSignalBlocker b(cbHersteller);
        cbHersteller->clear();
        cbHersteller->addItem(tr("Alle"), 0);
        cbHersteller->addItem(QIcon(QStringLiteral(":/images/herz.xpm")), tr("Bevorzugte"), -1);
    }
    const int kategorieId = cbKategorie->currentIndex() >= 0 ? cbKategorie->currentData().toInt() : 0;
    const int brennstoff = cbBrennstoffS->currentIndex() >= 0 ? cbBrennstoffS->currentData().toInt() : -1;
    baumKlausel = Schnellauswahl::filterKlausel(kategorieId, brennstoff, sbVon->value(), sbBis->value());
    const QList<Schnellauswahl::BaumHersteller> baum = Schnellauswahl::baum(baumKlausel, false);
    {
        const QSignalBlocker b(cbHersteller);
        // Im Baum stehen zuerst nur die Hersteller; die Typen eines
        // Herstellers kommen, wenn sein Zweig aufgeklappt wird (zweigFuellen).
        QList<QTreeWidgetItem *> oben;
        oben.reserve(baum.size());
        for (const Schnellauswahl::BaumHersteller &h : baum) {
            cbHersteller->addItem(h.name, h.id);
            auto *hItem = new QTreeWidgetItem(QStringList(h.name));
            hItem->setData(0, Qt::UserRole, h.id);
            hItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            oben.append(hItem);
        }
        treeWidget->addTopLevelItems(oben);
        const int i = cbHersteller->findData(vorher, Qt::UserRole, Qt::MatchExactly);
        cbHersteller->setCurrentIndex(i >= 0 ? i : 0);
    }
    baumSteht = true;
    kandidatenAktualisieren();
}

// Ein Zweig des Baums beim ersten Aufklappen: die Typen des Herstellers mit
// ihren Wertesaetzen, zu den Kriterien, mit denen der Baum gebaut ist
void mainWidget::zweigFuellen(QTreeWidgetItem *item)
{
    if (!item || item->parent() || item->childCount() > 0
        || item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    const QList<Schnellauswahl::BaumTyp> typen = Schnellauswahl::baumTypen(baumKlausel, item->data(0, Qt::UserRole).toInt());
    QList<QTreeWidgetItem *> kinder;
    for (const Schnellauswahl::BaumTyp &t : typen) {
        auto *tItem = new QTreeWidgetItem(QStringList(t.text));
        for (const QString &w : t.wertesaetze)
            new QTreeWidgetItem(tItem, QStringList(w));
        kinder.append(tItem);
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    item->addChildren(kinder);
}

// Kandidaten und Typenliste zu den Kriterien, die gelten (Herstellerliste
// und Baum haengen nur an der Datenbank und den Kriterien, nicht an den
// geladenen Feuerstaetten)
void mainWidget::kandidatenAktualisieren()
{
    ergebnisLeeren();

    // Kandidaten: die Kategorie wird mit ihrer ID verglichen (nicht mit der
    // Position in der Auswahl).
    Schnellauswahl::Kriterien k;
    k.bevorzugt = cbHersteller->currentIndex() == 1;
    k.bevorzugteListe = bevorzugteListe;
    k.hersteller = filterHersteller;
    k.kategorieId = filterKategorie > 0 ? cbKategorie->itemData(filterKategorie).toInt() : 0;
    k.brennstoff = filterBrennstoff;
    k.von = filterQNVon;
    k.bis = filterQNBis;
    suchliste = Schnellauswahl::filtern(alleWaermeerzeuger, k);

    if (cbHersteller->currentIndex() >= 1) {
        {
            const QSignalBlocker b(listWidgetTypen);
            listWidgetTypen->clear();
            // Der Text unterscheidet gleichnamige Wertesaetze; Typ, Hersteller
            // und Wertesatz stehen als Daten am Eintrag.
            const QStringList texte = Schnellauswahl::typEintraege(suchliste, k.bevorzugt);
            for (int i = 0; i < suchliste.size(); ++i) {
                const Waermeerzeuger &we = suchliste.at(i);
                auto *e = new QListWidgetItem(texte.at(i));
                e->setData(Qt::ToolTipRole, we.tooltipHtml());
                e->setData(typRolle, we.Typ);
                e->setData(herstellerRolle, we.Hersteller);
                e->setData(satzRolle, Schnellauswahl::satzSchluessel(we));
                listWidgetTypen->addItem(e);
            }
        }
        tlTyp->setText(suchliste.size() < 2 ? tr("Typ") : tr("%1 Typen").arg(suchliste.size()));
        ausgewaehlteTypen.clear();
        ausgewaehlteSaetze.clear();
        typenGefiltert = false;
        pbBevorzugt->hide();
        pbBevorzugtLoeschen->hide();
    }
}

void mainWidget::on_cbHersteller_activated(int index)
{
    const QString hersteller = index <= 1 ? QString() : cbHersteller->itemText(index);
    if (hersteller == filterHersteller && (index == 1) == filterBevorzugt)
        return;
    filterHersteller = hersteller;
    filterBevorzugt = index == 1;
    const bool typen = cbHersteller->currentIndex() > 0;
    tlTyp->setVisible(typen);
    listWidgetTypen->setVisible(typen);
    suchlisteAktualisieren();
    geaendert = true;
}

void mainWidget::on_cbBrennstoffS_activated(int index)
{
    if (cbBrennstoffS->itemData(index).toInt() == filterBrennstoff)
        return;
    filterBrennstoff = cbBrennstoffS->itemData(index).toInt();
    suchlisteAktualisieren();
    geaendert = true;
}

void mainWidget::on_sbVon_valueChanged(int value)
{
    filterQNVon = value;
    if (sbBis->value() < value)
        sbBis->setValue(value);
    suchlisteAktualisieren();
    geaendert = true;
}

void mainWidget::on_sbBis_valueChanged(int value)
{
    filterQNBis = value;
    if (value < sbVon->value())
        sbVon->setValue(value);
    suchlisteAktualisieren();
    geaendert = true;
}

void mainWidget::on_cbKategorie_activated(int index)
{
    if (Katalogmodell::nurBestaetigt(index, filterKategorie))
        return;
    filterKategorie = index;
    if (index > 3) {
        cbBrennstoffS->setCurrentIndex(0);
        filterBrennstoff = -1;
    }
    suchlisteAktualisieren();
    geaendert = true;
}

void mainWidget::on_listWidgetTypen_itemSelectionChanged()
{
    ausgewaehlteTypen.clear();
    ausgewaehlteSaetze.clear();
    const bool bevorzugt = cbHersteller->currentIndex() == 1;
    const QList<QListWidgetItem *> gewaehlt = listWidgetTypen->selectedItems();
    for (const QListWidgetItem *e : gewaehlt) {
        ausgewaehlteTypen.append(e->data(typRolle).toString());
        ausgewaehlteSaetze.insert(e->data(satzRolle).toString());
    }
    const int n = ausgewaehlteTypen.size();
    typenGefiltert = listWidgetTypen->count() > n ? n > 0 : false;
    tlTyp->setText(n == 1 ? tr("Typ") : tr("%1 Typen").arg(n));
    pbBevorzugt->setVisible(n > 0 && cbHersteller->currentIndex() >= 2);
    pbBevorzugtLoeschen->setVisible(n > 0 && bevorzugt);
}

void mainWidget::on_pbBevorzugt_clicked()
{
    const QList<QListWidgetItem *> gewaehlt = listWidgetTypen->selectedItems();
    for (const QListWidgetItem *e : gewaehlt) {
        const QString schluessel = cbHersteller->currentText() + QLatin1Char('#') + e->data(typRolle).toString();
        if (!bevorzugteListe.contains(schluessel))
            bevorzugteListe.append(schluessel);
    }
    bevorzugteListe.sort(Qt::CaseSensitive);
    Schnellauswahl::bevorzugteSchreiben(bevorzugtePfad(), bevorzugteListe);
}

void mainWidget::on_pbBevorzugtLoeschen_clicked()
{
    const QList<QListWidgetItem *> gewaehlt = listWidgetTypen->selectedItems();
    for (const QListWidgetItem *e : gewaehlt)
        bevorzugteListe.removeAll(e->data(herstellerRolle).toString() + QLatin1Char('#')
                                  + e->data(typRolle).toString());
    Schnellauswahl::bevorzugteSchreiben(bevorzugtePfad(), bevorzugteListe);
    suchlisteAktualisieren();
}

// --- Lauf ----------------------------------------------------------------

void mainWidget::parameterChanged()
{
    if (automatischBerechnen && tableErg->rowCount() > 0 && !laufAktiv) {
        on_pbGo_clicked();
    } else {
        ergebnisLeeren();
        // Eine Eingabe waehrend des Laufs: seine Ergebnisse gelten nicht mehr
        if (laufAktiv)
            weiterSuchen = false;
    }
    geaendert = true;
}

// Haengt die Zeilen eines Blocks auf einmal an (eine Einfuegung statt einer
// je Zeile). Die Zellen werden ohne Signal des Modells gesetzt und danach
// mit einer Meldung fuer den ganzen Block angezeigt: je Zelle eine Meldung
// kostet bei zehntausend Zeilen mehr als ihre Rechnung.
void mainWidget::zeilenAnhaengen(const QVector<const Schnellauswahl::Ergebnis *> &block)
{
    if (block.isEmpty())
        return;
    const int r0 = tableErg->rowCount();
    tableErg->setRowCount(r0 + block.size());
    QAbstractItemModel *modell = tableErg->model();
    {
        const QSignalBlocker stumm(modell);
        for (int k = 0; k < block.size(); ++k) {
            const int r = r0 + k;
            const int position = block.at(k)->index;
            const FstOptimierung::Pruefung &pr = block.at(k)->pruefung;
            const Waermeerzeuger &we = tabellenListe.at(position);
            const int bewertung = qBound(0, pr.code, 3);
            auto *h = new SAErgebnisZelle(we.Hersteller);
            h->setIcon(saSymbol(bewertung));
            h->setData(Qt::UserRole, bewertung);
            // Das Urteil auch in Worten, nicht nur als Farbe des Punkts
            const QString urteil = Schnellauswahl::urteilText(bewertung);
            h->setToolTip(urteil);
            h->setData(Qt::AccessibleTextRole, we.Hersteller + QStringLiteral(": ") + urteil);
            tableErg->setItem(r, 0, h);
            auto *t = new SAErgebnisZelle(we.Typ);
            t->setData(Qt::UserRole, position);
            t->setToolTip(we.Typ);   // die Spalte kann schmaler sein als der Name
            tableErg->setItem(r, 1, t);
            tableErg->setItem(r, 2, saZahlZelle(Schnellauswahl::leistungText(we)));
            // Im Ueberdruck steht vor der Zahl, was sie haelt (P_ZOe − P_ZO, P_ZOe − P_B)
            tableErg->setItem(r, 3, saZahlZelle(FstOptimierung::druckSpalte(pr, false)));
            tableErg->setItem(r, 4, saZahlZelle(FstOptimierung::druckSpalte(pr, true)));
            tableErg->setItem(r, 5, saZahlZelle(pr.tiob));
            auto *b = new SAErgebnisZelle(pr.bemerkung);
            b->setToolTip(pr.bemerkung);
            tableErg->setItem(r, 6, b);
            tableErg->setItem(r, 7, new SAErgebnisZelle(Schnellauswahl::brennstoffText(we.Brst)));
        }
    }
    emit modell->dataChanged(modell->index(r0, 0), modell->index(r0 + block.size() - 1, modell->columnCount() - 1));
    druckKoepfeSetzen(block);
}

// Die Koepfe der Druckspalten sagen, was die Zahlen darunter halten: im
// Ueberdruck wie die Zellen "PZOe − PZO", "PZOe − PB"
void mainWidget::druckKoepfeSetzen(const QVector<const Schnellauswahl::Ergebnis *> &block)
{
    if (tableErg->rowCount() == block.size())
        zeilenUnterdruck = zeilenUeberdruck = false;
    for (const Schnellauswahl::Ergebnis *e : block)
        (e->pruefung.ueberdruck ? zeilenUeberdruck : zeilenUnterdruck) = true;
    for (int k : {0, 1})
        if (QTableWidgetItem *kopf = tableErg->horizontalHeaderItem(3 + k))
            kopf->setText(FstOptimierung::druckKopf(k == 1, zeilenUnterdruck, zeilenUeberdruck));
}

// Zeilenhoehen nach dem Inhalt: eine Zeile mit einer Textzeile ist so hoch
// wie die erste solche, eine mit n Textzeilen wie die erste mit n. Das ist,
// was die Hoehe nach dem Inhalt je Zeile ergaebe (gleiche Schrift und
// Symbole in jeder Zeile), ohne jede Zeile auszumessen.
void mainWidget::zeilenhoehenSetzen()
{
    const int n = tableErg->rowCount();
    QHeaderView *kopf = tableErg->verticalHeader();
    QHash<int, int> hoehe;   // Textzeilen -> Hoehe in Pixeln
    auto textzeilen = [this](int r) {
        int z = 1;
        for (int c = 0; c < tableErg->columnCount(); ++c)
            if (const QTableWidgetItem *i = tableErg->item(r, c))
                z = qMax(z, int(i->text().count(QLatin1Char('\n'))) + 1);
        return z;
    };
    auto hoeheFuer = [&](int r, int z) {
        auto it = hoehe.constFind(z);
        if (it != hoehe.cend())
            return it.value();
        // (ueber die oeffentliche Schnittstelle der Ansicht; die Tabelle
        // rechnet sie selbst)
        const int h = qMax(static_cast<const QAbstractItemView *>(tableErg)->sizeHintForRow(r),
                           kopf->sectionSizeHint(r));
        hoehe.insert(z, h);
        return h;
    };
    // Zuerst die Hoehe einer Zeile mit einer Textzeile als Vorgabe aller
    // Zeilen (sie gilt ohne je Zeile gesetzt zu werden)
    for (int r = 0; r < n; ++r)
        if (textzeilen(r) == 1) {
            const int h = hoeheFuer(r, 1);
            if (kopf->defaultSectionSize() != h)
                kopf->setDefaultSectionSize(h);
            break;
        }
    for (int r = 0; r < n; ++r) {
        const int z = textzeilen(r);
        if (z > 1)
            tableErg->setRowHeight(r, hoeheFuer(r, z));
    }
}

void mainWidget::on_pbGo_clicked()
{
    if (laufAktiv)
        return;
    fillDatenbank();
    if (alleWaermeerzeuger.isEmpty())
        return;
    // Die Kandidaten dieses Laufs (die Zeilen beziehen sich auf diese Liste,
    // auch wenn die Suche waehrend des Laufs neu gefuellt wird)
    const QList<Waermeerzeuger> liste = suchliste;
    QVector<int> indizes;
    for (int i = 0; i < liste.size(); ++i)
        if (!typenGefiltert || ausgewaehlteSaetze.contains(Schnellauswahl::satzSchluessel(liste.at(i))))
            indizes.append(i);
    // Eingaben pruefen: die Abgasanlage mit den Kandidaten als Probe (ohne
    // Kandidaten mit allen Feuerstaetten), auf einer Kopie; das Projekt
    // bleibt, wie es ist. Was nur an einer Feuerstaette liegt, steht in
    // ihrer Zeile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString fehler = indizes.isEmpty()
                               ? Schnellauswahl::eingabeFehler(eigenesProjekt, alleWaermeerzeuger, {})
                               : Schnellauswahl::eingabeFehler(eigenesProjekt, liste, indizes);
    if (!fehler.isEmpty()) {
        QApplication::restoreOverrideCursor();
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), fehler);
        return;
    }
    laufAktiv = true;
    pbGo->hide();
    PBAbbrechen->show();
    PBAbbrechen->setFocus(Qt::OtherFocusReason);
    tableErg->setSortingEnabled(false);
    tableErg->setRowCount(0);
    labelKennzeichnung->hide();
    const int stand = ++tabellenStand;
    emit showMessage(QString());
    QCoreApplication::processEvents();

    tabellenListe = liste;
    const bool fortschritt = tabellenListe.size() > 5;
    if (fortschritt) {
        progressBar->setRange(0, indizes.size());
        progressBar->setValue(0);
        progressBar->show();
    }

    int gefunden = 0;
    Systemeignung::Ausschluss eignung;   // jede gerechnete Feuerstaette, auch die nicht gezeigten
    QVector<const Schnellauswahl::Ergebnis *> block;
    const Schnellauswahl::LaufErgebnis erg = Schnellauswahl::rechnen(
        eigenesProjekt, tabellenListe, indizes,
        [&](const QVector<Schnellauswahl::Ergebnis> &neu, int fertig, int) {
            // Angehalten, bevor diese Ergebnisse kamen (auch vor den ersten):
            // sie gehoeren nicht mehr in die Tabelle.
            if (tabellenStand != stand || !weiterSuchen)
                return false;
            block.clear();
            const bool alle = !cbEN->isChecked();
            for (const Schnellauswahl::Ergebnis &e : neu)
                eignung.dazu(e.pruefung.eignung);
            for (const Schnellauswahl::Ergebnis &e : neu)
                if (alle || e.pruefung.code == FstOptimierung::Erfuellt
                    || e.pruefung.code == FstOptimierung::EinFallErfuellt)
                    block.append(&e);
            zeilenAnhaengen(block);
            gefunden += block.size();
            if (fortschritt) {
                progressBar->setValue(fertig);
                emit showMessage(tr("%1 gefunden").arg(gefunden));
            }
            QCoreApplication::processEvents();
            return weiterSuchen && tabellenStand == stand;
        });
    if (!weiterSuchen) {
        pbGo->setEnabled(true);
        weiterSuchen = true;
    }
    // Schliesst die Kennzeichnung des Systems jede gerechnete Feuerstaette
    // aus, hilft keine andere Auswahl: das steht unter der Tabelle, mit dem
    // Grund (angehalten ist nicht jede gerechnet)
    const QStringList gruende = erg.angehalten || tabellenStand != stand ? QStringList() : eignung.gruende();
    if (!gruende.isEmpty()) {
        // Im freien Platz unter "Suchen", selbst umbrochen: ein Text, der
        // nach seiner Breite umbricht, verlangte von der Seite ihre volle
        // Hoehe, und sie rollte im Fenster
        const QMargins rand = gridLayout_3->contentsMargins();
        const int breite = frame_3->contentsRect().width() - rand.left() - rand.right();
        QStringList zeilen;
        for (const QString &z : QStringList{tr("Keine Feuerstätte erfüllt: die Kennzeichnung schließt jede gerechnete aus.")}
                                    + gruende)
            zeilen << umbrochen(z, labelKennzeichnung->fontMetrics(), breite);
        labelKennzeichnung->setText(zeilen.join(QLatin1Char('\n')));
        labelKennzeichnung->show();
    }
    tableErg->resizeColumnsToContents();
    // Passt die Tabelle nicht in ihre Breite, geben die langen Textspalten
    // (Hersteller, Typ, Bemerkung) nach, die breiteste zuerst, bis jede
    // Spalte zu sehen ist (jede behaelt mindestens 120 Pixel; der volle Text
    // steht im Tooltip). Sonst stuenden Bemerkung und Brennstoff rechts
    // ausserhalb.
    {
        const int textSpalten[] = {0, 1, 6};
        int frei = tableErg->viewport()->width();
        if (!tableErg->verticalScrollBar()->isVisible())
            frei -= tableErg->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tableErg);
        int andere = 0;
        int grenze = 0;
        for (int c = 0; c < tableErg->columnCount(); ++c) {
            if (std::find(std::begin(textSpalten), std::end(textSpalten), c) != std::end(textSpalten))
                grenze = qMax(grenze, tableErg->columnWidth(c));
            else
                andere += tableErg->columnWidth(c);
        }
        auto summeBei = [&](int g) {
            int s = andere;
            for (int c : textSpalten)
                s += qMin(tableErg->columnWidth(c), g);
            return s;
        };
        while (grenze > 120 && summeBei(grenze) > frei)
            --grenze;
        for (int c : textSpalten)
            if (tableErg->columnWidth(c) > grenze)
                tableErg->setColumnWidth(c, grenze);
    }
    zeilenhoehenSetzen();
    // Einmal sortiert, nach der Spalte, die der Benutzer gewaehlt hat
    tableErg->setSortingEnabled(true);
    pbGo->show();
    pbGo->setEnabled(true);
    PBAbbrechen->hide();
    progressBar->setValue(0);
    progressBar->hide();
    // Eine Eingabe waehrend des Laufs hat die Tabelle geleert: dann steht
    // auch nichts in der Statuszeile.
    const int zeilen = tabellenStand == stand ? tableErg->rowCount() : 0;
    emit showMessage(tabellenStand == stand ? tr("%1 gefunden").arg(zeilen) : QString());
    emit druckenErlaubt(zeilen > 0);
    QApplication::restoreOverrideCursor();
    laufAktiv = false;
}

// --- Datei ---------------------------------------------------------------

void mainWidget::schreibeSuchkriterien(QTextStream &aus)
{
    // Die Feuerstaette der gewaehlten Zeile kommt ins Projekt
    const int r = tableErg->currentRow();
    if (r >= 0 && tableErg->item(r, 1)) {
        const int pos = tableErg->item(r, 1)->data(Qt::UserRole).toInt();
        if (pos >= 0 && pos < tabellenListe.size())
            eigenesProjekt.waermeerzeuger = tabellenListe.at(pos);
    }
    Schnellauswahl::Suchblock b;
    b.kategorie = filterKategorie;
    b.hersteller = qMax(0, cbHersteller->currentIndex());
    b.herstellerText = filterHersteller;
    b.brennstoff = filterBrennstoff;
    b.von = filterQNVon;
    b.bis = filterQNBis;
    b.nurErfuellte = cbEN->isChecked();
    aus << eigenesProjekt.alsText() << Schnellauswahl::suchblockText(b);
    geaendert = false;
}

bool mainWidget::leseSuchkriterien(QTextStream &ein, QString *meldung)
{
    const QString text = ein.readAll();
    Schnellauswahl::Suchblock b;
    QString m;
    if (!Schnellauswahl::dateiPruefen(text, &b, &m)) {
        if (meldung)
            *meldung = m;
        return false;
    }
    // Die Liste der Hersteller muss stehen, bevor die Datei ihren waehlt.
    fillDatenbank();

    Projekt neu;
    neu.lesenText(text);
    eigenesProjekt = neu;
    if (eigenesProjekt.schAbschnitte.isEmpty())
        Schnellauswahl::vorgabenSetzen(eigenesProjekt);
    projektZeigen(true);
    ausgewaehlteTypen.clear();
    ausgewaehlteSaetze.clear();
    typenGefiltert = false;

    filterBrennstoff = b.brennstoff;
    const int bi = b.brennstoff < 0 ? 0 : cbBrennstoffS->findData(b.brennstoff, Qt::UserRole, Qt::MatchExactly);
    cbBrennstoffS->setCurrentIndex(bi < 0 ? 0 : bi);
    {
        const QSignalBlocker b1(sbVon), b2(sbBis);
        filterQNVon = b.von;
        sbVon->setValue(b.von);
        filterQNBis = b.bis;
        sbBis->setValue(b.bis);
    }
    filterHersteller = b.herstellerText;
    int hp = b.hersteller;
    if (hp > 1 && !filterHersteller.isEmpty()) {
        hp = cbHersteller->findText(filterHersteller, Qt::MatchFixedString);
        if (hp < 0)
            hp = cbHersteller->findText(filterHersteller, Qt::MatchContains);
        if (hp < 0)
            hp = 0;
    }
    if (hp >= cbHersteller->count())
        hp = 0;
    cbHersteller->setCurrentIndex(hp);
    filterBevorzugt = hp == 1;
    tlTyp->setVisible(cbHersteller->currentIndex() > 0);
    listWidgetTypen->setVisible(cbHersteller->currentIndex() > 0);
    filterKategorie = b.kategorie < cbKategorie->count() ? b.kategorie : 0;
    cbKategorie->setCurrentIndex(filterKategorie);
    suchlisteAktualisieren();
    cbEN->setChecked(b.nurErfuellte);
    geaendert = false;
    emit druckenErlaubt(false);
    return true;
}

// --- Ausdruck ------------------------------------------------------------

void mainWidget::drucken()
{
    QString vorlage;
    const QString ordner = global ? global->RAusdruckVorlagenDir : QStringLiteral("ausdruck");
    if (!Ausdruck::vorlageLesen(pfadVerbinden(ordner, QStringLiteral("schnellauswahl.xml")), &vorlage))
        return;
    Schnellauswahl::DruckKriterien k;
    k.kategorie = cbKategorie->currentText();
    k.hersteller = cbHersteller->currentText();
    k.brennstoff = cbBrennstoffS->currentText();
    k.nennleistung = Schnellauswahl::nennleistungText(sbVon->value(), sbBis->value(), sbVon->text(), sbBis->text());
    QList<Schnellauswahl::DruckZeile> zeilen;
    QList<Waermeerzeuger> proben;   // fuer die Temperatur an der Muendung
    for (int r = 0; r < tableErg->rowCount(); ++r) {
        auto text = [this, r](int c) {
            const QTableWidgetItem *i = tableErg->item(r, c);
            return i ? i->text() : QString();
        };
        const int pos = tableErg->item(r, 1) ? tableErg->item(r, 1)->data(Qt::UserRole).toInt() : -1;
        if (pos >= 0 && pos < tabellenListe.size() && proben.size() < 5)
            proben.append(tabellenListe.at(pos));
        Schnellauswahl::DruckZeile z;
        z.bewertung = tableErg->item(r, 0) ? tableErg->item(r, 0)->data(Qt::UserRole).toInt() : 2;
        z.hersteller = text(0);
        z.typ = text(1);
        z.qn = text(2);
        z.pz = text(3);
        z.pb = text(4);
        z.tiob = text(5);
        z.bemerkung = text(6);
        z.brennstoff = text(7);
        zeilen.append(z);
    }
    k.mitTuo = Schnellauswahl::temperaturMuendung(eigenesProjekt, proben, &k.tuo);
    const QString html = Schnellauswahl::druckSeite(eigenesProjekt, vorlage, k, zeilen);
    const QString ziel = pfadVerbinden(global ? global->WAusdruckDir : QString(), QStringLiteral("schnellauswahl.html"));
    if (!Ausdruck::ausgabeSchreiben(ziel, html))
        return;
    if (!vorschauFenster)
        vorschauFenster = new ppvMainWindow(this);
    vorschauFenster->showReport(ziel);
    // Fuss und PDF-Titel nennen die Schnellauswahl
    vorschauFenster->setAusdruckName(tr("Schnellauswahl"));
    vorschauFenster->show();
    vorschauFenster->raise();
}
