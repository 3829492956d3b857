#include "ausgabe/ppvmainwindow.h"
#include "widgets/layoutsaver.h"

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QDateTime>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QTextDocument>
#include <QTextStream>

#include <utility>

#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "ausdruck/langetabellen.h"
#include "ausdruck/listensatz.h"
#include "ausgabe/direktdruck.h"
#include "ausgabe/druckmenue.h"
#include "ausgabe/dlgemail.h"
#include "ausgabe/pdfschreiben.h"
#include "kern/global.h"
#include "ausdruck/mail.h"
#include "kern/meldung.h"
#include "ausgabe/ppvsetup.h"
#include "kern/projekt.h"
#include "ausgabe/wgthilfe.h"

#include "ui_dlgemail.h"

namespace {

QString standardDateiFrage(QWidget *eltern, const QString &titel, const QString &vorschlag, const QString &filter)
{
    return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
}

void druckerEinrichten(QPrinter &drucker)
{
    drucker.setPageOrientation(Ausdruckeinstellungen::instanz()->hochformat() ? QPageLayout::Portrait
                                                                           : QPageLayout::Landscape);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setFullPage(true);
}

// Eine Seite der Seitenansicht. Gezeichnet wird sie erst, wenn sie zu sehen
// ist; ihr Bild behaelt Qt im Pixmap-Zwischenspeicher, der begrenzt ist: bei
// hunderten Seiten liegen nur die zuletzt gezeigten als Bild im Speicher.
class VorschauSeite : public QGraphicsItem
{
public:
    VorschauSeite(std::shared_ptr<VorschauSatz> satz, int nr);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    std::shared_ptr<VorschauSatz> satz;
    int nr;
};

// Welche Datei in welchem Stand: Pfad, Zeit der letzten Aenderung, Groesse
QString dateiStand(const QString &pfad)
{
    const QFileInfo info(pfad);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}

bool detailsAngeboten(const Projekt *p)
{
    const bool art = p->typ == Projekt::TypGrundofen || p->typ == Projekt::TypGrundofen15544
                     || (p->typ == Projekt::TypWarmluftofen && !p->waermeerzeuger.keinkz);
    return art && (p->nachheizflaeche.ArtDerBerechnung == 0 || p->nachheizflaeche.ArtDerBerechnung == 1);
}

} // namespace

// Ein langer Ausdruck wird in einem eigenen Thread gesetzt, und nur dort
// laesst er sich zeichnen (gesetzte Absaetze behalten die Schriften des
// Threads, der sie gesetzt hat). Was ihm gehoert: Seiteneinrichtung und
// Dokument.
struct SeitenArbeit
{
    SeitenLayout layout;
    std::unique_ptr<QTextDocument> dokument;
    // Ein Ausdruck mit langer Liste: ihre Seiten ohne das ganze Dokument
    std::unique_ptr<ListenSatz> liste;
    QRect inhalt;
    QString datei;
    QString text;            // der gelesene Ausdruck, solange die Liste gilt
    bool umgestellt = false; // von der Liste auf das ganze Dokument

