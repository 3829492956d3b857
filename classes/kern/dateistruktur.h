#ifndef DATEISTRUKTUR_H
#define DATEISTRUKTUR_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include "kern/wertebereiche.h"

// Der Aufbau einer Projektdatei: welcher Block wo steht, wie oft, ob er
// geschlossen ist, ob die Datei abgeschnitten ist und was ihr fehlt. Einmal
// je gelesener Datei bestimmt (Projekt::lesenText); die Datensaetze lesen
// ihre Zeilen daraus, die Dateiwerte ihre Abschnitte, und die Befunde
// nennen, was am Aufbau nicht stimmt - in Konsole und Fenster dieselben.
//
// Eine Marke steht auf eigener Zeile ("<Name>", "</Name>", Leerraum rundum,
// Gross- und Kleinschreibung gleich). Ein Block reicht von seiner Marke bis
// zu seiner Schlussmarke; eine Marke ohne Schlussmarke ist kein Block (was
// dahinter steht, gehoert dem Block darum, mit Vorrang fuer dessen eigene
// Zeilen). Ein Datensatz liest nur die Zeilen seines Blocks, dazu die
// Bloecke, die er selbst zerlegt ("<ZLGlobal>" in "<Luftleitung>"), nie die
// eines anderen oder unbekannten Blocks darin.
class Dateistruktur
{
public:
    // text: die Datei mit "\n" als Zeilenende
    explicit Dateistruktur(const QString &text);

    // Der Text, wie ihn die Datensaetze lesen: ohne Steuerzeichen (die
    // Befunde nennen jedes)
    const QString &text() const { return m_text; }

    // --- Fuer die Datensaetze; name ist die Marke ohne Klammern ("VS0")

    // Ob die Datei einen Block dieses Namens hat (mit Schlussmarke)
    bool vorhanden(const QString &name) const;
    // Ob der erste Block dieses Namens eine Zeile enthaelt (auch einen Block)
    bool hatInhalt(const QString &name) const;
    // Die Zeilen jedes Blocks dieses Namens in der Folge der Datei, ohne
    // seine Marken und leere Zeilen: erst, was hinter einer Marke ohne
    // Schluss darin steht, dann seine eigenen Zeilen mit den Bloecken, die
    // sein Datensatz zerlegt. Leer, wenn es keinen gibt oder keiner etwas
    // enthaelt.
    QStringList zeilen(const QString &name) const;
    // Davon nur die, die auswahl nennt (Index in ihrer Liste, in der Folge,
    // in der sie sie nennt), ohne fuer die uebrigen eine Zeichenkette
    // anzulegen; alle: wie viele zeilen(name) hat
    using ZeilenAuswahl = QVector<int> (*)(const QVector<QStringRef> &zeilen);
    QStringList zeilen(const QString &name, ZeilenAuswahl auswahl, int *alle = nullptr) const;
    // Der Wert eines Schluessels darin, wie ihn Schluessel::tabelle aus
    // zeilen(name) naehme (ohne sie anzulegen); leer, wenn er fehlt
    QString wert(const QString &name, const QString &schluessel) const;
    // Der erste Block dieses Namens samt Marken und den Bloecken, die sein
    // Datensatz zerlegt (der Text, wie er dasteht); leer ohne
    QString block(const QString &name) const;
    // Die Formulardaten: jeder Block "<TAFData>" mit Marken, mit "\n" verbunden
    QString formularDaten() const;

    // --- Befunde des Aufbaus, in der Folge der Datei (von vielen einer Art
    // die ersten, dann "… und N weitere")
    const QVector<wb::Befund> &befunde() const { return m_befunde; }

