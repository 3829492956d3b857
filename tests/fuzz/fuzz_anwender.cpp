// Fuzz-Ziel fuer die Firmendaten "anwender.ini": Zeilen Schluessel=Wert
// (Anwender1, Anwender2, Strasse, PLZOrt, Tel, Fax, Mobil, Email). Gelesen
// wie beim Start, gespeichert wie im Firmendialog; was gespeichert wurde,
// liest sich wieder und speichert sich gleich.
#include "fuzz/fuzz_gemeinsam.h"

namespace {

QString *const felder[] = {&anwender::Anwender1, &anwender::Anwender2, &anwender::Strasse, &anwender::PLZOrt,
                           &anwender::Tel,       &anwender::Fax,       &anwender::Mobil,   &anwender::Email};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    const Fuzz::AmEnde zurueck{[] {
        for (QString *f : felder)
            f->clear();
    }};
    global->anwenderDatei = Fuzz::schreibeDatei(QStringLiteral("anwender.ini"), Fuzz::bytes(daten, groesse));
    global->leseAnwender();
    QStringList gelesen;
    for (const QString *f : felder)
        gelesen << *f;

    if (!global->speichereAnwender())
        Fuzz::befund("Firmendaten: Speichern misslingt");
    const QByteArray erstes = Fuzz::liesDatei(global->anwenderDatei);
    for (QString *f : felder)
        f->clear();
    global->leseAnwender();
    // Was gelesen war, kommt nach dem Speichern wieder an; nur ein "\r" im
    // Wert (ein einzelnes Zeilenende) wird beim Speichern ein Leerzeichen.
    for (int i = 0; i < gelesen.size(); ++i)
        if (!gelesen.at(i).contains(QLatin1Char('\r')) && *felder[i] != Fuzz::ueberDatei(gelesen.at(i)))
            Fuzz::befund("Firmendaten: ein Wert aendert sich beim Speichern", gelesen.at(i), *felder[i]);
    if (Fuzz::rundreise()) {
        global->speichereAnwender();
        const QByteArray zweites = Fuzz::liesDatei(global->anwenderDatei);
        if (erstes != zweites)
            Fuzz::befund("Firmendaten: Schreiben - Lesen - Schreiben weicht ab", QString::fromLatin1(erstes),
                         QString::fromLatin1(zweites));
    }
    return 0;
}
