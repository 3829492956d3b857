// Dateibefehle des Hauptfensters: Oeffnen, Speichern, Neu, Zuletzt
// geoeffnet, Schliessen; Uebergabe an das Schwesterprogramm.

#include "rahmen/mwwzefrol.h"

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "widgets/layoutsaver.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "rahmen/seitenfabrik.h"
#include "kern/textdatei.h"
#include "rahmen/uebergabe.h"
#include "ausgabe/wgtpreviewbase.h"
#include "rahmen/wgtzefrolnavigator.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QSettings>
#include <QMenu>
#include <QRegularExpression>

namespace {

// Selects the wording in speichernFragen. Beenden has no case of its own there and is handled by
// default.
enum Variante { Oeffnen, Neu, Beenden };

// Shared by the dialog from Rueckfrage and by Qt's own dialog, so both offer the same file types.
QString projektFilter()
{
    return QObject::tr("ZEFROL Projekte (*.zef *.vuv)");
}

} // namespace

// Compares the project with gespeicherterText, the text taken at the end of opening, saving or
// creating. Whatever these commands compute into the project must happen before that text is
// taken, or an untouched project counts as changed.
bool mwwZefrol::istGeaendert()
{
    return Projekt::instanz()->istGeaendert(gespeicherterText);
}

// Returns true if the calling command may go on: nothing was changed, the user gives up the
// changes, or saving succeeded. False means the command must stop before it touches the project.
bool mwwZefrol::speichernFragen(int variante)
{
    if (!istGeaendert())
        return true;
    const QString name = global->projektDatei.isEmpty() ? tr("Unbenannt")
                                                        : QFileInfo(global->projektDatei).fileName();
    Rueckfrage::Frage f;
    f.titel = tr("Projekt geändert...");
    f.symbol = QMessageBox::Question;
    // The answer is the index of the button: 0 without saving, 1 cancel, 2 save first. The three
    // cases below must keep this order, since the answer is evaluated once for all of them; 2 is
    // the default.
    f.standard = 2;
    switch (variante) {
    case Oeffnen:
        f.text = tr("Projekt <b>%1</b> wurde geändert, aber noch nicht gespeichert.<br><br>Wenn Sie ein "
                    "anderes Projekt öffnen, ohne zu speichern, dann gehen Ihre Änderungen verloren.")
                     .arg(name);
        f.knoepfe = {{tr("Die Änderungen\nnicht speichern"), QStringLiteral(":/images/dontsaveopen.png"),
                      QMessageBox::DestructiveRole},
                     {tr("Projekt öffnen\nabbrechen"), QStringLiteral(":/images/dontopen.png"),
                      QMessageBox::RejectRole},
                     {tr("Zuerst speichern\ndann öffnen"), QStringLiteral(":/images/saveopen.png"),
                      QMessageBox::AcceptRole}};
        break;
    case Neu:
        f.text = tr("Projekt <b>%1</b> wurde geändert, aber noch nicht gespeichert.<br><br>Wenn Sie ein "
                    "neues Projekt anlegen, ohne zu speichern, dann gehen Ihre Änderungen verloren.")
                     .arg(name);
        f.knoepfe = {{tr("Die Änderungen\nnicht speichern"), QStringLiteral(":/images/dontsavenew.png"),
                      QMessageBox::DestructiveRole},
                     {tr("Kein neues\nProjekt anlegen"), QStringLiteral(":/images/dontnew.png"),
                      QMessageBox::RejectRole},
                     {tr("Zuerst speichern\ndann neues Projekt"), QStringLiteral(":/images/savenew.png"),
                      QMessageBox::AcceptRole}};
        break;
    default:
        f.text = tr("Projekt <b>%1</b> wurde geändert, aber noch nicht gespeichert.<br><br>Wenn Sie das "
                    "Programm beenden, ohne zu speichern, dann gehen Ihre Änderungen verloren.")
                     .arg(name);
        f.knoepfe = {{tr("Beenden,\nohne zu speichern"), QStringLiteral(":/images/dontsaveexit.png"),
                      QMessageBox::DestructiveRole},
                     {tr("Programm,\nnicht beenden"), QStringLiteral(":/images/dontexit.png"),
                      QMessageBox::RejectRole},
                     {tr("Zuerst speichern,\ndann beenden"), QStringLiteral(":/images/saveexit.png"),
                      QMessageBox::AcceptRole}};
        break;
    }
    const int antwort = Rueckfrage::stelle(this, f);
    if (antwort == 1)
        return false;
    // "Zuerst speichern": misslingt das Speichern oder wird es abgebrochen,
    // unterbleibt der Befehl, damit keine Aenderung verloren geht.
    if (antwort == 2)
        return speichern();
    return true;
}

