// Fuzz-Ziel fuer den Projektleser: beliebige Bytes als Projektdatei lesen und
// wieder schreiben. Weder Absturz noch Endlosschleife noch Sanitizer-Befund.
#include <QCoreApplication>
#include <QTextCodec>

#include "global.h"
#include "projekt.h"

#include <cstddef>
#include <cstdint>

namespace {
void einmalEinrichten()
{
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    if (!global)
        global = new Global;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    einmalEinrichten();
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    const QString text = codec->toUnicode(reinterpret_cast<const char *>(daten), int(groesse));
    Projekt p;
    p.lesenText(text);
    const QString geschrieben = p.alsText();
    // Was geschrieben wurde, muss sich wieder lesen lassen.
    Projekt q;
    q.lesenText(geschrieben);
    return 0;
}
