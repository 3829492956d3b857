// Ein Zahlenfeld, das seine Grenzen aus der Tabelle der Wertebereiche nimmt
// (setBereich), bietet nur, was seine Zeile zulaesst: seine Grenzen, jeder
// Eintrag seiner Werteliste und seine Einheit sind die der Zeile. Sonst
// zeigt die Seite einen Wert an, den die Pruefung der Rechnung danach
// ablehnt, oder die Meldung nennt eine andere Einheit als das Feld.
// Auf einer Ergebnisseite hat jede Eingabe ihre Zeile; auf denen von Herd
// und Backofen nennt die Meldung das Feld, wie sein Etikett es nennt.
// Gezeigt wird jede erreichbare Seite jedes Beispiels im Hauptfenster, dazu
// die Dialoge der Vorgaben und des Leistungsrechners und die Editoren der
// Zugtabelle.
#include <QtTest>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofen/dlglairechner.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "projekt/dlgvorgaben.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "widgets/combospinwgt.h"
#include "widgets/zugitemdelegate.h"

class TstFeldbereiche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seiten_data();
    void seiten();
    void dialoge();
    void zugtabelle();
    void cleanupTestCase();

private:
    TestUmgebung umgebung;
    mwwZefrol *fenster = nullptr;
    QSet<QString> geprueft;   // Feld und Zeile, schon einmal geprueft
    int seitenFelder = 0;     // Felder mit Zeile auf allen Seiten
    QSet<QString> ergebnisSeiten;   // gezeigte Ergebnisseiten aller Beispiele
};