    // Was die Rechnung eines Projekts dieser Art braucht (die gelesenen
    // Werte des Kopfs und des Schornsteins): fehlt ein Block davon, ein
    // Befund, der ihn nennt (wb::Befund::abschnittFehlt). Aeltere Dateien
    // (vor 5.00) haben ihre eigene Anordnung: fuer sie gilt nur, was die
    // Anzahlen nennen. Was das Speichern jedes Projekts schreibt und eine
    // Zahl oder ein Urteil aendert (Berechnungsvorgaben, Zuluftleitung,
    // Verbrennungsluftversorgung, die Heizgasrohre des Warmluftofens),
    // braucht eine Datei dieser Fassung (alleAbschnitteAb); aeltere
    // rechnen ohne es mit seinen Vorgaben wie bisher. Endet die Datei
    // mitten in einem Block, nennt das schon dessen Befund.
    struct Bedarf
    {
        unsigned int version = 0;
        int typ = -1;   // -1: keine gueltige Art (dann braucht sie keinen Block)
        int anzVS = 0;
        int anzSch = 0;
        int schornsteinBauart = 0;
        int anzER = 0;   // Abschnitte des Einsatzrohrs (beim Schornstein mit Einsatzrohr)
        bool nlv = false;
        bool rauchsauger = false;
        bool keramischeZuege = false;   // ein Warmluftofen mit keramischen Zuegen
        // die obersten Abschnitte, die das Speichern schreibt, in seiner Folge
        QStringList geschrieben;
    };
    QVector<wb::Befund> fehlendePruefen(const Bedarf &bedarf) const;
    // Die Namen dieser Bloecke ("Nachheizflaeche", "SCH1"), auch wo die
    // Datei mitten in einem Block endet (dahinter fehlt, was danach stand)
    QStringList fehlendeAbschnitte(const Bedarf &bedarf) const;
    static constexpr unsigned int alleAbschnitteAb = 559;
    // Eine Datei dieser Fassung (alleAbschnitteAb) mit allem, was ihre
    // Rechnung braucht, die hinter einem Abschnitt endet, vor weiteren, die
    // das Speichern dahinter schreibt: ob dort etwas stand, sagt sie nicht
    // (ein Skript, ein Umsetzer, eine Hand schreibt nur, was die Rechnung
    // braucht: die Formulare). Der Name ihres letzten Abschnitts und in
    // aufVorgaben die fehlenden (ohne die, die nur eine Rechnung anderer Art
    // braucht, etwa die Zuege), die auf ihren Vorgaben stehen; leer, wenn
    // ihr keiner fehlt.
    QString endeVorVorgaben(const Bedarf &bedarf, QStringList *aufVorgaben) const;

    // Ob jede Zeile der Datei sicher zu dem Abschnitt gehoert, dessen Block
    // sie zeigt: keine Marke ohne Schluss oder ohne Block, nicht zu tief,
    // kein Name einer Marke noch einmal in einem Wert. Sonst gilt beim
    // Speichern, was die Datensaetze schreiben.
    bool eindeutig() const { return m_eindeutig; }

    // Ob die Datei einen geschlossenen Block hat, den kein Datensatz liest
    // und das Speichern darum nicht schreibt: einen, den das Programm nicht
    // kennt (oben, im Kopf, in einem Abschnitt, in den Formulardaten), oder
    // einen Abschnitt mit einer Nummer, wo er keine hat ("<Umgebung2>").
    // Ein Befund ist das nicht; das Hauptfenster fragt vor dem Speichern.
    bool unbekannte() const { return m_unbekannte; }
    // Ob der Datensatz eines Blocks namens eltern einen Block dieses Namens
    // als seinen Teil liest und schreibt (beide klein, "anbauwand",
    // "daemmschichten"; eine Nummer, wie der Teil sie hat)
    static bool teilIn(const QString &elternKlein, const QString &kleinName);
    // Ob ein Datensatz einen obersten Abschnitt dieses Namens (wie er
    // dasteht) liest, mit der Nummer, wie er sie hat ("VS0", "Umgebung",
    // "Projekt", "TAFData"; nicht "Umgebung2", nicht "VS")
    static bool obersterAbschnitt(const QStringRef &name);

