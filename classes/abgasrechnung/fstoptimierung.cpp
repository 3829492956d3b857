#include "abgasrechnung/fstoptimierung.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

#include "ausdruck/ausdruck.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/nachweise.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"
#include "abgasrechnung/rauchsaugerzustand.h"
#include "datensaetze/rauchsauger.h"
#include "kern/meldung.h"
#include "kern/vorlage.h"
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

// Eine Druckbedingung mit dem Foerderdruck P_V des Rauchsaugers, so
// geschrieben wie im Nachweis
QString saugerBedingung(bool drosselklappe, bool pb)
{
    const QString zug = drosselklappe ? Text::tr("PZ + PV − PDK") : Text::tr("PZ + PV");
    return zug + (pb ? QStringLiteral(" − PB") : QStringLiteral(" − PZe"));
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

bool teillastNichtGerechnet(const Waermeerzeuger &we)
{
    return we.teillast && we.fall() != 1;
}

QString teillastHinweis()
{
    return Text::tr("Teillast nicht beurteilt");
}

Pruefung pruefen(Rechenkopie &kopie, const Waermeerzeuger &kandidat, const RSAuslegung *rauchsauger)
{
    Pruefung erg;
    kopie.zuruecksetzen();
    Projekt &p = kopie.projekt();
    p.waermeerzeuger = kandidat;
    const Schornstein &s = p.schornstein;

    // Ein Lauf, der scheitert, laesst die Werte der Vorlage (der Feuerstaette
    // des Benutzers) stehen: die gelten nicht fuer den Kandidaten. Er ist
    // dann nicht berechnet und zeigt statt der Werte einen Strich; der erste
    // Grund aus der Fehlerliste steht unter den Bemerkungen. Eine verfehlte
    // Druckbedingung nennt dort Zug und notwendigen Foerderdruck, damit eine
    // grosse Zahl in der Spalte erklaert ist.
    QStringList gruendeJeFall[2];   // geschlossen (oder der eigene Fall), offen
    int gerechnet = 0;              // Laeufe, die aufgegangen sind
    auto lauf = [&](bool anhaengen) {
        QStringList &gruende = gruendeJeFall[anhaengen ? 1 : 0];
        const bool ok = kopie.berechnen(0);
        if (ok)
            ++gerechnet;
        // Der Rauchsauger des Projekts im Arbeitspunkt mit diesem Kandidaten:
        // wie im Projekt traegt er die Druckbedingungen, wo er einsetzbar
        // ist (P_Z - P_B nur, wenn sie ihn braucht)
        double zugabe = 0.0;
        if (ok && rauchsauger) {
            p.rsAuslegung = *rauchsauger;
            {
                Meldung::Stille stille;   // nicht je Kandidat eine Meldung
                rauchsaugerArbeitspunkt(p.rsAuslegung, &p);
            }
            zugabe = s.saugerZugabe(p, p.rsAuslegung.Einsetzbar);
        }
        const double pzPze = s.PZMinusPZe + zugabe;
        const double pzPb = s.PZMinusPB + (s.PZMinusPB < 0.0 ? zugabe : 0.0);
        const QString trenner = anhaengen ? QStringLiteral("\n") : QString();
        auto wert = [ok](double x) { return ok ? zwei(x) : QStringLiteral("\u2013"); };
        erg.pz += trenner + wert(pzPze);
        erg.pb += trenner + wert(pzPb);
        const bool saugerPz = ok && zugabe != 0.0;
        const bool saugerPb = saugerPz && s.PZMinusPB < 0.0;
        erg.pzMitSauger.append(saugerPz);
        erg.pbMitSauger.append(saugerPb);
        erg.drosselklappe = erg.drosselklappe || (saugerPz && p.rsAuslegung.DrosselKlappe);
        erg.tiob += trenner + wert(s.TiobMinusTg);
        if (ok && (s.tirbPruefen || s.mintiPruefen)) {
            erg.tirb += trenner + zwei(s.TirbMinusTg);
            erg.tirbGeprueft = true;
        }
        const Rauchsauger &sauger = p.rsAuslegung.gewaehlterRauchsauger;
        const QString saugerName = (sauger.Hersteller + QLatin1Char(' ') + sauger.Typ).simplified();
        // Ein System, das die Kennzeichnung fuer diese Feuerstaette
        // ausschliesst, nennt die Bemerkung zuerst: es bleibt, wie die Zahlen
        // auch ausfallen
        if (ok) {
            erg.eignung.lauf(s.nichtGeeignet);
            for (const Systemeignung::Befund &b : s.nichtGeeignet)
                gruende << b.text();
        }
        if (!ok) {
            QString grund = Text::tr("nicht berechnet");
            if (!p.fehlerListe.isEmpty())
                grund += QStringLiteral(": ") + Nachweise::fehlerGrund(p.fehlerListe.first());
            gruende << grund;
        } else if (zugabe != 0.0) {
            erg.mitRauchsauger = true;
            // Jede Bedingung, die nur mit dem Rauchsauger haelt, mit dem
            // Namen, unter dem ihre Zahl steht
            QStringList bedingungen{saugerBedingung(p.rsAuslegung.DrosselKlappe, false)};
            if (s.PZMinusPB < 0.0)
                bedingungen << saugerBedingung(p.rsAuslegung.DrosselKlappe, true);
            gruende << Text::tr("Druckbedingung mit Rauchsauger %1: %2; PV %3 Pa")
                           .arg(saugerName, bedingungen.join(QStringLiteral(", ")), zwei(p.rsAuslegung.Foerderdruck));
        } else if (!(s.PZMinusPZe >= 0.0) && erg.ueberdruck) {
            // Im Ueberdruck haelt P_Z den hoechsten zulaessigen Ueberdruck
            // P_ZOe und P_Ze den Ueberdruck P_ZO, so benannt wie im Nachweis.
            // Die Verbrennungsluft ist von P_ZOe schon abgezogen.
            QString satz = Text::tr("höchster zulässiger Überdruck PZOe %1 Pa, Überdruck PZO %2 Pa")
                               .arg(zwei(s.PZ), zwei(s.PZe));
            const double pb = p.umgebung.FoerderdruckZuluft;
            if (std::isfinite(pb) && std::fabs(pb) > 0.5 * std::fabs(p.feuerstaette.Dpu))
                satz += Text::tr(", PZOe nach Abzug des Förderdrucks der Verbrennungsluft PB %1 Pa").arg(zwei(pb));
            gruende << satz;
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
        // Der Rauchsauger des Projekts mit seinem Zustand, wie ihn die
        // Nachweise nennen, wo er die Druckbedingung nicht rettet
        if (ok && rauchsauger) {
            const RauchsaugerZustand z = RauchsaugerZustand::fuerSauger(p, true);
            if (z.art == RauchsaugerZustand::NichtEinsetzbar)
                gruende << Text::tr("Rauchsauger %1 %2").arg(saugerName, z.text());
        }
        return ok && pzPze >= 0.0 && pzPb >= 0.0 && s.temperaturBedingungErfuellt() && s.systemeGeeignet();
    };

    erg.ueberdruck = p.typ == Projekt::TypDatenbank && kandidat.ueberdruck;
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
    // Bei zwei Betriebsfaellen sagt jede Bemerkung, zu welchem sie gehoert,
    // wenn die beiden Faelle verschiedene haben
    QStringList gruende = gruendeJeFall[0];
    if (we.offen && we.geschlossen && gruendeJeFall[1] != gruendeJeFall[0]) {
        gruende.clear();
        for (const QString &g : qAsConst(gruendeJeFall[0]))
            gruende << Text::tr("geschlossen: %1").arg(g);
        for (const QString &g : qAsConst(gruendeJeFall[1]))
            gruende << Text::tr("offen: %1").arg(g);
    }
    // Die Pruefung rechnet die Faelle ihrer Regel; Teillast gehoert nur
    // dazu, wenn sie der eigene Fall ist. Hat die Feuerstaette Teillastwerte,
    // sagt die Zeile, dass "erfuellt" sie nicht einschliesst.
    erg.teillastOffen = teillastNichtGerechnet(kandidat);
    if (erg.teillastOffen)
        gruende << teillastHinweis();
    if (!gruende.isEmpty())
        erg.bemerkung += (erg.bemerkung.isEmpty() ? QString() : QStringLiteral("\n")) + gruende.join(QLatin1Char('\n'));
    // Ist kein Lauf aufgegangen, ist nichts erfuellt oder verfehlt
    erg.code = gerechnet == 0 ? NichtBerechnet : (alle ? Erfuellt : (einer ? EinFallErfuellt : NichtErfuellt));
    return erg;
}

QString druckBemerkung(int code, const QString &bemerkung)
{
    if (code != NichtBerechnet)
        return bemerkung;
    const QString vorn = Text::tr("nicht berechnet") + QStringLiteral(": ");
    QStringList zeilen = bemerkung.split(QLatin1Char('\n'));
    for (QString &z : zeilen)
        if (z.startsWith(vorn))
            z.remove(0, vorn.size());
    return zeilen.join(QLatin1Char('\n'));
}

QString urteilText(int code)
{
    switch (code) {
    case Erfuellt: return Text::tr("erfüllt");
    case EinFallErfuellt: return Text::tr("in einem Betriebsfall erfüllt");
    case NichtBerechnet: return Text::tr("nicht berechnet");
    default: return Text::tr("NICHT erfüllt");
    }
}

QString druckSpalte(const Pruefung &pruefung, bool pb)
{
    const QString &zahlen = pb ? pruefung.pb : pruefung.pz;
    const QVector<bool> &sauger = pb ? pruefung.pbMitSauger : pruefung.pzMitSauger;
    // Die Zeile mit Rauchsauger: P_Z - P_Ze haelt ihn, wo eine der beiden ihn haelt
    if (!pruefung.ueberdruck && !pruefung.pzMitSauger.contains(true))
        return zahlen;
    QStringList zeilen = zahlen.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        QString kopf;
        if (pruefung.ueberdruck)
            kopf = pb ? Text::tr("PZOe − PB") : Text::tr("PZOe − PZO");
        else if (sauger.value(i))
            kopf = saugerBedingung(pruefung.drosselklappe, pb);
        // In einer Zeile mit Rauchsauger sagt jede Zahl, was sie haelt
        else
            kopf = pb ? Text::tr("PZ − PB") : Text::tr("PZ − PZe");
        zeilen[i] = kopf + QStringLiteral(": ") + zeilen.at(i);
    }
    return zeilen.join(QLatin1Char('\n'));
}

QString druckKopf(bool pb, bool unterdruck, bool ueberdruck)
{
    const QString normal = pb ? Text::tr("Pz-PB") : Text::tr("Pz-Pze");
    const QString ueber = pb ? Text::tr("PZOe − PB") : Text::tr("PZOe − PZO");
    // beide untereinander: die Spalte bleibt so schmal wie ihre Zahlen
    if (ueberdruck && unterdruck)
        return normal + QStringLiteral(" /\n") + ueber + QStringLiteral(" (Pa)");
    return (ueberdruck ? ueber : normal) + QStringLiteral(" (Pa)");
}

QString betriebsweise(const Projekt &p)
{
    return p.schornstein.FUWahl ? Text::tr("feucht") : Text::tr("trocken");
}

QString leistungText(const Waermeerzeuger &we)
{
    return zahlTextKomma(we.QN[we.nennFall()], 0, 1);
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
    const double qn = we.QN[we.nennFall()];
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
    z.pz = druckSpalte(pr, false);
    z.pb = druckSpalte(pr, true);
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
        // Nicht berechnet ist weder gut noch schlecht: grau
        if (!nurPositiv)
            farbe = z.code == Erfuellt          ? QStringLiteral("green")
                    : z.code == EinFallErfuellt ? QStringLiteral("yellow")
                    : z.code == NichtBerechnet  ? QStringLiteral("silver")
                                                : QStringLiteral("red");
        s.replace(QLatin1String("%Nr%"), QString::number(k + 1));
        s.replace(QLatin1String("%color1%"), farbe);
        // Das Urteil auch als Wort: die Farbe geht in einem grauen Ausdruck verloren
        s.replace(QLatin1String("%Urteil%"), urteilText(z.code));
        s.replace(QLatin1String("%QN%"), htmlZeilen(z.qn));
        s.replace(QLatin1String("%Brennstoff%"), htmlZeilen(z.brennstoff));
        s.replace(QLatin1String("%Pz-Pze%"), htmlZeilen(z.pz));
        s.replace(QLatin1String("%Pz-Pb%"), htmlZeilen(z.pb));
        s.replace(QLatin1String("%Tiob-Tg%"), htmlZeilen(z.tiob));
        s.replace(QLatin1String("%Tirb-Tg%"), htmlZeilen(z.tirb));
        s.replace(QLatin1String("%Bemerkung%"), htmlZeilen(druckBemerkung(z.code, z.bemerkung)));
        // zuletzt: ein "%...%" im Herstellertext wird nicht mehr ersetzt
        s.replace(QLatin1String("%Bezeichnung%"), htmlZeilen(z.hersteller) + QLatin1String("<br>") + htmlZeilen(z.typ));
        block += s;
    }
    text.replace(anfang, ende + zeilenMarke.size() - anfang, block);
    return text;
}

