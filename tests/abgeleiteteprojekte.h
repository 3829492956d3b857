#ifndef ABGELEITETEPROJEKTE_H
#define ABGELEITETEPROJEKTE_H

// Testdaten aus einem Beispiel oder anderen Testdaten mit wenigen
// geaenderten Zeilen, so wie die Ausdrucke und die Ergebnisseite sie an
// denselben Projekten pruefen.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

struct Ableitung
{
    const char *name;
    const char *quelle;
    QList<QPair<QByteArray, QByteArray>> zeilen;   // je ganze Zeile alt und neu
};

// Eine Nebenluftvorrichtung hinter der Feuerstaette, Gruppe nach dem Querschnitt
#define NLV_ABSCHNITT                                                                                          \
    "<NLV>\nVorhanden=1\nGruppe=0\nempfGruppe=0\nGruppeSetzen=1\nAktiv=0\nPos=0\ntNL=15\nrelFeuchte=60\nmNL=0\n" \
    "a0min=10\na0=0\nUnterhalb=0\n</NLV>"

// Der Rauchsauger von rauchsauger.zef (Zugtechnik RS 250, Einsatzbereich
// feste Brennstoffe)
#define RSA_ABSCHNITT                                                                                          \
    "<RSA>\nHersteller=Zugtechnik\nTyp=RS 250\nZusatz=EC\nVolmin=20\nVolmax=300\nA=0\nB=-0.0003\nC=-0.05\n"      \
    "D=60\nOmega=0\nEinsatz=1\nPicname=rs250.bmp\nLand=D\nempfohlen=\nEinsetzbar=1\nDrosselKlappe=0\n"           \
    "ZugVerlust=25\nAbgastemp=0\nAbgasmenge=0\nZugbedarf=0\nMaxVolumenstrom=0\nFoerderdruck=0\n</RSA>"

// Die Projekte mit Rauchsauger, an denen sein Zustand in Seite und Ausdruck
// geprueft wird
inline const QList<Ableitung> &rauchsaugerAbleitungen()
{
    static const QList<Ableitung> liste = {
        // Das Geraet im Ueberdruck mit dem Rauchsauger fuer feste Brennstoffe:
        // P_ZOe − P_ZO 43,69 Pa haelt ohne ihn (Konsole); mit einem 40 m langen
        // Verbindungsstueck verfehlt es P_ZOe − P_ZO (−70,34 Pa) und P_ZOe −
        // P_B (−41,71 Pa), und der Sauger zaehlt im Ueberdruck nicht
        {"brennwertkessel_rauchsauger.zef", ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef",
         {{"vorhandenRS=0", "vorhandenRS=1"}, {"</Luftleitung>", "</Luftleitung>\n" RSA_ABSCHNITT}}},
        {"brennwertkessel_rauchsauger_verfehlt.zef", ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef",
         {{"vorhandenRS=0", "vorhandenRS=1"},
          {"</Luftleitung>", "</Luftleitung>\n" RSA_ABSCHNITT},
          {"Laenge=1\nHoehe=0.3", "Laenge=40\nHoehe=0.3"}}},
        // Dazu 40 Pa Unterdruck im Verbund: P_ZOe − P_ZO 7,69 Pa haelt ohne
        // ihn, P_ZOe − P_B −4,93 Pa nicht (Konsole; 67,07 − 2 · 36 Pa): der
        // Sauger ist erforderlich und NICHT einsetzbar, nie "nicht
        // erforderlich" neben der verfehlten Bedingung
        {"brennwertkessel_rauchsauger_pb_verfehlt.zef", ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef",
         {{"vorhandenRS=0", "vorhandenRS=1"},
          {"</Luftleitung>", "</Luftleitung>\n" RSA_ABSCHNITT},
          {"PBLvb=4<0", "PBLvb=40<0"}}},
        // Rauchsauger und Nebenluftvorrichtung an einem Schornstein, der
        // hoeher ist als lang: die Abgasanlage bleibt stehen
        {"rauchsauger_nlv_hoeher_als_lang.zef", ZEFROL_EXAMPLES_DIR "/rauchsauger.zef",
         {{"vorhandenNLV=0", "vorhandenNLV=1"},
          {"</Luftleitung>", "</Luftleitung>\n" NLV_ABSCHNITT},
          {"Laenge=3.2\nHoehe=3.2", "Laenge=3.2\nHoehe=4"}}},
    };
    return liste;
}