    // Dokument laden, Seiten einrichten; die Zahl der Seiten
    int setzen(const QString &html)
    {
        datei = html;
        dokument.reset();
        liste.reset();
        const QSizeF seite(inhalt.width(), inhalt.height());
        text.clear();
        SeitenLayout::htmlLesen(datei, &text);
        auto l = std::make_unique<ListenSatz>(layout.schrift);
        if (l->setzen(text, seite)) {
            liste = std::move(l);
            return liste->anzahl();
        }
        return ganzSetzen();
    }
    // Das ganze Dokument, auch wenn eine Seite der Liste nicht so steht,
    // wie ihr Satz sie erwartet hat (aus demselben Text; die Seitenzahl
    // kann sich dabei aendern)
    int ganzSetzen()
    {
        umgestellt = liste != nullptr;
        liste.reset();
        dokument = std::make_unique<QTextDocument>();
        const QSizeF seite(inhalt.width(), inhalt.height());
        layout.setzeHtml(dokument.get(), text, seite);
        text.clear();
        SeitenLayout::seitenEinrichten(dokument.get(), seite);
        return SeitenLayout::seitenAnzahl(dokument.get());
    }
    bool gesetzt() const { return dokument || liste; }
    int anzahl() const { return liste ? liste->anzahl() : SeitenLayout::seitenAnzahl(dokument.get()); }
    bool eineSeite() const { return liste ? liste->anzahl() == 1 : inhalt.height() >= dokument->size().height(); }
    // Der Inhalt der Seite nr (ohne Kopf und Fuss) als Bild
    QImage inhaltBild(int nr)
    {
        QImage bild(inhalt.size(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        if (liste) {
            if (liste->zeichneInhalt(&painter, nr))
                return bild;
            ganzSetzen();
        }
        painter.translate(0, -(nr - 1) * inhalt.height());
        dokument->drawContents(&painter, QRect(0, (nr - 1) * inhalt.height(), inhalt.width(), inhalt.height()));
        return bild;
    }
    // Die ganze Seite nr mit Kopf und Fuss (die Seitenansicht eines kurzen
    // Ausdrucks)
    void seiteZeichnen(QPainter *painter, int nr)
    {
        if (liste) {
            if (layout.zeichneListenSeite(painter, liste.get(), inhalt, nr))
                return;
            ganzSetzen();
        }
        const QRect streifen(0, (nr - 1) * inhalt.height(), inhalt.width(), inhalt.height());
        layout.zeichneSeite(painter, dokument.get(), inhalt, streifen, nr);
    }
    // Die Seiten auf ein Geraet mit Kopf und Fuss aus kopie: wie in der
    // Seitenansicht, wenn das Blatt gleich gross ist, sonst neu gesetzt
    bool zeichnen(SeitenLayout &kopie, QPagedPaintDevice *geraet, const QList<int> &seiten,
                  const SeitenLayout::Fortschritt &fortschritt)
    {
        const QRect r = kopie.seitenRect(geraet);
        const QSizeF seite(r.width(), r.height());
        if (liste && liste->seite() == seite) {
            // Erst jede Seite pruefen: ein Drucker haette sonst schon Seiten
            // bekommen, bevor sich eine als falsch zeigt.
            bool alle = true;
            for (int n = 1; n <= liste->anzahl() && alle; ++n) {
                if (!seiten.isEmpty() && !seiten.contains(n))
                    continue;
                if (fortschritt && !fortschritt(0, 0))
                    return false;
                alle = liste->seiteBereit(n);
            }
            if (alle) {
                const int n = kopie.zeichneListe(geraet, liste.get(), r, seiten, fortschritt);
                if (n != -2)
                    return n >= 0;
            }
            ganzSetzen();
        }
        if (dokument && dokument->pageSize() == seite)
            return kopie.zeichneEingerichtet(geraet, dokument.get(), r, seiten, fortschritt) >= 0;
        QTextDocument eigenes;
        kopie.ladeHtml(&eigenes, datei, seite);
        return kopie.zeichneSeiten(geraet, &eigenes, seiten, fortschritt) >= 0;
    }
};

// Was die Seitenansicht zum Zeichnen ihrer Seiten braucht: die Arbeit
// (Dokument und Seiteneinrichtung) und die Masse (Inhalt auf dem Blatt,
// Blatt). Bei einem langen Ausdruck gehoert die Arbeit einem eigenen Thread:
// das Fenster zeichnet Kopf und Fuss selbst und holt den Inhalt einer Seite
// als Bild, wenn sie zu sehen ist; die zuletzt gezeigten behaelt es.
struct VorschauSatz
{
    SeitenArbeit *arbeit = new SeitenArbeit;
    SeitenLayout rahmen;   // Kopf und Fuss, im Fenster gezeichnet
    QRect inhalt;
    QSize blatt;
    int anzahl = 0;
    bool eineSeite = false;

    QThread *thread = nullptr;     // ein langer Ausdruck
    QString dateiStand;            // seine Datei beim Setzen
    QObject *arbeiter = nullptr;   // lebt im Thread
    QHash<int, QImage> bilder;
    QList<int> folge;              // die zuletzt gezeigte Seite zuletzt
    QSet<int> bestellt;
    std::function<void()> gesetzt;        // vom Fenster: die Seiten zeigen
    std::function<void(int)> bildDa;      // vom Fenster: die Seite neu zeichnen
    static constexpr int bilderHoechstens = 6;

    VorschauSatz() = default;
    VorschauSatz(const VorschauSatz &) = delete;
    VorschauSatz &operator=(const VorschauSatz &) = delete;
    ~VorschauSatz()
    {
        if (!thread) {
            delete arbeit;
            return;
        }
        // Der Thread raeumt nach seinen offenen Auftraegen selbst auf und
        // endet; das Fenster wartet auf ihn, bevor es geht.
        QObject *w = arbeiter;
        SeitenArbeit *a = arbeit;
        QMetaObject::invokeMethod(w, [a, w] {
            delete a;
            w->deleteLater();
            QThread::currentThread()->quit();
        });
    }

    void setzen(const QString &datei)
    {
        anzahl = arbeit->setzen(datei);
        eineSeite = arbeit->eineSeite();
    }
    // Die Arbeit hat das ganze Dokument gesetzt, weil eine Seite der Liste
    // nicht stimmte: die Seiten neu zeigen, keine Bilder der Liste behalten
    void neuGesetzt(int n, bool eine)
    {
        anzahl = n;
        eineSeite = eine;
        bilder.clear();
        folge.clear();
        if (gesetzt)
            gesetzt();
    }
    // Den Inhalt der Seite nr beim Thread bestellen
    void bestellen(const std::shared_ptr<VorschauSatz> &selbst, int nr)
    {
        if (bestellt.contains(nr))
            return;
        bestellt.insert(nr);
        SeitenArbeit *a = arbeit;
        std::weak_ptr<VorschauSatz> schwach = selbst;
        QMetaObject::invokeMethod(arbeiter, [a, nr, schwach] {
            const QImage bild = a->inhaltBild(nr);
            const bool umgestellt = std::exchange(a->umgestellt, false);
            const int anzahl = a->anzahl();
            const bool eine = a->eineSeite();
            QMetaObject::invokeMethod(qApp, [schwach, nr, bild, umgestellt, anzahl, eine] {
                const std::shared_ptr<VorschauSatz> s = schwach.lock();
                if (!s)
                    return;
                s->bestellt.remove(nr);
                if (umgestellt) {
                    s->neuGesetzt(anzahl, eine);
                    return;
                }
                s->bilder.insert(nr, bild);
                s->folge.removeAll(nr);
                s->folge.append(nr);
                while (s->folge.size() > bilderHoechstens)
                    s->bilder.remove(s->folge.takeFirst());
                if (s->bildDa)
                    s->bildDa(nr);
            });
        });
    }
};

VorschauSeite::VorschauSeite(std::shared_ptr<VorschauSatz> s, int n)
    : satz(std::move(s))
    , nr(n)
{
    // Ein kurzer Ausdruck wird hier gezeichnet; das Bild haelt Qt. Bei einem
    // langen haelt die Seite ihr Inhaltsbild selbst.
    setCacheMode(satz->thread ? QGraphicsItem::NoCache : QGraphicsItem::DeviceCoordinateCache);
    setData(0, nr);
}

QRectF VorschauSeite::boundingRect() const
{
    return QRectF(QPointF(0, 0), QSizeF(satz->blatt));
}

void VorschauSeite::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->fillRect(boundingRect(), Qt::white);
    if (!satz->thread) {
        SeitenArbeit *a = satz->arbeit;
        a->seiteZeichnen(painter, nr);
        if (std::exchange(a->umgestellt, false)) {
            // erst nach dem Zeichnen neu aufbauen
            std::weak_ptr<VorschauSatz> schwach = satz;
            QTimer::singleShot(0, qApp, [schwach] {
                if (const std::shared_ptr<VorschauSatz> s = schwach.lock())
                    s->neuGesetzt(s->arbeit->anzahl(), s->arbeit->eineSeite());
            });
        }
    } else {
        // Kopf und Fuss hier (sie lesen die Einstellungen und das Projekt);
        // den Inhalt, sobald der Thread ihn gezeichnet hat
        satz->rahmen.zeichneRahmen(painter, satz->inhalt, nr, satz->anzahl, satz->eineSeite);
        const auto bild = satz->bilder.constFind(nr);
        if (bild != satz->bilder.cend()) {
            painter->drawImage(QPoint(satz->inhalt.left(), satz->rahmen.kopfHoehe), *bild);
            satz->folge.removeAll(nr);
            satz->folge.append(nr);
        } else {
            satz->bestellen(satz, nr);
        }
    }
    painter->restore();
}

std::function<QString(QWidget *, const QString &, const QString &, const QString &)> ppvMainWindow::dateiFragen =
    standardDateiFrage;

ppvMainWindow::ppvMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    Q_INIT_RESOURCE(ausdruck);
    setupUi(this);
    graphicsView->setBackgroundBrush(palette().brush(QPalette::Mid));