namespace {

// Eine Zahl eines Listeneintrags ("0,5", "180 (2x90°)")
double listenZahl(const QString &eintrag, bool *ok)
{
    return eintrag.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
}

// Was an einem Feld mit Zeile nicht zur Zeile passt
QStringList feldFehler(const combospinWgt *f, const QString &ort)
{
    const Wertebereich *b = f->bereich();
    if (!b)
        return {};
    QStringList fehler;
    const QString name = QStringLiteral("%1 %2 (%3 %4)")
                             .arg(ort, f->objectName(), QLatin1String(b->abschnitt), QLatin1String(b->schluessel));
    if (f->min() < b->min || f->max() > b->max)
        fehler << name + QStringLiteral(": Feld %1 bis %2, Zeile %3 bis %4")
                             .arg(wb::zahl(f->min()), wb::zahl(f->max()), wb::zahl(b->min), wb::zahl(b->max));
    for (const QString &e : combospinWgt::werteListeEintraege(f->comboWerte())) {
        bool ok = false;
        const double x = listenZahl(e, &ok);
        if (!ok || !b->gueltig(x))
            fehler << name + QStringLiteral(": Eintrag »%1« der Werteliste: ").arg(e) + b->meldung(x);
    }
    // "#" und "-": eine Zahl ohne Einheit; ein Feld ohne Einheit (eine Zelle
    // einer Tabelle, deren Kopf sie nennt) hat nichts zu vergleichen
    const QString einheit = f->einheit() == QLatin1String("#") || f->einheit() == QLatin1String("-") ? QString()
                                                                                                       : f->einheit();
    if (!f->einheit().isEmpty() && einheit != QString::fromUtf8(b->einheit))
        fehler << name + QStringLiteral(": Einheit des Feldes »%1«, der Zeile »%2«")
                             .arg(einheit, QString::fromUtf8(b->einheit));
    return fehler;
}

QStringList alleFelder(QWidget *wurzel, const QString &ort, QSet<QString> &geprueft, int *anzahl)
{
    QStringList fehler;
    for (combospinWgt *f : wurzel->findChildren<combospinWgt *>()) {
        if (!f->bereich())
            continue;
        const QString schluessel = QStringLiteral("%1|%2|%3|%4")
                                       .arg(f->objectName(), QLatin1String(f->bereich()->abschnitt),
                                            QLatin1String(f->bereich()->schluessel), f->comboWerte())
                                   + QString::number(f->min()) + QString::number(f->max()) + f->einheit();
        if (geprueft.contains(schluessel))
            continue;
        geprueft.insert(schluessel);
        ++*anzahl;
        fehler << feldFehler(f, ort);
    }
    return fehler;
}

// Eine Ergebnisseite nimmt auch Eingaben (Druckverluste, Zuglaenge,
// Rostflaeche, Stutzen): jede davon hat ihre Zeile, sonst bietet das Feld
// Grenzen, die keine Pruefung kennt (0 bis 100 000 Pa, wo die Zeile 50 Pa
// zulaesst), und ein Wert darueber bleibt ohne Marke im Feld.
bool ergebnisSeite(const QString &klasse)
{
    return klasse.endsWith(QLatin1String("Erg")) || klasse.startsWith(QLatin1String("wgtErgebnis"));
}

QStringList eingabenOhneZeile(QWidget *seite, const QString &ort)
{
    QStringList fehler;
    for (combospinWgt *f : seite->findChildren<combospinWgt *>())
        if (!f->bereich() && !f->readOnly() && f->isVisibleTo(seite))
            fehler << QStringLiteral("%1 %2: Eingabe ohne Zeile der Wertebereiche (Feld %3 bis %4)")
                          .arg(ort, f->objectName(), wb::zahl(f->min()), wb::zahl(f->max()));
    return fehler;
}

// Der Text eines Etiketts ohne Auszeichnung ("P<sub>Tür</sub>" -> "PTür")
QString klartext(QString t)
{
    static const QRegularExpression marke(QStringLiteral("<[^>]*>"));
    t.remove(marke).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return t.simplified();
}

// Das Etikett eines Feldes: der Buddy oder das Etikett links in derselben
// Zeile des Rasters
QLabel *etikett(combospinWgt *f)
{
    QWidget *eltern = f->parentWidget();
    if (!eltern)
        return nullptr;
    for (QLabel *l : eltern->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->buddy() == f)
            return l;
    auto *raster = qobject_cast<QGridLayout *>(eltern->layout());
    if (!raster) {
        // auch ein Raster in einem Kastenlayout
        for (QGridLayout *g : eltern->findChildren<QGridLayout *>())
            if (g->indexOf(f) >= 0)
                raster = g;
    }
    if (!raster || raster->indexOf(f) < 0)
        return nullptr;
    int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
    raster->getItemPosition(raster->indexOf(f), &zeile, &spalte, &zeilen, &spalten);
    for (int s = spalte - 1; s >= 0; --s)
        if (QLayoutItem *item = raster->itemAtPosition(zeile, s))
            if (auto *l = qobject_cast<QLabel *>(item->widget()))
                return l;
    return nullptr;
}

// Ein Eingabefeld und die Meldung zu seinem Wert nennen es gleich: das
// Etikett enthaelt den Namen der Zeile (oder umgekehrt), sonst sucht der
// Anwender das Feld aus der Fehlerliste vergeblich. Geprueft werden die
// Felder des eigenen Datensatzes der Seite; die Zuege teilen ihre Zeilen mit
// dem Grundofen und heissen dort, wie die Meldung der Mindestzuglaenge sie nennt.
QStringList fremdeNamen(QWidget *seite, const QString &ort, const char *abschnitt)
{
    QStringList fehler;
    for (combospinWgt *f : seite->findChildren<combospinWgt *>()) {
        if (!f->bereich() || f->readOnly() || !f->isVisibleTo(seite)
            || qstrcmp(f->bereich()->abschnitt, abschnitt) != 0)
            continue;
        QLabel *l = etikett(f);
        if (!l || !l->isVisibleTo(seite))
            continue;
        const QString feld = klartext(l->text()).remove(QRegularExpression(QStringLiteral("[:\\s]+$")));
        const QString zeile = f->bereich()->feldName();
        if (!feld.contains(zeile, Qt::CaseInsensitive) && !zeile.contains(feld, Qt::CaseInsensitive))
            fehler << QStringLiteral("%1 %2: Feld »%3«, Meldung »%4«").arg(ort, f->objectName(), feld, zeile);
    }
    return fehler;
}

} // namespace

void TstFeldbereiche::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    fenster = new mwwZefrol(nullptr);
    fenster->show();
}

