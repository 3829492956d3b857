/*
 * Lets the user compose a mail and leaves recipient, subject and finished text in members for the
 * caller to read after exec(). The constructor fills the fields from the open project and from
 * settings stored per mail type. on_pbStarten_clicked checks the input, stores it as the next
 * default, fills the placeholders and accepts. The edit field keeps the raw placeholders
 * throughout; ersetzePlatzhalter writes the filled text to mailText only, for sending and for the
 * preview. Line breaks are kept as <br> in settings and text files and turned back on loading.
 */
#include "ausgabe/dlgemail.h"
#include "widgets/layoutsaver.h"
#include "ui_dlgemail.h"

#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QWhatsThis>

#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"

namespace {

// QSettings cannot be copied; returning it by value works because the object is constructed
// directly in the caller. Organisation and application name must be set before.
QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

// schluessel is appended to the settings keys, so changing one loses the stored values. betreff is
// only marked for translation here and translated by tr() in the constructor.
struct Art {
    const char *schluessel;
    const char *betreff;
    bool bauherrMail;   // Adresse des Bauherrn statt des Empfaengers
};

// The index is the art passed to the constructor, so the order is fixed. A new entry also needs
// the upper bound 6 in qBound raised. Index 2, for example, stores under "BetreffAuftrag" and
// "TextAuftrag".
const Art arten[] = {{"", QT_TRANSLATE_NOOP("dlgEMail", "Schornsteinberechnung"), false},
                     {"KonfErkl", QT_TRANSLATE_NOOP("dlgEMail", "Fachunternehmererklärung"), false},
                     {"Auftrag", QT_TRANSLATE_NOOP("dlgEMail", "Auftragsprotokoll"), true},
                     {"Abnahme", QT_TRANSLATE_NOOP("dlgEMail", "Abnahmeprotokoll"), true},
                     {"Wartung", QT_TRANSLATE_NOOP("dlgEMail", "Wartungsprotokoll"), true},
                     {"TAF", QT_TRANSLATE_NOOP("dlgEMail", "TAF-Protokoll"), false},
                     {"Anlage5", QT_TRANSLATE_NOOP("dlgEMail", "Anlage 5"), false}};

// Platzhalter, Wert; in dieser Reihenfolge ersetzt
QList<QPair<QString, QString>> platzhalterWerte()
{
    // Read afresh on each call, so the values are current. Replacement goes down the list, so a
    // value containing a later placeholder gets that one filled too; $Bemerkungen is last, so
    // placeholders inside the remarks stay as they are. The constructor sorts the menu by position
    // in this list.
    const Projekt *p = Projekt::instanz();
    return {{QStringLiteral("$AnwName1"), anwender::Anwender1},  {QStringLiteral("$AnwName2"), anwender::Anwender2},
            {QStringLiteral("$AnwPLZOrt"), anwender::PLZOrt},    {QStringLiteral("$AnwStrasse"), anwender::Strasse},
            {QStringLiteral("$AnwTelefon"), anwender::Tel},      {QStringLiteral("$AnwFax"), anwender::Fax},
            {QStringLiteral("$AnwMobil"), anwender::Mobil},      {QStringLiteral("$AnwEMail"), anwender::Email},
            {QStringLiteral("$BVName"), p->Bauherr},             {QStringLiteral("$BVStrasse"), p->Strasse},
            {QStringLiteral("$BVPLZOrt"), p->PLZOrt},            {QStringLiteral("$BVTelefon"), p->Telefon},
            {QStringLiteral("$BVFax"), p->Fax},                  {QStringLiteral("$BVMobil"), p->Mobil},
            {QStringLiteral("$EmpfName1"), p->EmpfName1},        {QStringLiteral("$EmpfName2"), p->EmpfName2},
            {QStringLiteral("$EmpfPLZOrt"), p->EmpfPLZOrt},      {QStringLiteral("$EmpfStrasse"), p->EmpfStrasse},
            {QStringLiteral("$EmpfTelefon"), p->EmpfTel},        {QStringLiteral("$EmpfFax"), p->EmpfFax},
            {QStringLiteral("$EmpfMobil"), p->EmpfMobil},        {QStringLiteral("$EmpfEMail"), p->EmpfEmail},
            {QStringLiteral("$Bemerkungen"), p->Bemerkungen}};
}

} // namespace

QStringList dlgEMail::platzhalterNamen()
{
    QStringList namen;
    for (const auto &pw : platzhalterWerte())
        namen << pw.first;
    return namen;
}

