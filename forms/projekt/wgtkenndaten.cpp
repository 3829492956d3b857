/*
 * Shows the master data of the current project and writes each input straight back into it; there
 * is no separate step for applying. showDaten carries the data from the project to the fields
 * while zeigt blocks the way back, and slotChanged, slotDatum and the slots of the place fields
 * carry input to the project. The place fields are not connected to slotChanged, so code that sets
 * such a text must also set the project. Lists of editors and recipients and files with remarks
 * lie in the folder WIniDir and are handled by the button slots, which ask before deleting an
 * editor or replacing a recipient.
 */
#include "projekt/wgtkenndaten.h"

#include "ausdruck/adresssuche.h"
#include "projekt/dlgempfsuche.h"
#include "kern/global.h"
#include "kern/listendatei.h"
#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "rahmen/rueckfrage.h"
#include "rechner/dlggeohoehe.h"
#include "kern/textdatei.h"
#include "kern/vorlage.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSettings>

// Stands outside the unnamed namespace, because Q_INIT_RESOURCE does not work inside a namespace.
static void ressourcenLaden()
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(hauptfenster);
}

namespace {
const QString titel = QStringLiteral("Zefrol");

// Was ein Feld von einem Text des Projekts zeigt: jede Zeile hoechstens
// Vorlage::maxZeile Zeichen, eine laengere endet mit "…". Ein Text von
// Megabytes aus einer beschaedigten Datei legte das Fenster sonst
// minutenlang lahm; das Projekt behaelt ihn ganz, bis der Benutzer das
// Feld aendert.
QString anzeige(const QString &text) { return Vorlage::gekuerzt(text, Vorlage::maxZeile); }

void info(const QString &text) { Meldung::zeige(Meldung::Information, titel, text); }
} // namespace

wgtKenndaten::wgtKenndaten(QWidget *parent)
    : QWidget(parent)
{
    ressourcenLaden();
    ui.setupUi(this);
    ui.csbGeoHoehe->setBereich(wb::bereich(wb::GeoHoehe));
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    // The same format in which slotDatum stores the date and which showDaten takes apart at the
    // dots.
    ui.deDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ui.deDatum->setLocale(QLocale(QLocale::German, QLocale::Germany));   // Kalender deutsch
    ui.labelName->setMinimumWidth(
        qMax(ui.labelGeoHoehe->sizeHint().width(), ui.labelBezeichnung->sizeHint().width()));

    // Bearbeiter: leerer Eintrag, dann die nicht leeren Zeilen der Liste
    ui.cbBearbeiter->addItem(QString());
    for (const QString &z : ListenDatei::lesen(bearbeiterDatei()))
        if (!z.isEmpty())
            ui.cbBearbeiter->addItem(z);

    // Der Platz geht an die Eingabespalten (Wohnsitz, Standort), nie an die
    // Beschriftungen, auch wenn die Wohnsitzspalte verborgen ist.
    ui.glKenndaten->setColumnStretch(1, 1);
    ui.glKenndaten->setColumnStretch(2, 1);

    // Nur der Standort fragt nach der Hoehe.
    ui.ortEditWohnsitz->mitHoehe = false;
    ui.ortEditEmpf->mitHoehe = false;
    ui.ortEditStandort->mitHoehe = true;

    connect(ui.teBemerkungen, &QTextEdit::textChanged, this, &wgtKenndaten::slotChanged);
    // A new line edit needs an entry here, one in the table of slotChanged and a line in showDaten
    // or empfaengerZeigen; without the table entry its input would not reach the project.
    for (QLineEdit *e : {ui.leBezeichnung, ui.leBauherr, ui.leStrasseStandort, ui.leStrasseWohnsitz,
                         ui.leTelefon, ui.leFax, ui.leMobil, ui.leBauherrEMail, ui.leEmpfName1,
                         ui.leEmpfName2, ui.leEmpfStrasse, ui.leEmpfTel, ui.leEmpfFax, ui.leEmpfMobil,
                         ui.leEmpfEMail})
        connect(e, &QLineEdit::textChanged, this, &wgtKenndaten::slotChanged);
    // currentTextChanged reports typed text as well as a choice from the list.
    connect(ui.cbBearbeiter, &QComboBox::currentTextChanged, this, &wgtKenndaten::slotChanged);
    connect(ui.csbGeoHoehe, &combospinWgt::wertChanged, this, &wgtKenndaten::slotChanged);
    connect(ui.deDatum, &QDateEdit::dateChanged, this, &wgtKenndaten::slotDatum);

    // Die BSM-Suche gibt es nur mit eingerichtetem Programm.
    ui.tbEmpfSuchen->setVisible(!AdressSuche::programm().isEmpty());
}