    // --- Die Abschnitte fuer die Dateiwerte (wb::dateiwerteMerken): jeder
    // Block mit Schlussmarke ausser den Formulardaten, in der Folge der Datei
    struct Abschnitt
    {
        int name = 0;        // Stelle des Namens in text()
        int laenge = 0;      // seine Laenge
        QString klein;       // klein geschrieben
        int eltern = -1;     // der umgebende Abschnitt, -1 oben
        int anfang = 0;      // Stelle der Marke
        int ende = 0;        // Stelle der Schlussmarke
        int vorkommen = 0;   // der wievielte dieses Namens neben ihm (ab 0)
        bool erster = false; // der erste Abschnitt dieses Namens in der Datei
        int block = -1;      // intern
    };
    int anzahlAbschnitte() const { return m_abschnitte.size(); }
    const Abschnitt &abschnitt(int i) const { return m_abschnitte.at(i); }
    QStringRef name(int i) const { return QStringRef(&m_text, m_abschnitte.at(i).name, m_abschnitte.at(i).laenge); }
    // "Luftleitung[0]/ZLAbschnitt[1]" wie wb::DateiAbschnitt::kennung;
    // findeKennung ohne Ruecksicht auf Gross-/Kleinschreibung, -1 ohne
    QString kennung(int i) const;
    int findeKennung(const QString &kennung) const;
    // Die Marken des Pfads ("Luftleitung", "ZLAbschnitt")
    QStringList marken(int i) const;
    // Die eigenen Zeilen "Schluessel=Wert" (ohne die hinter einer Marke
    // ohne Schluss), wie der Leser sie nimmt (alle: auch die Kopien eines
    // Schluessels, die er nicht nimmt); Wert getrimmt wie in
    // wb::DateiAbschnitt. Schluessel und Wert stehen in text() (ein Abschnitt
    // kann Zehntausende Zeilen haben: nichts je Zeile anlegen).
    struct WertZeile
    {
        QStringRef schluessel;
        int wertAnfang;
        int wertLaenge;
    };
    QVector<WertZeile> werteZeilen(int i, bool alle = false) const;
    QStringRef wertRef(const WertZeile &z) const { return m_text.midRef(z.wertAnfang, z.wertLaenge); }
    // Wie viele Abschnitte dieses Namens, gleich wo
    int anzahlMitNamen(const QString &name) const;
    // Die Abschnitte, in denen ein Schluessel mit verschiedenen Werten
    // mehrmals steht (Befund "zweimal")
    const QVector<int> &doppelte() const { return m_doppelte; }
    // Jeder solche Schluessel mit seinen Kopien: Zeile (ab 1) und Wert
    // (getrimmt, in text()) in der Folge der Datei, und die, die der Leser
    // nimmt (gilt: die letzte, die ihr Wertebereich zulaesst, sonst die letzte)
    struct Kopien
    {
        // (meist zwei Kopien: ohne Speicher je Schluessel)
        using Zeilen = QVarLengthArray<int, 2>;
        using Werte = QVarLengthArray<QStringRef, 2>;
        int abschnitt = -1;
        QString schluessel;
        Zeilen zeilen;
        Werte werte;
        int gilt = -1;
    };
    QVector<Kopien> doppelteKopien() const;
    // ... einzeln (eine Datei kann Zehntausende haben: nicht alle zugleich
    // anlegen), j von 0 bis anzahlDoppelte(); ziel wird ueberschrieben
    int anzahlDoppelte() const { return m_doppelteSchluessel.size(); }
    void doppelteKopie(int j, Kopien &ziel) const { kopieVon(m_doppelteSchluessel.at(j), ziel); }
    // ... in den Formulardaten (abschnitt -1; gilt: die letzte, die die
    // Formulare nehmen; alle Bloecke "<TAFData>" als einer)
    QVector<Kopien> formularKopien() const;
    // Die Zeilen "Schluessel=Wert" der Datei ausser den Formulardaten
    // (Wert ungetrimmt), i von 0 bis anzahlZeilen(); false fuer jede andere
    int anzahlZeilen() const { return m_zeilen.size(); }
    bool wertZeile(int i, QStringRef *schluessel, QStringRef *wert) const;

private:
    struct Zeile
    {
        int anfang;
        int laenge;
        int block;      // Index in m_bloecke, -1 oben
        quint8 art;     // ZeilenArt
        bool unklar;    // hinter einer Marke ohne Schluss
        // ein Schluessel zweimal: eine Kopie, die der Leser nicht nimmt (er
        // nimmt die letzte, die gilt)
        bool verdraengt;
        int x;          // Marke: Stelle des Namens; Wert: Stelle des "=" in der Zeile
        int y;          // Marke: Laenge des Namens
    };
    struct Block
    {
        int name = 0;
        int laenge = 0;
        QString klein;
        int eltern = -1;      // -1 oben
        int marke = 0;        // Zeile der Marke
        int schluss = -1;     // Zeile der Schlussmarke; -1 keine (Ende der Datei), -2 - z: in Zeile z beendet
        quint8 art = 0;       // BlockArt
        bool zumEltern = false;   // zerlegt der Datensatz des Elternblocks
        int abschnitt = -1;   // Index in m_abschnitte
        int naechster = -1;   // der naechste Block desselben Namens
        int nr = 0;           // der wievielte dieses Namens in der Datei (ab 0)
        bool offenIn = false; // stand in einem Block ohne Schlussmarke
        bool ungelesen = false;   // ein oberster Abschnitt, den kein Datensatz liest ("<Umgebung2>")
        // ein oberster Abschnitt ohne Schlussmarke, der vor dem naechsten
        // endet (schluss: die Zeile von dessen Marke)
        bool ohneSchlussmarke = false;
    };
    struct Namen
    {
        int erster = -1;
        int letzter = -1;
        int anzahl = 0;
        int oben = 0;         // Abschnitte dieses Namens oben
    };