namespace {

// Eine Zeile der Beschreibung der Abgasanlage
QString anlageZeile(const QString &bezeichnung, const QString &wertHtml)
{
    return QStringLiteral("<tr><td width=\"45%\">%1</td><td>%2</td></tr>\n")
        .arg(Vorlage::htmlText(bezeichnung), wertHtml);
}

// Bauart einer Leitung in Worten (System, eigener Schichtaufbau oder
// Bauart des Katalogs)
QString bauartHtml(const Leitung &l)
{
    if (l.istSystem)
        return Vorlage::htmlText((l.Hersteller + QStringLiteral(", ") + l.Typ).simplified());
    if (l.istEinzelSchichten)
        return Text::tr("eigener Schichtaufbau");
    return Vorlage::htmlText(l.bauartName());
}

QString laengeHoehe(const Leitung &l, const QString &hoehe)
{
    return Text::tr("Länge %1 m, %2 %3 m").arg(zahlTextKomma(l.Laenge, 2, 0), hoehe, zahlTextKomma(l.Hoehe, 2, 0));
}

// Die Abgasanlage, fuer die alle Zeilen gelten: Verbindungsstueck,
// Schornstein und beim Luft-Abgas-System die Zuluftschaechte, je Abschnitt
// Bauart, Querschnitt, Laenge und Hoehe. Folgt der erste Abschnitt des
// Verbindungsstuecks dem Abgasstutzen, hat er den Querschnitt des Stutzens
// jeder Feuerstaette.
QString anlageZeilen(const Projekt &p)
{
    QString z;
    const int nVS = std::min(p.anzVSAbsch, int(p.vsAbschnitte.size()));
    const int nSch = std::min(p.anzSchAbsch, int(p.schAbschnitte.size()));
    const bool wieStutzen = p.VSGleichStutzen && p.typ >= 2 && p.typ <= 5;
    for (int i = 0; i < nVS; ++i) {
        const VSAbschnitt &v = p.vsAbschnitte.at(i);
        const QString quer = i == 0 && wieStutzen ? Text::tr("Querschnitt wie der Abgasstutzen der Feuerstätte")
                                                   : querschnittTextHtml(v.Form, v.Seite1, v.Seite2);
        z += anlageZeile(nVS > 1 ? Text::tr("Verbindungsstück, Abschnitt %1").arg(i + 1)
                                 : Text::tr("Verbindungsstück"),
                         bauartHtml(v) + QStringLiteral("; ") + quer + QStringLiteral("; ")
                             + laengeHoehe(v, Text::tr("Höhe")));
    }
    for (int j = 0; j < nSch; ++j) {
        const SchAbschnitt &sa = p.schAbschnitte.at(j);
        const QString name = nSch > 1 ? Text::tr("Schornstein, Abschnitt %1").arg(j + 1) : Text::tr("Schornstein");
        // Mit Einsatzrohr rechnet jede Feuerstaette im Rohr: es steht vorn,
        // der Schacht dahinter
        const FormularWerte::Einsatzrohr rohr = FormularWerte::einsatzrohr(p, j);
        if (rohr.rohr) {
            z += anlageZeile(name, Vorlage::htmlText(FormularWerte::einsatzrohrText(rohr)) + QStringLiteral("; ")
                                       + Text::tr("Schacht: ") + Vorlage::htmlText(FormularWerte::schachtText(sa))
                                       + QStringLiteral("; ") + laengeHoehe(sa, Text::tr("wirksame Höhe")));
            continue;
        }
        z += anlageZeile(name, bauartHtml(sa) + QStringLiteral("; ") + querschnittTextHtml(sa.Form, sa.Seite1, sa.Seite2)
                                   + QStringLiteral("; ") + laengeHoehe(sa, Text::tr("wirksame Höhe")));
    }
    if (p.schornstein.Bauart == Schornstein::BauartEinsatzrohr) {
        const SchEinsatzrohr &er = p.schEinsatzrohr;
        if (er.LaengeUnter > 0.0)
            z += anlageZeile(Text::tr("Einsatzrohr unter dem Schacht"),
                             Text::tr("Länge %1 m").arg(zahlTextKomma(er.LaengeUnter, 2, 0)));
        if (er.LaengeUeber > 0.0)
            z += anlageZeile(Text::tr("Einsatzrohr über dem Schacht"),
                             Text::tr("Länge %1 m").arg(zahlTextKomma(er.LaengeUeber, 2, 0)));
    }
    const int bauart = p.schornstein.Bauart;
    if (Schornstein::istLuftAbgasSystem(bauart)) {
        const bool konzentrisch = bauart == 2 || bauart == 3;
        const Leitung &senk = p.lasSenkrecht;
        z += anlageZeile(Text::tr("Zuluftschacht senkrecht"),
                         bauartHtml(senk) + QStringLiteral("; ")
                             + querschnittTextHtml(senk.Form, senk.Seite1, senk.Seite2)
                             + (konzentrisch ? Text::tr(", um den Schornstein") : Text::tr(", neben dem Schornstein")));
        if (bauart == 3 || bauart == 5) {
            const Leitung &waag = p.lasWaagerecht;
            z += anlageZeile(Text::tr("Zuluftschacht waagerecht"),
                             bauartHtml(waag) + QStringLiteral("; ")
                                 + querschnittTextHtml(waag.Form, waag.Seite1, waag.Seite2)
                                 + Text::tr(", um das Verbindungsstück"));
        }
    }
    return z;
}

} // namespace