QString wgtKenndaten::bearbeiterDatei() const { return global->WIniDir + QStringLiteral("/bearbeiter.ini"); }
// With global present this is the same file that dlgEmpfSuche reads and writes, so both sides must
// agree on separator, field order and encoding.
QString wgtKenndaten::empfaengerDatei() const { return global->WIniDir + QStringLiteral("/empfliste.ini"); }

void wgtKenndaten::languageChange()
{
    ui.retranslateUi(this);
}

// Fills the page from the project and can be called again whenever other data is to be shown.
// Since the fields may show shortened texts, a write-back during filling would cut the project's
// data; slotChanged and slotDatum therefore return while zeigt is set, and the rollback resets it
// when the method is left.
void wgtKenndaten::showDaten()
{
    Projekt *p = Projekt::instanz();
    // Zeigen schreibt nie ins Projekt (ein Feld koennte einen Wert anders
    // zurueckgeben, als es ihn bekam).
    const QScopedValueRollback<bool> zeigen(zeigt, true);
    ui.leBezeichnung->setText(anzeige(p->Bezeichnung));
    ui.leBauherr->setText(anzeige(p->Bauherr));
    ui.leStrasseStandort->setText(anzeige(p->Strasse));
    ui.ortEditStandort->setText(anzeige(p->PLZOrt));
    ui.leStrasseWohnsitz->setText(anzeige(p->StrasseWohnsitz));
    ui.leTelefon->setText(anzeige(p->Telefon));
    ui.leFax->setText(anzeige(p->Fax));
    ui.leMobil->setText(anzeige(p->Mobil));
    ui.leBauherrEMail->setText(anzeige(p->Email));
    ui.ortEditWohnsitz->setText(anzeige(p->PLZOrtWohnsitz));

    // "05.03.2021" gives day 5, month 3, year 2021. A missing or non-numeric part counts as 0, so
    // "2021" alone becomes day 2021 of month 0 in year 0, which is invalid and takes the branch
    // for texts that cannot be shown as a date.
    const QStringList teile = p->Datum.split(QLatin1Char('.'));
    auto teil = [&](int i) { return i < teile.size() ? teile.at(i).toInt() : 0; };
    const QDate d(teil(2), teil(1), teil(0));
    // Strictly greater, because the minimum itself is reserved: QDateEdit shows the special text
    // exactly when it stands on its minimum.
    if (d.isValid() && d > ui.deDatum->minimumDate()) {
        ui.deDatum->setSpecialValueText(QString());
        ui.deDatum->setDate(d);
    } else {
        // Ein Datum, das das Feld nicht zeigen kann (leer, unlesbar oder vor
        // seinem Minimum), bleibt im Projekt, wie es ist; das Feld zeigt den
        // Text auf seinem Minimum.
        ui.deDatum->setSpecialValueText(p->Datum.isEmpty() ? QStringLiteral(" ") : anzeige(p->Datum));
        // For an empty date the special text is a single blank, since Qt treats an empty special
        // text as none and would show the minimum as a date.
        ui.deDatum->setDate(ui.deDatum->minimumDate());
    }

    {
        const QSignalBlocker b(ui.teBemerkungen);
        ui.teBemerkungen->setText(anzeige(p->Bemerkungen));
    }
    {
        const QSignalBlocker b(ui.cbBearbeiter);
        ui.cbBearbeiter->setEditText(anzeige(p->Bearbeiter));
    }
    empfaengerZeigen();
    ui.csbGeoHoehe->setWert(p->umgebung.GeoHoehe);
    ui.checkBoxGleich->setChecked(p->StandortGleichWohnsitz);
    // setChecked emits stateChanged only when the state changes. The direct call makes the layout
    // right even if the box already had the desired state; it writes back the value just read.
    on_checkBoxGleich_stateChanged(ui.checkBoxGleich->checkState());
    ui.leBezeichnung->setFocus();
}