// Reads a file and makes it the current project. Returns false with a message if it cannot be
// read, and the project so far then stays as it was. Does not ask about unsaved changes; callers
// do that with speichernFragen beforehand.
bool mwwZefrol::oeffneProjekt(const QString &pfad)
{
    ProjektDatei stand = ProjektDatei::Gelesen;
    // The file is read completely before anything is discarded, so both error exits below leave
    // pages, project and file name untouched.
    const QString text = projektDateiLesen(pfad, &stand);
    if (stand == ProjektDatei::NichtZuOeffnen) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(pfad));
        return false;
    }
    if (stand == ProjektDatei::FalschesFormat) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 hat ein falsches Format!").arg(pfad));
        return false;
    }
    // From here on there is no way back: the pages go first, then the single project instance is
    // filled with the new content.
    seitenVerwerfen();
    Projekt *p = Projekt::instanz();
    p->lesenText(text);
    p->vorgabenErgaenzen();

    global->projektDatei = pfad;
    global->suchBegriffe.clear();
    // Files opened in the handover mode do not enter the list of recent files.
    if (!global->trelkonStart) {
        global->addToRecentFiles(pfad);
        zuletztAktualisieren();
    }
    // A file version below 500 gives a notice for two types only; the project is opened and
    // calculated either way.
    if (p->version < 500) {
        if (p->typ == Projekt::TypGrundofen)
            Meldung::zeige(Meldung::Warnung, tr("Hinweis"),
                           tr("<nobr>Der Grundofen dieses geöffneten Projektes wurde nach alter</nobr><br>"
                              "<nobr>Fachregel berechnet. Die aktuelle ZEFROL-Version berechnet</nobr><br>"
                              "<nobr>den Grundofen nach neuer Fachregel %1. Dies führt</nobr><br>"
                              "<nobr>eventuell zu Abweichungen im Ergebnis oder Fehlermeldungen.</nobr>")
                               .arg(p->trolVersionText()));
        else if (p->typ == Projekt::TypWarmluftofen)
            Meldung::zeige(Meldung::Warnung, tr("Hinweis"),
                           tr("<nobr>Der Warmluftofen dieses geöffneten Projektes wurde nach alter<nobr><br>"
                              "<nobr>Fachregel berechnet. Die aktuelle ZEFROL-Version berechnet<nobr><br>"
                              "<nobr>den Warmluftofen nach neuer Fachregel %1. Dies führt<nobr><br>"
                              "<nobr>eventuell zu Abweichungen im Ergebnis oder Fehlermeldungen.<nobr>")
                               .arg(p->trolVersionText()));
    }
    // Endet die Datei vor Abschnitten, die ihre Rechnung nicht braucht,
    // stehen diese auf ihren Vorgaben: einmal gesagt, gerechnet wird
    const QString ende = p->dateiEndeHinweis();
    if (!ende.isEmpty())
        Meldung::zeige(Meldung::Information, tr("Hinweis"), ende);
    fensterTitel();
    // Removes the judgements of the previous project before the calculation; aktionenAbgleichen
    // sets the new ones.
    for (int c : {0, 3, 4, 1, 6})
        navigator()->setStatus(c, -1);
    // Erst rechnen: der Bedarf an Verbrennungsluft kommt aus der Rechnung
    // der Feuerstaette, und erst danach laesst sich die Luftversorgung
    // beurteilen (vorher galt der Bedarf 0 als gedeckt).
    berechnung13384.berechnen(0);
    navigator()->showCategory(0, 0, false);
    categorySelected(0, 0);
    // Judges immediately, which is why the calculation has to be finished. auswahlFstChanged then
    // shows the entries of the type and requests one more judgement through the timer.
    aktionenAbgleichen(true);
    auswahlFstChanged();
    // Ergebnisse des Verbrennungsluftverbunds zur eben gerechneten
    // Feuerstaette: das Zeigen seiner Seite aendert das Projekt dann nicht.
    p->luftverbund.berechnen(true);
    // Taken last, because completing defaults and calculating may write to the project. An earlier
    // text would make a freshly opened file look changed.
    gespeicherterText = p->alsText();
    return true;
}

