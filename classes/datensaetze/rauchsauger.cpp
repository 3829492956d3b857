#include "datensaetze/rauchsauger.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPair>
#include <QPen>
#include <QPolygonF>
#include <QVector>

#include <algorithm>
#include <cmath>

#include "kern/hilfsfunktione.h"
#include "kern/konstanten.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

namespace {

using Schluessel::zahlText;

// Platzhalter und ihre Werte, in einem Durchgang ersetzt: ein Name oder Typ,
// der selbst wie ein Platzhalter aussieht, wird nicht noch einmal ersetzt.
using Platzhalter = QVector<QPair<QString, QString>>;

void ersetzeAlle(QString &text, const Platzhalter &werte)
{
    QString aus;
    aus.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        bool ersetzt = false;
        if (text.at(i) == QLatin1Char('%')) {
            for (const auto &w : werte) {
                if (text.midRef(i, w.first.size()) == w.first) {
                    aus += w.second;
                    i += w.first.size();
                    ersetzt = true;
                    break;
                }
            }
        }
        if (!ersetzt) {
            aus += text.at(i);
            ++i;
        }
    }
    text = aus;
}

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

Platzhalter saugerPlatzhalter(const Rauchsauger &r)
{
    return {
        {QStringLiteral("%RSGTyp%"), html(r.typText())},
        {QStringLiteral("%RSGHersteller%"), html(r.Hersteller)},
        {QStringLiteral("%RSMaxVolumenstrom%"), zahlTextKomma(r.Volmax, 0, 2)},
    };
}

// Kennlinie p(V) = A V³ + B V² + C V + D (Pa, V in m³/h)
double kennlinie(const Rauchsauger &r, double V)
{
    return r.foerderdruck(V, 1.0);
}

// Strecke a-b auf das Rechteck r beschneiden (Liang-Barsky); false, wenn
// nichts davon im Rechteck liegt oder ein Punkt nicht endlich ist. Die
// Kurven werden nicht an der Diagrammoberkante abgeschnitten; das Rechteck
// liegt weit um das Bild und haelt nur riesige Koordinaten vom Zeichnen fern.
bool beschneiden(QPointF &a, QPointF &b, const QRectF &r)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x())
        || !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double u0 = 0.0, u1 = 1.0;
    const double pp[4] = { -dx, dx, -dy, dy };
    const double qq[4] = { a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y() };
    for (int k = 0; k < 4; ++k) {
        if (pp[k] == 0.0) {
            if (qq[k] < 0.0)
                return false;
            continue;
        }
        const double u = qq[k] / pp[k];
        if (pp[k] < 0.0)
            u0 = std::max(u0, u);
        else
            u1 = std::min(u1, u);
        if (u0 > u1)
            return false;
    }
    const QPointF a0 = a;
    a = QPointF(a0.x() + u0 * dx, a0.y() + u0 * dy);
    b = QPointF(a0.x() + u1 * dx, a0.y() + u1 * dy);
    return true;
}

void strecke(QPainter &painter, QPointF a, QPointF b, const QRectF &grenze)
{
    if (beschneiden(a, b, grenze))
        painter.drawLine(QLineF(a, b));
}

void linienzug(QPainter &painter, const QPolygonF &punkte, const QRectF &grenze)
{
    for (int i = 1; i < punkte.size(); ++i)
        strecke(painter, punkte.at(i - 1), punkte.at(i), grenze);
}

QString zeile(const char *schluessel, const QString &wert)
{
    return Schluessel::wertZeile(schluessel, wert);
}

