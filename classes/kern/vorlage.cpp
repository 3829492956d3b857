/*
 * Fills print templates by plain text search. findeBlock locates a marked stretch, and the
 * functions that remove, fill or repeat a block work on the position and length it returns. The
 * text is changed in place, so each call sees what earlier calls left, inserted values included.
 */
#include "kern/vorlage.h"

namespace Vorlage {

bool findeBlock(const QString &text, const QString &auf, const QString &zu, Modus modus,
                int von, int *anfang, int *laenge)
{
    if (auf.isEmpty() || zu.isEmpty())
        return false;
    const int a = text.indexOf(auf, von, Qt::CaseSensitive);
    if (a < 0)
        return false;
    const int innen = a + auf.size();
    int z;
    if (modus == Gierig) {
        // The last closing mark counts. z < innen rejects "not found" and also the opening mark
        // itself when both marks are the same text.
        z = text.lastIndexOf(zu, -1, Qt::CaseSensitive);
        if (z < innen)
            return false;
    } else {
        z = text.indexOf(zu, innen, Qt::CaseSensitive);
        if (z < 0)
            return false;
    }
    *anfang = a;
    *laenge = z + zu.size() - a;
    return true;
}

void wertSetzen(QString &text, const QString &marke, const QString &wert)
{
    if (!marke.isEmpty())
        text.replace(marke, wert, Qt::CaseSensitive);
}

QString gekuerzt(const QString &text, int hoechstens)
{
    // A text no longer than the limit cannot contain a longer line.
    if (text.size() <= hoechstens)
        return text;
    QString s;
    int von = 0;
    while (von <= text.size()) {
        int bis = text.indexOf(QLatin1Char('\n'), von);
        if (bis < 0)
            bis = text.size();
        if (von > 0)
            s += QLatin1Char('\n');
        if (bis - von > hoechstens) {
            // nicht mitten in einem Ersatzpaar (Zeichen ausserhalb der BMP)
            int n = hoechstens;
            if (text.at(von + n - 1).isHighSurrogate())
                --n;
            s += text.midRef(von, n);
            s += QChar(0x2026);
        } else {
            s += text.midRef(von, bis - von);
        }
        von = bis + 1;
    }
    return s;
}

QString htmlText(const QString &klartext, bool zeilen)
{
    QString s = gekuerzt(klartext, maxZeile).toHtmlEscaped();
    // This comes after the escaping, which would otherwise turn the "&" of "&#37;" into "&amp;".
    s.replace(QLatin1Char('%'), QLatin1String("&#37;"));
    if (zeilen)
        s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

void blockEntfernen(QString &text, const QString &auf, const QString &zu, Modus modus)
{
    int von = 0, anfang = 0, laenge = 0;
    while (findeBlock(text, auf, zu, modus, von, &anfang, &laenge)) {
        text.remove(anfang, laenge);
        // The search goes on at the cut, so text that moved up is looked at too. A greedy block
        // reached to the last closing mark, hence one pass.
        von = anfang;
        if (modus == Gierig)
            break;
    }
}

void blockBehalten(QString &text, const QString &marke)
{
    if (!marke.isEmpty())
        text.remove(marke, Qt::CaseSensitive);
}

void bedingung(QString &text, const QString &marke, bool behalten, Modus modus)
{
    if (behalten)
        blockBehalten(text, marke);
    else
        blockEntfernen(text, marke, marke, modus);
}

void blockFuellen(QString &text, const QString &auf, const QString &zu,
                  const std::function<void(QString &)> &fueller)
{
    int anfang = 0, laenge = 0;
    if (!findeBlock(text, auf, zu, Gierig, 0, &anfang, &laenge))
        return;
    QString kopie = text.mid(anfang, laenge);
    fueller(kopie);
    text.replace(anfang, laenge, kopie);
}

void blockWiederholen(QString &text, const QString &marke, int anzahl,
                      const std::function<void(QString &, int)> &fueller)
{
    int anfang = 0, laenge = 0;
    if (!findeBlock(text, marke, marke, Gierig, 0, &anfang, &laenge))
        return;
    QString muster = text.mid(anfang, laenge);
    // Every mark inside the stretch goes, not only the outer two.
    muster.remove(marke, Qt::CaseSensitive);
    QString ergebnis;
    for (int i = 0; i < anzahl; ++i) {
        QString kopie = muster;
        fueller(kopie, i);
        ergebnis += kopie;
    }
    // With anzahl 0 the result is empty and the block vanishes.
    text.replace(anfang, laenge, ergebnis);
}

} // namespace Vorlage