// completeBaseName drops only the last suffix: "Haus.2.zef" appears as "Haus.2".
void mwwZefrol::fensterTitel()
{
    setWindowTitle(tr("ZEFROL: %1").arg(QFileInfo(global->projektDatei).completeBaseName()));
}

// Keeps lastOpenActions and global->lastOpenList in step by index. Existing actions are reused,
// and new ones are created only while the list is longer.
void mwwZefrol::zuletztAktualisieren()
{
    const QStringList &liste = global->lastOpenList;
    while (lastOpenActions.size() < liste.size()) {
        auto *a = new QAction(lastOpenGroup);
        lastOpenActions.append(a);
        connect(a, &QAction::triggered, this, &mwwZefrol::lastOpenSelect);
        // The action is also kept in lastOpenActions, so it exists even if there is no menu at
        // this moment.
        if (lastOpenMenu)
            lastOpenMenu->addAction(a);
    }
    for (int i = 0; i < liste.size(); ++i)
        lastOpenActions[i]->setText(liste[i]);
}

// One slot serves all entries of the list and recognises the chosen one by sender(); in a direct
// call there is none and nothing happens.
void mwwZefrol::lastOpenSelect()
{
    auto *a = qobject_cast<QAction *>(sender());
    if (!a)
        return;
    if (!speichernFragen(Oeffnen))
        return;
    QString name = a->text();
    // Entries may be relative to the project folder and may lack their suffix: "Haus1" becomes
    // "Haus1.zef" in WProjektenDir, while "alt.vuv" keeps its name.
    if (QDir::isRelativePath(name))
        name = global->WProjektenDir + QLatin1Char('/') + name;
    if (!name.endsWith(QLatin1String(".vuv")))
        name += QStringLiteral(".zef");
    oeffneProjekt(name);
}

// Builds Qt's own file dialog with a project preview. It is returned without being shown, and the
// caller decides its lifetime; fileOpen holds it in a QScopedPointer.
QFileDialog *mwwZefrol::oeffnenDialog(QWidget *eltern, const QString &start)
{
    auto *d = new QFileDialog(eltern);
    d->setObjectName(QStringLiteral("OpenDialog"));
    // The preview is inserted into the dialog's layout, which only Qt's own dialog offers; a
    // native one could not take it.
    d->setOption(QFileDialog::DontUseNativeDialog);
    // Stops files and folders from being changed from within the dialog; it does not restrict what
    // happens to the project later.
    d->setOption(QFileDialog::ReadOnly);
    d->setDefaultSuffix(QStringLiteral("zef"));
    d->setNameFilters({projektFilter(), tr("Alle Dateien (*)")});
    d->setFileMode(QFileDialog::ExistingFile);
    d->setDirectory(start);
    // The cast guards against a dialog whose layout is not a grid; it then works without a
    // preview.
    if (auto *g = qobject_cast<QGridLayout *>(d->layout())) {
        auto *vorschau = new wgtPreviewBase(d);
        // rowCount() is the first free row, so the preview lies below everything else and spans
        // the full width.
        g->addWidget(vorschau, g->rowCount(), 0, 1, g->columnCount());
        connect(d, &QFileDialog::currentChanged, vorschau, &wgtPreviewBase::previewDatei);
    }
    // Lage und Groesse unter dem Objektnamen des Dialogs
    d->installEventFilter(new layoutSaver(d));
    return d;
}