// Reads from the project only. That suits showDaten as well as the return from dlgEmpfSuche, whose
// accept has already put the chosen row there.
void wgtKenndaten::empfaengerZeigen()
{
    Projekt *p = Projekt::instanz();
    ui.leEmpfName1->setText(anzeige(p->EmpfName1));
    ui.leEmpfName2->setText(anzeige(p->EmpfName2));
    ui.leEmpfStrasse->setText(anzeige(p->EmpfStrasse));
    ui.ortEditEmpf->setText(anzeige(p->EmpfPLZOrt));
    ui.leEmpfTel->setText(anzeige(p->EmpfTel));
    ui.leEmpfFax->setText(anzeige(p->EmpfFax));
    ui.leEmpfMobil->setText(anzeige(p->EmpfMobil));
    ui.leEmpfEMail->setText(anzeige(p->EmpfEmail));
}

// Shared by the connected fields; sender() tells which one changed. The line edits are found
// through the table, and the remaining three kinds of field need their own way of reading the
// value.
void wgtKenndaten::slotChanged()
{
    if (zeigt)
        return;
    Projekt *p = Projekt::instanz();
    QObject *s = sender();
    // Built anew on each call, because the target addresses belong to the project that is current
    // at that moment.
    const struct
    {
        QLineEdit *feld;
        QString *ziel;
    } zeilen[] = {{ui.leBezeichnung, &p->Bezeichnung}, {ui.leBauherr, &p->Bauherr},
                  {ui.leStrasseStandort, &p->Strasse},  {ui.leTelefon, &p->Telefon},
                  {ui.leStrasseWohnsitz, &p->StrasseWohnsitz}, {ui.leFax, &p->Fax},
                  {ui.leMobil, &p->Mobil},              {ui.leBauherrEMail, &p->Email},
                  {ui.leEmpfName1, &p->EmpfName1},      {ui.leEmpfName2, &p->EmpfName2},
                  {ui.leEmpfStrasse, &p->EmpfStrasse},  {ui.leEmpfTel, &p->EmpfTel},
                  {ui.leEmpfFax, &p->EmpfFax},          {ui.leEmpfMobil, &p->EmpfMobil},
                  {ui.leEmpfEMail, &p->EmpfEmail}};
    for (const auto &z : zeilen)
        if (s == z.feld) {
            *z.ziel = z.feld->text();
            return;
        }
    if (s == ui.teBemerkungen) {
        // Five or more line breaks in a row shrink to two, four stay as they are. Only the stored
        // text is affected; the field keeps what was typed, so the cursor does not jump.
        static const QRegularExpression viele(QStringLiteral("\n{5,}"));
        p->Bemerkungen = ui.teBemerkungen->toPlainText().replace(viele, QStringLiteral("\n\n"));
    } else if (s == ui.cbBearbeiter) {
        p->Bearbeiter = ui.cbBearbeiter->currentText();
    } else if (s == ui.csbGeoHoehe) {
        p->umgebung.GeoHoehe = ui.csbGeoHoehe->wert();
    }
}

void wgtKenndaten::slotDatum(QDate date)
{
    if (zeigt)
        return;
    // Das Minimum steht fuer den Text eines Datums, das das Feld nicht zeigen kann.
    if (date == ui.deDatum->minimumDate() && !ui.deDatum->specialValueText().isEmpty())
        return;
    // Once a real date has been entered, the substitute text is gone, and from then on the minimum
    // is accepted as an ordinary date as well.
    ui.deDatum->setSpecialValueText(QString());
    Projekt::instanz()->Datum = date.toString(QStringLiteral("dd.MM.yyyy"));
}

