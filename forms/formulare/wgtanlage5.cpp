#include "formulare/wgtanlage5.h"

#include <QDate>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

#include "ausdruck/ausdruck.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/verbrennungsluft.h"
#include "ausgabe/textedit.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "widgets/combospinwgt.h"
#include "widgets/exclusivecheckboxes.h"

namespace {

const QString anlage5RandGruppe = QStringLiteral("ProtokollAnlage5Einstellungen");

// Die Schluessel des Formulars mit Feld und Art, in der Reihenfolge des
// Vordrucks: C Kaestchen/Optionsknopf, T Zeile, S Zeile ohne Leerraum an
// den Enden, N Zahlenfeld, K Herstellungskosten, H Hinweise (Base64)
struct Anlage5FeldZeile
{
    const char *schluessel;
    const char *objekt;
    char art;
};

const Anlage5FeldZeile anlage5Felder[] = {
    {"Check67LBO", "checkBox67LBO", 'C'},
    {"CheckVordruck", "checkBoxVordruck", 'C'},
    {"CheckAls1", "CheckAls1", 'C'},
    {"CheckAls2", "CheckAls2", 'C'},
    {"CheckAls3", "CheckAls3", 'C'},
    {"BSVName", "lineEditBSVName", 'T'},
    {"BSVAnschrift", "lineEditBSVAnschrift", 'T'},
    {"BauherrName", "leBauherr1", 'T'},
    {"BauherrAnschrift", "leBauherr2", 'T'},
    {"Gemeinde", "leBaugrund1", 'T'},
    {"Gemarkung", "leBaugrund21", 'T'},
    {"Flur", "leBaugrund22", 'T'},
    {"Flurstuck", "leBaugrund23", 'T'},
    {"Strasse", "leBaugrund3", 'S'},
    {"WeichdachJa", "rbWeichdachJa", 'C'},
    {"WeichdachNein", "rbWeichdachNein", 'C'},
    {"Kosten", "doubleSpinBoxKosten", 'K'},
    {"CheckEinrichtung", "CheckEinrichtung", 'C'},
    {"CheckAenderung", "CheckAenderung", 'C'},
    {"CheckVorhabenSchornstein", "checkBoxVorhabenSchornstein", 'C'},
    {"CheckVorhabenAbgasleitung", "checkBoxVorhabenAbgasleitung", 'C'},
    {"CheckVorhabenAenderung", "CheckVorhabenAenderung", 'C'},
    {"CheckVorhabenLAS", "checkBoxVorhabenLAS", 'C'},
    {"CheckVorhabenFeuerst", "CheckVorhabenFeuerst", 'C'},
    {"CheckVorhabenSonstiges", "CheckVorhabenSonstiges", 'C'},
    {"SonstigesVorhaben", "leSonstiges", 'T'},
    {"CheckBrstFest", "checkBrstFest", 'C'},
    {"CheckBrstHeizoel", "checkBrstHeizoel", 'C'},
    {"CheckBrstErdgas", "checkBrstErdgas", 'C'},
    {"CheckBrstFluessiggas", "checkBrstFluessiggas", 'C'},
    {"CheckBrstSonstiges", "checkBrstSonstiges", 'C'},
    {"SonstigeBrennstoff", "leSonstigeBrennstoff", 'T'},
    {"Fst1Hersteller", "leFst1Hersteller", 'T'},
    {"Fst1Art", "leFst1Art", 'T'},
    {"Fst1QN", "csbFst1QN", 'N'},
    {"Fst1Temp", "csbFst1Temp", 'N'},
    {"Fst1Dp", "csbFst1DP", 'N'},
    {"Fst2Hersteller", "leFst2Hersteller", 'T'},
    {"Fst2Art", "leFst2Art", 'T'},
    {"Fst2QN", "csbFst2QN", 'N'},
    {"Fst2Temp", "csbFst2Temp", 'N'},
    {"Fst2Dp", "csbFst2DP", 'N'},
    {"FrmOeffnung", "csbFrmOeffnung", 'N'},
    {"StutzenDh", "csbStutzenDh", 'N'},
    {"GesamtQNFst", "csbGesamtQNFst", 'N'},
    {"checkVwknUZch", "checkVwknUZch", 'C'},
    {"checkVwknCEZch", "checkVwknCEZch", 'C'},
    {"checkVwknSonst", "checkVwknSonst", 'C'},
    {"FstNachweisSonst", "leFstNachweisSonst", 'T'},
    {"CheckMitGeblese", "CheckMitGeblese", 'C'},
    {"CheckOhneGeblese", "CheckOhneGeblese", 'C'},
    {"CheckMitSicherung", "CheckMitSicherung", 'C'},
    {"CheckOhneSicherung", "CheckOhneSicherung", 'C'},
    {"CheckAnschlussSchornstein", "CheckAnschlussSchornstein", 'C'},
    {"CheckAnschlussAbgasleitung", "CheckAnschlussAbgasleitung", 'C'},
    {"CheckAnschlussLAS", "CheckAnschlussLAS", 'C'},
    {"CheckUmspylteAbgasleitung", "CheckUmspylteAbgasleitung", 'C'},
    {"CheckAbgasUEJa", "CheckAbgasUEJa", 'C'},
    {"CheckAbgasUENein", "CheckAbgasUENein", 'C'},
    {"CheckOhneBeschreibung", "CheckOhneBeschreibung", 'C'},
    {"CheckVSGemeinsam", "CheckVSGemeinsam", 'C'},
    {"LichteWeiteVS", "csbLichteWeiteVS", 'N'},
    {"LichteWeite1VS", "csbLichteWeite1VS", 'N'},
    {"LichteWeite2VS", "csbLichteWeite2VS", 'N'},
    {"CheckVSGleichStutzen", "CheckVSGleichStutzen", 'C'},
    {"LaengeVS", "csbLaengeVS", 'N'},
    {"WirksameHoeheVS", "csbWirksameHoeheVS", 'N'},
    {"BaustoffVS", "leBaustoffVS", 'T'},
    {"DickeVS", "csbDickeVS", 'N'},
    {"DaemmDickeVS", "csbDaemmDickeVS", 'N'},
    {"SteigungVS", "csbSteigungVS", 'N'},
    {"WiderVS", "leWiderVS", 'T'},
    {"CheckSchalldaempfer", "CheckSchalldaempfer", 'C'},
    {"CheckAbgasWT", "CheckAbgasWT", 'C'},
    {"DpVS", "csbDpVS", 'N'},
    {"CheckSchornstein", "checkBoxSchornstein", 'C'},
    {"CheckAbgasleitung", "checkBoxAbgasleitung", 'C'},
    {"CheckQuerAenderung", "CheckQuerAenderung", 'C'},
    {"CheckEinfachbelegung", "checkBoxEinfachbelegung", 'C'},
    {"CheckLAS", "checkBoxLAS", 'C'},
    {"CheckMehrfachbelegung", "checkBoxMehrfachbelegung", 'C'},
    {"CheckUnterdruck", "checkBoxUnterdruck", 'C'},
    {"CheckUeberdruck", "checkBoxUeberdruck", 'C'},
    {"CheckTrocken", "checkBoxFE", 'C'},
    {"CheckFeucht", "checkBoxFU", 'C'},
    {"CheckF30", "CheckF30", 'C'},
    {"CheckF90", "CheckF90", 'C'},
    {"WirksameHoehe", "csbWirksameHoehe", 'N'},
    {"LichteWeite", "csbLichteWeite", 'N'},
    {"LichteWeite1", "csbLichteWeite1", 'N'},
    {"LichteWeite2", "csbLichteWeite2", 'N'},
    {"CheckDIN18160", "CheckDIN18160", 'C'},
    {"CheckDINSonst", "CheckDINSonst", 'C'},
    {"DINSonst", "leDINSonst", 'T'},
    {"CheckZulassungsnummer", "CheckZulassungsnummer", 'C'},
    {"Zulassungsnummer", "leZulassungsnummer", 'T'},
    {"InnenschaleBaustoff", "leInnenschaleBaustoff", 'T'},
    {"InnenschaleDicke", "csbInnenschaleDicke", 'N'},
    {"InnenschaleFabrikat", "leInnenschaleFabrikat", 'T'},
    {"DaemmstoffBaustoff", "leDaemmstoffBaustoff", 'T'},
    {"DaemmstoffDicke", "csbDaemmstoffDicke", 'N'},
    {"DaemmstoffFabrikat", "leDaemmstoffFabrikat", 'T'},
    {"RingspaltDicke", "csbRingspaltDicke", 'N'},
    {"SchachtBaustoff", "leSchachtBaustoff", 'T'},
    {"SchachtDicke", "csbSchachtDicke", 'N'},
    {"SchachtFabrikat", "leSchachtFabrikat", 'T'},
    {"WDWGruppe", "leWDWGruppe", 'T'},
    {"SchornsteinZulassung", "leSchornsteinZulassung", 'T'},
    {"CheckBemessungHersteller", "CheckBemessungHersteller", 'C'},
    {"CheckBemessungDIN", "CheckBemessungDIN", 'C'},
    {"CheckAufstellraum", "CheckAufstellraum", 'C'},
    {"CheckVerbund", "CheckVerbund", 'C'},
    {"CheckHeizraum", "CheckHeizraum", 'C'},
    {"CheckFensterTuer", "CheckFensterTuer", 'C'},
    {"CheckRLA", "CheckRLA", 'C'},
    {"CheckRLUA", "CheckRLUA", 'C'},
    {"CheckOffenerKamin", "CheckOffenerKamin", 'C'},
    {"CheckMechLueftung", "CheckMechLueftung", 'C'},
    {"Rauminhalt", "csbRauminhalt", 'N'},
    {"CheckBis35", "CheckBis35", 'C'},
    {"CheckFensterTuer1", "CheckFensterTuer1", 'C'},
    {"CheckVerbund2", "CheckVerbund2", 'C'},
    {"CheckOeffnungInsFreie1", "CheckOeffnungInsFreie1", 'C'},
    {"QuerschOeffnung1", "csbQuerschOeffnung1", 'N'},
    {"CheckVomFreien1", "CheckVomFreien1", 'C'},
    {"RaumVolumen", "csbRaumVolumen", 'N'},
    {"GesamtQN", "csbGesamtQN", 'N'},
    {"SpezRG", "csbSpezRG", 'N'},
    {"QuerschLeitung1", "csbQuerschLeitung1", 'N'},
    {"LaengeLeitung1", "csbLaengeLeitung1", 'N'},
    {"CheckBis50", "CheckBis50", 'C'},
    {"CheckOeffnungInsFreie2", "CheckOeffnungInsFreie2", 'C'},
    {"QuerschOeffnung2", "csbQuerschOeffnung2", 'N'},
    {"CheckVomFreien2", "CheckVomFreien2", 'C'},
    {"QuerschLeitung2", "csbQuerschLeitung2", 'N'},
    {"LaengeLeitung2", "csbLaengeLeitung2", 'N'},
    {"CheckUeber50Gas", "CheckUeber50Gas", 'C'},
    {"CheckOeffnungInsFreie3", "CheckOeffnungInsFreie3", 'C'},
    {"QuerschOeffnung3", "csbQuerschOeffnung3", 'N'},
    {"CheckVomFreien3", "CheckVomFreien3", 'C'},
    {"CheckInAnderenRaumen", "CheckInAnderenRaumen", 'C'},
    {"QuerschLeitung3", "csbQuerschLeitung3", 'N'},
    {"LaengeLeitung3", "csbLaengeLeitung3", 'N'},
    {"CheckUeber50Fest", "CheckUeber50Fest", 'C'},
    {"CheckHeizraumUeber50Fest", "CheckHeizraumUeber50Fest", 'C'},
    {"CheckPlaeneBei", "CheckPlaeneBei", 'C'},
    {"CheckAusfertigungBauherr", "CheckAusfertigungBauherr", 'C'},
    {"CheckAusfertigungBehorde", "CheckAusfertigungBehorde", 'C'},
    {"CheckHinweise", "CheckHinweise", 'C'},
    {"Hinweise", "hinweise", 'H'},
};

// Ein Bezugswert in der Art des Formularwerts, als Text zum Vergleich
QString anlage5BezugAlsText(const QVariant &bezug, const QVariant &wert)
{
    const int zielArt = static_cast<int>(wert.type());
    const int art = static_cast<int>(bezug.type());
    if (art == zielArt)
        return FormularDaten::wertText(bezug);
    if (zielArt == QVariant::Bool) {
        if (art == QVariant::Double || art == QVariant::Int)
            return FormularDaten::wertText(bezug.toDouble() != 0.0);
        return FormularDaten::wertText(FormularDaten::istWahr(bezug.toString()));
    }
    if (zielArt == QVariant::Double) {
        if (art == QVariant::Bool)
            return FormularDaten::wertText(bezug.toBool() ? 1.0 : 0.0);
        if (art == QVariant::Int)
            return FormularDaten::wertText(bezug.toDouble());
        return FormularDaten::wertText(FormularDaten::zahl(bezug.toString()));
    }
    return FormularDaten::wertText(bezug);
}

// Notizen: Base64 der UTF-8-Bytes, gelesen bis zum ersten Nullbyte
QString anlage5HinweiseLesen(const QString &base64)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    const int null = bytes.indexOf('\0');
    if (null >= 0)
        bytes.truncate(null);
    return QString::fromUtf8(bytes);
}

