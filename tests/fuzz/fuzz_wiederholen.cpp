// Spielt die Eingaben eines Korpus (Ordner oder Dateien) einmal durch das
// Fuzz-Ziel; laeuft ohne libFuzzer im normalen Testbau mit den Sanitizern.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    int anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        QFileInfo info(QString::fromLocal8Bit(argv[i]));
        QStringList dateien;
        if (info.isDir()) {
            const QDir ordner(info.filePath());
            for (const QString &name : ordner.entryList(QDir::Files, QDir::Name))
                dateien << ordner.filePath(name);
        } else {
            dateien << info.filePath();
        }
        for (const QString &pfad : dateien) {
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) {
                aus << "nicht lesbar: " << pfad << "\n";
                return 1;
            }
            const QByteArray b = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
            ++anzahl;
        }
    }
    aus << anzahl << " Eingaben gelesen\n";
    return anzahl > 0 ? 0 : 1;
}