void wgtKenndaten::on_ortEditStandort_ortSelektiert(QString plzort, double ghoehe)
{
    Projekt *p = Projekt::instanz();
    p->PLZOrt = plzort;
    // A height of -100 leaves the project's height and its field untouched; only the place is
    // taken over.
    if (ghoehe != -100.0) {
        p->umgebung.GeoHoehe = ghoehe;
        ui.csbGeoHoehe->setWert(ghoehe);
    }
}

// textEdited comes from typing and not from setText, so filling the place fields in showDaten does
// not write to the project, and these slots need no check of zeigt.
void wgtKenndaten::on_ortEditStandort_textEdited(QString text) { Projekt::instanz()->PLZOrt = text; }
void wgtKenndaten::on_ortEditWohnsitz_ortSelektiert(QString plzort, double)
{
    Projekt::instanz()->PLZOrtWohnsitz = plzort;
}
void wgtKenndaten::on_ortEditWohnsitz_textEdited(QString text) { Projekt::instanz()->PLZOrtWohnsitz = text; }
void wgtKenndaten::on_ortEditEmpf_ortSelektiert(QString plzort, double) { Projekt::instanz()->EmpfPLZOrt = plzort; }
void wgtKenndaten::on_ortEditEmpf_textEdited(QString text) { Projekt::instanz()->EmpfPLZOrt = text; }

// Stores the choice and rebuilds the grid. showDaten also calls it directly, so it must cope with
// a layout that already fits.
void wgtKenndaten::on_checkBoxGleich_stateChanged(int state)
{
    const bool gleich = state == Qt::Checked;
    Projekt::instanz()->StandortGleichWohnsitz = gleich;
    for (QWidget *w : {static_cast<QWidget *>(ui.labelWohnsitz), static_cast<QWidget *>(ui.labelStandort),
                       static_cast<QWidget *>(ui.leStrasseWohnsitz), static_cast<QWidget *>(ui.ortEditWohnsitz)})
        w->setVisible(!gleich);
    // Ohne Wohnsitzspalte nimmt der Standort beide Spalten ein und beginnt
    // unter den anderen Feldern (sonst stuende er eingerueckt hinter der
    // leeren Spalte).
    const int spalte = gleich ? 1 : 2;
    // With the same address the location starts in column 1 and spans two columns; otherwise it
    // stands in column 2 and spans one.
    const int breite = gleich ? 2 : 1;
    for (QWidget *w : {static_cast<QWidget *>(ui.leStrasseStandort), static_cast<QWidget *>(ui.ortEditStandort)}) {
        int index = ui.glKenndaten->indexOf(w), zeile = 0, c = 0, zs = 0, cs = 0;
        // A widget that is not directly in this grid has no position to read and is passed over.
        if (index < 0)
            continue;
        ui.glKenndaten->getItemPosition(index, &zeile, &c, &zs, &cs);
        // Already in the right place: leaving it alone avoids needless work in the layout.
        if (c == spalte && cs == breite)
            continue;
        // QGridLayout cannot change the column or span of an item, so the widget is taken out and
        // added again in its old row. removeWidget does not delete it.
        ui.glKenndaten->removeWidget(w);
        ui.glKenndaten->addWidget(w, zeile, spalte, 1, breite);
    }
}

void wgtKenndaten::on_pbGHSpeichern_clicked()
{
    // The height is taken from the project, which slotChanged keeps in step with the field.
    const double h = Projekt::instanz()->umgebung.GeoHoehe;
    global->StandartGeoHoehe = h;
    QSettings s;
    s.beginGroup(QStringLiteral("Einstellungen"));
    // The spelling of the key is part of the stored data; changing it would leave values saved
    // earlier unread.
    s.setValue(QStringLiteral("StandartGeoHoehe"), h);
}

void wgtKenndaten::on_tbGeoHoehe_clicked()
{
    int hoehe = 0;
    // Der Dialog sucht gleich nach dem Standort, den die Seite schon nennt
    if (!dlgGeoHoehe::hoeheWaehlen(hoeheDialog, this, &hoehe, Projekt::instanz()->PLZOrt))
        return;
    // Dieselbe Hoehe noch einmal gewaehlt: das Projekt bleibt unveraendert.
    Projekt *p = Projekt::instanz();
    if (p->umgebung.GeoHoehe == hoehe)
        return;
    p->umgebung.GeoHoehe = hoehe;
    ui.csbGeoHoehe->setWert(hoehe);
}