// Das zuletzt angelegte, noch offene Formular (der Dialog ist modal: es
// gibt hoechstens eines)
QPointer<wgtAnlage5> &anlage5Offen()
{
    static QPointer<wgtAnlage5> form;
    return form;
}

// Begleitet den Formular-Editor, solange er Hinweise der Anlage 5 zeigt:
// beim Schliessen des Editors gehen sie ins Formular oder, ist das schon
// zu, gleich in das Projekt, aus dem sie kamen.
class Anlage5Hinweise : public QObject
{
public:
    Anlage5Hinweise(TextEdit *editor, wgtAnlage5 *form)
        : QObject(editor), editor(editor), form(form), projekt(Projekt::instanz()),
          projektDatei(global ? global->projektDatei : QString()), modalitaet(editor->windowModality())
    {
        editor->textZiel = &text;
        editor->installEventFilter(this);
    }

    QString text;
    TextEdit *editor;
    QPointer<wgtAnlage5> form;

    // Den Editor freigeben: kein Ziel mehr, alte Modalitaet
    void loesen()
    {
        editor->removeEventFilter(this);
        if (editor->textZiel == &text)
            editor->textZiel = nullptr;
        if (!editor->isVisible())
            editor->setWindowModality(modalitaet);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj != editor || e->type() != QEvent::Hide || e->spontaneous())
            return false;
        // closeEvent hat den Text schon nach `text` geschrieben
        loesen();
        if (form) {
            form->hinweise = text;
        } else if (Projekt::instanz() == projekt && (global ? global->projektDatei : QString()) == projektDatei) {
            // Ist das Formular inzwischen wieder offen, bekommt es die
            // Hinweise (sonst schriebe es beim Schliessen die alten zurueck).
            wgtAnlage5::hinweiseInsProjekt(projekt, text);
            if (anlage5Offen())
                anlage5Offen()->hinweise = text;
        } else {
            qWarning("Hinweise der Anlage 5 verworfen: inzwischen ist ein anderes Projekt offen");
        }
        deleteLater();
        return false;
    }

