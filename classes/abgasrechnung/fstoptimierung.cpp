#include "abgasrechnung/fstoptimierung.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

#include "ausdruck/ausdruck.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"
#include "kern/schluessel.h"
#include "kern/textdatei.h"

namespace {

// Uebersetzungen unter dem Kontext des Optimierungsdialogs
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(dlgOptWE)
};

// "%" zuerst, sonst wuerde das "%" von "%23" noch einmal maskiert
QString maskieren(QString text)
{
    text.replace(QLatin1Char('%'), QLatin1String("%25"));
    text.replace(QLatin1Char('#'), QLatin1String("%23"));
    return text;
}

QString demaskieren(QString text)
{
    text.replace(QLatin1String("%23"), QLatin1String("#"));
    text.replace(QLatin1String("%25"), QLatin1String("%"));
    return text;
}

QString zwei(double x)
{
    return zahlTextKomma(x, 2, 2);
}

// Der Grund eines Eintrags der Fehlerliste ("Teil#Kategorie#Index\nMeldung
// ...") als ein Satz fuer den Ausdruck: die erste Meldung, mit dem Teil
// davor. Eine Meldung, die klein beginnt, setzt den Teil fort ("Waagerechter
// Abschnitt der Abgasleitung passt nicht ..."); sonst steht der Teil davor.
// Markierungen einer Seite ("<br>", "<li>") werden Leerzeichen.
QString fehlerGrund(const QString &eintrag)
{
    const QString bereich = eintrag.section(QLatin1Char('#'), 0, 0).trimmed();
    QString satz = eintrag.section(QLatin1Char('\n'), 1, 1, QString::SectionSkipEmpty);
    static const QRegularExpression markierung(QStringLiteral("<[^>]*>"));
    satz.replace(markierung, QStringLiteral(" "));
    satz = satz.simplified();
    if (bereich.isEmpty())
        return satz;
    if (satz.isEmpty())
        return bereich;
    return satz.at(0).isLower() ? bereich + QLatin1Char(' ') + satz : bereich + QStringLiteral(": ") + satz;
}

QString htmlZeilen(const QString &text)
{
    QString s = text.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

} // namespace

namespace FstOptimierung {

QString schluesselText(const WEEintrag &e)
{
    return QStringList{maskieren(e.Hersteller), maskieren(e.Typ), QString::number(e.Brst),
                       QString::number(e.QN, 'g', 17), e.Hand ? QStringLiteral("1") : QStringLiteral("0"),
                       e.Mirva ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('#'));
}

WEEintrag schluesselAusText(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('#'));
    WEEintrag e;
    e.Hersteller = demaskieren(teile.value(0));
    e.Typ = demaskieren(teile.value(1));
    e.Brst = teile.value(2).toInt();
    e.QN = teile.value(3).toDouble();
    e.Hand = teile.value(4).toInt() != 0;
    e.Mirva = teile.value(5).toInt() != 0;
    return e;
}

