#include "rauchsauger.h"

#include "schluessel.h"

namespace {

using Schluessel::zahlText;

// Texte stehen auf einer Zeile, und "<" / ">" werden als "&lt;" / "&gt;"
// geschrieben: ein Text wie "</RSA>" saehe sonst fuer den Leser
// wie eine Marke aus und zerlegte die Datei. Ein "&", das sonst wie der
// Anfang eines solchen Ersatzes gelesen wuerde, wird "&amp;"; jedes
// andere "&" bleibt.
QString maskiert(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (int k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('<'))
            s += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            s += QLatin1String("&gt;");
        else if (c == QLatin1Char('&')
                 && (text.midRef(k).startsWith(QLatin1String("&lt;"))
                     || text.midRef(k).startsWith(QLatin1String("&gt;"))
                     || text.midRef(k).startsWith(QLatin1String("&amp;"))))
            s += QLatin1String("&amp;");
        else
            s += c;
    }
    return s;
}

QString textLesen(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (int k = 0; k < text.size(); ++k) {
        const QStringRef rest = text.midRef(k);
        if (rest.startsWith(QLatin1String("&lt;"))) {
            s += QLatin1Char('<');
            k += 3;
        } else if (rest.startsWith(QLatin1String("&gt;"))) {
            s += QLatin1Char('>');
            k += 3;
        } else if (rest.startsWith(QLatin1String("&amp;"))) {
            s += QLatin1Char('&');
            k += 4;
        } else {
            s += text.at(k);
        }
    }
    return s;
}

QString textSchreiben(const QString &text)
{
    return maskiert(Schluessel::einzeilig(text));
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

QString Rauchsauger::schreiben() const
{
    QString s;
    s += zeile("Hersteller", textSchreiben(Hersteller));
    s += zeile("Typ", textSchreiben(Typ));
    s += zeile("Zusatz", textSchreiben(Zusatz));
    s += zeile("Volmin", zahlText(Volmin));
    s += zeile("Volmax", zahlText(Volmax));
    s += zeile("A", zahlText(A));
    s += zeile("B", zahlText(B));
    s += zeile("C", zahlText(C));
    s += zeile("D", zahlText(D));
    s += zeile("Omega", zahlText(Omega));
    s += zeile("Einsatz", QString::number(Einsatz));
    s += zeile("Picname", textSchreiben(Picname));
    s += zeile("Land", textSchreiben(Land));
    return s;
}

void Rauchsauger::lesen(const QStringList &zeilen)
{
    // Fehlende Schluessel ergeben den leeren Text bzw. 0.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    Hersteller = textLesen(Schluessel::text(t, QStringLiteral("Hersteller")));
    Typ = textLesen(Schluessel::text(t, QStringLiteral("Typ")));
    Zusatz = textLesen(Schluessel::text(t, QStringLiteral("Zusatz")));
    Volmin = Schluessel::zahl(t, QStringLiteral("Volmin"));
    Volmax = Schluessel::zahl(t, QStringLiteral("Volmax"));
    A = Schluessel::zahl(t, QStringLiteral("A"));
    B = Schluessel::zahl(t, QStringLiteral("B"));
    C = Schluessel::zahl(t, QStringLiteral("C"));
    D = Schluessel::zahl(t, QStringLiteral("D"));
    Omega = Schluessel::zahl(t, QStringLiteral("Omega"));
    Einsatz = Schluessel::ganzzahl(t, QStringLiteral("Einsatz"));
    Picname = textLesen(Schluessel::text(t, QStringLiteral("Picname")));
    Land = textLesen(Schluessel::text(t, QStringLiteral("Land")));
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
    s += zeile("empfohlen", textSchreiben(empfohlen));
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
    empfohlen = textLesen(Schluessel::text(t, QStringLiteral("empfohlen")));
    Einsetzbar = Schluessel::flag(t, QStringLiteral("Einsetzbar"));
    DrosselKlappe = Schluessel::flag(t, QStringLiteral("DrosselKlappe"));
    ZugVerlust = Schluessel::zahl(t, QStringLiteral("ZugVerlust"));
    Abgastemp = Schluessel::zahl(t, QStringLiteral("Abgastemp"));
    Abgasmenge = Schluessel::zahl(t, QStringLiteral("Abgasmenge"));
    Zugbedarf = Schluessel::zahl(t, QStringLiteral("Zugbedarf"));
    MaxVolumenstrom = Schluessel::zahl(t, QStringLiteral("MaxVolumenstrom"));
    Foerderdruck = Schluessel::zahl(t, QStringLiteral("Foerderdruck"));
}