void TstFeldbereiche::cleanupTestCase()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    QVERIFY(fenster->close());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    delete fenster;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstFeldbereiche::seiten_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(QStringLiteral(ZEFROL_EXAMPLES_DIR));
    for (const QString &name : ordner.entryList({QStringLiteral("*.zef")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// Jede Seite, die das Beispiel erreicht (die Felder einer Seite bekommen
// Grenzen und Listen zum Teil erst beim Zeigen, je nach Art des Abschnitts)
void TstFeldbereiche::seiten()
{
    QFETCH(QString, pfad);
    QVERIFY(fenster->oeffneProjekt(pfad));
    const int typ = Projekt::instanz()->typ;
    QStringList fehler;
    int felder = 0;
    for (const auto &z : fenster->seitenTabelle()) {
        if (!SeitenFabrik::gibtEs(z.klasse) || (z.typ >= 0 && z.typ != typ))
            continue;
        if (!z.aktion->isVisible() || !z.aktion->isEnabled())
            continue;
        z.aktion->setChecked(true);
        if (!z.aktion->isChecked())
            continue;
        QWidget *seite = fenster->seite(z.klasse);
        QVERIFY2(seite, qPrintable(z.klasse));
        fehler << alleFelder(seite, z.klasse, geprueft, &felder);
        // Herd und Backofen: die Eingaben ihrer Ergebnisseiten heissen wie
        // in der Fehlerliste
        if (z.klasse == QLatin1String("wgtHerdErg"))
            fehler << fremdeNamen(seite, z.klasse, "Herd");
        else if (z.klasse == QLatin1String("wgtBackofenErg"))
            fehler << fremdeNamen(seite, z.klasse, "Backofen");
        if (ergebnisSeite(z.klasse)) {
            fehler << eingabenOhneZeile(seite, z.klasse);
            ergebnisSeiten.insert(z.klasse);
        }
    }
    seitenFelder += felder;
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Die Dialoge mit Feldern der Tabelle: Berechnungsvorgaben, Leistungsrechner
void TstFeldbereiche::dialoge()
{
    // Die Seiten aller Beispiele zusammen: jede Seite mit Feldern der Tabelle
    // kam vor (Ofen, Herd, Backofen, Leitungen, Luft, Warmluft, ...)
    QVERIFY2(seitenFelder >= 80, qPrintable(QString::number(seitenFelder)));
    // Herd, Backofen, Zuege und das Ergebnis der Abgasanlage kamen vor
    for (const char *klasse : {"wgtHerdErg", "wgtBackofenErg", "wgtNhfErg", "wgtErgebnis13384"})
        QVERIFY2(ergebnisSeiten.contains(QLatin1String(klasse)), klasse);
    int felder = 0;
    QStringList fehler;
    {
        dlgVorgaben d;
        fehler << alleFelder(&d, QStringLiteral("dlgVorgaben"), geprueft, &felder);
    }
    {
        dlgLAIRechner d;
        fehler << alleFelder(&d, QStringLiteral("dlgLAIRechner"), geprueft, &felder);
    }
    QVERIFY(felder >= 20);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Die Editoren der Zugtabelle (tabellarisches Verfahren): Laenge, Masse,
// Umlenkungen, Hoehe und Anteile
void TstFeldbereiche::zugtabelle()
{
    Nachheizflaeche nhf;
    nhf.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    nhf.addSimpleZug(true);
    QVERIFY(nhf.rowCount() > 0);
    ZugItemDelegate delegate;
    QWidget eltern;
    QStringList fehler;
    int felder = 0;
    for (int spalte = 0; spalte < nhf.columnCount(); ++spalte) {
        QWidget *editor = delegate.createEditor(&eltern, QStyleOptionViewItem(), nhf.index(0, spalte));
        if (auto *f = qobject_cast<combospinWgt *>(editor)) {
            if (f->bereich())
                ++felder;
            fehler << feldFehler(f, QStringLiteral("Zugtabelle Spalte %1").arg(spalte));
        }
        delete editor;
    }
    QVERIFY(felder >= 6);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstFeldbereiche)
#include "tst_feldbereiche.moc"
