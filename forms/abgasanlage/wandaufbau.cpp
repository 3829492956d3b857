#include "abgasanlage/wandaufbau.h"

#include "widgets/combospinwgt.h"
#include "abgasrechnung/berechnung13384.h"
#include "abgasanlage/dlgsystem.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"
#include "datensaetze/leitung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "aufbau/normbaustoff.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QWidget>

namespace {
// Bauarten mit eigener Bedeutung
constexpr int bauartSchichten = 90;
constexpr int bauartSystem = 95;
} // namespace

Wandaufbau::Wandaufbau(QWidget *gastgeber, const Felder &felder, LeitungHolen leitung, const bool *datenGeladen)
    : gastgeber(gastgeber), f(felder), leitungHolen(std::move(leitung)), datenGeladen(datenGeladen),
      bauartModell(nullptr)
{
    Q_INIT_RESOURCE(leitung);
    // Verborgen behalten Aufbau und Rauhigkeit ihren Platz: waehlt der
    // Anwender eine andere Bauart, springen die Felder darunter nicht.
    for (QWidget *w : {static_cast<QWidget *>(f.tlAufbau), static_cast<QWidget *>(f.tlEinzelschichten),
                       static_cast<QWidget *>(f.cbRauhigkeit)}) {
        if (!w)
            continue;
        QSizePolicy platz = w->sizePolicy();
        platz.setRetainSizeWhenHidden(true);
        w->setSizePolicy(platz);
    }
}

Wandaufbau::~Wandaufbau() = default;

QString Wandaufbau::rauhigkeitText(int zeile)
{
    if (zeile < 0 || zeile >= anzahlRauhigkeiten)
        return QStringLiteral("--");
    return zahlAnzeige(rauhigkeitWerte[zeile]);
}

void Wandaufbau::bauartenLaden(const QList<Bauart> &liste)
{
    bauartListe = liste;
    QStandardItemModel *alt = bauartModell;
    bauartModell = Katalogmodell::bauarten(bauartListe, &bauartZeile, gastgeber, gastgeber->palette());
    f.cbBauart->setModel(bauartModell);
    delete alt;
    // Sonst fehlt die Mitte langer Bauarten ("Leichtbeton...Daemmschicht,
    // zweischalig").
    Katalogmodell::listeUngekuerzt(f.cbBauart);
}

void Wandaufbau::zeigeWdW()
{
    // der Widerstand, mit dem die Rechnung rechnen wird, auch bevor das
    // Projekt gerechnet ist (Schichten und Baustoffe bestimmt sie selbst)
    const double wdw = Berechnung13384::gerechneterWdW(*Projekt::instanz(), leitung());
    f.tlWdW->setText(wdw >= 0.0 ? zahlTextKomma(wdw, 3, 0) : QStringLiteral("--"));
}

void Wandaufbau::rauhigkeitGewaehlt(int zeile)
{
    if (geladen())
        leitung().Rauhigkeit = zeile;
    f.tlRauhigkeit->setText(rauhigkeitText(zeile));
}

void Wandaufbau::einzelschichtenZeigen(const Leitung &l)
{
    if (!l.EinzelSchichten.isEmpty()) {
        showEinzelschichten(l.EinzelSchichten);
    } else {
        f.tlEinzelschichten->setText(tr("Schichten fehlen!"));
        f.tlRauhigkeit->setText(QStringLiteral("--"));
    }
}

int Wandaufbau::bauartZeigen(int index, const QString &vermerk)
{
    const int zeile = bauartZeile.value(index, -1);
    Katalogmodell::gespeichertZeigen(f.cbBauart, zeile, Katalogmodell::bauartName(index), vermerk);
    return f.cbBauart->currentIndex();
}

int Wandaufbau::wandBauart() const
{
    const Leitung &l = leitung();
    if (l.istEinzelSchichten)
        return bauartSchichten;
    if (l.istSystem)
        return bauartSystem;
    return l.Bauart;
}