private:
    Projekt *projekt;
    QString projektDatei;
    Qt::WindowModality modalitaet;
};

// Der eine Begleiter des einen Editors
QPointer<Anlage5Hinweise> &anlage5Begleiter()
{
    static QPointer<Anlage5Hinweise> begleiter;
    return begleiter;
}

} // namespace

wgtAnlage5::wgtAnlage5(QWidget *parent)
    : wgtFormular({anlage5RandGruppe, QStringLiteral("Anlage5Vorschau"), QStringLiteral("-Anlage5"), 6,
                   QT_TR_NOOP("Anlage5-Protokoll.pdf"), true},
                  parent),
      gruppen(nullptr)
{
    setupUi(this);
    tabBereich = scrollAreaWidgetContents;
    anlage5Offen() = this;

    gruppen = new exclusiveCheckBoxes(this);
    const QList<QPair<int, QList<QAbstractButton *>>> tabelle = {
        {0, {CheckAls1, CheckAls2, CheckAls3}},
        {1, {checkBoxEinfachbelegung, checkBoxMehrfachbelegung}},
        {2, {checkBoxSchornstein, checkBoxAbgasleitung, checkBoxLAS}},
        {3, {checkBoxUnterdruck, checkBoxUeberdruck}},
        {4, {checkBoxFU, checkBoxFE}},
        {5, {checkBrstFest, checkBrstHeizoel, checkBrstErdgas, checkBrstFluessiggas, checkBrstSonstiges}},
        {6, {CheckF30, CheckF90}},
        {7, {CheckMitGeblese, CheckOhneGeblese}},
        {8, {CheckMitSicherung, CheckOhneSicherung}},
        {10, {CheckEinrichtung, CheckAenderung}},
        {11, {checkBoxVorhabenSchornstein, checkBoxVorhabenAbgasleitung, CheckVorhabenAenderung, checkBoxVorhabenLAS,
              CheckVorhabenFeuerst, CheckVorhabenSonstiges}},
        {12, {checkVwknUZch, checkVwknCEZch, checkVwknSonst}},
        {13, {CheckAnschlussSchornstein, CheckAnschlussAbgasleitung, CheckAnschlussLAS}},
        {14, {CheckAbgasUEJa, CheckAbgasUENein}},
        {15, {CheckRLA, CheckRLUA}},
        {16, {CheckAufstellraum, CheckVerbund, CheckHeizraum}},
        {17, {CheckBis35, CheckBis50, CheckUeber50Gas, CheckUeber50Fest}},
        {18, {CheckFensterTuer1, CheckVerbund2, CheckOeffnungInsFreie1, CheckVomFreien1}},
        {19, {CheckOeffnungInsFreie2, CheckVomFreien2}},
        {20, {CheckAusfertigungBauherr, CheckAusfertigungBehorde}},
        {21, {CheckDIN18160, CheckDINSonst, CheckZulassungsnummer}},
        {22, {CheckBemessungHersteller, CheckBemessungDIN}}};
    for (const auto &gruppe : tabelle)
        for (QAbstractButton *b : gruppe.second)
            gruppen->addCheckBox(gruppe.first, b);

    // spez. Raumgroesse = Volumen des Aufstellraums / Gesamtnennwaermeleistung
    connect(csbRaumVolumen, &combospinWgt::wertChanged, this,
            [this](double v) { spezRaumgroesse(v, csbGesamtQN->wert()); });
    connect(csbGesamtQN, &combospinWgt::wertChanged, this,
            [this](double q) { spezRaumgroesse(csbRaumVolumen->wert(), q); });

    for (const Anlage5FeldZeile &z : anlage5Felder) {
        Feld f;
        f.schluessel = QLatin1String(z.schluessel);
        switch (z.art) {
        case 'C': f.art = JaNein; break;
        case 'T': f.art = Text; break;
        case 'S': f.art = TextGetrimmt; break;
        case 'N': f.art = Zahl; break;
        case 'K': f.art = Kosten; break;
        default: f.art = Notiz; break;
        }
        f.widget = f.art == Notiz ? nullptr : findChild<QWidget *>(QLatin1String(z.objekt));
        Q_ASSERT(f.art == Notiz || f.widget);
        felder << f;
    }
}