Pruefung pruefen(Rechenkopie &kopie, const Waermeerzeuger &kandidat)
{
    Pruefung erg;
    kopie.zuruecksetzen();
    Projekt &p = kopie.projekt();
    p.waermeerzeuger = kandidat;
    const Schornstein &s = p.schornstein;

    // Ein Lauf, der scheitert, laesst die Werte der Vorlage (der Feuerstaette
    // des Benutzers) stehen: die gelten nicht fuer den Kandidaten. Er ist
    // dann nicht erfuellt und zeigt statt der Werte einen Strich; der erste
    // Grund aus der Fehlerliste steht unter den Bemerkungen. Eine verfehlte
    // Druckbedingung nennt dort Zug und notwendigen Foerderdruck, damit eine
    // grosse Zahl in der Spalte erklaert ist.
    QStringList gruende;
    auto lauf = [&](bool anhaengen) {
        const bool ok = kopie.berechnen(0);
        const QString trenner = anhaengen ? QStringLiteral("\n") : QString();
        auto wert = [ok](double x) { return ok ? zwei(x) : QStringLiteral("\u2013"); };
        erg.pz += trenner + wert(s.PZMinusPZe);
        erg.pb += trenner + wert(s.PZMinusPB);
        erg.tiob += trenner + wert(s.TiobMinusTg);
        if (ok && (s.tirbPruefen || s.mintiPruefen)) {
            erg.tirb += trenner + zwei(s.TirbMinusTg);
            erg.tirbGeprueft = true;
        }
        if (!ok) {
            QString grund = Text::tr("nicht berechenbar");
            if (!p.fehlerListe.isEmpty())
                grund += QStringLiteral(": ") + fehlerGrund(p.fehlerListe.first());
            gruende << grund;
        } else if (!(s.PZMinusPZe >= 0.0)) {
            // Der notwendige Foerderdruck mit dem Anteil der Verbrennungsluft:
            // ein enger Ringspalt des Luft-Abgas-Systems kann ihn allein
            // ausmachen.
            QString satz = Text::tr("Zug %1 Pa, notwendiger Förderdruck %2 Pa").arg(zwei(s.PZ), zwei(s.PZe));
            const double pb = p.umgebung.FoerderdruckZuluft;
            if (std::isfinite(pb) && std::fabs(pb) > 0.5 * std::fabs(s.PZe))
                satz += Text::tr(", davon Förderdruck der Verbrennungsluft PB %1 Pa").arg(zwei(pb));
            gruende << satz;
        }
        return ok && s.druckBedingungErfuellt() && s.temperaturBedingungErfuellt();
    };

    const bool v1 = lauf(false);
    bool alle = v1, einer = v1;
    const Waermeerzeuger &we = p.waermeerzeuger;
    if (we.offen && we.geschlossen) {
        p.waermeerzeuger.BW = 2;
        const bool v2 = lauf(true);
        einer = v1 || v2;
        alle = v1 && v2;
        erg.bemerkung = QStringLiteral("geschlossen\noffen");
    } else if (we.offen) {
        erg.bemerkung = QStringLiteral("offen");
    }
    gruende.removeDuplicates();
    if (!gruende.isEmpty())
        erg.bemerkung += (erg.bemerkung.isEmpty() ? QString() : QStringLiteral("\n")) + gruende.join(QLatin1Char('\n'));
    erg.code = alle ? 0 : (einer ? 1 : 2);
    return erg;
}

QString leistungText(const Waermeerzeuger &we)
{
    return zahlTextKomma(we.QN[we.fall()], 0, 1);
}

QString brennstoffKurz(int brst)
{
    const int i = (brst >= 0 && brst <= 16) ? brst : 0;
    const QString name = brennstoffNamen[i];
    const int k = name.indexOf(QLatin1String(" ("));
    return k < 0 ? name : name.left(k);
}

bool kriterienErfuellt(const Waermeerzeuger &we, const Kriterien &k)
{
    const QString typ = k.typText.simplified();
    if (!typ.isEmpty() && !we.typBezeichnung().contains(typ, Qt::CaseInsensitive))
        return false;
    if (k.kategorie > 0 && we.OptKat != k.kategorie)
        return false;
    const double qn = we.QN[we.fall()];
    if (k.von > 0 && qn < k.von)
        return false;
    if (k.bis > 0 && qn > k.bis)
        return false;
    if (k.brennstoff >= 0 && we.Brst != k.brennstoff)
        return false;
    if ((k.duesseldorf && !we.FlagDysseldorf) || (k.muenchen && !we.FlagM) || (k.oesterreich && !we.Flag15A)
        || (k.dinPlus && !(we.DinPlus || we.DinPlus1)) || (k.schweiz && !we.FlagCH)
        || (k.ewgBW && !we.EwgBW) || (k.aachen && !we.FlagAachen))
        return false;
    return true;
}