QString flagText(bool x)
{
    return x ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// ---------------------------------------------------------------------------
// Rauchsauger
// ---------------------------------------------------------------------------

Rauchsauger::Rauchsauger()
    : Volmin(0.0), Volmax(0.0), A(0.0), B(0.0), C(0.0), D(0.0), Omega(0.0), Einsatz(0), Id(-1),
      Nr(0), Markiert(false)
{
}

Rauchsauger::~Rauchsauger() = default;

double Rauchsauger::foerderdruck(double V, double dichteVerhaeltnis) const
{
    return (A * V * V * V + B * V * V + C * V + D) * dichteVerhaeltnis;
}

bool Rauchsauger::einsetzbar(double V, double pf, double zugbedarf) const
{
    return V <= Volmax && pf >= zugbedarf && zugbedarf >= 0.0;
}

QString Rauchsauger::typText() const
{
    if (Zusatz.isEmpty())
        return Typ;
    return Typ + QStringLiteral(" (%1)").arg(Zusatz);
}

void Rauchsauger::ersetzeTypPlatzhalter(QString &text) const
{
    ersetzeAlle(text, { {QStringLiteral("%RSGTyp%"), html(typText())} });
}

void Rauchsauger::ersetzePlatzhalter(QString &text) const
{
    ersetzeAlle(text, saugerPlatzhalter(*this));
}

QString Rauchsauger::schreiben() const
{
    QString s;
    s += zeile("Hersteller", Schluessel::textZeile(Hersteller));
    s += zeile("Typ", Schluessel::textZeile(Typ));
    s += zeile("Zusatz", Schluessel::textZeile(Zusatz));
    s += zeile("Volmin", zahlText(Volmin));
    s += zeile("Volmax", zahlText(Volmax));
    s += zeile("A", zahlText(A));
    s += zeile("B", zahlText(B));
    s += zeile("C", zahlText(C));
    s += zeile("D", zahlText(D));
    s += zeile("Omega", zahlText(Omega));
    s += zeile("Einsatz", QString::number(Einsatz));
    s += zeile("Picname", Schluessel::textZeile(Picname));
    s += zeile("Land", Schluessel::textZeile(Land));
    return s;
}

void Rauchsauger::lesen(const QStringList &zeilen)
{
    // Fehlende Schluessel ergeben den leeren Text bzw. 0.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    Hersteller = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Hersteller")));
    Typ = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Typ")));
    Zusatz = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Zusatz")));
    Volmin = Schluessel::zahl(t, QStringLiteral("Volmin"));
    Volmax = Schluessel::zahl(t, QStringLiteral("Volmax"));
    A = Schluessel::zahl(t, QStringLiteral("A"));
    B = Schluessel::zahl(t, QStringLiteral("B"));
    C = Schluessel::zahl(t, QStringLiteral("C"));
    D = Schluessel::zahl(t, QStringLiteral("D"));
    Omega = Schluessel::zahl(t, QStringLiteral("Omega"));
    Einsatz = Schluessel::ganzzahl(t, QStringLiteral("Einsatz"));
    Picname = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Picname")));
    Land = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("Land")));
}

// ---------------------------------------------------------------------------
// RSAuslegung
// ---------------------------------------------------------------------------

RSAuslegung::RSAuslegung()
    : Einsetzbar(false), DrosselKlappe(false), ZugVerlust(25.0), Abgastemp(0.0), Abgasmenge(0.0),
      Zugbedarf(0.0), MaxVolumenstrom(0.0), Foerderdruck(0.0), DichteVerhaeltnis(0.0)
{
}

RSAuslegung::~RSAuslegung() = default;

QString RSAuslegung::schreiben() const
{
    QString s = gewaehlterRauchsauger.schreiben();
    s += zeile("empfohlen", Schluessel::textZeile(empfohlen));
    s += zeile("Einsetzbar", flagText(Einsetzbar));
    s += zeile("DrosselKlappe", flagText(DrosselKlappe));
    s += zeile("ZugVerlust", zahlText(ZugVerlust));
    s += zeile("Abgastemp", zahlText(Abgastemp));
    s += zeile("Abgasmenge", zahlText(Abgasmenge));
    s += zeile("Zugbedarf", zahlText(Zugbedarf));
    s += zeile("MaxVolumenstrom", zahlText(MaxVolumenstrom));
    s += zeile("Foerderdruck", zahlText(Foerderdruck));
    return s;
}