wgtAnlage5::~wgtAnlage5() = default;

QStringList wgtAnlage5::schluessel()
{
    QStringList liste;
    for (const Anlage5FeldZeile &z : anlage5Felder)
        liste << QLatin1String(z.schluessel);
    return liste;
}

void wgtAnlage5::spezRaumgroesse(double volumen, double leistung)
{
    const double q = leistung > 0 ? volumen / leistung : 0.0;
    if (q != 0.0)
        csbSpezRG->setWert(q);
    else
        csbSpezRG->clear();
}

// ---------------------------------------------------------------------------
// Fuellen und Speichern
// ---------------------------------------------------------------------------

void wgtAnlage5::uebernehmeProjektdaten()
{
    Projekt *p = Projekt::instanz();
    p->protokollVorbelegen();

    projektWerte = FormularWerte::anlage5(*p);
    for (const Feld &f : qAsConst(felder)) {
        auto it = projektWerte.find(f.schluessel);
        if (it != projektWerte.end() && (f.art == Text || f.art == TextGetrimmt))
            *it = FormularDaten::einzeilig(it->toString());
    }
    QMap<QString, QString> gespeichert = FormularDaten::lesen(p->tafDaten);
    for (const Feld &f : qAsConst(felder)) {
        auto it = gespeichert.find(f.schluessel);
        if (it != gespeichert.end() && (f.art == Text || f.art == TextGetrimmt))
            *it = FormularDaten::dekodiert(*it);
    }
    for (auto it = projektWerte.cbegin(); it != projektWerte.cend(); ++it)
        if (!gespeichert.contains(it.key()))
            gespeichert.insert(it.key(), FormularDaten::wertText(it.value()));
    const QStringList vorhanden = gespeichert.keys();

    hinweise = anlage5HinweiseLesen(gespeichert.value(QStringLiteral("Hinweise")));
    if (!gespeichert.contains(QStringLiteral("Hinweise")))
        gespeichert.insert(QStringLiteral("Hinweise"), QString());

    for (const Feld &f : qAsConst(felder)) {
        if (f.art == Notiz)
            continue;
        if (!gespeichert.contains(f.schluessel))
            gespeichert.insert(f.schluessel, QString());
        const QString wert = gespeichert.value(f.schluessel);
        switch (f.art) {
        case JaNein:
            static_cast<QAbstractButton *>(f.widget)->setChecked(FormularDaten::istWahr(wert));
            break;
        case Text:
        case TextGetrimmt:
            static_cast<QLineEdit *>(f.widget)->setText(wert);
            break;
        case Zahl: {
            auto *csb = static_cast<combospinWgt *>(f.widget);
            const double x = FormularDaten::zahl(wert);
            if (x == 0.0)
                csb->clear();
            else
                csb->setWert(x);
            break;
        }
        case Kosten: {
            bool ok = false;
            const double x = wert.toDouble(&ok);
            doubleSpinBoxKosten->setValue(ok && std::isfinite(x) ? x : 0.0);
            break;
        }
        case Notiz:
            break;
        }
    }

    // Weder gespeichert noch abgeleitet: leerer Bezug, gespeichert wird der
    // Schluessel erst, wenn sein Feld etwas traegt.
    for (auto it = gespeichert.cbegin(); it != gespeichert.cend(); ++it)
        if (!vorhanden.contains(it.key()) && !projektWerte.contains(it.key()))
            projektWerte.insert(it.key(), QString());
}