    void zeilenZerlegen(const QString &roh);
    void formulareSuchen();
    void bloeckeBilden();
    // Die Befunde, je Art des Schadens ein Schritt
    void befundeBilden(const QString &roh);
    void steuerzeichenBefunde(const QString &roh);   // Steuerzeichen in einer Zeile
    void formularBefunde();            // Formularmarke ohne Schlussmarke
    void zweimalBefunde();             // ein Block zweimal
    void verschachteltBefunde();       // ein Block, wo er nicht hingehoert, oder zu tief
    void abgeschnittenBefund();        // die Datei endet in einem Block
    void ohneSchlussBefunde();         // Block ohne Schlussmarke, Schlussmarke ohne Block
    void anzahlBefunde();              // mehr oder weniger Raeume, als die Anzahlen nennen
    void markenInWertenPruefen();      // der Name einer Marke in einem Wert (nicht eindeutig)
    void doppelteSchluesselBefunde();  // ein Schluessel zweimal mit verschiedenen Werten
    void befundeOrdnen();
    // die Befunde mit dem Bedarf des Projekts (fehlendePruefen)
    QVector<wb::Befund> fehlendeBefunde(const Bedarf &bedarf) const;    // ein Block, den es braucht, fehlt
    bool markeDa(const QString &name) const;   // eine Marke dieses Namens, gleich wo und ob geschlossen
    // Bis hierhin sind die Zeilen sicher einem Abschnitt zuzuordnen
    int gepruefteZeilen() const;
    // Ein Befund der Art art in einer Zeile (ab 0; hinter der letzten: am
    // Ende der Datei): von vielen einer Art die ersten (bauen nur fuer die)
    template<typename Bauen>
    void befund(const QString &art, int zeile, Bauen bauen);
    // ... mit der Nummer der Art (artNummer), fuer viele Befunde einer Art
    int artNummer(const QString &art);
    template<typename Bauen>
    void befundDerArt(int nummer, int zeile, Bauen bauen);
    // Der Wert einer Zeile "Schluessel=Wert", getrimmt wie QString::trimmed
    QStringRef wertGetrimmt(int i) const
    {
        const Zeile &z = m_zeilen.at(i);
        const QChar *t = m_text.constData();
        int a = z.anfang + z.x + 1, e = z.anfang + z.laenge;
        while (a < e && t[a].isSpace())
            ++a;
        while (e > a && t[e - 1].isSpace())
            --e;
        return QStringRef(&m_text, a, e - a);
    }
    void befundOhneArt(int zeile, const wb::Befund &b);
    // Die Folge der Befunde: nach der Zeile, in einer Zeile nach dem Schritt
    enum Rang : int { RangSteuerzeichen, RangFormular, RangZweimal, RangVerschachtelt, RangAbschnitt,
                      RangOhneSchluss, RangAnzahl, RangDoppelt, RangZahl };
    qint64 stelle(int zeile) const { return qint64(zeile) * RangZahl + m_rang; }
    void weitereAbschliessen();
    QString blockName(int b) const;
    QString pfad(int b) const;
    // Pfad eines Blocks ohne Schlussmarke: der des Blocks darum und sein Name
    QString pfadOffen(int b) const;
    int oberster(int b) const;
    QString obenName(int b) const;   // der Name des obersten Blocks um b
    int nebenraeume(int raum) const;   // wie viele Nebenraeume ein Raumblock nennt
    // Liest der Datensatz von wurzel die Zeilen des Blocks (er ist wurzel
    // oder ein Block, den er zerlegt)?
    bool gehoertZu(int block, int wurzel) const;
    QVector<int> lesbare(const QString &name) const;
    void blockZeilen(int b, QStringList &ziel, bool leereAuch, bool mitMarken) const;
    // ... als Nummern der Zeilen; eine Schlussmarke, die der Leser ergaenzt: -1 - Block
    void blockFolge(int b, QVector<int> &ziel, bool leereAuch, bool mitMarken) const;