    vorschauGruppe = new QActionGroup(this);
    vorschauGruppe->addAction(actionVorschauPrint);
    vorschauGruppe->addAction(actionVorschauHtml);
    const int betrachter = global ? global->AusdrucksBetrachter : 0;
    actionVorschauPrint->setChecked(betrachter == 1);
    actionVorschauHtml->setChecked(betrachter == 0);
    connect(vorschauGruppe, &QActionGroup::triggered, this, &ppvMainWindow::vorschau_triggered);

    ausdruckGruppe = new QActionGroup(this);
    ausdruckGruppe->setExclusive(true);
    for (QAction *a : {actionKurzausdruck, actionLangausdruck, actionFeuerstaette, actionFeuerstaetteLang,
                       actionLuftverbund, actionAnbauwand})
        ausdruckGruppe->addAction(a);
    connect(ausdruckGruppe, &QActionGroup::triggered, this, &ppvMainWindow::ausdruck_changed);

    stackedWidget->setCurrentWidget(betrachter == 1 ? pageVorschau : pageText);
    if (global)
        textBrowser->setSearchPaths({global->WAusdruckDir, global->RAusdruckVorlagenDir});
    textBrowser->document()->setDefaultFont(layout.schrift);
    // wie im Ausdruck: kein Wort wird in einer schmalen Spalte geteilt
    textBrowser->setWordWrapMode(QTextOption::WordWrap);
    actionEMailSend->setVisible(mapiAvailable());
    // Lage und Groesse merken; beim ersten Oeffnen 2/3 x 3/4 des Bildschirms
    installEventFilter(new layoutSaver(this));
}

ppvMainWindow::~ppvMainWindow()
{
    // Die Seiten geben ihren Satz frei; ein Thread, der noch setzt oder
    // zeichnet, raeumt danach auf und endet vor dem Fenster.
    seitenAbbauen();
    for (QThread *t : findChildren<QThread *>())
        t->wait();
}

QSize ppvMainWindow::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(r.width() * 2 / 3, r.height() * 3 / 4);
}

int ppvMainWindow::artVonAktion(QAction *a) const
{
    if (a == actionKurzausdruck)
        return Ausdruck::Kurz;
    if (a == actionLangausdruck)
        return Ausdruck::Lang;
    if (a == actionFeuerstaette)
        return Ausdruck::FstKurz;
    if (a == actionFeuerstaetteLang)
        return Ausdruck::FstLang;
    if (a == actionLuftverbund)
        return Ausdruck::Luftverbund;
    return 0;   // Anbauwand: ohne Bit
}

void ppvMainWindow::artenZeigen(bool en, bool fst, bool lvb)
{
    const Projekt *p = Projekt::instanz();
    actionKurzausdruck->setVisible(en);
    actionLangausdruck->setVisible(en);
    actionFeuerstaette->setVisible(fst);
    actionFeuerstaetteLang->setVisible(fst && detailsAngeboten(p));
    actionLuftverbund->setVisible(lvb);
    actionAnbauwand->setVisible(p->anbauWandVorhanden != 0);
}