dlgEMail::dlgEMail(QWidget *parent, int art)
    : QDialog(parent)
    , ui(new Ui::dlgEMail)
{
    Q_INIT_RESOURCE(ausdruck);
    // Also connects the on_..._... slots by object name; renaming a widget in the form silently
    // cuts its slot off.
    ui->setupUi(this);
    art = qBound(0, art, 6);
    QSettings s = einstellungen();
    s.beginGroup(QStringLiteral("dlgEMail"));
    empfList = s.value(QStringLiteral("EmpfList")).toStringList();
    auto *empfCompleter = new QCompleter(empfList, this);
    empfCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    ui->lineEditAn->setCompleter(empfCompleter);

    const Projekt *p = Projekt::instanz();
    ui->lineEditAn->setText(arten[art].bauherrMail ? p->Email : p->EmpfEmail);
    ui->groupBoxListe->setVisible(art == 0);
    artKey = QLatin1String(arten[art].schluessel);
    const QString vorgabe = tr(arten[art].betreff);
    betreffList = s.value(QStringLiteral("BetreffList") + artKey).toStringList();
    // The default subject joins the list in memory only; it reaches the settings when
    // on_pbStarten_clicked stores a new subject.
    if (!betreffList.contains(vorgabe))
        betreffList << vorgabe;
    ui->lineEditBetreff->setText(s.value(QStringLiteral("Betreff") + artKey, vorgabe).toString());
    QString text = s.value(QStringLiteral("Text") + artKey, QString()).toString();
    ui->plainTextEdit->setPlainText(text.replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    // The completer copies the list, so it is created after the default subject has been added.
    auto *betreffCompleter = new QCompleter(betreffList, this);
    betreffCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    ui->lineEditBetreff->setCompleter(betreffCompleter);

    platzhalterMenu = new QMenu(tr("Text-Platzhalter"), this);
    QMenu *anw = platzhalterMenu->addMenu(tr("Anwender"));
    QMenu *bv = platzhalterMenu->addMenu(tr("Bauherr"));
    QMenu *empf = platzhalterMenu->addMenu(tr("Empfänger"));
    const QStringList eintraege = {tr("Name1"),   tr("Name2"),   tr("PLZ,Ort"), tr("Straße"), tr("Telefon"),
                                   tr("Fax"),     tr("Mobil"),   tr("E-Mail"),  tr("Name"),   tr("Straße"),
                                   tr("PLZ,Ort"), tr("Telefon"), tr("Fax"),     tr("Mobil"),  tr("Name1"),
                                   tr("Name2"),   tr("PLZ,Ort"), tr("Straße"),  tr("Telefon"), tr("Fax"),
                                   tr("Mobil"),   tr("E-Mail"),  tr("Bemerkungen")};
    const QStringList namen = platzhalterNamen();
    for (int i = 0; i < namen.size(); ++i) {
        // Positions 0 to 7 are the user, 8 to 13 the Bauherr, 14 to 21 the recipient and 22 the
        // remarks. eintraege runs parallel to namen, so an insertion must shift both lists and
        // these limits.
        QMenu *ziel = i < 8 ? anw : i < 14 ? bv : i < 22 ? empf : platzhalterMenu;
        QAction *a = ziel->addAction(eintraege[i], this, &dlgEMail::insertPlatzhalter);
        a->setData(namen[i]);
    }
    ui->tbPlatzhalter->setMenu(platzhalterMenu);
    installEventFilter(new layoutSaver(this));
}

dlgEMail::~dlgEMail()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QSize dlgEMail::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Half of the free screen area; without a screen 512 x 384.
    return QSize(r.width() / 2, r.height() / 2);
}

void dlgEMail::ersetzePlatzhalter()
{
    mailText = ui->plainTextEdit->toPlainText();
    for (const auto &pw : platzhalterWerte())
        mailText.replace(pw.first, pw.second);
}