void RSAuslegung::lesen(const QStringList &zeilen)
{
    gewaehlterRauchsauger.lesen(zeilen);
    // Fehlende Schluessel ergeben den leeren Text, 0 oder false - auch
    // ZugVerlust, dessen Vorgabe 25 Pa nur fuer ein neues Projekt gilt.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    empfohlen = Schluessel::demaskiert(Schluessel::text(t, QStringLiteral("empfohlen")));
    Einsetzbar = Schluessel::flag(t, QStringLiteral("Einsetzbar"));
    DrosselKlappe = Schluessel::flag(t, QStringLiteral("DrosselKlappe"));
    ZugVerlust = Schluessel::zahl(t, QStringLiteral("ZugVerlust"));
    Abgastemp = Schluessel::zahl(t, QStringLiteral("Abgastemp"));
    Abgasmenge = Schluessel::zahl(t, QStringLiteral("Abgasmenge"));
    Zugbedarf = Schluessel::zahl(t, QStringLiteral("Zugbedarf"));
    MaxVolumenstrom = Schluessel::zahl(t, QStringLiteral("MaxVolumenstrom"));
    Foerderdruck = Schluessel::zahl(t, QStringLiteral("Foerderdruck"));
}

QString RSAuslegung::eignungsSatz() const
{
    const Rauchsauger &r = gewaehlterRauchsauger;
    const QString zusatz = r.Zusatz.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(r.Zusatz);
    if (Einsetzbar)
        return QStringLiteral("Nach Herstellerangaben ist bei Einbau eines Rauchsaugers Typ '%1,%2%3' "
                              "die Funktionssicherheit der Abgasanlage gewährleistet!")
            .arg(r.Hersteller, r.Typ, zusatz);
    return QStringLiteral("Der gewählte Rauchsauger '%1,%2%3' ist NICHT einsetzbar!")
        .arg(r.Hersteller, r.Typ, zusatz);
}

void RSAuslegung::berichtText(QString &text, bool alleNachweise) const
{
    ersetzeAlle(text, {
        {QStringLiteral("%RSGTyp%"), html(gewaehlterRauchsauger.typText())},
        {QStringLiteral("%RSGText%"), html(eignungsSatz())},
        {QStringLiteral("%RSGHersteller%"), html(gewaehlterRauchsauger.Hersteller)},
        {QStringLiteral("%RSGUrteil%"), urteilText(alleNachweise)},
    });
}

QString RSAuslegung::urteilText(bool alleNachweise) const
{
    if (!Einsetzbar)
        return tr("NICHT einsetzbar");
    return alleNachweise ? tr("einsetzbar; die Funktionssicherheit der Abgasanlage ist damit gewährleistet")
                         : tr("einsetzbar; die Druckbedingung ist damit erfüllt, die Funktionssicherheit der "
                              "Abgasanlage hängt an den übrigen Nachweisen");
}