// Asks about unsaved changes first, then for the file. Cancelling in either step leaves the
// project as it is.
void mwwZefrol::fileOpen()
{
    if (!speichernFragen(Oeffnen))
        return;
    // Starts in the folder of the last chosen file, or in the project folder if none has been
    // chosen in this window.
    const QString start = oeffnenOrdner.isEmpty() ? global->WProjektenDir : oeffnenOrdner;
    QString name;
    // A file answerer registered with Rueckfrage must get the question, so Qt's own dialog is
    // bypassed in that case as well.
    if (global->UseNativeOpenDialog1 || Rueckfrage::hatDateiBeantworter()) {
        name = Rueckfrage::oeffnenName(this, tr("Öffnen"), start, projektFilter());
    } else {
        // Qts eigener Dialog mit der Vorschau des Projekts unter dem Cursor
        QScopedPointer<QFileDialog> d(oeffnenDialog(this, start));
        // value(0) yields an empty name for an empty selection, which the test below treats like a
        // cancel.
        if (d->exec() == QDialog::Accepted)
            name = d->selectedFiles().value(0);
    }
    if (name.isEmpty())
        return;
    // Remembered before opening, so the folder is kept even if the file turns out to be
    // unreadable.
    oeffnenOrdner = QFileInfo(name).absolutePath();
    oeffneProjekt(name);
}