QString listeText(const Kandidaten &liste)
{
    QString s = QString::number(liste.size()) + QLatin1Char('\n');
    int i = 0;
    for (auto it = liste.cbegin(); it != liste.cend(); ++it, ++i) {
        s += QStringLiteral("<WE%1>\n").arg(i);
        s += it.value().schreiben();
        if (!s.endsWith(QLatin1Char('\n')))
            s += QLatin1Char('\n');
        s += QStringLiteral("</WE%1>\n").arg(i);
    }
    return s;
}

bool listeSchreiben(const QString &pfad, const Kandidaten &liste, QString *fehler)
{
    return schreibeTextDatei(pfad, listeText(liste), fehler);
}

GeleseneListe listeAusText(const QString &text)
{
    GeleseneListe erg;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    bool zahlOk = false;
    erg.angegeben = zeilen.value(0).trimmed().toInt(&zahlOk);
    if (!zahlOk || erg.angegeben < 0) {
        erg.angegeben = 0;
        erg.meldung = Text::tr("Die Datei ist keine Feuerstättenliste: die erste Zeile nennt keine Anzahl.");
        return erg;
    }

    // Ein Durchgang ueber die Zeilen: Bloecke "<WEi>" ... "</WEi>" mit
    // i < Anzahl. Ein Block ohne Ende reicht bis zum Dateiende.
    static const QRegularExpression auf(QStringLiteral("^<WE(\\d+)>$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QSet<int> gefunden;
    QMap<WEEintrag, bool> schluessel;
    int i = 1;
    while (i < zeilen.size()) {
        const QRegularExpressionMatch m = auf.match(zeilen.at(i).trimmed());
        if (!m.hasMatch()) {
            ++i;
            continue;
        }
        bool ok = false;
        const int nr = m.captured(1).toInt(&ok);
        const QString zu = QStringLiteral("</WE%1>").arg(m.captured(1));
        QStringList block;
        ++i;
        while (i < zeilen.size() && zeilen.at(i).trimmed().compare(zu, Qt::CaseInsensitive) != 0) {
            if (!zeilen.at(i).isEmpty())
                block.append(zeilen.at(i));
            ++i;
        }
        ++i;   // hinter das Ende
        if (!ok || nr >= erg.angegeben || block.isEmpty())
            continue;
        gefunden.insert(nr);
        Waermeerzeuger we;
        we.lesen(block);
        const WEEintrag e(we);
        if (schluessel.contains(e)) {
            ++erg.doppelt;
            continue;
        }
        schluessel.insert(e, true);
        erg.eintraege.append(we);
    }
    erg.fehlend = erg.angegeben - gefunden.size();

    QStringList hinweise;
    if (erg.doppelt > 0)
        hinweise << Text::tr("%1 doppelte Einträge wurden nur einmal übernommen.").arg(erg.doppelt);
    if (erg.fehlend > 0)
        hinweise << Text::tr("%1 von %2 Einträgen fehlen in der Datei.").arg(erg.fehlend).arg(erg.angegeben);
    if (erg.eintraege.size() > maxAnzahl)
        hinweise << Text::tr("Die Liste enthält %1 Feuerstätten, mehr als die %2, die ausgewählt werden "
                       "können. Weitere lassen sich erst nach dem Ausschneiden hinzufügen.")
                        .arg(erg.eintraege.size())
                        .arg(maxAnzahl);
    erg.meldung = hinweise.join(QLatin1Char('\n'));
    return erg;
}

DruckZeile druckZeile(const Waermeerzeuger &we, const Pruefung &pr)
{
    DruckZeile z;
    z.code = pr.code;
    z.hersteller = we.Hersteller;
    z.typ = we.typBezeichnung();
    z.qn = leistungText(we);
    z.brennstoff = brennstoffKurz(we.Brst);
    z.pz = pr.pz;
    z.pb = pr.pb;
    z.tiob = pr.tiob;
    z.tirb = pr.tirb;
    z.bemerkung = pr.bemerkung;
    return z;
}

QString druckText(QString text, const QList<DruckZeile> &zeilen, bool nurPositiv, bool tirbSpalte)
{
    const QString tirbMarke = QStringLiteral("%TirbSpalte%");
    if (!tirbSpalte) {
        // jedes Stueck von einer Marke bis zur naechsten, Marken eingeschlossen
        for (;;) {
            const int a = text.indexOf(tirbMarke);
            if (a < 0)
                break;
            const int b = text.indexOf(tirbMarke, a + tirbMarke.size());
            if (b < 0)
                break;
            text.remove(a, b + tirbMarke.size() - a);
        }
    }

    const QString zeilenMarke = QStringLiteral("%FSZeile%");
    const int anfang = text.indexOf(zeilenMarke);
    const int ende = text.lastIndexOf(zeilenMarke);
    if (anfang < 0 || ende <= anfang)
        return text;
    QString muster = text.mid(anfang, ende + zeilenMarke.size() - anfang);
    muster.remove(zeilenMarke);

    QString block;
    for (int k = 0; k < zeilen.size(); ++k) {
        const DruckZeile &z = zeilen.at(k);
        QString s = muster;
        QString farbe;
        if (!nurPositiv)
            farbe = z.code == 0 ? QStringLiteral("green")
                                : (z.code == 1 ? QStringLiteral("yellow") : QStringLiteral("red"));
        s.replace(QLatin1String("%Nr%"), QString::number(k + 1));
        s.replace(QLatin1String("%color1%"), farbe);
        // Das Urteil auch als Wort: die Farbe geht in einem grauen Ausdruck verloren
        s.replace(QLatin1String("%Urteil%"), z.code == 0 ? Text::tr("erfüllt")
                                                         : (z.code == 1 ? Text::tr("in einem Betriebsfall erfüllt")
                                                                        : Text::tr("NICHT erfüllt")));
        s.replace(QLatin1String("%QN%"), htmlZeilen(z.qn));
        s.replace(QLatin1String("%Brennstoff%"), htmlZeilen(z.brennstoff));
        s.replace(QLatin1String("%Pz-Pze%"), htmlZeilen(z.pz));
        s.replace(QLatin1String("%Pz-Pb%"), htmlZeilen(z.pb));
        s.replace(QLatin1String("%Tiob-Tg%"), htmlZeilen(z.tiob));
        s.replace(QLatin1String("%Tirb-Tg%"), htmlZeilen(z.tirb));
        s.replace(QLatin1String("%Bemerkung%"), htmlZeilen(z.bemerkung));
        // zuletzt: ein "%...%" im Herstellertext wird nicht mehr ersetzt
        s.replace(QLatin1String("%Bezeichnung%"), htmlZeilen(z.hersteller) + QLatin1String("<br>") + htmlZeilen(z.typ));
        block += s;
    }
    text.replace(anfang, ende + zeilenMarke.size() - anfang, block);
    return text;
}

QString druckSeite(const Projekt &p, QString text, const QList<DruckZeile> &zeilen, bool nurPositiv,
                   bool tirbSpalte)
{
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    Ausdruck::ersetzeGrundlagePlatzhalter(p, text);
    p.umgebung.ersetzePlatzhalter(text);
    p.normVorgaben.ersetzePlatzhalter(text);
    Ausdruck::ersetzeVersorgungPlatzhalter(p, text);
    p.schornstein.ersetzePlatzhalter(text);
    Ausdruck::strukturMarkenEntfernen(text);
    if (tirbSpalte)
        text.remove(QStringLiteral("%TirbSpalte%"));
    // Zeilen zuletzt: Hersteller- und Typtexte werden nicht mehr ersetzt
    QString seite = druckText(text, zeilen, nurPositiv, tirbSpalte);
    Ausdruck::minuszeichen(seite);
    return seite;
}

} // namespace FstOptimierung
