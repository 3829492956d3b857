#include "datensaetze/rauchsauger.h"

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

// Achsteilung: fuenf Schritte, deren Ende den groessten Wert uebersteigt.
// Eine feste Liste, keine Schleife ueber den Wertebereich: endet fuer jeden
// Wert (auch NaN und unendlich, dann gilt der groesste Schritt).
void achsteilung(double maxWert, double untereGrenze, double kleinerSchritt,
                 const double (&schritte)[5], double *ende, double *schritt)
{
    if (maxWert < untereGrenze) {
        *ende = untereGrenze;
        *schritt = kleinerSchritt;
        return;
    }
    for (double s : schritte) {
        if (5.0 * s > maxWert) {
            *ende = 5.0 * s;
            *schritt = s;
            return;
        }
    }
    *schritt = schritte[4];
    *ende = 5.0 * schritte[4];
}

QString zeile(const char *schluessel, const QString &wert)
{
    return QLatin1String(schluessel) + QLatin1Char('=') + wert + QLatin1Char('\n');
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

void RSAuslegung::berichtText(QString &text) const
{
    ersetzeAlle(text, {
        {QStringLiteral("%RSGTyp%"), html(gewaehlterRauchsauger.typText())},
        {QStringLiteral("%RSGText%"), html(eignungsSatz())},
    });
}

void RSAuslegung::berichtWerte(QString &text) const
{
    // Drosselklappenblock zuerst: ohne Klappe verschwindet alles von der
    // ersten bis zur letzten Marke (gierig, ueber Zeilen hinweg).
    Vorlage::bedingung(text, QStringLiteral("%DrosselklappePruefen%"), DrosselKlappe, Vorlage::Gierig);

    Platzhalter werte = saugerPlatzhalter(gewaehlterRauchsauger);
    werte.append({QStringLiteral("%RSAbgastemp%"), zahlTextKomma(Abgastemp, 0, 1)});
    werte.append({QStringLiteral("%RSAbgasmenge%"), zahlTextKomma(Abgasmenge, 0, 1)});
    werte.append({QStringLiteral("%RSZugbedarf%"), zahlTextKomma(Zugbedarf, 0, 2)});
    werte.append({QStringLiteral("%RSFoerderdruck%"), zahlTextKomma(Foerderdruck, 0, 2)});
    if (DrosselKlappe)
        werte.append({QStringLiteral("%RSDrosselKlappe%"), zahlTextKomma(ZugVerlust, 0, 2)});
    werte.append({QStringLiteral("%RSGText%"), html(eignungsSatz())});
    ersetzeAlle(text, werte);
}

void RSAuslegung::diagrammAchsen(double *pEnde, double *pSchritt, double *vEnde,
                                 double *vSchritt) const
{
    // Druck: bis 25 Pa in 5er-Schritten, sonst der erste Schritt aus der
    // Liste, dessen fuenffaches den groessten Druck uebersteigt. Der groesste
    // Druck ist der Zugbedarf oder der Druck des Saugers bei V = 0.
    const double pMax = std::max(Zugbedarf, gewaehlterRauchsauger.D * DichteVerhaeltnis);
    static const double druckSchritte[5] = { 20, 50, 100, 200, 500 };
    achsteilung(pMax, 25.0, 5.0, druckSchritte, pEnde, pSchritt);

    // Menge: ebenso mit 250 m³/h in 50er-Schritten
    const double vMax = std::max(Abgasmenge, gewaehlterRauchsauger.Volmax);
    static const double mengenSchritte[5] = { 200, 500, 1000, 1500, 2500 };
    achsteilung(vMax, 250.0, 50.0, mengenSchritte, vEnde, vSchritt);
}

bool RSAuslegung::kennlinieBild(const QString &datei, const char *format, int w, int h) const
{
    // Ohne QGuiApplication gibt es keine Schriften (Konsolenmodus).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    if (w <= 0 || h <= 0)
        return false;

    const Rauchsauger &r = gewaehlterRauchsauger;

    // 1. weisses Bild
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    const QFontMetrics fm = painter.fontMetrics();

    // 2. Lage des Diagramms: links Platz fuer den gedrehten Achsentitel und
    //    die Druckzahlen, unten fuer die Mengenzahlen, den Achsentitel und
    //    drei Legendenzeilen, rechts fuer eine halbe Zahl "8000".
    const int hoeheD = fm.boundingRect(QStringLiteral("D")).height();
    const int hoeheZahl = fm.boundingRect(QStringLiteral("350")).height();
    const int hoeheZeile = fm.boundingRect(QStringLiteral("Ag m³/h")).height();
    const double x0 = hoeheD + fm.horizontalAdvance(QStringLiteral("350")) + 12;
    const double x1 = w - (fm.horizontalAdvance(QStringLiteral("8000")) / 2.0 + 5.0);
    const double yLegende = h - 5.0 - 3.0 * hoeheZeile;          // Oberkante der Legende
    const double yTitel = yLegende - 4.0 - hoeheZeile;          // Oberkante "Abgasmenge (m³/h)"
    const double y0 = yTitel - 2.0 - hoeheZahl - 3.0;            // Grundlinie des Diagramms
    const double y1 = 10.0;

    // 3., 4. Achsen
    double pEnde = 0.0, pSchritt = 0.0, vEnde = 0.0, vSchritt = 0.0;
    diagrammAchsen(&pEnde, &pSchritt, &vEnde, &vSchritt);

    auto px = [&](double V) { return x0 + V / vEnde * (x1 - x0); };
    auto py = [&](double pa) { return y0 - pa / pEnde * (y0 - y1); };
    const QRectF grenze(-10.0 * w, -10.0 * h, 21.0 * w, 21.0 * h);

    // 5. Gitter mit Beschriftung
    for (int k = 1; k <= 5; ++k) {
        const double yk = py(k * pSchritt);
        const double xk = px(k * vSchritt);
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawLine(QLineF(x0, yk, x1, yk));
        painter.drawLine(QLineF(xk, y0, xk, y1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(QRectF(hoeheD + 2.0, yk - hoeheZahl / 2.0, x0 - hoeheD - 6.0, hoeheZahl),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(k * pSchritt, 'g', 6));
        painter.drawText(QRectF(xk - 40.0, y0 + 2.0, 80.0, hoeheZahl), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(k * vSchritt, 'g', 6));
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
        for (int i = 0; i <= 20; ++i) {
            const double V = vKurve * i / 20.0;
            kurve << QPointF(px(V), py(c * V * V));
        }
        painter.setPen(QPen(Qt::red, 2));
        linienzug(painter, kurve, grenze);

        painter.setPen(QPen(Qt::black, 1));
        const QPointF ap(px(Abgasmenge), py(Zugbedarf));
        strecke(painter, ap + QPointF(0, -5), ap + QPointF(0, 5), grenze);
        strecke(painter, ap + QPointF(-5, 0), ap + QPointF(5, 0), grenze);
    }

    // 7. Saugerkennlinie, auf die Dichte im Arbeitspunkt umgerechnet
    if (r.Volmax > 0.0) {
        QPolygonF kurve;
        for (int i = 0; i <= 20; ++i) {
            const double V = std::min(r.Volmin + i * (r.Volmax - r.Volmin) / 20.0, r.Volmax);
            kurve << QPointF(px(V), py(kennlinie(r, V) * DichteVerhaeltnis));
        }
        painter.setPen(QPen(Qt::blue, 2));
        linienzug(painter, kurve, grenze);
    }

    // 8. Texte: Achsentitel und Legende
    painter.setPen(QPen(Qt::black, 1));
    painter.drawText(QRectF(x0, yTitel, x1 - x0, hoeheZeile), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Abgasmenge (m³/h)"));

    const QString legende[3] = {
        QStringLiteral("Anlagencharakterristik"),
        QStringLiteral("Arbeitspunkt %1 m³/h, %2 Pa")
            .arg(QString::number(Abgasmenge, 'f', 1), QString::number(Zugbedarf, 'f', 2)),
        QStringLiteral("Gewählter Rauchsauger %1 %2").arg(r.Hersteller, r.Typ),
    };
    for (int i = 0; i < 3; ++i) {
        const double oben = yLegende + i * hoeheZeile;
        const double mitte = oben + hoeheZeile / 2.0;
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
        default:
            painter.setPen(QPen(Qt::blue, 2));
            painter.drawLine(QLineF(5, mitte, 20, mitte));
            break;
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(QRectF(25, oben, w - 25, hoeheZeile), Qt::AlignLeft | Qt::AlignVCenter,
                         legende[i]);
    }

    // "Druck (Pa)" nach oben geschrieben, mittig an der Druckachse
    painter.save();
    painter.translate(1.0 + hoeheD / 2.0, (y0 + y1) / 2.0);
    painter.rotate(-90.0);
    const double breite = fm.horizontalAdvance(QStringLiteral("Druck (Pa)")) + 4.0;
    painter.drawText(QRectF(-breite / 2.0, -hoeheD / 2.0, breite, hoeheD), Qt::AlignCenter,
                     QStringLiteral("Druck (Pa)"));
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