// --- Bearbeiterliste ---

void wgtKenndaten::on_tbBearbeiter_clicked()
{
    // Adds the current name to the selection and to the file. An empty name, or one that is
    // already listed with the same spelling and case, ends the slot without a message.
    const QString name = ui.cbBearbeiter->currentText();
    if (name.isEmpty())
        return;
    for (int i = 0; i < ui.cbBearbeiter->count(); ++i)
        if (ui.cbBearbeiter->itemText(i) == name)
            return;
    {
        // Der Eintrag kommt in die Liste, ohne dass sich der Bearbeiter aendert.
        const QSignalBlocker b(ui.cbBearbeiter);
        ui.cbBearbeiter->addItem(name);
        ui.cbBearbeiter->setEditText(name);
    }
    if (ListenDatei::anhaengen(bearbeiterDatei(), name))
        info(tr("Bearbeiter wurde gespeichert."));
}

// Rebuilds the selection while the text in the field stays. clear() would empty that text and
// report it as a change, hence the blocked signals and the text put back at the end. The first
// entry is empty in either case; leereZeilen decides whether empty lines of the file appear as
// well.
void wgtKenndaten::bearbeiterFuellen(const QStringList &zeilen, bool leereZeilen)
{
    const QSignalBlocker b(ui.cbBearbeiter);
    const QString aktuell = ui.cbBearbeiter->currentText();
    ui.cbBearbeiter->clear();
    ui.cbBearbeiter->addItem(QString());
    for (const QString &z : zeilen)
        if (leereZeilen || !z.isEmpty())
            ui.cbBearbeiter->addItem(z);
    ui.cbBearbeiter->setEditText(aktuell);
}

void wgtKenndaten::on_tbBearbeiterCut_clicked()
{
    QStringList zeilen = ListenDatei::lesen(bearbeiterDatei());
    if (zeilen.isEmpty()) {
        info(tr("Es wurde kein Bearbeiter gefunden."));
        return;
    }
    QVector<Rueckfrage::Eintrag> menue;
    // The entries are numbered from 1, so a result of 0 can mean that nothing was chosen. The
    // third line has index 2 and number 3, and subtracting 1 leads back to 2; 0 becomes -1 and
    // ends the slot. An empty line is shown as a blank so that it can be chosen and removed too.
    for (int i = 0; i < zeilen.size(); ++i)
        menue.append({zeilen.at(i).isEmpty() ? QStringLiteral(" ") : zeilen.at(i), i + 1});
    const int wahl = Rueckfrage::menuWahl(menue) - 1;
    if (wahl < 0)
        return;
    if (wahl >= zeilen.size()) {
        info(tr("Bearbeiter wurde nicht gefunden."));
        return;
    }
    if (!Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                            tr("Soll der Bearbeiter '%1'\naus der Liste entfernt werden?").arg(zeilen.at(wahl)),
                            false))
        return;
    // Removal goes by position and not by name, so of two equal lines only the chosen one
    // disappears.
    zeilen.removeAt(wahl);
    // Der Bearbeiter des Projekts bleibt, wie er ist; nur die Liste aendert sich.
    if (ListenDatei::schreiben(bearbeiterDatei(), zeilen)) {
        bearbeiterFuellen(zeilen, true);
        info(tr("Bearbeiter wurde aus der Datenbank entfernt"));
    }
}

// --- Empfaengerliste ---