    QString m_text;
    QVector<Zeile> m_zeilen;
    QVector<Block> m_bloecke;
    QVector<int> m_formulare;                  // Bloecke "<TAFData>"
    QHash<QString, Namen> m_namen;             // klein -> die Bloecke dieses Namens
    QHash<QPair<int, QString>, int> m_geschwister;   // (Abschnitt, klein) -> Abschnitte darin
    QVector<Abschnitt> m_abschnitte;
    QVector<int> m_doppelte;
    // ein Befund "zweimal": Block und die Zeile der letzten Kopie des
    // Schluessels (sie nennt ihn)
    struct Doppelt
    {
        int block;
        int letzte;
    };
    QVector<Doppelt> m_doppelteSchluessel;
    QVector<Doppelt> m_formularDoppelte;   // ... in den Formulardaten
    QVector<Kopien> kopienVon(const QVector<Doppelt> &doppelte) const;
    void kopieVon(const Doppelt &d, Kopien &ziel) const;
    QVector<int> m_vorige;   // je Zeile eines Werts die vorige Kopie seines Schluessels (-1); leer ohne Kopien
    QVector<wb::Befund> m_befunde;
    QVector<int> m_artVon;                     // je Befund seine Art (Index in m_artZahl), -1 keine
    QVector<qint64> m_stellen;                 // je Befund seine Stelle (stelle)
    int m_rang = 0;                            // der Schritt, der gerade Befunde anlegt
    QHash<QString, int> m_artNamen;
    QVector<int> m_artZahl;
    int m_zuTief = -1;                         // Zeile der ersten zu tiefen Marke
    bool m_eindeutig = true;
    bool m_abgeschnitten = false;              // die Datei endet mitten in einem Block
    bool m_unbekannte = false;                 // unbekannte()
    bool m_loseMarken = false;                 // ein Block ohne Schlussmarke oder eine ohne Block
    bool m_loseFormulare = false;              // eine Formularmarke ohne Schlussmarke
    bool m_formularAbgeschnitten = false;      // ... und die Datei endet in ihr
};

#endif // DATEISTRUKTUR_H