namespace {

// Zeilen als HTML-Liste, wie in der Fehlerliste begrenzt: von Meldungen
// einer Art die ersten, dann die Zahl der weiteren
QString begrenzteListe(const QStringList &zeilen)
{
    // Works in two passes over the same lines: all are counted first, so that the second pass can
    // tell how many of a kind are left out.
    Meldung::Begrenzung begrenzung;
    for (const QString &z : zeilen)
        begrenzung.zaehle(z);
    QString liste, weitere;
    for (const QString &z : zeilen) {
        if (!begrenzung.zeige(z, &weitere))
            continue;
        // The lines end up in a rich text message; without escaping, a "<" in them would be taken
        // as markup.
        liste += QStringLiteral("<li>") + z.toHtmlEscaped() + QStringLiteral("</li>");
        // Filled when a remainder has to be reported; it becomes a list item of its own right
        // after the line shown.
        if (!weitere.isEmpty())
            liste += QStringLiteral("<li>") + weitere.toHtmlEscaped() + QStringLiteral("</li>");
    }
    return QStringLiteral("<ul>") + liste + QStringLiteral("</ul>");
}

// Was die geoeffnete Datei enthielt und die gespeicherte nicht mehr
// enthielte (ein Abschnitt zweimal, ohne Schlussmarke, einer, den das
// Programm nicht kennt, der Ofen einer anderen Art, ...): das entscheidet der
// Benutzer, nicht das Speichern. Die Frage nennt je Datensatz, was gegenueber
// der Datei verloren ginge oder sich aenderte (speicherFrage; geoeffnet: das
// Projekt, wie es nach dem Oeffnen dastand). true: speichern.
bool verlustHinnehmen(QWidget *eltern, bool *gefragt, const QString &geoeffnet)
{
    *gefragt = false;
    // Compares against the text from opening or last saving, not against the file on disk.
    const Speicherfrage frage = speicherFrage(*Projekt::instanz(), geoeffnet);
    // Nothing to ask: saving goes ahead, and gefragt stays false, so speichern skips its extra
    // steps.
    if (frage.anlass == Speicherfrage::Keiner)
        return true;
    QStringList befunde = frage.befunde;
    const QStringList &verluste = frage.verluste;
    // Die Ueberschrift sagt es schon: nicht noch einmal in jeder Zeile
    const QString kopf = QCoreApplication::translate("mwwZefrol", "Die Datei ist beschädigt:");
    // The size test leaves a finding alone that has nothing but the heading, since the first
    // letter of the rest is raised below. "Die Datei ist beschädigt: ende fehlt" becomes "Ende
    // fehlt".
    for (QString &b : befunde)
        if (b.startsWith(kopf) && b.size() > kopf.size() + 1) {
            b.remove(0, kopf.size());
            b = b.trimmed();
            b[0] = b.at(0).toUpper();
        }
    const bool beschaedigt = frage.anlass == Speicherfrage::Befunde;
    Rueckfrage::Frage f;
    f.symbol = QMessageBox::Warning;
    if (beschaedigt) {
        // The context is named explicitly because a free function has no tr() of the window class;
        // the texts stay in the same translation context.
        f.titel = QCoreApplication::translate("mwwZefrol", "Beschädigte Datei speichern?");
        f.text = kopf + begrenzteListe(befunde);
    } else if (frage.anlass == Speicherfrage::Unbekanntes) {
        f.titel = QCoreApplication::translate("mwwZefrol", "Unbekannte Abschnitte verwerfen?");
        f.text = QCoreApplication::translate("mwwZefrol", "Die Datei enthält Abschnitte, die das Programm nicht "
                                                          "kennt.")
                 + QLatin1Char(' ');
    } else {
        f.titel = QCoreApplication::translate("mwwZefrol", "Angaben der Datei verwerfen?");
        f.text = QCoreApplication::translate("mwwZefrol", "Die Datei enthält Angaben, die das Programm für dieses "
                                                          "Projekt nicht speichert.")
                 + QLatin1Char(' ');
    }
    f.text += QCoreApplication::translate("mwwZefrol", "Gespeichert wird das Projekt, wie das Programm es jetzt zeigt.");
    // Either promises that the remaining content is kept or lists the losses; the list is
    // shortened by begrenzteListe as well.
    if (verluste.isEmpty())
        f.text += QLatin1Char(' ')
                  + QCoreApplication::translate("mwwZefrol", "Was die Datei sonst enthält, bleibt erhalten.");
    else
        f.text += QLatin1Char(' ')
                  + QCoreApplication::translate("mwwZefrol", "Gegenüber der Datei geht dabei verloren oder "
                                                             "ändert sich:%1")
                        .arg(begrenzteListe(verluste));
    // (hinter der Liste beginnt ein neuer Absatz, hinter dem Satz nicht)
    if (beschaedigt) {
        // Here the previous part ended in a sentence, so a space is needed; after a list the
        // markup separates the two.
        if (verluste.isEmpty())
            f.text += QLatin1Char(' ');
        f.text += QCoreApplication::translate("mwwZefrol", "Danach rechnet das Programm mit dem gespeicherten Projekt.");
    }
    f.knoepfe = {{QCoreApplication::translate("mwwZefrol", "Trotzdem speichern"), QString(),
                  QMessageBox::DestructiveRole},
                 {QCoreApplication::translate("mwwZefrol", "Nicht speichern"), QString(), QMessageBox::RejectRole}};
    // "Nicht speichern" is the default, so confirming without reading does not drop anything from
    // the file.
    f.standard = 1;
    *gefragt = true;
    // Only button 0 counts as consent; any other result means not saving.
    return Rueckfrage::stelle(eltern, f) == 0;
}

} // namespace