void wgtAnlage5::speichereWerte()
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    if (k.BauherrFreieEingabe) {
        k.Bauherr1 = leBauherr1->text();
        k.Bauherr2 = leBauherr2->text();
    }

    aktuelleWerte.clear();
    for (const Feld &f : qAsConst(felder)) {
        QVariant wert;
        switch (f.art) {
        case JaNein:
            wert = static_cast<QAbstractButton *>(f.widget)->isChecked();
            break;
        case Text:
            wert = FormularDaten::einzeilig(static_cast<QLineEdit *>(f.widget)->text());
            break;
        case TextGetrimmt:
            wert = FormularDaten::einzeilig(static_cast<QLineEdit *>(f.widget)->text()).trimmed();
            break;
        case Zahl:
            wert = static_cast<combospinWgt *>(f.widget)->wert();
            break;
        case Kosten:
            wert = doubleSpinBoxKosten->value();
            break;
        case Notiz:
            wert = hinweise.toUtf8().toBase64();
            break;
        }
        aktuelleWerte.insert(f.schluessel, wert);
    }

    QMap<QString, QString> zeilen;
    for (const Feld &f : qAsConst(felder)) {
        const QVariant &wert = aktuelleWerte[f.schluessel];
        const QString text = FormularDaten::wertText(wert);
        const auto bezug = projektWerte.constFind(f.schluessel);
        if (bezug != projektWerte.cend() && anlage5BezugAlsText(*bezug, wert) == text)
            continue;
        zeilen.insert(f.schluessel, f.art == Text || f.art == TextGetrimmt ? FormularDaten::kodiert(text) : text);
    }
    // Die Zeilen der Anlage 7 bleiben stehen.
    const QStringList eigene = schluessel();
    p->tafDaten = FormularDaten::zusammenfuehren(p->tafDaten, QSet<QString>(eigene.begin(), eigene.end()), zeilen);
}

