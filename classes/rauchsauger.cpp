/*
 * Stores a fan and its design data as key=value lines and restores them from such lines.
 * RSAuslegung puts the lines of its chosen fan in front of its own, without a section or prefix
 * between them. On reading, both classes receive the same list and pick out their values by key.
 * Writer and reader therefore have to agree on the spelling of every key, and the two classes must
 * not share a key.
 */
#include "rauchsauger.h"

#include "schluessel.h"

namespace {

using Schluessel::zahlText;




// The value goes in unchanged and the newline ends the entry. Free text is therefore passed
// through Schluessel::textZeile first, and lesen undoes that with demaskiert.
QString zeile(const char *schluessel, const QString &wert)
{
    return QLatin1String(schluessel) + QLatin1Char('=') + wert + QLatin1Char('\n');
}

// Written form of the values that RSAuslegung::lesen fetches with Schluessel::flag.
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

// A new stored field needs a line here and its counterpart in lesen; with only one of them the
// value is lost on the way through the file text.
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

// Overwrites every stored field, so an object that is used again keeps nothing of its previous fan
// there. Id, Nr and Markiert are not touched and still hold what they held before the call.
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
    // Goes through ganzzahl, matching the plain integer that schreiben produces with
    // QString::number.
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

// The result is one flat text: thirteen fan lines, then the nine of the design. empfohlen is
// written as text, while the fan object empfohlenerRauchsauger is left out.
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
    // The fan takes its keys from the complete list, which also holds the design keys; it looks up
    // its own names and builds its own table for that.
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
    // DichteVerhaeltnis keeps its previous value after reading. It becomes valid again through
    // RauchsaugerWahl::abgasAnDerMuendung, which derives it from the project.
    Foerderdruck = Schluessel::zahl(t, QStringLiteral("Foerderdruck"));
}
