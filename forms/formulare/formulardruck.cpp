#include "formulare/formulardruck.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/seitenlayout.h"
#include "ausgabe/ppvmainwindow.h"
#include "kern/projekt.h"

namespace FormularDruck {

Raender leseRaender(const QString &gruppe)
{
    QSettings s;
    s.beginGroup(gruppe);
    Raender r;
    r.links = s.value(QStringLiteral("LM"), 15.0).toDouble();
    r.rechts = s.value(QStringLiteral("RM"), 12.0).toDouble();
    r.oben = s.value(QStringLiteral("TM"), 15.0).toDouble();
    r.unten = s.value(QStringLiteral("BM"), 15.0).toDouble();
    s.endGroup();
    return r;
}

void schreibeRaender(const QString &gruppe, const Raender &r)
{
    QSettings s;
    s.beginGroup(gruppe);
    s.setValue(QStringLiteral("LM"), r.links);
    s.setValue(QStringLiteral("RM"), r.rechts);
    s.setValue(QStringLiteral("TM"), r.oben);
    s.setValue(QStringLiteral("BM"), r.unten);
    s.endGroup();
}

QFont druckSchrift()
{
    QSettings s;
    const QString text = s.value(QStringLiteral("Ausdruckeinstellungen/Font")).toString();
    QFont schrift(QStringLiteral("Arial"), 10);
    QFont gelesen;
    if (!text.isEmpty() && gelesen.fromString(text))
        schrift = gelesen;
    return schrift;
}

namespace {

// Rand in Geraetepunkten (abgeschnitten)
int punkte(double mm, int dpi)
{
    return static_cast<int>(mm * dpi / 25.4);
}

} // namespace

int seitenZahl(double gesamt, double seite)
{
    int n = 1;
    while (seite > 0 && n * seite < gesamt)
        ++n;
    return n;
}

namespace {

// Seite des Geraets und Satzspiegel (Geraetepunkte)
struct Satz
{
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
};

// A4 hoch einrichten, Raender setzen, Dokument auf die Seite setzen (und
// verkleinern); false, wenn kein Platz fuer den Text bleibt.
bool setzen(QPagedPaintDevice *geraet, QTextDocument *dokument, const Raender &raender, bool verkleinern,
            Satz *satz)
{
    // A4 hoch, ganze Seite: die Raender setzt das Zeichnen selbst
    if (auto *drucker = dynamic_cast<QPrinter *>(geraet)) {
        drucker->setPageOrientation(QPageLayout::Portrait);
        drucker->setPageSize(QPageSize(QPageSize::A4));
        drucker->setFullPage(true);
    } else {
        geraet->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }

    Raender r = raender;
    int links = punkte(r.links, geraet->logicalDpiX());
    int rechts = punkte(r.rechts, geraet->logicalDpiX());
    int oben = punkte(r.oben, geraet->logicalDpiY());
    int unten = punkte(r.unten, geraet->logicalDpiY());
    int breite = geraet->width() - links - rechts;
    int hoehe = geraet->height() - oben - unten;
    if (breite <= 0 || hoehe <= 0 || r.links < 0 || r.rechts < 0 || r.oben < 0 || r.unten < 0) {
        // Raender ohne Platz fuer den Text: die Vorgaben
        r = Raender();
        links = punkte(r.links, geraet->logicalDpiX());
        rechts = punkte(r.rechts, geraet->logicalDpiX());
        oben = punkte(r.oben, geraet->logicalDpiY());
        unten = punkte(r.unten, geraet->logicalDpiY());
        breite = geraet->width() - links - rechts;
        hoehe = geraet->height() - oben - unten;
        if (breite <= 0 || hoehe <= 0)
            return false;
    }
    // Schrift in der Aufloesung des Geraets messen: sonst setzt ein Drucker
    // mit anderer Aufloesung als der Bildschirm die Schrift groesser oder
    // kleiner als die Seite, und Druck, Vorschau und PDF haetten
    // verschieden viele Seiten.
    dokument->documentLayout()->setPaintDevice(geraet);
    dokument->setUseDesignMetrics(true);
    dokument->setPageSize(QSizeF(breite, hoehe));

    if (verkleinern) {
        QFont schrift = dokument->defaultFont();
        while (dokument->size().height() > 2.0 * hoehe && schrift.pointSizeF() > 6.0) {
            schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
            dokument->setDefaultFont(schrift);
        }
    }
    *satz = {links, oben, breite, hoehe};
    return true;
}

} // namespace

int seitenAnzahl(QPagedPaintDevice *geraet, QTextDocument *dokument, const Raender &raender, bool verkleinern)
{
    Satz satz;
    const int anzahl = setzen(geraet, dokument, raender, verkleinern, &satz)
                           ? seitenZahl(dokument->size().height(), satz.hoehe)
                           : 0;
    dokument->documentLayout()->setPaintDevice(nullptr);
    return anzahl;
}

int zeichne(QPagedPaintDevice *geraet, QTextDocument *dokument, const Raender &raender,
            const QList<int> &seiten, bool verkleinern)
{
    Satz satz;
    if (!setzen(geraet, dokument, raender, verkleinern, &satz))
        return 0;
    const int links = satz.links;
    const int oben = satz.oben;
    const int breite = satz.breite;
    const int hoehe = satz.hoehe;

    // Seite k zeigt das Band (k - 1) * hoehe .. k * hoehe des Dokuments.
    // Der Maler beginnt erst mit der ersten Seite: nennt der Bereich nur
    // Seiten hinter dem Ende, gibt der Drucker kein leeres Blatt aus.
    QPainter painter;
    const int anzahl = seitenZahl(dokument->size().height(), hoehe);
    int gezeichnet = 0;
    for (int k = 1; k <= anzahl; ++k) {
        if (!seiten.isEmpty() && !seiten.contains(k))
            continue;
        if (gezeichnet == 0) {
            if (!painter.begin(geraet))
                break;
        } else {
            geraet->newPage();
        }
        const double y = double(k - 1) * hoehe;
        painter.save();
        painter.translate(links, oben - y);
        dokument->drawContents(&painter, QRectF(0, y, breite, hoehe));
        painter.restore();
        ++gezeichnet;
    }
    if (gezeichnet > 0)
        painter.end();
    // Das Geraet gehoert dem Aufrufer: das Dokument misst danach wieder
    // wie der Bildschirm.
    dokument->documentLayout()->setPaintDevice(nullptr);
    return gezeichnet;
}

bool schreibePdf(const QString &pfad, const std::function<void(QPagedPaintDevice *)> &zeichnen)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&datei);
        pdf.setResolution(SeitenLayout::bildschirmDpi());
        pdf.setCreator(QCoreApplication::applicationName());
        zeichnen(&pdf);
    }
    return datei.commit();
}