void Wandaufbau::bauartGewaehlt(int zeile)
{
    // Die gezeigte Bauart noch einmal gewaehlt: die Wand bleibt, wie sie ist,
    // mit ihrer Dicke, Rauigkeit, ihren Schichten oder ihrem System
    if (geladen() && Katalogmodell::nurBestaetigt(zeile, bauartZeile.value(wandBauart(), -1)))
        return;
    Bauart e;
    if (zeile >= 0 && zeile < bauartListe.size()) {
        e = bauartListe.at(zeile);
    } else if (zeile == bauartListe.size() && !geladen()) {
        // Zusatzzeile einer Bauart, die die Liste nicht anbietet: nur zeigen
        const int index = wandBauart();
        e = BauartKatalog::instanz()->bauart(index);
        if (e.Index != index || e.Index == bauartSchichten || e.Index == bauartSystem) {
            e.Index = index;
            e.Rauhigkeit = qMax(0, leitung().Rauhigkeit);
        }
    } else {
        return;
    }
    if (e.Index < 0)
        return;   // Gruppenkopf
    Leitung &l = leitung();
    const bool laden = geladen();
    // Einzelschichten ohne Schichten: erst der Dialog. Abgebrochen bleibt
    // die bisherige Wand, auch in der Liste; uebernommen stellt er die
    // Einzelschichten ein (einzelschichtenBearbeiten).
    if (e.Index == bauartSchichten && laden && l.EinzelSchichten.isEmpty() && schichtenOeffnen) {
        schichtenOeffnen();
        if (l.istEinzelSchichten) {
            l.Hersteller.clear();
            l.Typ.clear();
        } else {
            const int bisher = bauartZeile.value(wandBauart(), -1);
            const QSignalBlocker sperre(f.cbBauart);
            f.cbBauart->setCurrentIndex(bisher >= 0 ? bisher : qMin(bauartListe.size(), f.cbBauart->count() - 1));
        }
        return;
    }
    // Das System eines Herstellers: erst der Dialog. Abgebrochen bleibt die
    // bisherige Wand (systemWaehlen), auch in der Liste.
    if (e.Index == bauartSystem && laden) {
        if (systemOeffnen)
            systemOeffnen();
        return;
    }
    if (laden)
        l.Bauart = e.Index;

    if (e.Index == bauartSchichten) {
        f.pbEinzelschichten->setIcon(QIcon(QStringLiteral(":/images/schicht.xpm")));
        f.pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch_dis.png")));
        f.cbRauhigkeit->show();
        f.csbWangendicke->setEnabled(false);
        f.tlEinzelschichten->show();
        einzelschichtenZeigen(l);
        f.tlAufbau->setText(tr("Wandaufbau"));
        f.tlAufbau->show();
        if (laden) {
            l.WdW = -1.0;
            f.tlWdW->setText(QStringLiteral("--"));
            l.istEinzelSchichten = true;
            l.istSystem = false;
            l.Hersteller.clear();
            l.Typ.clear();
            f.csbWangendicke->setWert(l.dickeEinzelschichten());
            if (l.EinzelSchichten.isEmpty() && schichtenOeffnen)
                schichtenOeffnen();
        }
    } else if (e.Index == bauartSystem) {
        f.pbEinzelschichten->setIcon(QIcon(QStringLiteral(":/images/schicht_dis.xpm")));
        f.tlAufbau->show();
        f.tlEinzelschichten->show();
        f.pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch.png")));
        f.csbWangendicke->setEnabled(false);
        f.tlAufbau->setText(tr("System"));
        f.csbWangendicke->setWert(l.MantelDicke);
        f.tlEinzelschichten->setText(systemText());
        zeigeWdW();
        f.tlRauhigkeit->setText(zahlAnzeige(l.WRauhigkeit));
        f.cbRauhigkeit->hide();
    } else if (e.Rauhigkeit >= 0) {
        if (laden) {
            l.katalogwandUebernehmen(e);
            f.csbWangendicke->setWert(l.MantelDicke);
            zeigeWdW();
            const int r = qBound(0, e.Rauhigkeit, f.cbRauhigkeit->count() - 1);
            f.cbRauhigkeit->setCurrentIndex(r);
            rauhigkeitGewaehlt(r);
        }
        festeWandZeigen();
    }
}

void Wandaufbau::festeWandZeigen()
{
    f.cbRauhigkeit->show();
    f.pbEinzelschichten->setIcon(QIcon(QStringLiteral(":/images/schicht_dis.xpm")));
    f.pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch_dis.png")));
    f.csbWangendicke->setEnabled(true);
    f.tlEinzelschichten->hide();
    f.tlAufbau->hide();
}

bool Wandaufbau::sonderbauart(int index)
{
    Leitung &l = leitung();
    const bool schichten = index == bauartSchichten;
    l.istEinzelSchichten = schichten;
    l.istSystem = !schichten;
    if (schichten)
        f.pbEinzelschichten->setIcon(QIcon(QStringLiteral(":/images/schicht.xpm")));
    else
        f.pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch.png")));
    f.csbWangendicke->setEnabled(false);
    f.tlAufbau->setText(schichten ? tr("Wandaufbau") : tr("System"));
    f.tlAufbau->show();
    f.tlEinzelschichten->show();
    if (l.Bauart == index)
        return false;
    l.Bauart = index;
    const QSignalBlocker sperre(f.cbBauart);
    f.cbBauart->setCurrentIndex(bauartZeile.value(index, 0));
    return true;
}