// Both checks come before the first write, so an incomplete mail leaves the settings untouched and
// the dialog open. mailText has to be filled before accept(), because the caller reads it once
// exec() returns.
void dlgEMail::on_pbStarten_clicked()
{
    empfaenger = ui->lineEditAn->text().trimmed();
    if (empfaenger.isEmpty()) {
        Meldung::zeige(Meldung::Information, tr("Fehler"), tr("Die E-Mail Adresse des Empfängers fehlt!"));
        ui->lineEditAn->setFocus();
        return;
    }
    betreff = ui->lineEditBetreff->text().trimmed();
    if (betreff.isEmpty()) {
        Meldung::zeige(Meldung::Information, tr("Fehler"), tr("Die Betreff-Zeile ist leer!"));
        ui->lineEditBetreff->setFocus();
        return;
    }
    QSettings s = einstellungen();
    s.beginGroup(QStringLiteral("dlgEMail"));
    if (!empfList.contains(empfaenger)) {
        empfList << empfaenger;
        s.setValue(QStringLiteral("EmpfList"), empfList);
    }
    if (!betreffList.contains(betreff)) {
        betreffList << betreff;
        s.setValue(QStringLiteral("BetreffList") + artKey, betreffList);
    }
    s.setValue(QStringLiteral("Betreff") + artKey, betreff);
    // Stores the text with its placeholders, so it can serve as a template for the next project.
    QString text = ui->plainTextEdit->toPlainText();
    s.setValue(QStringLiteral("Text") + artKey, text.replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    ersetzePlatzhalter();
    accept();
}

void dlgEMail::on_plainTextEdit_customContextMenuRequested(QPoint pos)
{
    QMenu *menu = ui->plainTextEdit->createStandardContextMenu();
    const QList<QAction *> vorhanden = menu->actions();
    if (vorhanden.isEmpty()) {
        menu->addMenu(platzhalterMenu);
    } else {
        // Both insertions go before the same action, which gives submenu, separator, standard
        // entries.
        menu->insertMenu(vorhanden.first(), platzhalterMenu);
        menu->insertSeparator(vorhanden.first());
    }
    menu->exec(ui->plainTextEdit->mapToGlobal(pos));
    // The standard menu belongs to the caller. platzhalterMenu survives, since inserting it does
    // not transfer ownership and the dialog is its parent.
    delete menu;
}

void dlgEMail::on_tbTextSpeichern_clicked()
{
    QString text = ui->plainTextEdit->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (text.isEmpty()) {
        Meldung::zeige(Meldung::Information, tr("Fehler"),
                       tr("Kein E-Mail-Text vorhanden!\nSpeichern ist nicht möglich."));
        return;
    }
    QString name = QFileDialog::getSaveFileName(this, tr("Zefrol: E-Mail-Text speichern"),
                                                global ? global->WIniDir : QString(), tr("Text Datei (*.txt)"));
    if (name.isEmpty())
        return;
    // Case counts: "brief.TXT" becomes "brief.TXT.txt".
    if (QFileInfo(name).suffix() != QLatin1String("txt"))
        name += QStringLiteral(".txt");
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream aus(&datei);
    aus << text;
    // Pushes the buffered text into the file before the message reports it as saved.
    aus.flush();
    Meldung::zeige(Meldung::Information, tr("Zefrol"), tr("E-Mail Text wurde gespeichert"));
}

void dlgEMail::on_tbTextLaden_clicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("E-Mail-Text laden"), global ? global->WIniDir : QString(),
                                                      tr("Text Dateien (*.txt);;Alle Dateien (*.*)"));
    if (name.isEmpty())
        return;
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream ein(&datei);
    QString text = ein.readAll();
    // Replaces the whole text in the field; ordinary line breaks in a file are kept as well.
    ui->plainTextEdit->setPlainText(text.replace(QStringLiteral("<br>"), QStringLiteral("\n")));
}

void dlgEMail::on_tbTextVorschau_clicked()
{
    ersetzePlatzhalter();
    // Escaping must come before the line breaks are replaced, or the inserted <br> would itself
    // show as text: "a<b" stays readable and the breaks still work.
    QWhatsThis::showText(ui->tbTextVorschau->mapToGlobal(ui->tbTextVorschau->rect().bottomRight()),
                         mailText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")), this);
}

void dlgEMail::insertPlatzhalter()
{
    // sender() is set only while a signal is being handled; a direct call inserts nothing.
    if (auto *a = qobject_cast<QAction *>(sender()))
        ui->plainTextEdit->insertPlainText(a->data().toString());
}

// Short and long form exclude each other, yet both may be off, unlike radio buttons. clicked() is
// not emitted by setChecked(), so the two handlers do not trigger each other.
void dlgEMail::on_checkBoxKurz_clicked()
{
    if (ui->checkBoxKurz->isChecked() && ui->checkBoxLang->isChecked())
        ui->checkBoxLang->setChecked(false);
}

void dlgEMail::on_checkBoxLang_clicked()
{
    if (ui->checkBoxKurz->isChecked() && ui->checkBoxLang->isChecked())
        ui->checkBoxKurz->setChecked(false);
}

// A second pair, independent of the first: Kurz and FstLang may be sent together.
void dlgEMail::on_checkBoxFstKurz_clicked()
{
    if (ui->checkBoxFstKurz->isChecked() && ui->checkBoxFstLang->isChecked())
        ui->checkBoxFstLang->setChecked(false);
}

void dlgEMail::on_checkBoxFstLang_clicked()
{
    if (ui->checkBoxFstKurz->isChecked() && ui->checkBoxFstLang->isChecked())
        ui->checkBoxFstKurz->setChecked(false);
}
