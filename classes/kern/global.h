#ifndef GLOBAL_H
#define GLOBAL_H

#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;
class mouseEventFilter;
class AufbauDlg;
class wgtHilfe;

// Die Einstellungen des Programms: Ordner, Optionen, Zuletzt-geoeffnet-Liste,
// Ausgabenamen. Genau ein Objekt je Prozess, erreichbar ueber `global`.
class Global
{
public:
    Global();

    void ladeEinstellungen();

    // Zuletzt geoeffnete Projekte, Exportnamen, Firmendaten
    void addToRecentFiles(QString path);
    // Neuer Projektordner: Eintraege der Zuletzt-Liste, die relativ zum alten
    // Ordner stehen, werden vorher zu vollen Pfaden (und so gespeichert).
    void projektOrdnerSetzen(const QString &ordner);
    QString ausgabeBasisName() const;
    QString ausgabeBasisName(const QString &bezeichnung) const;
    void leseAnwender();
    // Die schreibbaren Ordner (INI, Ausdrucke, Datenbank, Projekte) anlegen,
    // soweit es sie noch nicht gibt; ein neuer INI-Ordner bekommt die Listen
    // der Installation. false, wenn einer nicht angelegt werden kann (dann
    // stehen diese in nichtAngelegt).
    bool benutzerOrdnerAnlegen(QStringList *nichtAngelegt = nullptr);
    bool speichereAnwender();
    // Eine Liste, die die Installation mitbringt und der Benutzer aendern
    // darf (Schichtvorgaben, Daemmstoffe): gelesen wird seine Kopie im
    // INI-Ordner des Benutzers, solange er keine hat die der Installation;
    // gespeichert wird immer beim Benutzer (WIniDir).
    QString benutzerListeLesen(const QString &dateiname) const;

    // Der eine Schichtaufbau-Dialog (nur in der Oberflaeche vorhanden)
    AufbauDlg *aufbauDlg();

    QString programmName;
    QString version;
    QString RAusdruckVorlagenDir;
    QString WAusdruckDir;
    QString WDBDir;
    QString RDBDir;
    QString RIniDir;
    QString WIniDir;
    QString RImagesDir;
    QString WProjektenDir;
    QString RHilfeDir5;
    QString Translator1;
    QString Translator2;
    bool startFehler;
    QString startFehlerText;
    double StandartGeoHoehe;
    QString anwenderDatei;
    bool trelkonStart;
    bool entwicklerModus;
    bool schnellauswahl;
    bool UseNativeOpenDialog1;
    bool UpdateSuche;
    // Basisadresse des Aktualisierungsservers ("https://host"); leer: aus
    QString UpdateServer;
    // Fernwartungsprogramm (voller Pfad); leer: kein Menuepunkt
    QString SupportProgramm;
    QString Font;
    QString hilfeSeite;
    QString projektDatei;
    QString Style;
    QString Pfad;
    QString SignatureFile;
    int SignatureHeight;
    bool showAnwenderDialog;
    QString styleSheet;
    int positionWeiterZurueck;
    QPointer<QObject> hilfeFenster;   // wgtHilfe
    mouseEventFilter *mausFilter;
    int BildNavigator;
    int StandardAusdruck;
    int AusdrucksBetrachter;
    bool Zuege2D;
    bool Zuege3D;
    int lastOpenMax;
    QStringList lastOpenList;
    int fortschrittGesamt;
    int fortschrittSchritt;
    QString suchBegriffe;
    bool WENurTypBezSuche;
    QPointer<QObject> aufbauDialog;   // AufbauDlg

    QString vorlageDetail;
    QString vorlageKurz;
    QString vorlageFst;
    QString vorlageVlb;
    QString vorlageAbw;
    QString ausgabeDetail;
    QString ausgabeKurz;
    QString ausgabeFstKurz;
    QString ausgabeFstDetail;
    QString ausgabeVlb;
    QString ausgabeAbw;

    // Die Oberflaeche setzt hier ein, wie ein Stil angewendet wird; ohne
    // Oberflaeche (Konsole, Tests) bleibt der Stilname nur gespeichert.
    // Rueckgabe false: kein Stil dieses Namens.
    static bool (*stilAnwenden)(const QString &name);

    // Ein Ladefehler beim Start: Flag setzen und Zeile anhaengen.
    void meldeStartFehler(const QString &zeile);

    static QString standardStyleSheet();
};

extern Global *global;

// Die Firmendaten des Anwenders (Datei "anwender.ini"), prozessweit.
namespace anwender {
extern QString Anwender1;
extern QString Anwender2;
extern QString Strasse;
extern QString PLZOrt;
extern QString Tel;
extern QString Fax;
extern QString Mobil;
extern QString Email;
}

bool anwenderDatenLeer();

// Katalog aus dem INI-Ordner lesen (Windows-1252); fehlt die Datei, wird das
// als Startfehler "Datei %1 wurde nicht gefunden" gesammelt.
QString katalogPfad(const QString &dateiname);
bool leseKatalogDatei(const QString &pfad, QString *text);

#endif // GLOBAL_H