void wgtKenndaten::on_tbEmpfSpeichern_clicked()
{
    // The order is that of the columns in dlgEmpfSuche. The separator is removed from each text,
    // because a pasted one would split a field in two and shift those after it.
    QStringList f;
    for (const QLineEdit *e : {static_cast<QLineEdit *>(ui.leEmpfName1), static_cast<QLineEdit *>(ui.leEmpfName2),
                               static_cast<QLineEdit *>(ui.leEmpfStrasse), static_cast<QLineEdit *>(ui.ortEditEmpf),
                               static_cast<QLineEdit *>(ui.leEmpfTel), static_cast<QLineEdit *>(ui.leEmpfFax),
                               static_cast<QLineEdit *>(ui.leEmpfMobil), static_cast<QLineEdit *>(ui.leEmpfEMail)})
        f << e->text().trimmed().remove(ListenDatei::trenner());
    if (f.at(0).isEmpty()) {
        info(tr("Empfängername muss vorhanden sein!\nSpeichern ist nicht möglich."));
        return;
    }
    // The state tells a list that cannot be read from one that does not exist yet; only the former
    // stops the saving.
    ListenDatei::Zustand z = ListenDatei::Fehlt;
    const QStringList alt = ListenDatei::lesen(empfaengerDatei(), &z);
    if (z == ListenDatei::Unlesbar) {
        // Nie eine Liste ersetzen, die nicht gelesen werden konnte.
        Meldung::zeige(Meldung::Warnung, titel,
                       tr("Die Empfängerliste %1 kann nicht gelesen werden.\nDer Empfänger wurde nicht gespeichert.")
                           .arg(QDir::toNativeSeparators(empfaengerDatei())));
        return;
    }
    bool gefunden = false;
    // The new list is only built in memory here. If the user declines the update, it is dropped
    // and the file stays as it was.
    const QStringList neu = ListenDatei::empfaengerEinfuegen(alt, f.join(ListenDatei::trenner()), &gefunden);
    if (gefunden
        && !Rueckfrage::jaNein(this, titel,
                               tr("Es existiert bereits ein Datensatz für diesen Empfänger.\n"
                                  "Sollen die Daten aktualisiert werden?"),
                               true))
        return;
    if (ListenDatei::schreiben(empfaengerDatei(), neu))
        info(tr("Empfängerdaten wurden gespeichert"));
}

void wgtKenndaten::on_tbEmpfLaden_clicked()
{
    const QStringList zeilen = ListenDatei::lesen(empfaengerDatei());
    if (zeilen.isEmpty()) {
        info(tr("Es wurde kein Datensatz gefunden."));
        return;
    }
    // A menu entry carries the index of its line in zeilen, so the choice finds the right line
    // even where the position in the menu differs. The number is again the index plus 1.
    QVector<Rueckfrage::Eintrag> menue;
    for (const ListenDatei::MenuEintrag &e : ListenDatei::empfaengerMenu(zeilen))
        menue.append({e.text.isEmpty() ? QStringLiteral(" ") : e.text, e.index + 1});
    const int wahl = Rueckfrage::menuWahl(menue) - 1;
    // The bounds are checked before at(), which requires a valid index. An empty line holds no
    // recipient and is not loaded.
    if (wahl < 0 || wahl >= zeilen.size() || zeilen.at(wahl).isEmpty())
        return;
    // felder must deliver at least eight entries, because at(7) has no fallback for a missing one.
    const QStringList f = ListenDatei::felder(zeilen.at(wahl));
    ui.leEmpfName1->setText(f.at(0));
    ui.leEmpfName2->setText(f.at(1));
    ui.leEmpfStrasse->setText(f.at(2));
    // The place has to be written to the project by hand; the line edits around it get there
    // through textChanged and slotChanged.
    Projekt::instanz()->EmpfPLZOrt = f.at(3);
    ui.ortEditEmpf->setText(f.at(3));
    ui.leEmpfTel->setText(f.at(4));
    ui.leEmpfFax->setText(f.at(5));
    ui.leEmpfMobil->setText(f.at(6));
    ui.leEmpfEMail->setText(f.at(7));
}

void wgtKenndaten::on_tbEmpfDatenbank_clicked()
{
    dlgEmpfSuche d(this);
    // The dialog saves its list in the destructor, that is when this slot ends, and does so after
    // a cancel as well. Only an accepted dialog has changed the project.
    if (d.exec() == QDialog::Accepted)
        empfaengerZeigen();
}

