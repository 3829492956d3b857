// Formular-Editor, Empfaengerliste, Firmendaten und die Projektvorschau des
// Oeffnen-Dialogs, offscreen ueber ihre Widgets.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCodec>
#include <QTextEdit>
#include <QTextList>
#include <QTextDocument>
#include <QTextBlock>

#include "projekt/dlganwender.h"
#include "projekt/dlgempfsuche.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "ausgabe/textedit.h"
#include "ausgabe/wgtpreviewbase.h"
#include "rahmen/anlagebild.h"

// Looks up a child widget by type and object name, searching the whole tree below the window. A
// missing widget ends the entire test program through qFatal, so callers use the result without a
// null check.
template <typename T>
T *kind(QObject *fenster, const char *name)
{
    T *w = fenster->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("Widget %s fehlt", name);
    return w;
}

// Qt Test runs the private slots in the order of their declaration, and they share process-wide
// state: global, Projekt::instanz(), TextEdit::instanz() and the static question hooks of the
// dialogs. Reordering them can therefore change results. For example, anwenderUnterschrift expects
// anwender::Anwender1 to be still empty, and anwenderStartBehaeltUnterschrift points at the
// klein.png written before it.
class TstAnwenderdialoge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editorTitelUndFett();
    void editorSpeichern();
    void editorZielUndGroesse();
    // Supplies the rows for editorStandardOhneListe; Qt Test pairs the two by the _data suffix, so
    // they must be renamed together.
    void editorStandardOhneListe_data();
    void editorStandardOhneListe();
    void empfaengerListe();
    void empfaengerUnlesbarNieUeberschrieben();
    void anwenderUnterschrift();
    void anwenderStartBehaeltUnterschrift();
    void projektvorschau();

private:
    // Stands outside the slots section so that Qt Test does not run it as a test of its own.
    void schreibeListe(const QString &inhalt);
    TestUmgebung umgebung;
};

// Qt Test calls this once before all other slots. The paths set here keep the settings files
// inside the test environment, and every later slot relies on global being set.
void TstAnwenderdialoge::initTestCase()
{
    global = new Global;
    global->WIniDir = umgebung.pfad("ini");
    global->anwenderDatei = umgebung.pfad("ini/anwender.ini");
    // The folder has to exist beforehand because opening a file for writing does not create its
    // directory; anwenderUnterschrift later checks that anwenderDatei was written there.
    QDir().mkpath(global->WIniDir);
}