void RSAuslegung::berichtWerte(QString &text, bool alleNachweise) const
{
    // Drosselklappenblock zuerst: ohne Klappe verschwindet alles von der
    // ersten bis zur letzten Marke (gierig, ueber Zeilen hinweg).
    Vorlage::bedingung(text, QStringLiteral("%DrosselklappePruefen%"), DrosselKlappe, Vorlage::Gierig);

    Platzhalter werte = saugerPlatzhalter(gewaehlterRauchsauger);
    werte.append({QStringLiteral("%RSAbgastemp%"), zahlTextKomma(Abgastemp, 0, 1)});
    // Menge und Druecke wie in der Legende des Diagramms und im Ergebnis
    werte.append({QStringLiteral("%RSAbgasmenge%"), zahlTextKomma(Abgasmenge, 1, 1)});
    werte.append({QStringLiteral("%RSZugbedarf%"), zahlTextKomma(Zugbedarf, 2, 2)});
    werte.append({QStringLiteral("%RSFoerderdruck%"), zahlTextKomma(Foerderdruck, 2, 2)});
    if (DrosselKlappe)
        werte.append({QStringLiteral("%RSDrosselKlappe%"), zahlTextKomma(ZugVerlust, 0, 2)});
    // Der Zugbedarf ist P_Ze - P_Z, mit Drosselklappe dazu ihr Verlust P_DK
    werte.append({QStringLiteral("%RSZugbedarfTeile%"),
                  DrosselKlappe ? QStringLiteral("P<sub>Ze</sub> − P<sub>Z</sub> + P<sub>DK</sub>")
                                : QStringLiteral("P<sub>Ze</sub> − P<sub>Z</sub>")});
    werte.append({QStringLiteral("%RSGText%"), html(eignungsSatz())});
    werte.append({QStringLiteral("%RSGUrteil%"), urteilText(alleNachweise)});
    ersetzeAlle(text, werte);
}

namespace {

// Achse mit fuenf Schritten, deren Ende den Zielwert erreicht: der Schritt
// ist die kleinste Zahl 1, 2, 2,5 oder 5 mal einer Zehnerpotenz, deren
// Fuenffaches mindestens der Zielwert ist. Ohne brauchbaren Zielwert (0,
// negativ, NaN, unendlich) die Vorgabe.
void runderSchritt(double ziel, double vorgabeSchritt, double *ende, double *schritt)
{
    if (!(ziel > 0.0) || !std::isfinite(ziel) || ziel > 1e12) {
        *schritt = vorgabeSchritt;
        *ende = 5.0 * vorgabeSchritt;
        return;
    }
    const double roh = ziel / 5.0;
    double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    // Rundungsfehler der Zehnerpotenz: die Liste beginnt eine Stufe darunter
    zehner /= 10.0;
    static const double stufen[4] = {1.0, 2.0, 2.5, 5.0};
    for (int k = 0; k < 3; ++k, zehner *= 10.0) {
        for (double st : stufen) {
            if (st * zehner * 5.0 >= ziel * (1.0 - 1e-12)) {
                *schritt = st * zehner;
                *ende = 5.0 * *schritt;
                return;
            }
        }
    }
    *schritt = vorgabeSchritt;
    *ende = 5.0 * vorgabeSchritt;
}

} // namespace

void RSAuslegung::diagrammAchsen(double *pEnde, double *pSchritt, double *vEnde,
                                 double *vSchritt) const
{
    const Rauchsauger &r = gewaehlterRauchsauger;
    // Menge: der Arbeitspunkt in der Mitte der Achse; liegt er unter dem
    // kleinsten Volumenstrom des Saugers, reicht die Achse bis dahin, damit
    // der Anfang der Saugerkennlinie zu sehen ist. Ohne Arbeitspunkt die
    // ganze Saugerkennlinie.
    double vZiel = Abgasmenge > 0.0 && std::isfinite(Abgasmenge) ? 2.0 * Abgasmenge : r.Volmax;
    if (r.Volmin > 0.0 && std::isfinite(r.Volmin))
        vZiel = std::max(vZiel, 1.25 * r.Volmin);
    runderSchritt(vZiel, 50.0, vEnde, vSchritt);

    // Druck: der Zugbedarf mit Luft nach oben und der Druck des Saugers beim
    // Volumenstrom des Arbeitspunkts (innerhalb seiner Kennlinie); so sieht
    // man, um wieviel der Sauger den Bedarf deckt.
    double pZiel = Zugbedarf > 0.0 ? 1.5 * Zugbedarf : 0.0;
    if (r.Volmax > 0.0 && DichteVerhaeltnis > 0.0) {
        const double V = std::clamp(Abgasmenge > 0.0 ? Abgasmenge : r.Volmin, std::max(0.0, r.Volmin), r.Volmax);
        const double pSauger = r.foerderdruck(V, DichteVerhaeltnis);
        if (std::isfinite(pSauger))
            pZiel = std::max(pZiel, 1.2 * pSauger);
    }
    runderSchritt(pZiel, 5.0, pEnde, pSchritt);
}