void ppvMainWindow::artWaehlen(bool en, bool fst, bool lvb)
{
    if (en) {
        if (!actionKurzausdruck->isChecked() && !actionLangausdruck->isChecked()) {
            if (global && global->StandardAusdruck != 0)
                actionLangausdruck->setChecked(true);
            else
                actionKurzausdruck->setChecked(true);
        }
    } else if (fst) {
        actionFeuerstaette->setChecked(true);
    } else if (lvb) {
        actionLuftverbund->setChecked(true);
    } else if (Projekt::instanz()->anbauWandVorhanden) {
        actionAnbauwand->setChecked(true);
    }
}

void ppvMainWindow::showReport(bool en, bool fst, bool lvb)
{
    ausdruckGruppe->blockSignals(true);
    artenZeigen(en, fst, lvb);
    artWaehlen(en, fst, lvb);
    ausdruckGruppe->blockSignals(false);
    // die angebotenen Arten hat der Aufrufer eben bestimmt; ist keine davon
    // gewaehlt, steht auch kein frueherer Ausdruck mehr da
    QAction *gewaehlt = ausdruckGruppe->checkedAction();
    if (gewaehlt && gewaehlt->isVisible())
        ausdruckBauen(gewaehlt);
    else
        keinAusdruck();
}

void ppvMainWindow::showReport(QString fn)
{
    if (fn.isEmpty())
        return;
    ausdruckGruppe->blockSignals(true);
    for (QAction *a : ausdruckGruppe->actions())
        a->setVisible(false);
    ausdruckGruppe->blockSignals(false);
    artGezeigt = false;
    gebautAus.clear();
    ausdruckKuerzel = QFileInfo(fn).completeBaseName().remove(QStringLiteral("Ausdruck"));
    showReport1(fn);
}

void ppvMainWindow::ausdruck_changed(QAction *action)
{
    if (action)
        nachAngabenVonJetzt(action);
}

bool ppvMainWindow::nachAngabenVonJetzt(QAction *gewuenscht)
{
    const int arten = DruckMenue::druckArtBestimmen(false, DruckMenue::Seiten());
    const bool en = (arten & Ausdruck::Kurz) != 0;
    const bool fst = (arten & Ausdruck::FstKurz) != 0;
    const bool lvb = (arten & Ausdruck::Luftverbund) != 0;
    ausdruckGruppe->blockSignals(true);
    artenZeigen(en, fst, lvb);
    if (gewuenscht && gewuenscht->isVisible())
        gewuenscht->setChecked(true);
    else
        artWaehlen(en, fst, lvb);
    ausdruckGruppe->blockSignals(false);
    QAction *gewaehlt = ausdruckGruppe->checkedAction();
    if (!gewaehlt || !gewaehlt->isVisible()) {
        keinAusdruck();
        return false;
    }
    return ausdruckBauen(gewaehlt);
}

bool ppvMainWindow::ausdruckVonJetzt()
{
    // Eine Datei nach Namen (Liste, Ableitbedingungen) wird gedruckt, wie
    // sie ist
    if (!artGezeigt)
        return !ausdruckDatei.isEmpty();
    if (Projekt::instanz()->alsText() == gebautAus)
        return !ausdruckDatei.isEmpty();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gebaut = nachAngabenVonJetzt(ausdruckGruppe->checkedAction());
    QApplication::restoreOverrideCursor();
    return gebaut && !ausdruckDatei.isEmpty();
}

void ppvMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !artGezeigt)
        return;
    // nach dem Ereignis: das Bauen zeigt und hebt das Fenster
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !QApplication::activeModalWidget())
            ausdruckVonJetzt();
    });
}

void ppvMainWindow::keinAusdruck()
{
    ausdruckDatei.clear();
    ausdruckKuerzel.clear();
    artGezeigt = true;
    gebautAus = Projekt::instanz()->alsText();
    ++textStand;
    const QString grund = tr("Mit den Angaben von jetzt gibt es keinen Ausdruck: die Rechnung bleibt stehen "
                             "(die Fehlerliste steht auf der Seite „Ergebnis“).");
    textBrowser->setPlainText(grund);
    seitenAbbauen();
    szene = new QGraphicsScene(graphicsView);
    szene->addText(grund, layout.schrift);
    graphicsView->setScene(szene);
}

bool ppvMainWindow::ausdruckBauen(QAction *action)
{
    Projekt *p = Projekt::instanz();
    QString pfad;
    if (action == actionAnbauwand) {
        if (!Ausdruck::erzeugeAnbauwandausdruck(*p))
            return false;
        pfad = pfadVerbinden(global ? global->WAusdruckDir : QString(),
                             global ? global->ausgabeAbw : QStringLiteral("abwAusdruck.html"));
        ausdruckKuerzel = tr("AWT");
    } else {
        const int art = artVonAktion(action);
        if (!Ausdruck::erzeuge(*p, art))
            return false;   // der Bauer hat gemeldet; der alte Ausdruck bleibt
        pfad = Ausdruck::ausgabePfad(art);
        ausdruckKuerzel = Ausdruck::ausdruckKuerzel(art);
    }
    artGezeigt = true;
    gebautAus = p->alsText();
    layout.ausdruckName = action->text();
    showReport1(pfad);
    return true;
}