void TstAnwenderdialoge::editorTitelUndFett()
{
    TextEdit *e = TextEdit::instanz();
    // Both calls yield the same editor, so text, cursor and file name carry over between slots.
    // That is why the editor tests start from a fresh setzeText.
    QCOMPARE(TextEdit::instanz(), e);
    // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it literally.
    QCOMPARE(e->windowTitle(), QStringLiteral("unbenannt[*] - Rich Text"));
    QVERIFY(!e->speichernAktion()->isEnabled());
    e->setzeText("<p>Ofen und Kamin</p>");
    // Text set by the program does not count as a change. Only with this starting point does the
    // enabled save action further down prove that formatting alone marks the document as modified.
    QVERIFY(!e->editor()->document()->isModified());
    // Fett auf das Wort unter dem Cursor, dann wieder normal (50, nicht 0)
    QTextCursor c = e->editor()->textCursor();
    // Position 1 lies inside "Ofen" and nothing is selected, so textBold has to find the word by
    // itself.
    c.setPosition(1);
    e->editor()->setTextCursor(c);
    e->fettAktion()->setChecked(true);
    e->textBold();
    QTextCursor pruef = e->editor()->textCursor();
    // charFormat() describes the character before the cursor, here the "f" of "Ofen". textCursor()
    // returns a copy, so moving pruef leaves the editor's cursor where the second textBold needs
    // it.
    pruef.setPosition(2);
    QCOMPARE(pruef.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(e->speichernAktion()->isEnabled());
    e->fettAktion()->setChecked(false);
    e->textBold();
    pruef = e->editor()->textCursor();
    pruef.setPosition(2);
    QCOMPARE(pruef.charFormat().fontWeight(), int(QFont::Normal));
}

void TstAnwenderdialoge::editorSpeichern()
{
    TextEdit *e = TextEdit::instanz();
    e->setzeText("<p>Wartungsvertrag</p>");
    e->editor()->insertPlainText("x");
    QVERIFY(e->editor()->document()->isModified());
    // Speichern misslingt (Ordner fehlt): die Aenderungsmarke bleibt
    TextEdit::speichernUnterFragen = [this](QWidget *, const QString &) { return umgebung.pfad("fehlt/brief"); };
    // fileSaveAs asks for the name through the hook speichernUnterFragen, so no file dialog blocks
    // the test. The folder "fehlt" is never created, hence writing fails and false comes back.
    QVERIFY(!e->fileSaveAs());
    QVERIFY(e->editor()->document()->isModified());
    QVERIFY(e->speichernAktion()->isEnabled());
    // Endungen: ohne -> .html; .ODT bleibt (OpenDocument); .txt -> .txt.html
    TextEdit::speichernUnterFragen = [this](QWidget *, const QString &) { return umgebung.pfad("brief"); };
    QVERIFY(e->fileSaveAs());
    // dateiname() has to report the completed name, not the "brief" that the hook returned.
    QCOMPARE(e->dateiname(), umgebung.pfad("brief.html"));
    QVERIFY(!e->editor()->document()->isModified());
    QVERIFY(QFile::exists(umgebung.pfad("brief.html")));
    TextEdit::speichernUnterFragen = [this](QWidget *, const QString &) { return umgebung.pfad("brief.ODT"); };
    QVERIFY(e->fileSaveAs());
    QFile odt(umgebung.pfad("brief.ODT"));
    QVERIFY(odt.open(QIODevice::ReadOnly));
    QCOMPARE(odt.read(2), QByteArray("PK"));   // OpenDocument ist ein ZIP
    TextEdit::speichernUnterFragen = [this](QWidget *, const QString &) { return umgebung.pfad("brief.txt"); };
    QVERIFY(e->fileSaveAs());
    // The title shows the bare file name without its folder.
    QCOMPARE(e->windowTitle(), QStringLiteral("brief.txt.html[*] - Rich Text"));
    // Textdatei oeffnen: als Text, Name im Titel
    QFile t(umgebung.pfad("notiz.txt"));
    QVERIFY(t.open(QIODevice::WriteOnly));
    // The "<" shows whether the file is taken as plain text; read as HTML, it could be mistaken
    // for the start of a tag.
    t.write("a < b\n");
    t.close();
    QVERIFY(e->ladeDatei(umgebung.pfad("notiz.txt")));
    QCOMPARE(e->editor()->toPlainText(), QStringLiteral("a < b\n"));
    QVERIFY(!e->ladeDatei(umgebung.pfad("gibtsnicht.txt")));
}

void TstAnwenderdialoge::editorZielUndGroesse()
{
    TextEdit *e = TextEdit::instanz();
    QString ziel;
    // The editor outlives this function but ziel is a local variable, so the pointer must be reset
    // to nullptr before the function ends.
    e->textZiel = &ziel;
    e->setzeText("<p>Hinweis</p>");
    e->show();
    // After setzeText the cursor stands at the start, so the insertion gives "neu Hinweis".
    e->editor()->insertPlainText("neu ");
    QVERIFY(e->close());   // mit Ziel keine Frage
    QVERIFY(ziel.contains("neu Hinweis"));
    e->textZiel = nullptr;

    e->setzeText("<p>Wort</p>");
    QTextCursor c = e->editor()->textCursor();
    c.select(QTextCursor::Document);
    e->editor()->setTextCursor(c);
    const double vorher = e->editor()->textCursor().charFormat().fontPointSize();
    // Zero, text that is no number and a decimal comma must all leave the size as it was. Only the
    // spelling with a point, "10.5" below, is accepted.
    for (const char *text : {"0", "abc", "10,5"}) {
        e->textSize(text);
        QCOMPARE(e->editor()->textCursor().charFormat().fontPointSize(), vorher);
    }
    e->textSize("10.5");
    QCOMPARE(e->editor()->textCursor().charFormat().fontPointSize(), 10.5);
    QCOMPARE(kind<QComboBox>(e, "comboSize")->objectName(), QStringLiteral("comboSize"));
}

// Replaces the recipient list on disk, encoded as Windows-1252, so "ü" takes one byte. It must run
// before a dlgEmpfSuche is created that is to show the content. A failing QVERIFY leaves only this
// helper, not the calling test.
void TstAnwenderdialoge::schreibeListe(const QString &inhalt)
{
    QFile::remove(dlgEmpfSuche::dateiPfad());
    QFile f(dlgEmpfSuche::dateiPfad());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QTextCodec::codecForName("Windows-1252")->fromUnicode(inhalt));
}