// Writes the project to its current file and returns true only if it was written. Without a file
// name, or after a failed write, it passes on to speichernUnter, which calls back here with a new
// name. The chain ends on success, or when the user declines a question or cancels the name
// dialog.
bool mwwZefrol::speichern()
{
    if (global->projektDatei.isEmpty())
        return speichernUnter();
    Projekt *p = Projekt::instanz();
    bool gefragt = false;
    // Asked before anything is written; a refusal leaves file, project and gespeicherterText as
    // they are.
    if (!verlustHinnehmen(this, &gefragt, gespeicherterText))
        return false;
    // Gespeichert wird, was die Frage zusagt: das Projekt, wie es sich zeigt
    if (gefragt)
        p->doppelteEntscheiden();
    QString grund;
    // Kept to find out after the recalculation below whether the project still matches what was
    // written.
    const QString geschrieben = p->alsText();
    bool ok = p->speichern(global->projektDatei, &grund);
    if (ok && gefragt) {
        // Von nun an gilt die gespeicherte Datei: gerechnet wird wie nach dem
        // Oeffnen, und was die Rechnung bestimmt (Durchmesser, Waermedurch-
        // lasswiderstaende, Widerstaende), steht gleich in derselben Datei -
        // ein zweites Speichern schriebe nichts anderes. Der Navigator
        // urteilt sofort ueber das gespeicherte Projekt.
        berechnung13384.berechnen(0);
        // The same order as when opening: first the Feuerstaette, then the Verbrennungsluftverbund
        // that builds on its results.
        p->luftverbund.berechnen(true);
        // Die gezeigte Seite zeigt gleich das gespeicherte Projekt (die
        // Ergebnisseite rechnet dabei, wie wenn sie gewaehlt wird)
        if (QAction *a = seitenGruppe->checkedAction())
            if (const SeitenZeile *z = zeileZu(a))
                seiteZeigen(*z, a);
        // A second write is needed only if calculating or showing the page changed the project. If
        // it fails, the error path below applies just as for the first one.
        if (p->alsText() != geschrieben)
            ok = p->speichern(global->projektDatei, &grund);
        urteileAuffrischen();
    }
    if (ok) {
        // Taken after a possible second write, so it describes what is in the file now and
        // istGeaendert starts from there.
        gespeicherterText = p->alsText();
        global->addToRecentFiles(global->projektDatei);
        zuletztAktualisieren();
        fensterTitel();
        return true;
    }
    const QString ordner = QFileInfo(global->projektDatei).absolutePath();
    // Inside the project folder the advice is to choose another name, elsewhere to switch to the
    // project folder. The paths are compared as absolute paths, since WProjektenDir could be given
    // in another form.
    if (ordner == QFileInfo(global->WProjektenDir).absoluteFilePath())
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("<nobr>Datei <b>«%1»</nobr></b></nobr> kann nicht überschrieben werden!<br><br>"
                          "Wählen Sie bitte einen anderen Dateinamen ein.")
                               .arg(global->projektDatei)
                           + QStringLiteral("<br><br>") + grund.toHtmlEscaped());
    else
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("<nobr>Datei <b>«%1»</b></nobr> kann nicht überschrieben werden! <br><br>"
                          "Versuchen Sie es bitte das Projekt in Ihren Projektordner zu speichern.")
                               .arg(global->projektDatei)
                           + QStringLiteral("<br><br>") + grund.toHtmlEscaped());
    // The result of the second attempt counts: true if the project was finally written under
    // another name.
    return speichernUnter();
}