void ppvMainWindow::showReport1()
{
    showReport1(QString());
}

void ppvMainWindow::showReport1(QString fn)
{
    if (!fn.isEmpty())
        ausdruckDatei = fn;
    if (ausdruckDatei.isEmpty())
        return;
    if (stackedWidget->currentWidget() == pageVorschau) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        baueSeitenvorschau();
        QApplication::restoreOverrideCursor();
    } else {
        textLaden();
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Die Textansicht: die Datei in ein neues Dokument ohne Layout gelesen, so
// setzt Qt den Text einmal, wenn der Browser ihn bekommt, statt schon beim
// Einlesen (bei langen Listen ein Vielfaches). Eine lange Tabelle kommt in
// Stuecken, die der Browser nach und nach setzt. Das Dokument eines langen
// Ausdrucks baut ein eigener Thread; bis dahin zeigt der Browser seinen
// Anfang oder sagt, dass geladen wird. Bilder findet der Browser, dem das Dokument gehoert;
// das vorige gibt zeigen frei.
void ppvMainWindow::textLaden()
{
    ++textStand;
    // Die Seitenansicht eines langen Ausdrucks gibt ihr Dokument frei; ein
    // Wechsel zurueck setzt es neu.
    if (vorschauSatz && vorschauSatz->thread)
        seitenAbbauen();
    const QFont schrift = layout.schrift;
    auto lesen = [](const QString &pfad, QString *html) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream ein(&datei);
        ein.setCodec("UTF-8");
        *html = ein.readAll();
        return true;
    };
    auto dokumentAus = [schrift](const QString &html, const QVector<QTextLength> &breiten) {
        auto *dokument = new QTextDocument;
        dokument->setDefaultFont(schrift);
        dokument->setHtml(html);
        LangeTabellen::breitenSetzen(dokument, breiten);
        return dokument;
    };
    auto zeigen = [this, schrift](QTextDocument *dokument) {
        // Das vorige Dokument geht mit (der Browser behielte es sonst bis
        // zum Schliessen: bei langen Listen je Wechsel hunderte MB)
        const QPointer<QTextDocument> vorher = textBrowser->document();   // sein eigenes loescht er selbst
        dokument->setParent(textBrowser);
        textBrowser->setDocument(dokument);
        if (vorher && vorher != dokument && vorher->parent() == textBrowser)
            vorher->deleteLater();
        if (dokument->defaultFont() != schrift)
            dokument->setDefaultFont(schrift);
    };
    const bool lang = QFileInfo(ausdruckDatei).size() >= langerAusdruck;
    QString html;
    if (!lang) {
        // wie bisher: eine Datei, die sich nicht lesen laesst, laesst den Text stehen
        if (lesen(ausdruckDatei, &html))
            zeigen(dokumentAus(LangeTabellen::teilen(html), spaltenBreiten(html)));
        return;
    }
    QVector<QTextLength> breiten;
    if (lesen(ausdruckDatei, &html)) {
        breiten = spaltenBreiten(html);
        const QString anfang = LangeTabellen::anfang(html, LangeTabellen::zeilenJeStueck,
                                                     tr("Weitere Zeilen werden geladen …"));
        if (!anfang.isEmpty())
            zeigen(dokumentAus(anfang, breiten));
        else
            textBrowser->setPlainText(tr("Der Ausdruck wird geladen …"));
    } else {
        textBrowser->setPlainText(tr("Der Ausdruck wird geladen …"));
    }
    auto ergebnis = std::make_shared<QTextDocument *>(nullptr);
    QThread *leser = QThread::create([ergebnis, lesen, dokumentAus, breiten, html, datei = ausdruckDatei,
                                      gui = thread()] {
        // was das Fenster schon gelesen hat; sonst ein zweiter Versuch
        QString text = html;
        if (text.isNull() && !lesen(datei, &text))
            return;
        *ergebnis = dokumentAus(LangeTabellen::teilen(text), breiten);
        (*ergebnis)->moveToThread(gui);
    });
    leser->setParent(this);
    connect(leser, &QThread::finished, this, [this, leser, ergebnis, zeigen, stand = textStand] {
        leser->wait();
        leser->deleteLater();
        std::unique_ptr<QTextDocument> dokument(*ergebnis);
        if (dokument && stand == textStand && stackedWidget->currentWidget() == pageText) {
            // wer im Anfang schon liest, bleibt an seiner Stelle
            const int stelle = textBrowser->verticalScrollBar()->value();
            zeigen(dokument.release());
            textBrowser->verticalScrollBar()->setValue(stelle);
        }
    });
    leser->start();
}

QVector<QTextLength> ppvMainWindow::spaltenBreiten(const QString &html) const
{
    if (!LangeTabellen::vorhanden(html))
        return {};
    // Gemessen in der Breite der gedruckten Seite: die Spalten stehen im
    // Verhaeltnis des Drucks, und jedes Stueck behaelt seine Breiten in jedem
    // Fenster, das mindestens so breit ist.
    QPrinter drucker(QPrinter::ScreenResolution);
    druckerEinrichten(drucker);
    SeitenLayout seite = layout;
    return LangeTabellen::spaltenBreiten(html, seite.seitenRect(&drucker).width(), layout.schrift);
}

void ppvMainWindow::vorschau_triggered(QAction *action)
{
    stackedWidget->setCurrentWidget(action == actionVorschauPrint ? pageVorschau : pageText);
    showReport1(QString());
}