QString mitPdfEndung(const QString &name)
{
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    const int trenner = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString endung = punkt > trenner ? name.mid(punkt + 1) : QString();
    return endung == QLatin1String("pdf") ? name : name + QStringLiteral(".pdf");
}

void vorschauEinrichten(QPrintPreviewDialog *dialog)
{
    // Qt benennt nur einen Teil seiner Aktionen; Hoch- und Querformat
    // erkennt man an Qts eigenem Text (in jeder Sprache derselbe Schluessel).
    const QString hoch = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    const QString quer = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    for (QAction *a : dialog->findChildren<QAction *>()) {
        const QString name = a->objectName();
        if (name.compare(QLatin1String("facingModeAction"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("portraitAction"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("landscapeAction"), Qt::CaseInsensitive) == 0
            || (name.isEmpty() && (a->text() == hoch || a->text() == quer)))
            a->setVisible(false);
        else if (name.compare(QLatin1String("fitWidthAction"), Qt::CaseInsensitive) == 0)
            a->setChecked(true);
    }
    if (auto *w = dialog->findChild<QPrintPreviewWidget *>())
        w->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

QString temporaererOrdner()
{
    static std::unique_ptr<QTemporaryDir> ordner;
    if (!ordner || !ordner->isValid())
        ordner = std::make_unique<QTemporaryDir>();
    return ordner->isValid() ? ordner->path() : QString();
}

void kurzausdruckAnhaengen(QStringList *pfade, QStringList *namen)
{
    berechnung13384.berechnen(0);
    Projekt *p = Projekt::instanz();
    if (!p->fehlerListe.isEmpty())
        return;
    ppvMainWindow fenster(nullptr);
    if (!Ausdruck::erzeugeKurzausdruck(*p))
        return;
    const QString ordner = temporaererOrdner();
    if (ordner.isEmpty())
        return;
    const QString ziel = ordner + QStringLiteral("/AbgasanlageEN13384-1.pdf");
    fenster.setAusdruckName(fenster.actionKurzausdruck->text());
    if (!fenster.exportPdf(Ausdruck::ausgabePfad(Ausdruck::Kurz), ziel))
        return;
    *pfade << ziel;
    *namen << QStringLiteral("AbgasanlageEN13384-1.pdf");
}

} // namespace FormularDruck