// Asks for a name, makes it the project file and saves through speichern. On cancel or failure it
// returns false, which lets speichernFragen stop the command that was waiting.
bool mwwZefrol::speichernUnter()
{
    Projekt *p = Projekt::instanz();
    QString vorschlag = global->WProjektenDir;
    if (!global->projektDatei.isEmpty()) {
        // The suggestion has no suffix, so an old "Haus.vuv" is offered as "Haus" and gets ".zef"
        // below.
        vorschlag += QLatin1Char('/') + QFileInfo(global->projektDatei).completeBaseName();
    } else if (!p->Bezeichnung.isEmpty()) {
        QString b = p->Bezeichnung;
        // Keeps letters, digits and underscores. The Unicode option makes umlauts count as
        // letters: "Haus Süd 2" becomes "HausSüd2".
        b.remove(QRegularExpression(QStringLiteral("[^\\w]"), QRegularExpression::UseUnicodePropertiesOption));
        vorschlag += QLatin1Char('/') + b;
    }
    QString name = Rueckfrage::speicherName(this, tr("Projekt speichern unter"), vorschlag,
                                            tr("ZEFROL Projekt (*.zef)"));
    if (name.isEmpty())
        return false;
    // Appends rather than replaces: "plan" becomes "plan.zef", and "plan.vuv" becomes
    // "plan.vuv.zef".
    if (QFileInfo(name).suffix() != QLatin1String("zef"))
        name += QStringLiteral(".zef");
    // The name has to be set before speichern runs, because that writes to projektDatei and would
    // come straight back here if it were empty. The old one is kept for the failure case.
    const QString vorher = global->projektDatei;
    global->projektDatei = name;
    if (speichern())
        return true;
    // Kein Speichern kam zustande: der alte Dateiname gilt weiter.
    if (global->projektDatei == name && !QFileInfo::exists(name))
        global->projektDatei = vorher;
    return false;
}

void mwwZefrol::fileSave()
{
    speichern();
}

void mwwZefrol::fileSaveAs()
{
    speichernUnter();
}

// Writes the current state to a fixed file in the project folder. Neither projektDatei nor
// gespeicherterText changes, so the project still counts as unsaved afterwards.
void mwwZefrol::saveTemp()
{
    schreibeTextDatei(pfadVerbinden(global->WProjektenDir, QStringLiteral("temp13579.2468")),
                      Projekt::instanz()->alsText());
}

// Replaces the project with an empty one after asking about unsaved changes. The pages are
// discarded first, then the same project instance is reset.
void mwwZefrol::fileNew()
{
    if (!speichernFragen(Neu))
        return;
    seitenVerwerfen();
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    // Die Abschnitte des neuen Projekts mit ihrer Bauart, die Feuerstaette
    // seiner Art, wie die Rechnung sie ableitet: damit hat es alle Vorgaben
    // des Oeffnens (vorgabenErgaenzen aenderte nichts mehr), und das Zeigen
    // einer Seite aendert nichts
    p->abschnitteVorgeben(0, 0);
    p->artGewaehlt();
    setWindowTitle(tr("ZEFROL: Unbenannt"));
    navigator()->showCategory(0, 0, false);
    categorySelected(0, 0);
    // With an empty name the next save goes to speichernUnter and cannot hit the file of the
    // previous project.
    global->projektDatei.clear();
    global->suchBegriffe.clear();
    aktionenAbgleichen(false);
    // Taken after all defaults are set, so closing an untouched new project brings no question.
    gespeicherterText = p->alsText();
}

// In the handover mode closing means delivering the data, so uebergabeSchliessen decides and the
// question about unsaved changes is left out. Otherwise the window stays open when that question
// is cancelled or saving fails.
void mwwZefrol::closeEvent(QCloseEvent *event)
{
    if (global->trelkonStart) {
        uebergabeSchliessen(event);
        return;
    }
    if (!speichernFragen(Beenden)) {
        event->ignore();
        return;
    }
    event->accept();
}

// --- Uebergabe ---