void ppvMainWindow::setAusdruckName(const QString &name)
{
    layout.ausdruckName = name;
    if (vorschauSatz && vorschauSatz->rahmen.ausdruckName != name) {
        vorschauSatz->rahmen.ausdruckName = name;
        if (!vorschauSatz->thread)
            vorschauSatz->arbeit->layout.ausdruckName = name;
        for (QGraphicsItem *seite : szene ? szene->items() : QList<QGraphicsItem *>())
            seite->update();
    }
}

void ppvMainWindow::seitenAbbauen()
{
    if (szene) {
        graphicsView->setScene(nullptr);
        delete szene;
        szene = nullptr;
    }
    vorschauSatz.reset();
}

std::shared_ptr<VorschauSatz> ppvMainWindow::gesetzteSeiten(const QString &datei) const
{
    const std::shared_ptr<VorschauSatz> &satz = vorschauSatz;
    if (satz && satz->thread && satz->dateiStand == dateiStand(datei))
        return satz;
    return nullptr;
}

void ppvMainWindow::baueSeitenvorschau()
{
    seitenAbbauen();
    szene = new QGraphicsScene(graphicsView);
    const bool lang = QFileInfo(ausdruckDatei).size() >= langerAusdruck;
    if (lang) {
        // Der Text eines langen Ausdrucks geht, solange die Seiten zu sehen
        // sind; der Wechsel zurueck liest ihn neu.
        ++textStand;
        textBrowser->clear();
    }
    // Erst setzen, dann zaehlen: die Seitenzahl steht, bevor eine Seite
    // gezeichnet wird ("Seite 1 von n"). Einen langen Ausdruck setzt ein
    // eigener Thread (Sekunden bis Minuten); das Fenster bleibt bedienbar und
    // zeigt die Seiten, wenn er fertig ist.
    auto satz = satzAnlegen(lang);
    VorschauSatz *roh = satz.get();
    satz->gesetzt = [this, roh] {
        // Die Seiten des Satzes, der noch gilt (ein neuer Bau ersetzt ihn)
        if (vorschauSatz.get() == roh)
            seitenZeigen(vorschauSatz);
    };
    if (!lang) {
        satz->setzen(ausdruckDatei);
        seitenZeigen(satz);
        return;
    }
    szene->addText(tr("Die Seiten werden gesetzt …"), layout.schrift);
    graphicsView->setScene(szene);
    satz->bildDa = [this](int nr) {
        for (QGraphicsItem *seite : szene ? szene->items() : QList<QGraphicsItem *>())
            if (seite->data(0).toInt() == nr)
                seite->update();
    };
    vorschauSatz = satz;
    SeitenArbeit *a = satz->arbeit;
    std::weak_ptr<VorschauSatz> schwach = satz;
    QMetaObject::invokeMethod(satz->arbeiter, [a, schwach, datei = ausdruckDatei] {
        const int anzahl = a->setzen(datei);
        const bool eine = a->eineSeite();
        QMetaObject::invokeMethod(qApp, [schwach, anzahl, eine] {
            const std::shared_ptr<VorschauSatz> s = schwach.lock();
            if (!s)
                return;
            s->anzahl = anzahl;
            s->eineSeite = eine;
            if (s->gesetzt)
                s->gesetzt();
        });
    });
}

std::shared_ptr<VorschauSatz> ppvMainWindow::satzAnlegen(bool imThread)
{
    auto satz = std::make_shared<VorschauSatz>();
    satz->rahmen = layout;
    QPrinter drucker(QPrinter::ScreenResolution);
    druckerEinrichten(drucker);
    satz->inhalt = satz->rahmen.seitenRect(&drucker);
    satz->blatt = QSize(drucker.width(), drucker.height());
    satz->arbeit->layout = satz->rahmen;
    satz->arbeit->inhalt = satz->inhalt;
    if (imThread) {
        satz->dateiStand = dateiStand(ausdruckDatei);
        satz->thread = new QThread(this);
        satz->arbeiter = new QObject;
        satz->arbeiter->moveToThread(satz->thread);
        connect(satz->thread, &QThread::finished, satz->thread, &QObject::deleteLater);
        satz->thread->start();
    }
    return satz;
}

void ppvMainWindow::seitenZeigen(const std::shared_ptr<VorschauSatz> &satz)
{
    szene->clear();
    vorschauSatz = satz;
    qreal y = 0;
    for (int n = 1; n <= satz->anzahl; ++n) {
        auto *seite = new VorschauSeite(satz, n);
        seite->setPos(0, y);
        szene->addItem(seite);
        y += satz->blatt.height() + 30;
    }
    graphicsView->setScene(szene);
    graphicsView->centerOn(0, 0);
}

int ppvMainWindow::seitenAnzahl() const
{
    return vorschauSatz && szene ? vorschauSatz->anzahl : 0;
}