QString druckSeite(const Projekt &p, QString text, const QList<DruckZeile> &zeilen, bool nurPositiv,
                   bool tirbSpalte)
{
    // Der Foerderdruck der Verbrennungsluft ist eine Vorgabe fuer jede
    // Feuerstaette, oder (Luft-Abgas-System, Zuluftleitung) er ist mit der
    // Feuerstaette des Projekts gerechnet: dann gehoert er zu ihr, jede
    // Zeile rechnet ihren eigenen.
    const bool pbGerechnet = Schornstein::istLuftAbgasSystem(p.schornstein.Bauart) || p.luftleitung.Vorhanden;
    Vorlage::bedingung(text, QStringLiteral("%FsPBVorgabePruefen%"), !pbGerechnet, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%FsPBGeraetPruefen%"), pbGerechnet, Vorlage::Paarweise);
    QString geraet = p.feuerstaette.Bezeichnung;
    geraet.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    Vorlage::wertSetzen(text, QStringLiteral("%FsProjektFeuerstaette%"), Vorlage::htmlText(geraet.simplified()));
    // Die Abgasanlage, fuer die jede Zeile gilt, und der Rauchsauger
    Vorlage::wertSetzen(text, QStringLiteral("%FsAnlageArt%"), Vorlage::htmlText(p.schornstein.bauartText()));
    Vorlage::wertSetzen(text, QStringLiteral("%FsAnlageLage%"), Vorlage::htmlText(p.schornstein.lageText()));
    Vorlage::wertSetzen(text, QStringLiteral("%FsAnlageBetrieb%"), betriebsweise(p));
    Vorlage::wertSetzen(text, QStringLiteral("%FsAnlageZeilen%"), anlageZeilen(p));
    Vorlage::bedingung(text, QStringLiteral("%FsRauchsaugerPruefen%"), p.vorhandenRS, Vorlage::Paarweise);
    if (p.vorhandenRS) {
        const Rauchsauger &r = p.rsAuslegung.gewaehlterRauchsauger;
        Vorlage::wertSetzen(text, QStringLiteral("%FsRauchsauger%"),
                            Vorlage::htmlText((r.Hersteller + QLatin1Char(' ') + r.Typ).simplified()));
    }

    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    Ausdruck::ersetzeGrundlagePlatzhalter(p, text);
    // P_B mit der Feuerstaette des Projekts hat nur ihre Rechnung
    Ausdruck::ersetzeFoerderdruckZuluft(p, text, Ausdruck::abgasGerechnet(p));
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