void mwwZefrol::show4Vorlan()
{
    Projekt *p = Projekt::instanz();
    // Three sources in this order: trelkon.zef in the handover folder, the project file named by
    // uebergabeProjekt, and finally the general data in allgemein.ini.
    QString kandidat = Uebergabe::datei(QStringLiteral("trelkon.zef"));
    if (!QFileInfo::exists(kandidat) && !uebergabeProjekt.isEmpty()) {
        // The name becomes part of a path only after this check. If it is rejected, kandidat still
        // points to the file that does not exist, and the general data are read below.
        if (Uebergabe::projektNameGueltig(uebergabeProjekt))
            kandidat = pfadVerbinden(global->WProjektenDir, uebergabeProjekt + QStringLiteral(".z4l"));
        else
            qWarning("Projektname der Uebergabe nicht verwendet: %s", qPrintable(uebergabeProjekt));
    }
    if (QFileInfo::exists(kandidat)) {
        if (oeffneProjekt(kandidat)) {
            QAction *a = nullptr;
            // p was fetched before opening but remains valid, because oeffneProjekt fills the same
            // instance; typ is therefore that of the opened project. Its entry is then selected.
            switch (p->typ) {
            case 0: a = ui.weWkoAction; break;
            case 1: a = ui.weGkoAction; break;
            case 2: a = ui.weDBAction; break;
            case 3: a = ui.weOKAction; break;
            case 4: a = ui.weBackofenAction; break;
            case 5: a = ui.weHerdAction; break;
            case 6: a = ui.weGko15544Action; break;
            default: break;
            }
            if (a)
                a->setChecked(true);
        }
        // Also reached if opening failed: allgemein.ini is used only when no project file was
        // found.
        return;
    }
    Uebergabe::leseAllgemein(p, Uebergabe::datei(QStringLiteral("allgemein.ini")));
    // Evaluated after reading the general data, since these may change the project.
    const bool r = p->raumluftabhaengig();
    navigator()->setKategorieSichtbar(6, r);
    ui.vlbAction->setVisible(r);
    categorySelected(0, 0);
    ui.auswahlFstAction->setChecked(true);
    // The data taken over count as the starting state, not as a change by the user.
    gespeicherterText = p->alsText();
}

void mwwZefrol::uebergabeSchliessen(QCloseEvent *event)
{
    Projekt *p = Projekt::instanz();
    // Must come first, since the list of errors decides below whether data are handed over at all.
    berechnung13384.feuerstaetteFehlerliste();
    const QString transfer = Uebergabe::datei(QStringLiteral("transfer.ini"));
    if (p->fehlerListe.isEmpty()) {
        QDir().mkpath(Uebergabe::ordner());
        QString grund;
        if (!schreibeTextDatei(transfer, Uebergabe::transferText(p), &grund)) {
            // Ohne "transfer.ini" bekaeme Trelkon nichts: das Fenster bleibt
            // offen, damit nichts verloren geht.
            Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                           tr("Datei transfer.ini konnte nicht geöffnet werden!") + QStringLiteral("\n") + grund);
            event->ignore();
            return;
        }
    } else {
        // The preset answer is no. Whoever stays is taken to the result entry of the Feuerstaette.
        if (!Rueckfrage::jaNein(this, tr("Frage"),
                                tr("Berechnung ist fehlerhaft. Eine Übernahme der Daten ist<br>nicht möglich. "
                                   "Wirklich beenden?"),
                                false, QMessageBox::Information)) {
            ui.fstergAction->setChecked(true);
            event->ignore();
            return;
        }
        // Eine aeltere "transfer.ini" gehoerte zu einem anderen Stand und
        // darf nicht als aktuell gelesen werden.
        QFile::remove(transfer);
    }
    const QString datei = global->projektDatei;
    // A file belonging to the handover itself is not saved here. The isEmpty test matters because
    // every path contains an empty string; without it, a missing uebergabeProjekt would prevent
    // any other file from being saved.
    if (!datei.isEmpty() && !datei.contains(QLatin1String("trelkon.zef"))
        && (uebergabeProjekt.isEmpty() || !datei.contains(uebergabeProjekt)))
        speichern();
    // Written with or without calculation errors, so the next start of show4Vorlan finds the
    // project in its last state.
    const QString zel = Uebergabe::datei(QStringLiteral("trelkon.zef"));
    QString grund;
    if (!p->speichern(zel, &grund))
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(zel));
    event->accept();
}