QStringList RSAuslegung::diagrammLegende() const
{
    const Rauchsauger &r = gewaehlterRauchsauger;
    QStringList legende{
        tr("Kennlinie der Abgasanlage"),
        tr("Arbeitspunkt %1 m³/h, Zugbedarf %2 Pa").arg(zahlTextGegliedert(Abgasmenge, 1, 1), zahlTextGegliedert(Zugbedarf, 2, 2)),
        tr("Rauchsauger %1 %2").arg(r.Hersteller, r.typText()).simplified(),
    };
    if (r.Volmax > 0.0 && Abgasmenge > 0.0)
        legende << tr("Förderdruck des Saugers PV %1 Pa bei %2 m³/h")
                       .arg(zahlTextGegliedert(Foerderdruck, 2, 2), zahlTextGegliedert(Abgasmenge, 1, 1));
    return legende;
}

bool RSAuslegung::kennlinieBild(const QString &datei, const char *format, int w, int h) const
{
    // Ohne QGuiApplication gibt es keine Schriften (Konsolenmodus).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    if (w <= 0 || h <= 0)
        return false;

    const Rauchsauger &r = gewaehlterRauchsauger;

    // 1. weisses Bild, Schrift in Pixeln, damit das Bild auf jedem Geraet
    //    gleich aussieht
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    QFont schrift = painter.font();
    schrift.setPixelSize(11);
    painter.setFont(schrift);
    const QFontMetrics fm = painter.fontMetrics();

    // Zahlen im Bild wie im Ausdruck: Dezimalkomma
    auto zahl = [](double x) { return zahlTextGegliedert(x, 0, 2); };

    // 2. Legende zuerst: ihre Zeilen brechen um, wenn ein Name laenger ist
    //    als das Bild breit; darueber Achsentitel und Diagramm.
    const QStringList legende = diagrammLegende();
    const int textBreite = w - 25 - 3;
    int legendenHoehe[4] = {0, 0, 0, 0};
    int legendeGesamt = 0;
    for (int i = 0; i < legende.size(); ++i) {
        legendenHoehe[i] = fm.boundingRect(QRect(0, 0, textBreite, 10 * h), Qt::TextWordWrap, legende[i]).height();
        legendeGesamt += legendenHoehe[i];
    }
    const int hoeheD = fm.height();
    const int hoeheZahl = fm.height();
    const double x0 = hoeheD + fm.horizontalAdvance(QStringLiteral("8888")) + 10;
    const double x1 = w - (fm.horizontalAdvance(QStringLiteral("8888")) / 2.0 + 5.0);
    const double yLegende = h - 5.0 - legendeGesamt;               // Oberkante der Legende
    const double yTitel = yLegende - 4.0 - fm.height();            // Oberkante "Abgasmenge (m³/h)"
    const double y0 = yTitel - 2.0 - hoeheZahl - 3.0;               // Grundlinie des Diagramms
    const double y1 = 10.0;

    // 3., 4. Achsen
    double pEnde = 0.0, pSchritt = 0.0, vEnde = 0.0, vSchritt = 0.0;
    diagrammAchsen(&pEnde, &pSchritt, &vEnde, &vSchritt);

    auto px = [&](double V) { return x0 + V / vEnde * (x1 - x0); };
    auto py = [&](double pa) { return y0 - pa / pEnde * (y0 - y1); };
    // Kurven bleiben im Diagramm und laufen nicht ueber die Beschriftung
    const QRectF grenze(QPointF(x0, y1), QPointF(x1, y0));

    // 5. Gitter mit Beschriftung
    for (int k = 1; k <= 5; ++k) {
        const double yk = py(k * pSchritt);
        const double xk = px(k * vSchritt);
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawLine(QLineF(x0, yk, x1, yk));
        painter.drawLine(QLineF(xk, y0, xk, y1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(QRectF(hoeheD + 2.0, yk - hoeheZahl / 2.0, x0 - hoeheD - 6.0, hoeheZahl),
                         Qt::AlignRight | Qt::AlignVCenter, zahl(k * pSchritt));
        painter.drawText(QRectF(xk - 40.0, y0 + 2.0, 80.0, hoeheZahl), Qt::AlignHCenter | Qt::AlignTop,
                         zahl(k * vSchritt));
    }

    // Achsen und Nullpunkt
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QLineF(x0, y0, x1, y0));
    painter.drawLine(QLineF(x0, y0, x0, y1));
    painter.drawText(QRectF(x0 - 30.0, y0 + 2.0, 26.0, hoeheZahl), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("0"));

    // 6. Anlagenkennlinie p = c V² und Arbeitspunkt
    if (Zugbedarf > 0.0 && Abgasmenge > 0.0) {
        const double c = Zugbedarf / (Abgasmenge * Abgasmenge);
        double vKurve = vEnde;
        if (c * vEnde * vEnde > pEnde)
            vKurve = std::sqrt(pEnde / c);
        QPolygonF kurve;
        for (int i = 0; i <= 40; ++i) {
            const double V = vKurve * i / 40.0;
            kurve << QPointF(px(V), py(c * V * V));
        }
        painter.setPen(QPen(Qt::red, 2));
        linienzug(painter, kurve, grenze);

        painter.setPen(QPen(Qt::black, 1));
        const QPointF ap(px(Abgasmenge), py(Zugbedarf));
        const QRectF kreuzGrenze = grenze.adjusted(-6, -6, 6, 6);
        strecke(painter, ap + QPointF(0, -5), ap + QPointF(0, 5), kreuzGrenze);
        strecke(painter, ap + QPointF(-5, 0), ap + QPointF(5, 0), kreuzGrenze);
    }

    // 7. Saugerkennlinie, auf die Dichte im Arbeitspunkt umgerechnet
    if (r.Volmax > 0.0) {
        QPolygonF kurve;
        for (int i = 0; i <= 40; ++i) {
            const double V = std::min(r.Volmin + i * (r.Volmax - r.Volmin) / 40.0, r.Volmax);
            kurve << QPointF(px(V), py(kennlinie(r, V) * DichteVerhaeltnis));
        }
        painter.setPen(QPen(Qt::blue, 2));
        linienzug(painter, kurve, grenze);
    }

    // Der Foerderdruck P_V des Saugers beim Volumenstrom des Arbeitspunkts:
    // ein Punkt auf seiner Kennlinie, nicht der Arbeitspunkt der Anlage
    const bool mitPV = legende.size() > 3;
    auto pvPunkt = [&painter](const QPointF &mitte) {
        painter.setPen(QPen(Qt::blue, 1));
        painter.setBrush(Qt::blue);
        painter.drawEllipse(mitte, 3.0, 3.0);
        painter.setBrush(Qt::NoBrush);
    };
    if (mitPV) {
        const QPointF pv(px(Abgasmenge), py(Foerderdruck));
        if (grenze.adjusted(-3, -3, 3, 3).contains(pv))
            pvPunkt(pv);
    }

    // 8. Texte: Achsentitel und Legende
    painter.setPen(QPen(Qt::black, 1));
    painter.drawText(QRectF(x0, yTitel, x1 - x0, fm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                     tr("Abgasvolumenstrom (m³/h)"));

    double oben = yLegende;
    for (int i = 0; i < legende.size(); ++i) {
        const double mitte = oben + fm.height() / 2.0;
        switch (i) {
        case 0:
            painter.setPen(QPen(Qt::red, 2));
            painter.drawLine(QLineF(5, mitte, 20, mitte));
            break;
        case 1:
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QLineF(7.5, mitte, 17.5, mitte));
            painter.drawLine(QLineF(12.5, mitte - 5, 12.5, mitte + 5));
            break;
        case 2:
            painter.setPen(QPen(Qt::blue, 2));
            painter.drawLine(QLineF(5, mitte, 20, mitte));
            break;
        default:
            pvPunkt(QPointF(12.5, mitte));
            break;
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(QRectF(25, oben, textBreite, legendenHoehe[i]), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         legende[i]);
        oben += legendenHoehe[i];
    }

    // "Druck (Pa)" nach oben geschrieben, mittig an der Druckachse
    painter.save();
    painter.translate(1.0 + hoeheD / 2.0, (y0 + y1) / 2.0);
    painter.rotate(-90.0);
    const QString druckTitel = tr("Druck (Pa)");
    const double breite = fm.horizontalAdvance(druckTitel) + 4.0;
    painter.drawText(QRectF(-breite / 2.0, -hoeheD / 2.0, breite, hoeheD), Qt::AlignCenter, druckTitel);
    painter.restore();
    painter.end();

    // 9. speichern
    return bild.save(datei, format);
}

void RSAuslegung::abgasAnDerMuendung(const Projekt &p)
{
    using Konst::T0;                  // K
    constexpr double t20 = 293.15;    // K, Bezug der Saugerkennlinie (Abgas 20 Grad C)
    const Feuerstaette &fst = p.feuerstaette;
    Abgastemp = p.schornstein.tob;
    const double pL = p.umgebung.luftdruck(&p);          // Pa
    const double R = fst.gaskonstanteAmStutzen;          // J/(kg K)
    const double ro = pL / ((Abgastemp + T0) * R);       // kg/m³ am Sauger
    const double ro20 = pL / (R * t20);                  // dasselbe Abgas bei 20 Grad C
    if (std::isfinite(ro) && ro > 0.0 && std::isfinite(ro20) && ro20 > 0.0) {
        Abgasmenge = fst.Mab * 3600.0 / ro;              // m³/h
        DichteVerhaeltnis = ro / ro20;
    } else {
        Abgasmenge = 0.0;
        DichteVerhaeltnis = 0.0;
    }
}

double RSAuslegung::zugbedarfBerechnen(const Projekt &p) const
{
    using Konst::T0;
    const Schornstein &sch = p.schornstein;
    // was dem Schornstein an Druck fehlt
    double z = -sch.PZMinusPZe;
    // Drosselklappe: ihr Verlust, umgerechnet vom Eintritt (erstes
    // Verbindungsstueck bzw. Stutzen) auf die Muendung; im Zaehler die
    // Innenwandtemperatur tiob, nicht tob.
    if (DrosselKlappe) {
        const Feuerstaette &fst = p.feuerstaette;
        double A_1 = fst.FlaecheStutzen;
        double t_1 = fst.Tab;
        if (p.anzVSAbsch > 0 && !p.vsAbschnitte.isEmpty()) {
            const VSAbschnitt &vs = p.vsAbschnitte.at(0);
            A_1 = vs.Flaeche;
            t_1 = vs.gas[0].t_mitt;
        }
        double A_n = 0.0;
        const int n = std::min(p.anzSchAbsch, static_cast<int>(p.schAbschnitte.size()));
        if (n > 0)
            A_n = p.schAbschnitte.at(n - 1).Flaeche;
        double v = 1.0;
        if (A_n > 0.0 && t_1 + T0 > 0.0)
            v = ((sch.tiob + T0) * A_1) / (A_n * (t_1 + T0));
        z += v * ZugVerlust;
    }
    return z;
}