// Starts the external address search with place and street of the location and fills the recipient
// from its answer. Fields whose key is missing keep their content, but name and place are set in
// any case and become empty if neither of their two keys is present.
void wgtKenndaten::on_tbEmpfSuchen_clicked()
{
    Projekt *p = Projekt::instanz();
    QString text;
    if (!AdressSuche::ausfuehren(p->PLZOrt, p->Strasse, &text))
        return;
    const QMap<QString, QString> w = AdressSuche::auswerten(text);
    auto hat = [&](const char *k) { return w.contains(QLatin1String(k)); };
    auto wert = [&](const char *k) { return w.value(QLatin1String(k)); };

    // First name "A" and name "B" give "A B"; a name alone stays "B" without a leading blank.
    QString name;
    if (hat("BSMVorname"))
        name = wert("BSMVorname") + QLatin1Char(' ');
    if (hat("BSMName"))
        name += wert("BSMName");
    p->EmpfName1 = name;
    ui.leEmpfName1->setText(name);
    if (hat("BSMZusatz"))
        ui.leEmpfName2->setText(wert("BSMZusatz"));
    if (hat("BSMStrasse"))
        ui.leEmpfStrasse->setText(wert("BSMStrasse"));
    // Postcode and place are joined in the same way, such as "12345 Ort", because the project
    // keeps both in one text.
    QString ort;
    if (hat("BSMPlz"))
        ort = wert("BSMPlz") + QLatin1Char(' ');
    if (hat("BSMOrt"))
        ort += wert("BSMOrt");
    p->EmpfPLZOrt = ort;
    ui.ortEditEmpf->setText(ort);
    if (hat("BSMTelefon"))
        ui.leEmpfTel->setText(wert("BSMTelefon"));
    if (hat("BSMFax"))
        ui.leEmpfFax->setText(wert("BSMFax"));
    if (hat("BSMMobil"))
        ui.leEmpfMobil->setText(wert("BSMMobil"));
    if (hat("BSMEmail"))
        ui.leEmpfEMail->setText(wert("BSMEmail"));
}

// --- Bemerkungsdateien ---

void wgtKenndaten::on_tbBemkSpeichern_clicked()
{
    // The emptiness check applies to the text as it would go into the file, not to the raw content
    // of the field.
    const QString text = BemerkungsDatei::text(ui.teBemerkungen->toPlainText());
    if (text.isEmpty()) {
        info(tr("Keine Bemerkungen sind vorhanden!\nSpeichern ist nicht möglich."));
        return;
    }
    QString datei = Rueckfrage::speicherName(this, tr("Zefrol: Bemerkungen speichern in ..."),
                                             global->WIniDir, tr("Projekt Bemerkungen (*.bmk)"));
    if (datei.isEmpty())
        return;
    // The comparison is exact: "a" becomes "a.bmk", "a.txt" becomes "a.txt.bmk", and "a.BMK" also
    // gets the ending appended.
    if (QFileInfo(datei).suffix() != QLatin1String("bmk"))
        datei += QStringLiteral(".bmk");
    if (schreibeTextDatei(datei, text))
        info(tr("Projekt Bemerkungen wurden gespeichert"));
}

void wgtKenndaten::on_tbBemkLaden_clicked()
{
    const QString datei = Rueckfrage::oeffnenName(this, tr("Bemerkungen laden"), global->WIniDir,
                                                  tr("Bemerkungen Dateien (*.bmk);;Alle Dateien (*.*)"));
    if (datei.isEmpty())
        return;
    bool ok = false;
    const QString text = leseTextDatei(datei, &ok);
    // If reading fails, the remarks in the field and in the project stay as they were. After
    // success, textChanged carries the new text into the project.
    if (!ok)
        return;
    // Die Datei haelt Klartext (so schreibt sie das Speichern): ein Text,
    // der mit einer Marke wie "<b>" beginnt, bleibt dieser Text und wird
    // nicht als HTML gelesen (die Marken fielen sonst weg).
    ui.teBemerkungen->setPlainText(BemerkungsDatei::bemerkungen(text));
}

void wgtKenndaten::keyPressEvent(QKeyEvent *event)
{
    // Return moves on to the next field, with Shift to the previous one. The event arrives here
    // only if the focused widget has not used it, so in the remarks Return still starts a new
    // line.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    // Marks the key as unused, so Qt offers it to the parent widget.
    event->ignore();
}
