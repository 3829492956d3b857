// Fuzz-Ziel fuer die Empfaengerliste "empfliste.ini" der Projektkenndaten
// und des Empfaengerdialogs: je Zeile ein Berechnungsempfaenger, acht
// Felder durch U+0001 getrennt. Wie auf der Seite: das Menue der Empfaenger,
// der erste Empfaenger ins Projekt geladen (das sich nach dem Lesen gleich
// speichert, siehe Fuzz::projektNachLesenGleich) und als Satz wieder eingefuegt (eine
// Zeile gleichen Namens wird ersetzt, sonst angehaengt); die Liste wird
// geschrieben, gelesen und noch einmal geschrieben.
#include "fuzz/fuzz_gemeinsam.h"

#include "kern/listendatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static Projekt projekt;
    static Projekt wieder;
    static Projekt dazu;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = neu;
        wieder = neu;
        dazu = neu;
    }};
    const QString datei = Fuzz::schreibeDatei(QStringLiteral("empfliste.ini"), Fuzz::bytes(daten, groesse));
    const QStringList zeilen = ListenDatei::lesen(datei);

    const QVector<ListenDatei::MenuEintrag> menue = ListenDatei::empfaengerMenu(zeilen);
    if (menue.size() != zeilen.size())
        Fuzz::befund("Empfaengerliste: Menue hat nicht je Zeile einen Eintrag");
    for (const ListenDatei::MenuEintrag &e : menue)
        if (e.index < 0 || e.index >= zeilen.size())
            Fuzz::befund("Empfaengerliste: Menueeintrag zeigt auf keine Zeile");

    // Der erste Empfaenger ins Projekt, wie "Laden" der Seite
    QStringList satz;
    if (!zeilen.isEmpty()) {
        const QStringList f = ListenDatei::felder(zeilen.first());
        if (f.size() < ListenDatei::empfaengerFelder)
            Fuzz::befund("Empfaengerliste: weniger als acht Felder");
        projekt.EmpfName1 = f.at(0);
        projekt.EmpfName2 = f.at(1);
        projekt.EmpfStrasse = f.at(2);
        projekt.EmpfPLZOrt = f.at(3);
        projekt.EmpfTel = f.at(4);
        projekt.EmpfFax = f.at(5);
        projekt.EmpfMobil = f.at(6);
        projekt.EmpfEmail = f.at(7);
        if (Fuzz::rundreise())
            Fuzz::projektNachLesenGleich("Empfaengerliste: Projekt mit dem Empfaenger weicht nach Speichern und Lesen ab",
                                         projekt.alsText(), wieder, dazu);
        // "Speichern" der Seite: Felder ohne Leerraum rundum und ohne Trenner
        for (int i = 0; i < ListenDatei::empfaengerFelder; ++i)
            satz << f.at(i).trimmed().remove(ListenDatei::trenner());
    }
    if (satz.isEmpty() || satz.first().isEmpty())
        satz = QStringList{QStringLiteral("Neuer Empfaenger")};
    bool gefunden = false;
    const QStringList neu = ListenDatei::empfaengerEinfuegen(zeilen, satz.join(ListenDatei::trenner()), &gefunden);
    if (neu.size() != zeilen.size() + (gefunden ? 0 : 1))
        Fuzz::befund("Empfaengerliste: Einfuegen aendert die Zahl der Zeilen falsch");

    if (!ListenDatei::schreiben(datei, neu))
        Fuzz::befund("Empfaengerliste: Schreiben misslingt");
    const QByteArray erstes = Fuzz::liesDatei(datei);
    const QStringList gelesen = ListenDatei::lesen(datei);
    if (gelesen.size() != neu.size())
        Fuzz::befund("Empfaengerliste: Eintraege gehen beim Speichern verloren", neu.join(QLatin1Char('\n')),
                     gelesen.join(QLatin1Char('\n')));
    if (Fuzz::rundreise()) {
        ListenDatei::schreiben(datei, gelesen);
        const QByteArray zweites = Fuzz::liesDatei(datei);
        if (erstes != zweites)
            Fuzz::befund("Empfaengerliste: Schreiben - Lesen - Schreiben weicht ab", QString::fromLatin1(erstes),
                         QString::fromLatin1(zweites));
    }
    return 0;
}