void TstAnwenderdialoge::editorStandardOhneListe_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("von");        // Auswahl: Absatz von .. bis (0-basiert)
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("listen"); // je Absatz danach: 1 in einer Liste, 0 nicht
    // Only the first item is selected: it becomes a paragraph (0) while the second stays in its
    // list (1), which gives "01".
    QTest::newRow("erster Punkt") << "<ul><li>Ofen</li><li>Kamin</li></ul>" << 0 << 0 << "01";
    QTest::newRow("beide Punkte") << "<ul><li>Ofen</li><li>Kamin</li></ul>" << 0 << 1 << "00";
    // Taking out the middle of three items must leave both neighbours in a list, hence "101".
    QTest::newRow("Nummern, zweiter") << "<ol><li>a</li><li>b</li><li>c</li></ol>" << 1 << 1 << "101";
    QTest::newRow("Absatz und Punkt") << "<p>Text</p><ul><li>Punkt</li></ul>" << 0 << 1 << "00";
}

// Die Listenart "Standard" macht aus Listenpunkten wieder Absaetze (ueber
// das Auswahlfeld der Formatleiste).
void TstAnwenderdialoge::editorStandardOhneListe()
{
    QFETCH(QString, html);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, listen);
    TextEdit *e = TextEdit::instanz();
    e->setzeText(html);
    QTextDocument *doc = e->editor()->document();
    QTextCursor c(doc->findBlockByNumber(von));
    // Ends the selection one character into the last paragraph so that this paragraph really
    // belongs to it. For "beide Punkte" the second block starts at position 5, after "Ofen" and
    // the separator, so the selection runs from 0 to 6.
    c.setPosition(doc->findBlockByNumber(bis).position() + 1, QTextCursor::KeepAnchor);
    e->editor()->setTextCursor(c);
    // The box is recognised by its first entry rather than by an object name, so renaming or
    // moving "Standard" makes the check below fail.
    QComboBox *art = nullptr;
    for (QComboBox *b : e->findChildren<QComboBox *>())
        if (b->count() > 0 && b->itemText(0) == QLatin1String("Standard"))
            art = b;
    QVERIFY(art);
    art->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand.
    emit art->activated(0);
    QString ist;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        ist += b.textList() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(ist, listen);
    // Leaving the list is not enough: the former items must not keep an indent either.
    for (int i = von; i <= bis; ++i)
        QCOMPARE(doc->findBlockByNumber(i).blockFormat().indent(), 0);
}