// Die Projekte, an denen Vordrucke und Protokolle zeigen, was das Projekt
// haelt (Stroemungssicherung, Bauart, Leistung, ein ungeeignetes System)
inline const QList<Ableitung> &formularAbleitungen()
{
    static const QList<Ableitung> liste = {
        // Eine Stroemungssicherung am Kaminofen: sie zieht Nebenluft, bis der
        // Zug gerade reicht
        {"kaminofen_stromsich.zef", ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef",
         {{"vorhandenStromSich=0", "vorhandenStromSich=1"}}},
        // Der Schornsteinabschnitt ohne Bauart (nur mit dem Widerstand
        // 0,5 m²K/W, den die Datei noch fuehrt): die Abgasanlage bleibt
        // stehen, "die Bauart fehlt"
        {"kaminofen_ohne_bauart.zef", ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef",
         {{"<SCH0>\nBauart=21", "<SCH0>\nBauart=0"}}},
        // Der Verbund, dessen Luft nicht reicht, an einem Grundofen, dessen
        // Rechnung an einem Zug von 999 999,99 m stehen bleibt: ohne den
        // Bedarf der Feuerstaette weist die Bilanz nichts nach
        {"luftverbund_ofen_steht.zef", ZEFROL_TESTDATA_DIR "/luftverbund_zu_wenig.zef",
         {{"Abm1=24\nAbm2=20\nLaenge=1.1", "Abm1=24\nAbm2=20\nLaenge=999999.99"}}},
        // Der Kaminofen (Holz, 280 °C am Stutzen) am Kunststoffrohr T120 ohne
        // Rußbrandbestaendigkeit der Systemdatenbank: die Bedingungen gehen
        // auf, das System ist nach seiner Kennzeichnung nicht geeignet
        {"kaminofen_pp_system.zef", ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef",
         {{"<SCH0>\nBauart=21", "<SCH0>\nBauart=95"},
          {"WRauhigkeit=0\nWdW=0.5", "WRauhigkeit=0.001\nWdW=0.5"},
          {"istSystem=0\nHersteller=\nTyp=\nFormInnenA=0\nSeite1InnenA=0\nSeite2InnenA=0\nRauhigkeitInnenA=0\n"
           "WRauhigkeitInnenA=0\nZwischenLaenge=0\nisFormChanged=0\nisRauigkeitChanged=0\nistInnenSystem=0\n"
           "istWdWZungeGleichSchacht=1\nistSystemInLuftSchacht=0\n</SCH0>",
           "istSystem=1\nHersteller=Kunststoff-Abgas Hanse\nTyp=PP Abgasleitung, starr\nFormInnenA=0\nSeite1InnenA=0\n"
           "Seite2InnenA=0\nRauhigkeitInnenA=0\nWRauhigkeitInnenA=0\nZwischenLaenge=0\nisFormChanged=0\n"
           "isRauigkeitChanged=0\nistInnenSystem=0\nistWdWZungeGleichSchacht=1\nistSystemInLuftSchacht=0\n</SCH0>"}}},
    };
    return liste;
}

// Schreibt die Ableitung in den Ordner (Datei a.name); leer, wenn es
// gelang, sonst was fehlt (eine Zeile, die die Quelle nicht hat, oder die
// Datei)
inline QString projektAbleiten(const Ableitung &a, const QString &ordner)
{
    QFile ein(QString::fromUtf8(a.quelle));
    if (!ein.open(QIODevice::ReadOnly))
        return ein.fileName();
    QByteArray text = ein.readAll();
    for (const auto &z : a.zeilen) {
        const QByteArray alt = '\n' + z.first + '\n';
        if (!text.contains(alt))
            return QString::fromUtf8(z.first);
        text.replace(alt, '\n' + z.second + '\n');
    }
    QFile aus(ordner + QLatin1Char('/') + QString::fromLatin1(a.name));
    if (!aus.open(QIODevice::WriteOnly) || aus.write(text) != text.size())
        return aus.fileName();
    return QString();
}

#endif // ABGELEITETEPROJEKTE_H