int ppvMainWindow::aktuelleSeite() const
{
    if (!szene)
        return 0;
    const QRect v = graphicsView->viewport()->rect();
    const int h = v.height() / 2;
    auto seiten = [this](const QRect &streifen) {
        QSet<int> s;
        for (QGraphicsItem *item : graphicsView->items(streifen, Qt::IntersectsItemShape))
            if (item->data(0).isValid())
                s.insert(item->data(0).toInt());
        return s;
    };
    const QSet<int> oben = seiten(QRect(0, 0, v.width(), h));
    const QSet<int> unten = seiten(QRect(0, h, v.width(), h));
    const QSet<int> beide = QSet<int>(oben).intersect(unten);
    auto kleinste = [](const QSet<int> &s) { return *std::min_element(s.begin(), s.end()); };
    if (!beide.isEmpty())
        return kleinste(beide);
    if (!oben.isEmpty())
        return kleinste(oben);
    if (!unten.isEmpty())
        return kleinste(unten);
    return 0;
}

void ppvMainWindow::on_filePrintAction_triggered()
{
    if (!ausdruckVonJetzt())
        return;
    if (pdfExport) {
        exportPdf(ausdruckDatei, pdfDatei);
        return;
    }
    if (QFileInfo(ausdruckDatei).size() >= langerAusdruck) {
        druckenLang();
        return;
    }
    QPrinter drucker(QPrinter::ScreenResolution);
    druckerEinrichten(drucker);
    SeitenArbeit arbeit;
    arbeit.layout = layout;
    arbeit.inhalt = layout.seitenRect(&drucker);
    arbeit.setzen(ausdruckDatei);
    bool ok = false;
    const QList<int> seiten = druckDialog(&drucker, arbeit.anzahl(), &ok);
    if (!ok)
        return;
    arbeit.zeichnen(layout, &drucker, seiten, {});
}

QList<int> ppvMainWindow::druckDialog(QPrinter *drucker, int anzahl, bool *ok)
{
    QPrintDialog dialog(drucker, this);
    dialog.setMinMax(1, anzahl);
    dialog.setFromTo(1, anzahl);
    QAbstractPrintDialog::PrintDialogOptions optionen = QAbstractPrintDialog::PrintPageRange;
    if (stackedWidget->currentWidget() == pageVorschau)
        optionen |= QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(optionen);
    QList<int> seiten;
    *ok = dialog.exec() == QDialog::Accepted;
    if (!*ok)
        return seiten;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        for (int i = dialog.fromPage(); i <= dialog.toPage(); ++i)
            seiten << i;
    } else if (dialog.printRange() == QAbstractPrintDialog::CurrentPage) {
        // nur die sichtbare Seite; ist keine zu sehen, das ganze Dokument
        if (const int s = aktuelleSeite())
            seiten << s;
    }
    return seiten;
}

// Ein langer Ausdruck wird im Thread der Seitenansicht gesetzt und gedruckt,
// mit Fortschritt und "Abbrechen"; ist sie fuer diese Datei schon gesetzt,
// wird nur gezeichnet. Ohne Seitenansicht bekommt der Druck einen eigenen
// Satz, der danach geht.
void ppvMainWindow::druckenLang()
{
    std::shared_ptr<VorschauSatz> satz = gesetzteSeiten(ausdruckDatei);
    if (!satz)
        satz = satzAnlegen(true);
    SeitenArbeit *a = satz->arbeit;
    auto anzahl = std::make_shared<int>(0);
    const QString datei = ausdruckDatei;
    const bool gesetzt = imHintergrund(this, tr("Drucken"), satz->arbeiter,
                                       [a, datei, anzahl](const SeitenLayout::Fortschritt &fortschritt) {
                                           if (!fortschritt(0, 0))
                                               return false;
                                           if (!a->gesetzt())
                                               a->setzen(datei);
                                           *anzahl = a->anzahl();
                                           return fortschritt(0, 0);
                                       });
    if (!gesetzt)
        return;
    QPrinter drucker(QPrinter::ScreenResolution);
    druckerEinrichten(drucker);
    bool ok = false;
    const QList<int> seiten = druckDialog(&drucker, *anzahl, &ok);
    if (!ok)
        return;
    // Seiten, Kopf und Fuss wie in der Seitenansicht; hat der Drucker ein
    // anderes Blatt bekommen, setzt der Thread fuer ihn neu.
    auto kopie = std::make_shared<SeitenLayout>(layout);
    QPrinter *geraet = &drucker;
    imHintergrund(this, tr("Drucken"), satz->arbeiter,
                  [a, kopie, geraet, seiten](const SeitenLayout::Fortschritt &fortschritt) {
                      return a->zeichnen(*kopie, geraet, seiten, fortschritt);
                  });
}

bool ppvMainWindow::exportPdf(const QString &htmlDatei, const QString &pdf, bool *abgebrochen)
{
    QString fehler;
    // Die Seitenansicht eines langen Ausdrucks hat ihn schon gesetzt: ihr
    // Thread zeichnet das PDF aus ihrem Dokument, wenn es dieselbe Datei im
    // selben Stand ist.
    if (const std::shared_ptr<VorschauSatz> satz = gesetzteSeiten(htmlDatei)) {
        SeitenArbeit *a = satz->arbeit;
        return pdfSchreiben(this, layout, htmlDatei, pdf, &fehler, abgebrochen, satz->arbeiter,
                            [a] { return a->dokument.get(); });
    }
    return pdfSchreiben(this, layout, htmlDatei, pdf, &fehler, abgebrochen);
}