void TstAnwenderdialoge::empfaengerListe()
{
    // Character code 1 separates the fields of a line.
    const QString t(QChar(1));
    // The list holds a line with only three fields, a blank line and a line with nine fields, one
    // more than the dialog keeps. The e-mail address is the eighth field, column 7.
    const QString liste = "Schornsteinfeger Krüger" + t + "Bezirk 4" + t + "Am Markt 2\n\n" + "Huber" + t + "" + t
                          + "Weg 1" + t + "12345 Ort" + t + "1" + t + "2" + t + "3" + t + "huber@example.org" + t
                          + "zuviel\n";
    schreibeListe(liste);
    // Answers the delete question with "Nein" in place of a message box.
    dlgEmpfSuche::loeschenBestaetigen = [](QWidget *, const QString &) { return false; };
    {
        dlgEmpfSuche d;
        // The blank line does not become a row. The short first line still has an item in column
        // 7, with empty text.
        QCOMPARE(d.modell()->rowCount(), 2);
        QCOMPARE(d.modell()->item(0, 2)->text(), QStringLiteral("Am Markt 2"));
        QCOMPARE(d.modell()->item(0, 7)->text(), QString());
        // Suche ohne Gross-/Kleinschreibung ueber alle Spalten
        kind<QLineEdit>(&d, "lineEdit")->setText("KRÜGER");
        QCOMPARE(d.filter()->rowCount(), 1);
        kind<QLineEdit>(&d, "lineEdit")->setText("HUBER@");
        // "HUBER@" occurs only in the e-mail column, so this hit proves that the last column is
        // searched too.
        QCOMPARE(d.filter()->rowCount(), 1);
        // "Neu" ohne Eingabe aendert nichts
        kind<QPushButton>(&d, "pbNeu")->click();
        QCOMPARE(d.modell()->rowCount(), 3);
        QVERIFY(!d.geaendert());
        // Loeschen mit "Nein"
        QTableView *tabelle = kind<QTableView>(&d, "tableView");
        // The index has to come from the filter model because that is what the table displays; an
        // index of the source model would not fit.
        tabelle->setCurrentIndex(d.filter()->index(0, 0));
        QVERIFY(kind<QPushButton>(&d, "pbOk")->isEnabled());
        kind<QPushButton>(&d, "pbDelete")->click();
        QCOMPARE(d.modell()->rowCount(), 3);
        QVERIFY(!d.geaendert());
    }
    {
        // Datei unveraendert (keine Aenderung)
        QFile f(dlgEmpfSuche::dateiPfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compares the complete text, so the blank line and the surplus ninth field must survive
        // as well; any rewriting would have normalised them.
        QCOMPARE(QTextCodec::codecForName("Windows-1252")->toUnicode(f.readAll()), liste);
    }
    {
        dlgEmpfSuche d;
        kind<QLineEdit>(&d, "lineEdit")->setText("huber");
        QTableView *tabelle = kind<QTableView>(&d, "tableView");
        tabelle->setCurrentIndex(d.filter()->index(0, 0));
        // The old address makes visible that accept() replaces the recipient data already in the
        // project.
        Projekt::instanz()->EmpfEmail = "alt@example.org";
        d.accept();
        QCOMPARE(Projekt::instanz()->EmpfName1, QStringLiteral("Huber"));
        QCOMPARE(Projekt::instanz()->EmpfName2, QString());
        QCOMPARE(Projekt::instanz()->EmpfEmail, QStringLiteral("huber@example.org"));
        // eine Aenderung schreibt die Liste mit acht Feldern je Zeile
        d.modell()->item(0, 1)->setText("Bezirk 5");
        QVERIFY(d.geaendert());
    }
    // Read only after the dialog's block has ended, so the dialog is destroyed and its change is
    // on disk.
    QFile f(dlgEmpfSuche::dateiPfad());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QTextCodec::codecForName("Windows-1252")->toUnicode(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 2);
    // Seven separators mean eight fields: the line that came with three was filled up, and the
    // ninth field of the other line is dropped below.
    QCOMPARE(zeilen[0].count(QChar(1)), 7);
    QVERIFY(zeilen[0].contains("Bezirk 5"));
    QVERIFY(!zeilen[1].contains("zuviel"));
}

// Eine vorhandene, aber nicht lesbare Liste wird nie ueberschrieben.
void TstAnwenderdialoge::empfaengerUnlesbarNieUeberschrieben()
{
    QFile::remove(dlgEmpfSuche::dateiPfad());
    // A folder under this name exists but cannot be opened as a file, which makes reading fail
    // without changing access rights.
    QVERIFY(QDir().mkpath(dlgEmpfSuche::dateiPfad()));   // ein Ordner statt der Datei
    {
        dlgEmpfSuche d;
        QCOMPARE(d.modell()->rowCount(), 0);
        kind<QPushButton>(&d, "pbNeu")->click();
        d.modell()->item(0, 0)->setText("Neu");
        QVERIFY(d.geaendert());
    }
    // The dialog had a pending change when it was destroyed; the folder must still be there
    // afterwards.
    QVERIFY(QFileInfo(dlgEmpfSuche::dateiPfad()).isDir());
    QDir(dlgEmpfSuche::dateiPfad()).removeRecursively();
}

void TstAnwenderdialoge::anwenderUnterschrift()
{
    // The two images lie outside the height limits on either side: 250 pixels are reduced to 100,
    // and 10 pixels are raised to 16.
    QImage hoch(40, 250, QImage::Format_RGB32);
    hoch.fill(Qt::black);
    QVERIFY(hoch.save(umgebung.pfad("hoch.png")));
    QImage klein(20, 10, QImage::Format_RGB32);
    klein.fill(Qt::black);
    QVERIFY(klein.save(umgebung.pfad("klein.png")));
    global->SignatureFile.clear();
    global->SignatureHeight = 0;
    QWidget eltern;
    {
        dlgAnwender d(&eltern);
        // The dialog is never shown, so isVisible() would be false for every widget. isVisibleTo
        // tells whether the button would appear together with the dialog.
        QVERIFY(kind<QPushButton>(&d, "PBAbbruch")->isVisibleTo(&d));
        QVERIFY(!kind<QSpinBox>(&d, "spinBoxSignatureHeight")->isVisibleTo(&d));
        dlgAnwender::bildFragen = [this](QWidget *, const QString &) { return umgebung.pfad("hoch.png"); };
        d.on_pushButtonSignature_clicked();
        QCOMPARE(d.unterschriftHoehe, 100);
        QCOMPARE(kind<QSpinBox>(&d, "spinBoxSignatureHeight")->value(), 100);
        dlgAnwender::bildFragen = [this](QWidget *, const QString &) { return umgebung.pfad("klein.png"); };
        d.on_pushButtonSignature_clicked();
        QCOMPARE(d.unterschriftHoehe, 16);
        // A height entered by hand replaces the one derived from the image, and unterschriftHoehe
        // follows the spin box at once.
        kind<QSpinBox>(&d, "spinBoxSignatureHeight")->setValue(40);
        QCOMPARE(d.unterschriftHoehe, 40);
        // Abbruch der Dateiwahl nimmt das Bild weg
        dlgAnwender::bildFragen = [](QWidget *, const QString &) { return QString(); };
        d.on_pushButtonSignature_clicked();
        QVERIFY(d.unterschriftDatei.isEmpty());
        QCOMPARE(kind<QPushButton>(&d, "pushButtonSignature")->text(), QStringLiteral("..."));
        // Abbrechen aendert nichts
        kind<QLineEdit>(&d, "LEAnwender1")->setText("Ofenbau Meier");
        kind<QPushButton>(&d, "PBAbbruch")->click();
        QVERIFY(anwender::Anwender1.isEmpty());
    }
    {
        dlgAnwender d(&eltern);
        kind<QLineEdit>(&d, "LEAnwender1")->setText("Ofenbau Meier");
        kind<QLineEdit>(&d, "LEMail")->setText("info@ofenbau-meier.de");
        dlgAnwender::bildFragen = [this](QWidget *, const QString &) { return umgebung.pfad("klein.png"); };
        d.on_pushButtonSignature_clicked();
        // Applying is what carries the entries over into anwender and global and writes
        // anwenderDatei; the cancelled dialog above left Anwender1 empty.
        kind<QPushButton>(&d, "PBAnwenden")->click();
        QCOMPARE(anwender::Anwender1, QStringLiteral("Ofenbau Meier"));
        QCOMPARE(global->SignatureFile, umgebung.pfad("klein.png"));
        QCOMPARE(global->SignatureHeight, 16);
        QVERIFY(QFile::exists(global->anwenderDatei));
    }
}

// Beim ersten Start (ohne Eltern) bleibt die gespeicherte Unterschrift.
void TstAnwenderdialoge::anwenderStartBehaeltUnterschrift()
{
    global->SignatureFile = umgebung.pfad("klein.png");
    // 24 differs on purpose from the 16 that choosing klein.png yields, so a height recalculated
    // from the image would be noticed.
    global->SignatureHeight = 24;
    dlgAnwender d(nullptr);
    QVERIFY(!kind<QPushButton>(&d, "PBAbbruch")->isVisibleTo(&d));
    QVERIFY(!kind<QPushButton>(&d, "PBHilfe")->isVisibleTo(&d));
    kind<QPushButton>(&d, "PBAnwenden")->click();
    QCOMPARE(global->SignatureFile, umgebung.pfad("klein.png"));
    QCOMPARE(global->SignatureHeight, 24);
    // Reads the stored value through a separate QSettings object, so the check covers the saved
    // setting and not just the field in global.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    QCOMPARE(s.value("Einstellungen/SignatureFile").toString(), umgebung.pfad("klein.png"));
}

void TstAnwenderdialoge::projektvorschau()
{
    Projekt *offen = Projekt::instanz();
    offen->zuruecksetzen();
    // Serves as a marker: the last check of this test looks for this name to show that previews do
    // not touch the open project.
    offen->Bezeichnung = QStringLiteral("Offenes Projekt");
    wgtPreviewBase w;
    w.previewDatei(umgebung.pfad());   // Ordner
    QCOMPARE(w.bezeichnung(), QString());

    // Writes a file and returns its path. The local QFile is closed when the lambda returns, so
    // the content is complete on disk before previewDatei reads it.
    auto schreibe = [this](const QString &name, const QByteArray &inhalt) {
        QFile f(umgebung.pfad(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return umgebung.pfad(name);
    };
    w.previewDatei(schreibe("leer.zef", ""));
    QCOMPARE(w.bezeichnung(), QStringLiteral("unbekanntes Dateiformat"));
    w.previewDatei(schreibe("anders.zef", "<Anderes>\n"));
    QCOMPARE(w.bezeichnung(), QStringLiteral("unbekanntes Dateiformat"));

    // Covers three cases at once: blanks before the opening tag are accepted, a value is split off
    // at the first "=" only, so "A=B" stays whole, and the empty street leaves no stray comma in
    // "X, 12345 Y".
    w.previewDatei(schreibe("kopf.zef", "  <Projekt>\nBezeichnung=A=B\nDatum=01.02.2026\nBauherr=X\nStrasse=\nPLZOrt=12345 Y\n</Projekt>\n"));
    QCOMPARE(w.bezeichnung(), QStringLiteral("A=B"));
    QCOMPARE(w.datum(), QStringLiteral("01.02.2026"));
    QCOMPARE(w.bauherr(), QStringLiteral("X, 12345 Y"));
    w.previewDatei(schreibe("strasse.zef", "<Projekt>\nStrasse=Z 1\n</Projekt>\n"));
    // The same widget showed "X, 12345 Y" before, so values from the previous file must not
    // remain.
    QCOMPARE(w.bauherr(), QStringLiteral("Z 1"));

    // Werte so, wie sie eingegeben wurden (die Datei maskiert < > &)
    w.previewDatei(schreibe("maske.zef", "<Projekt>\nBezeichnung=Haus &lt;Nord&gt;\nBauherr=M&amp;M\n"
                                         "PLZOrt=79100 Freiburg\n</Projekt>\n"));
    QCOMPARE(w.bezeichnung(), QStringLiteral("Haus <Nord>"));
    QCOMPARE(w.bauherr(), QStringLiteral("M&M, 79100 Freiburg"));
    // With automatic format detection a label could treat "<Nord>" as markup; plain text shows the
    // brackets as entered.
    QCOMPARE(w.findChild<QLabel *>("tlBezeichnung")->textFormat(), Qt::PlainText);

    w.previewDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"));
    QVERIFY(!w.bezeichnung().isEmpty());
    QVERIFY(w.hatBild());
    // Das Bild ist das Anlagenbild des Navigators fuer dieses Projekt
    Projekt beispiel;
    QVERIFY(beispiel.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    // Draws the expected picture from a separately loaded project at the size of the preview, 75
    // by 100, so the comparison needs no stored reference image.
    AnlageBild schema(nullptr, &beispiel);
    const QImage erwartet = schema.toPixmap(75, 100).toImage();
    const QImage gezeigt = w.findChild<QLabel *>("labelBild")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(gezeigt.size(), QSize(75, 100));
    // QImage also compares the pixel format, so both pictures are first brought to the same one.
    QVERIFY(gezeigt.convertToFormat(QImage::Format_RGB32) == erwartet.convertToFormat(QImage::Format_RGB32));
    // das offene Projekt bleibt unberuehrt
    QCOMPARE(Projekt::instanz()->Bezeichnung, QStringLiteral("Offenes Projekt"));
}

// Generates main() with the application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file instead of a header.
QTEST_MAIN(TstAnwenderdialoge)
#include "tst_anwenderdialoge.moc"
