/*
 * Collects program and Qt messages in a text window and can write that text to a file. Once
 * logMessageHandler is installed, each message it accepts goes to stderr and, while
 * protokollFenster points to a living window, into that window too.
 */
#include "rahmen/dlgausgabe.h"

#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

QPointer<dlgAusgabe> protokollFenster;

dlgAusgabe::dlgAusgabe(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    connect(pbClose, &QPushButton::released, this, &QDialog::accept);
    connect(pbSave, &QPushButton::clicked, this, &dlgAusgabe::save);
}

QString dlgAusgabe::mitLogEndung(const QString &name)
{
    // Only the part after the last dot counts, and case matters: "a.log" stays, "a.txt" becomes
    // "a.txt.log" and "a.LOG" becomes "a.LOG.log".
    if (QFileInfo(name).suffix() != QLatin1String("log"))
        return name + QStringLiteral(".log");
    return name;
}

void dlgAusgabe::append(QString st)
{
    tbOutput->append(st + QLatin1Char('\n'));
}

void dlgAusgabe::dump(QString fn)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile f(fn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    f.write(tbOutput->toPlainText().toLocal8Bit());
    f.commit();
}

void dlgAusgabe::languageChange()
{
    setWindowTitle(tr("Ausgabe"));
    pbSave->setText(tr("&Speichern"));
    pbSave->setShortcut(QKeySequence(tr("Alt+S")));
    pbClose->setText(tr("Sch&ließen"));
    pbClose->setShortcut(QKeySequence(tr("Alt+L")));
}

void dlgAusgabe::save()
{
    QString name = Rueckfrage::speicherName(this, tr("Zefrol Logbuch speichern"),
                                            global ? global->WProjektenDir : QString(),
                                            tr("Zefrol Logbuch (*.log)"));
    if (name.isEmpty())
        return;
    name = mitLogEndung(name);
    QSaveFile f(name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream aus(&f);
        aus << tbOutput->toPlainText();
        // Moves the stream's buffer into the file; without it commit could finish before the text
        // has arrived.
        aus.flush();
        if (f.commit())
            return;
    }
    Meldung::zeige(Meldung::Warnung, tr("Speichern"), tr("Konnte Datei %1 nicht öffnen!").arg(name));
}

QString protokollZeile(const QMessageLogContext &context, const QString &msg)
{
    // The message is inserted last, so a "%1" inside its text is not taken for a placeholder.
    return QStringLiteral("File: %1, Line: %2: %3")
        .arg(context.file ? QString::fromLocal8Bit(context.file) : QString())
        .arg(context.file ? context.line : 0)
        .arg(msg);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const char *art = nullptr;
    switch (type) {
    case QtDebugMsg:
        art = "Debug";
        break;
    case QtWarningMsg:
        art = "Warning";
        break;
    case QtCriticalMsg:
        art = "Critical";
        break;
    case QtFatalMsg:
        art = "Fatal";
        break;
    default:
        // QtInfoMsg ends here and is not logged.
        return;
    }
    const QByteArray text = msg.toLocal8Bit();
    // The QPointer turns null when the window is destroyed; later messages go to stderr alone.
    if (protokollFenster)
        protokollFenster->append(protokollZeile(context, msg));
    // Fehlende Angaben im Kontext (Release-Bau) werden leer geschrieben.
    std::fprintf(stderr, "%s: %s (%s:%u, %s)\n", art, text.constData(),
                 context.file ? context.file : "", context.file ? unsigned(context.line) : 0u,
                 context.function ? context.function : "");
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}