void ppvMainWindow::on_fileExportAction_triggered()
{
    if (!ausdruckVonJetzt())
        return;
    QString vorschlag = global ? global->ausgabeBasisName() : QString();
    if (!ausdruckKuerzel.isEmpty())
        vorschlag += QLatin1Char('_') + ausdruckKuerzel;
    const QString name = dateiFragen(this, tr("Ausdruck als PDF exportieren..."), vorschlag, tr("PDF Datei (*.pdf)"));
    if (name.isEmpty())
        return;
    pdfDatei = mitEndung(name, QStringLiteral("pdf"));
    bool abgebrochen = false;
    if (!exportPdf(ausdruckDatei, pdfDatei, &abgebrochen) && !abgebrochen)
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(pdfDatei));
}

void ppvMainWindow::on_fileSaveAsAction_triggered()
{
    if (!ausdruckVonJetzt())
        return;
    const QString vorschlag = global ? global->ausgabeBasisName() : QString();
    const QString name = dateiFragen(this, tr("Ausdruck speichern unter..."), vorschlag, tr("Html Datei (*.html)"));
    if (name.isEmpty())
        return;
    const QString ziel = mitEndung(name, QStringLiteral("html"));
    QString fehler;
    if (!Ausdruck::alsHtmlSpeichern(ausdruckDatei, ziel, &fehler))
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), fehler);
}

void ppvMainWindow::on_setupAction_triggered()
{
    ppvSetup dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    layout.schriftNeu();
    textBrowser->document()->setDefaultFont(layout.schrift);
    if (stackedWidget->currentWidget() == pageVorschau && !ausdruckDatei.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        baueSeitenvorschau();
        QApplication::restoreOverrideCursor();
    }
}

void ppvMainWindow::on_helpContentsAction_triggered()
{
    wgtHilfe::oeffne(QStringLiteral("drucken.html"));
}

void ppvMainWindow::on_fileExitAction_triggered()
{
    close();
}

void ppvMainWindow::languageChange()
{
    retranslateUi(this);
}

void ppvMainWindow::on_actionEMailSend_triggered()
{
    // Die Leiste und der Ausdruck auf dem Schirm nach den Angaben von jetzt
    const bool vonJetzt = ausdruckVonJetzt();
    dlgEMail dialog(this, 0);
    struct Zeile {
        int art;
        QCheckBox *box;
        QAction *aktion;
    };
    const Zeile zeilen[] = {{Ausdruck::Kurz, dialog.ui->checkBoxKurz, actionKurzausdruck},
                            {Ausdruck::Lang, dialog.ui->checkBoxLang, actionLangausdruck},
                            {Ausdruck::FstKurz, dialog.ui->checkBoxFstKurz, actionFeuerstaette},
                            {Ausdruck::FstLang, dialog.ui->checkBoxFstLang, actionFeuerstaetteLang},
                            {Ausdruck::Luftverbund, dialog.ui->checkBoxLuftverbund, actionLuftverbund}};
    const bool liste = actionKurzausdruck->isVisible() || actionFeuerstaette->isVisible()
                       || actionLuftverbund->isVisible();
    // Angeboten, was die Leiste zeigt und mit den Angaben von jetzt druckbar ist
    const int arten = liste ? DruckMenue::druckArtBestimmen(false, DruckMenue::Seiten()) : 0;
    bool anzuhaengen = !liste && vonJetzt;
    for (const Zeile &z : zeilen) {
        z.box->setVisible(z.aktion->isVisible() && (arten & z.art) != 0);
        anzuhaengen = anzuhaengen || !z.box->isHidden();
    }
    dialog.ui->groupBoxListe->setVisible(liste);
    // Nichts zum Anhaengen (das Fenster sagt warum): keine E-Mail
    if (!anzuhaengen)
        return;
    if (dialog.exec() != QDialog::Accepted)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    const QString name = layout.ausdruckName;
    QStringList pfade, namen;
    if (liste) {
        for (const Zeile &z : zeilen) {
            if (z.box->isHidden() || !z.box->isChecked())
                continue;
            if (!Ausdruck::erzeuge(*Projekt::instanz(), z.art))
                continue;
            layout.ausdruckName = z.aktion->text();
            const QString html = Ausdruck::ausgabePfad(z.art);
            QString pdf = html;
            pdf.replace(QRegularExpression(QStringLiteral("html$")), QStringLiteral("pdf"));
            if (!exportPdf(html, pdf))
                continue;
            pfade << pdf;
            namen << Ausdruck::anhangName(z.art);
        }
        layout.ausdruckName = name;
    } else {
        // Ausdruck auf dem Schirm: PDF in einem eigenen temporaeren Ordner
        if (!mailOrdner)
            mailOrdner = std::make_unique<QTemporaryDir>();
        QString datei = name.isEmpty() ? tr("Ausdruck") : name;
        datei.replace(QRegularExpression(QStringLiteral("[/\\\\]")), QStringLiteral("_"));   // nur ein Dateiname
        const QString pdf = mailOrdner->filePath(datei + QStringLiteral(".pdf"));
        if (mailOrdner->isValid() && exportPdf(ausdruckDatei, pdf)) {
            pfade << pdf;
            namen << QStringLiteral("%1.pdf").arg(name);
        }
    }
    QApplication::restoreOverrideCursor();
    if (pfade.isEmpty()) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Kein Ausdruck zum Anhängen: die E-Mail wurde nicht verschickt."));
        return;
    }
    const QString ergebnis = sendMapiMail(dialog.empfaenger, dialog.betreff, dialog.mailText, pfade, namen);
    if (!ergebnis.isEmpty())
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), ergebnis);
}