void Wandaufbau::einzelschichtenBearbeiten(int verwendung)
{
    // Erst "Übernehmen" macht die Wand zur Wand aus Einzelschichten;
    // Abbrechen laesst Bauart, Schichten und Wandwerte, wie sie waren.
    Leitung &l = leitung();
    QString kopie = l.EinzelSchichten;
    if (!SeitenDialog::schichtenBearbeiten(verwendung, &kopie))
        return;
    const bool neu = sonderbauart(bauartSchichten);
    f.cbRauhigkeit->show();
    if (neu) {
        l.WdW = -1.0;
        f.tlWdW->setText(QStringLiteral("--"));
        f.pbDatenbank->setIcon(QIcon(QStringLiteral(":/images/buch_dis.png")));
    }
    l.EinzelSchichten = kopie;
    showEinzelschichten(l.EinzelSchichten);
    f.csbWangendicke->setWert(l.dickeEinzelschichten());
}

void Wandaufbau::systemwerteLeeren()
{
    Leitung &l = leitung();
    l.WdW = -1.0;
    f.tlWdW->setText(QStringLiteral("--"));
    f.tlRauhigkeit->setText(QStringLiteral("--"));
    f.cbRauhigkeit->hide();
    l.MantelDicke = 0.0;
    f.csbWangendicke->clear();
    f.tlEinzelschichten->clear();
}

bool Wandaufbau::systemWaehlen()
{
    // Erst "Übernehmen" macht die Wand zum System; Abbrechen laesst Bauart,
    // Schichten und Wandwerte, wie sie waren, und zeigt sie wieder.
    Leitung &l = leitung();
    const Leitung vorher = l;
    if (sonderbauart(bauartSystem)) {
        systemwerteLeeren();
        f.pbEinzelschichten->setIcon(QIcon(QStringLiteral(":/images/schicht_dis.xpm")));
    }

    // Erst neu zeichnen, dann den Dialog bauen.
    QCoreApplication::processEvents();
    dlgSystem dlg(&l, gastgeber);
    if (SeitenDialog::ausfuehren(&dlg) != 1) {
        leitung() = vorher;
        if (neuZeigen)
            neuZeigen();
        return false;
    }
    f.tlEinzelschichten->setText(systemText());
    f.csbWangendicke->setWert(l.MantelDicke);
    zeigeWdW();
    f.tlRauhigkeit->setText(zahlAnzeige(l.WRauhigkeit));
    return true;
}

QString Wandaufbau::systemText() const
{
    const Leitung &l = leitung();
    if (l.Hersteller.isEmpty())
        return QString();
    const QString text = l.Hersteller + QStringLiteral(", ") + l.Typ;
    if (gastgeber->fontMetrics().horizontalAdvance(text) > f.tlEinzelschichten->width())
        return l.Hersteller + QLatin1Char('\n') + l.Typ;
    return text;
}

void Wandaufbau::showEinzelschichten(const QString &schichten)
{
    const QStringList liste = schichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QFontMetrics fm = gastgeber->fontMetrics();
    const int breite = f.tlEinzelschichten->width();
    QString text, zeile;
    for (int i = 0; i < liste.size(); ++i) {
        const QStringList felder = liste.at(i).split(QLatin1Char(':'));
        const QString eintrag = felder.value(1) + QStringLiteral(" mm ") + felder.value(0);
        if (i == 0) {
            text = zeile = eintrag;
            // Die innerste Schicht bestimmt die Rauigkeit (beim Zeigen
            // bleibt die gespeicherte).
            const NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(liste.at(i));
            if (geladen() && b.Rauhigkeit >= 0 && b.Rauhigkeit < f.cbRauhigkeit->count()) {
                leitung().Rauhigkeit = b.Rauhigkeit;
                f.cbRauhigkeit->setCurrentIndex(b.Rauhigkeit);
                rauhigkeitGewaehlt(b.Rauhigkeit);
            }
            continue;
        }
        text += QStringLiteral(" +");
        zeile += QStringLiteral(" +");
        if (fm.horizontalAdvance(zeile + eintrag) > breite) {
            text += QLatin1Char('\n');
            zeile.clear();
        }
        text += eintrag;
        zeile += eintrag;
    }
    f.tlEinzelschichten->setText(text);
}
