// Fuzz-Ziel fuer die eigenen Abgassysteme "usersysteme.ini": Bloecke
// "<SystemeItem>" ... "</SystemeItem>". Gelesen wie im Auswahldialog (Datei
// lesen, jedes System in den Baum), geschrieben wie beim Schliessen (die
// eigenen Systeme aus dem Baum). Was geschrieben wird, muss sich ohne
// Beanstandung wieder lesen: sonst speichert der Dialog eigene Systeme nie
// mehr (eine beschaedigte Datei wird nicht ueberschrieben).
#include "fuzz/fuzz_gemeinsam.h"

#include "datenbank/systemeitem.h"
#include "datenbank/systememodel.h"

namespace {

// Wie der Dialog: in den Baum, dann die eigenen Systeme zurueck als Text.
QString ueberBaum(const QList<SystemeItem> &systeme, bool las)
{
    SystemeModel baum(nullptr, true);
    for (SystemeItem s : systeme) {
        s.lasAnsicht = las;
        baum.fuegeSystemEin(s);
    }
    // Anzeige jeder Zeile (Hersteller und ihre Systeme)
    for (int h = 0; h < baum.rowCount(); ++h) {
        const QModelIndex eltern = baum.index(h, 0);
        for (int c = 0; c < baum.columnCount(eltern); ++c)
            baum.data(baum.index(h, c), Qt::DisplayRole);
        for (int r = 0; r < baum.rowCount(eltern); ++r)
            for (int c = 0; c < baum.columnCount(eltern); ++c)
                baum.data(baum.index(r, c, eltern), Qt::DisplayRole);
    }
    QString text;
    for (auto it = baum.systeme.cbegin(); it != baum.systeme.cend(); ++it)
        for (const SystemeItem &s : it.value())
            if (s.benutzer)
                text += s.schreiben();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    const QString text = Fuzz::dateiText(daten, groesse);
    QStringList defekt;
    const QList<SystemeItem> systeme = SystemeItem::dateiLesen(text, &defekt);
    // Die Ausfuehrungen eines Systems (Querschnitte) wie bei der Auswahl
    for (SystemeItem s : systeme)
        for (const QString &a : s.getAusfuehrung())
            s.setAusfuehrung(a);

    // Der Baum zeigt Systeme als Abgasleitung oder als Luft-Abgas-System
    const bool las = groesse % 2 == 1;
    const QString geschrieben = ueberBaum(systeme, las);
    QStringList nochmalDefekt;
    const QList<SystemeItem> wieder = SystemeItem::dateiLesen(Fuzz::ueberDatei(geschrieben), &nochmalDefekt);
    if (!nochmalDefekt.isEmpty())
        Fuzz::befund("Abgassysteme: die geschriebene Datei gilt beim Lesen als beschaedigt", geschrieben,
                     nochmalDefekt.join(QLatin1Char('\n')));
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Abgassysteme: Schreiben - Lesen - Schreiben weicht ab", geschrieben,
                           ueberBaum(wieder, las));
    return 0;
}