void wgtAnlage5::hinweiseInsProjekt(Projekt *projekt, const QString &html)
{
    const bool gespeichert = FormularDaten::lesen(projekt->tafDaten).contains(QStringLiteral("Hinweise"));
    projekt->tafDaten = FormularDaten::zeileSetzen(projekt->tafDaten, QStringLiteral("Hinweise"),
                                                  QString::fromLatin1(html.toUtf8().toBase64()), !gespeichert);
}

void wgtAnlage5::on_pbHinweiseBearbeiten_clicked()
{
    TextEdit *editor = TextEdit::instanz();
    // Zeigt der Editor noch Hinweise der Anlage 5 (auch eines schon
    // geschlossenen Formulars), bleibt das Geschriebene: er kommt nur nach
    // vorn und bringt den Text beim Schliessen in dieses Formular.
    QPointer<Anlage5Hinweise> &bisher = anlage5Begleiter();
    if (bisher) {
        if (editor->isVisible() && editor->textZiel == &bisher->text) {
            bisher->form = this;
            editor->raise();
            editor->activateWindow();
            return;
        }
        bisher->loesen();
        delete bisher;
    }
    auto *begleiter = new Anlage5Hinweise(editor, this);
    begleiter->text = hinweise;
    bisher = begleiter;
    if (!editor->isVisible())
        editor->setWindowModality(Qt::NonModal);   // neben dem Formular, nicht davor
    editor->setzeText(hinweise);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

// ---------------------------------------------------------------------------
// Ausdruck
// ---------------------------------------------------------------------------

QString wgtAnlage5::erzeugeHtml()
{
    QString html;
    const QString ordner = global ? global->RAusdruckVorlagenDir : QString();
    if (!FormularVorlage::lesen(ordner + QStringLiteral("/Anlage5SH.html"), &html))
        return QString();
    using FormularVorlage::ersetze;
    const FormularVorlage::Kaestchen kaestchen = FormularVorlage::kaestchen(html);
    ersetze(html, QStringLiteral("CheckChecked"), kaestchen.an);

    const QMap<QString, QVariant> &w = aktuelleWerte;
    auto ja = [&](const char *k) { return w.value(QLatin1String(k)).toBool(); };
    auto c = [&](const char *k) { ersetze(html, QLatin1String(k), kaestchen(ja(k))); };
    auto cWenn = [&](const char *k, bool gruppe) { ersetze(html, QLatin1String(k), kaestchen(gruppe && ja(k))); };
    auto t = [&](const char *k) {
        ersetze(html, QLatin1String(k), FormularVorlage::text(w.value(QLatin1String(k)).toString()));
    };
    auto d = [&](const char *k, const char *steuer) {
        ersetze(html, QLatin1String(k), ja(steuer) ? FormularVorlage::text(w.value(QLatin1String(k)).toString())
                                                   : QString());
    };
    auto n = [&](const char *k, int stellen, bool zeigen = true, const QString &leer = QString()) {
        ersetze(html, QLatin1String(k),
                zeigen ? FormularVorlage::zahl(w.value(QLatin1String(k)).toDouble(), stellen, leer) : leer);
    };
    // Werte mit jedem Vorzeichen: was das Projekt haelt, steht da, auch
    // negativ oder 0; ein Feld ohne Projektwert (leerer Bezug) bleibt ohne
    // Eingabe leer
    auto v = [&](const char *k, int stellen, const QString &zeichen = QString()) {
        const double x = w.value(QLatin1String(k)).toDouble();
        const bool gehalten = !projektWerte.value(QLatin1String(k)).toString().isEmpty();
        ersetze(html, QLatin1String(k),
                gehalten || x != 0.0 ? zeichen + FormularVorlage::zahlMitVorzeichen(x, stellen) : QString());
    };
    const QString nbsp8 = QStringLiteral("&nbsp;").repeated(8);
    const QString nbsp9 = QStringLiteral("&nbsp;").repeated(9);

    for (const char *k : {"Check67LBO", "CheckVordruck", "CheckAls1", "CheckAls2", "CheckAls3"})
        c(k);
    for (const char *k : {"BSVName", "BSVAnschrift", "BauherrName", "BauherrAnschrift", "Gemeinde", "Gemarkung",
                          "Flur", "Flurstuck", "Strasse"})
        t(k);
    n("Kosten", 0);
    for (const char *k : {"WeichdachJa", "WeichdachNein", "CheckEinrichtung", "CheckAenderung",
                          "CheckVorhabenSchornstein", "CheckVorhabenAbgasleitung", "CheckVorhabenAenderung",
                          "CheckVorhabenLAS", "CheckVorhabenFeuerst", "CheckVorhabenSonstiges"})
        c(k);
    d("SonstigesVorhaben", "CheckVorhabenSonstiges");
    for (const char *k : {"CheckBrstFest", "CheckBrstHeizoel", "CheckBrstErdgas", "CheckBrstFluessiggas",
                          "CheckBrstSonstiges"})
        c(k);
    d("SonstigeBrennstoff", "CheckBrstSonstiges");
    t("Fst1Hersteller");
    t("Fst1Art");
    n("Fst1QN", 1);
    n("Fst1Temp", 1);
    // Im Ueberdruck der hoechste Ueberdruck P_WO, so genannt wie in den Nachweisen
    v("Fst1Dp", 2, ja("CheckUeberdruck") ? QStringLiteral("P<sub>WO</sub> ") : QString());
    t("Fst2Hersteller");
    t("Fst2Art");
    n("Fst2QN", 1);
    n("Fst2Temp", 1);
    v("Fst2Dp", 2);
    for (const char *k : {"StutzenDh", "GesamtQNFst", "FrmOeffnung"})
        n(k, 1);
    for (const char *k : {"checkVwknUZch", "checkVwknCEZch", "checkVwknSonst"})
        c(k);
    d("FstNachweisSonst", "checkVwknSonst");
    for (const char *k : {"CheckMitGeblese", "CheckOhneGeblese", "CheckMitSicherung", "CheckOhneSicherung",
                          "CheckAnschlussSchornstein", "CheckAnschlussAbgasleitung", "CheckAnschlussLAS",
                          "CheckUmspylteAbgasleitung", "CheckAbgasUEJa", "CheckAbgasUENein",
                          "CheckOhneBeschreibung", "CheckVSGemeinsam"})
        c(k);
    n("LichteWeiteVS", 1);
    n("LichteWeite1VS", 1);
    n("LichteWeite2VS", 1, true, nbsp8);
    c("CheckVSGleichStutzen");
    n("LaengeVS", 2);
    v("WirksameHoeheVS", 2);
    t("BaustoffVS");
    n("DickeVS", 1);
    n("DaemmDickeVS", 2);
    n("SteigungVS", 1);
    t("WiderVS");
    c("CheckSchalldaempfer");
    c("CheckAbgasWT");
    v("DpVS", 2);
    for (const char *k : {"CheckSchornstein", "CheckAbgasleitung", "CheckQuerAenderung", "CheckEinfachbelegung",
                          "CheckLAS", "CheckMehrfachbelegung", "CheckUnterdruck", "CheckUeberdruck", "CheckTrocken",
                          "CheckFeucht", "CheckF30", "CheckF90"})
        c(k);
    n("WirksameHoehe", 2);
    for (const char *k : {"LichteWeite", "LichteWeite1", "LichteWeite2"})
        n(k, 1, true, nbsp9);
    c("CheckDIN18160");
    c("CheckDINSonst");
    d("DINSonst", "CheckDINSonst");
    c("CheckZulassungsnummer");
    d("Zulassungsnummer", "CheckZulassungsnummer");
    t("InnenschaleBaustoff");
    n("InnenschaleDicke", 2);
    t("InnenschaleFabrikat");
    t("DaemmstoffBaustoff");
    n("DaemmstoffDicke", 2);
    t("DaemmstoffFabrikat");
    n("RingspaltDicke", 2);
    t("SchachtBaustoff");
    n("SchachtDicke", 2);
    for (const char *k : {"SchachtFabrikat", "WDWGruppe", "SchornsteinZulassung"})
        t(k);
    for (const char *k : {"CheckBemessungHersteller", "CheckBemessungDIN", "CheckAufstellraum", "CheckVerbund",
                          "CheckHeizraum", "CheckFensterTuer", "CheckRLA", "CheckRLUA", "CheckOffenerKamin",
                          "CheckMechLueftung"})
        c(k);
    n("Rauminhalt", 1);

    // Verbrennungsluft: die Angaben einer Leistungsklasse gelten nur, wenn
    // ihr Kaestchen angekreuzt ist (wie der Dialog sie zeigt)
    const bool bis35 = ja("CheckBis35");
    c("CheckBis35");
    cWenn("CheckFensterTuer1", bis35);
    const bool raum = bis35 && ja("CheckFensterTuer1");
    n("RaumVolumen", 1, raum);
    n("GesamtQN", 1, raum);
    n("SpezRG", 2, raum);
    cWenn("CheckVerbund2", bis35);
    cWenn("CheckOeffnungInsFreie1", bis35);
    n("QuerschOeffnung1", 1, bis35 && ja("CheckOeffnungInsFreie1"));
    cWenn("CheckVomFreien1", bis35);
    n("QuerschLeitung1", 1, bis35 && ja("CheckVomFreien1"));
    n("LaengeLeitung1", 2, bis35 && ja("CheckVomFreien1"));
    const bool bis50 = ja("CheckBis50");
    c("CheckBis50");
    cWenn("CheckOeffnungInsFreie2", bis50);
    n("QuerschOeffnung2", 1, bis50 && ja("CheckOeffnungInsFreie2"));
    n("QuerschLeitung2", 1, bis50 && ja("CheckVomFreien2"));
    n("LaengeLeitung2", 2, bis50 && ja("CheckVomFreien2"));
    cWenn("CheckVomFreien2", bis50);
    const bool gas = ja("CheckUeber50Gas");
    c("CheckUeber50Gas");
    cWenn("CheckOeffnungInsFreie3", gas);
    n("QuerschOeffnung3", 1, gas && ja("CheckOeffnungInsFreie3"));
    cWenn("CheckVomFreien3", gas);
    n("QuerschLeitung3", 1, gas && ja("CheckVomFreien3"));
    n("LaengeLeitung3", 2, gas && ja("CheckVomFreien3"));
    cWenn("CheckInAnderenRaumen", gas);
    const bool fest = ja("CheckUeber50Fest");
    c("CheckUeber50Fest");
    cWenn("CheckHeizraumUeber50Fest", fest);
    for (const char *k : {"CheckPlaeneBei", "CheckAusfertigungBauherr", "CheckAusfertigungBehorde", "CheckHinweise"})
        c(k);
    // Eine raumluftabhaengige Feuerstaette, deren Verbrennungsluft nicht
    // nachgewiesen ist: oben in Abschnitt 8, vor den Kaestchen, die die
    // Regel des Vordrucks setzt, steht, was fehlt (wie in den Nachweisen der
    // Abgasanlage), sonst entfaellt die Zeile.
    const Projekt &projekt = *Projekt::instanz();
    const Nachweise::EinmalRechnen einmalRechnen(projekt);   // eine Rechnung fuer das ganze Dokument
    auto zeileOderText = [&html](const QString &schluessel, const QString &wert) {
        if (wert.isEmpty())
            html.remove(QRegularExpression(QStringLiteral("<tr>(?:(?!<tr>).)*%%") + schluessel
                                               + QStringLiteral("%%.*?</tr>\\s*"),
                                           QRegularExpression::DotMatchesEverythingOption));
        else
            ersetze(html, schluessel, wert);
    };
    zeileOderText(QStringLiteral("VLHinweis"), FormularVorlage::text(Verbrennungsluft::fehlenderNachweis(projekt)));
    // Unter Abschnitt 8 jeder Nachweis, der nicht erbracht ist, der
    // Rauchsauger, ohne den die Druckbedingung nicht haelt, woraus die
    // Nennwaermeleistung eines Warmluftofens mit Nachheizflaeche besteht und
    // der gerechnete Teillastfall; ohne sie entfaellt der Kasten.
    QStringList hinweiseNachweis = Nachweise::fehlende(projekt);
    hinweiseNachweis << Nachweise::rauchsauger(projekt);
    const Nachweise::Leistung leistung = Nachweise::nennwaermeleistung(projekt);
    if (leistung.zusammengesetzt && leistung.kW > 0)
        hinweiseNachweis << tr("Nennwärmeleistung der Feuerstätte %1 = %2").arg(leistung.zahl(), leistung.grundlage);
    hinweiseNachweis << Nachweise::teillast(projekt);
    hinweiseNachweis.removeAll(QString());
    QStringList zeilenHinweis;
    for (const QString &satz : qAsConst(hinweiseNachweis))
        zeilenHinweis << FormularVorlage::text(satz);
    if (zeilenHinweis.isEmpty())
        html.remove(QRegularExpression(QStringLiteral("<table[^>]*>\\s*<tr><td class=\"kopf\">Hinweise zu den "
                                                      "Nachweisen</td></tr>.*?</table>\\s*"),
                                       QRegularExpression::DotMatchesEverythingOption));
    else
        ersetze(html, QStringLiteral("NachweisHinweise"), zeilenHinweis.join(QStringLiteral("<br>")));

    ersetze(html, QStringLiteral("Datum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Ausdruck::fuegeUnterschriftEin(html);
    Ausdruck::minuszeichen(html);
    return html;
}

QString wgtAnlage5::ausdruckHtml()
{
    return erzeugeHtml();
}

bool wgtAnlage5::mitKurzausdruck() const
{
    return CheckBemessungDIN->isChecked();
}

// ---------------------------------------------------------------------------
// Dialog
// ---------------------------------------------------------------------------

QDialog *wgtAnlage5::erzeugeDialog(QWidget *parent)
{
    return formularDialog(parent, {"Anlage5Dlg", "anlage5.html", true}, [] { return new wgtAnlage5; });
}

void wgtAnlage5::fuelleImDialog()
{
    uebernehmeProjektdaten();
}

int wgtAnlage5::execDialog(QWidget *parent)
{
    return dialogAusfuehren(erzeugeDialog(parent));
}
