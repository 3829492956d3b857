#include "formulare/wgttaf.h"

#include <QButtonGroup>
#include <QDate>

#include "ausdruck/ausdruck.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/verbrennungsluft.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "widgets/combospinwgt.h"
#include "widgets/labeleventfilter.h"

namespace {

const QString tafRandGruppe = QStringLiteral("ProtokollTAF7Einstellungen");

// Die Zeile "Telefon" des Vordrucks traegt ihre Bezeichnung selbst: die
// Telefonangaben des Bauherrn ohne vorangestelltes "Tel.: " (Fax und Mobil
// behalten ihre)
QString telefonOhneBezeichnung(const QString &angaben)
{
    const QString tel = QObject::tr("Tel.: ");
    return angaben.startsWith(tel) ? angaben.mid(tel.size()) : angaben;
}

// Die Felder des Formulars: Schluessel, Objektname, Art
// (K Kaestchen, L Zeile, N Zahl, T mehrzeiliger Text)
struct TafFeldZeile
{
    const char *schluessel;
    const char *objekt;
    char art;
};

const TafFeldZeile tafFelder[] = {
    {"CheckAls1", "CheckAls1", 'K'},
    {"CheckAls2", "CheckAls2", 'K'},
    {"CheckAls3", "CheckAls3", 'K'},
    {"Gemeinde", "leBaugrund1", 'L'},
    {"Flur", "leBaugrund2", 'L'},
    {"Strasse", "leBaugrund3", 'L'},
    {"Beschreibung", "plainTextEditBauvorhaben", 'T'},
    {"Verwendbarkeitsnachweis", "lineEditSystem", 'L'},
    {"WirksameHoehe", "csbWirksameHoehe", 'N'},
    {"CheckSystem", "checkBoxSystem", 'K'},
    {"CheckMontageanlage", "checkBoxMontage", 'K'},
    {"CheckLAS", "checkBoxLAS", 'K'},
    {"CheckAbgasleitung", "checkBoxAbgasleitung", 'K'},
    {"CheckSchornstein", "checkBoxSchornstein", 'K'},
    // trocken = feuchteempfindlich, feucht = feuchteunempfindlich
    {"CheckTrocken", "checkBoxFE", 'K'},
    {"CheckFeucht", "checkBoxFU", 'K'},
    {"CheckUnterdruck", "checkBoxUnterdruck", 'K'},
    {"CheckUeberdruck", "checkBoxUeberdruck", 'K'},
    {"CheckEinfachbelegung", "checkBoxEinfachbelegung", 'K'},
    {"CheckMehrfachbelegung", "checkBoxMehrfachbelegung", 'K'},
    {"LichteWeite1", "csbLichteWeite1", 'N'},
    {"LichteWeite2", "csbLichteWeite2", 'N'},
    {"LichteWeite", "csbLichteWeite", 'N'},
    {"CheckBemessungHersteller", "CheckBemessungHersteller", 'K'},
    {"CheckBemessungDIN", "CheckBemessungDIN", 'K'},
    {"CheckBemessungBerechnung", "CheckBemessungBerechnung", 'K'},
    {"BemessungDIN", "leBemessungDIN", 'L'},
    {"InnenschaleBaustoff", "leInnenschaleBaustoff", 'L'},
    {"InnenschaleFabrikat", "leInnenschaleFabrikat", 'L'},
    {"InnenschaleZulassung", "leInnenschaleZulassung", 'L'},
    {"InnenschaleDicke", "csbInnenschaleDicke", 'N'},
    {"DaemmstoffBaustoff", "leDaemmstoffBaustoff", 'L'},
    {"DaemmstoffFabrikat", "leDaemmstoffFabrikat", 'L'},
    {"DaemmstoffZulassung", "leDaemmstoffZulassung", 'L'},
    {"DaemmstoffDicke", "csbDaemmstoffDicke", 'N'},
    {"RingspaltDicke", "csbRingspaltDicke", 'N'},
    {"SchachtBaustoff", "leSchachtBaustoff", 'L'},
    {"SchachtFabrikat", "leSchachtFabrikat", 'L'},
    {"SchachtZulassung", "leSchachtZulassung", 'L'},
    {"SchachtDicke", "csbSchachtDicke", 'N'},
    {"CheckF30", "CheckF30", 'K'},
    {"CheckF90", "CheckF90", 'K'},
    {"Fst1Hersteller", "leFst1Hersteller", 'L'},
    {"Fst1Art", "leFst1Art", 'L'},
    {"Fst1Brst", "leFst1Brst", 'L'},
    {"Fst1Zulassung", "leFst1Zulassung", 'L'},
    {"Fst1QN", "csbFst1QN", 'N'},
    {"Fst1Temp", "csbFst1Temp", 'N'},
    {"Fst2Hersteller", "leFst2Hersteller", 'L'},
    {"Fst2Art", "leFst2Art", 'L'},
    {"Fst2Brst", "leFst2Brst", 'L'},
    {"Fst2Zulassung", "leFst2Zulassung", 'L'},
    {"Fst2QN", "csbFst2QN", 'N'},
    {"Fst2Temp", "csbFst2Temp", 'N'},
    {"Fst3Hersteller", "leFst3Hersteller", 'L'},
    {"Fst3Art", "leFst3Art", 'L'},
    {"Fst3Brst", "leFst3Brst", 'L'},
    {"Fst3Zulassung", "leFst3Zulassung", 'L'},
    {"Fst3QN", "csbFst3QN", 'N'},
    {"Fst3Temp", "csbFst3Temp", 'N'},
    {"SonstigeBrennstoff", "leSonstigeBrennstoff", 'L'},
    {"CheckMitGeblese", "CheckMitGeblese", 'K'},
    {"CheckOhneGeblese", "CheckOhneGeblese", 'K'},
    {"CheckMitSicherung", "CheckMitSicherung", 'K'},
    {"CheckOhneSicherung", "CheckOhneSicherung", 'K'},
    {"CheckAufstellraum", "CheckAufstellraum", 'K'},
    {"CheckVomFreien", "CheckVomFreien", 'K'},
    {"CheckUmspylteAbgasleitung", "CheckUmspylteAbgasleitung", 'K'},
    {"Zuluftoffnung", "csbZuluftoffnung", 'N'},
    {"Zuluftleitung", "csbZuluftleitung", 'N'},
    {"Abluftoffnung", "csbAbluftoffnung", 'N'},
    {"Ablufschacht", "csbAblufschacht", 'N'},
    {"SonstigeAngaben", "plainTextSonstigeAngaben", 'T'},
};

// Vergleich eines Formularwerts mit seinem Projektwert: Text gegen Zahl wird
// als Zahl verglichen, Zahlen verschiedener Typen nach ihrem Wert.
bool tafGleich(const QVariant &projekt, const QVariant &formular)
{
    switch (static_cast<int>(formular.type())) {
    case QVariant::Bool:
        return FormularDaten::istWahr(FormularDaten::wertText(projekt)) == formular.toBool();
    case QVariant::Double:
        return FormularDaten::zahl(FormularDaten::wertText(projekt)) == formular.toDouble();
    default:
        return FormularDaten::wertText(projekt) == formular.toString();
    }
}

} // namespace

wgtTAF::wgtTAF(QWidget *parent)
    : wgtFormular({tafRandGruppe, QStringLiteral("TAFVorschau"), QStringLiteral("-TAF"), 5,
                   QT_TR_NOOP("TAF-Protokoll.pdf"), true},
                  parent),
      labelFilter(nullptr)
{
    setupUi(this);
    tabBereich = scrollAreaWidgetContents;

    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(labelBauherr, tr("klicken->Sperre aufheben"), tr("klicken->Projektkenndaten übernehmen"),
                          true);
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtTAF::labelClickedSlot);

    const QList<QList<QAbstractButton *>> gruppen = {
        {CheckAls1, CheckAls2, CheckAls3},
        {checkBoxEinfachbelegung, checkBoxMehrfachbelegung},
        {checkBoxSchornstein, checkBoxAbgasleitung, checkBoxLAS},
        {checkBoxUnterdruck, checkBoxUeberdruck},
        {checkBoxFU, checkBoxFE},
        {checkBoxSystem, checkBoxMontage},
        {CheckF30, CheckF90},
        {CheckMitGeblese, CheckOhneGeblese},
        {CheckMitSicherung, CheckOhneSicherung},
        {CheckAufstellraum, CheckVomFreien}};
    for (const auto &knoepfe : gruppen) {
        auto *g = new QButtonGroup(this);
        g->setExclusive(true);
        for (QAbstractButton *b : knoepfe)
            g->addButton(b, -1);
    }

    for (const TafFeldZeile &z : tafFelder) {
        Feld f;
        f.schluessel = QLatin1String(z.schluessel);
        f.art = z.art == 'K' ? Kaestchen : z.art == 'L' ? Zeile : z.art == 'N' ? Zahl : Text;
        f.widget = findChild<QWidget *>(QLatin1String(z.objekt));
        Q_ASSERT(f.widget);
        felder << f;
    }
}

wgtTAF::~wgtTAF() = default;

QStringList wgtTAF::schluessel()
{
    QStringList liste;
    for (const TafFeldZeile &z : tafFelder)
        liste << QLatin1String(z.schluessel);
    return liste;
}

void wgtTAF::ladeWerte()
{
    Projekt *p = Projekt::instanz();
    p->protokollVorbelegen();
    QMap<QString, QString> gespeichert = FormularDaten::lesen(p->tafDaten);
    for (const Feld &f : qAsConst(felder)) {
        auto it = gespeichert.find(f.schluessel);
        if (it != gespeichert.end() && (f.art == Zeile || f.art == Text))
            *it = FormularDaten::dekodiert(*it);
    }

    projektWerte = FormularWerte::anlage7(*p);
    // Zeilen bleiben einzeilig, mehrzeilige Texte mit "<br>": so, wie das
    // Formular sie speichert, sonst gaelte ein unveraendertes Feld als
    // geaendert.
    for (const Feld &f : qAsConst(felder)) {
        auto it = projektWerte.find(f.schluessel);
        if (it == projektWerte.end())
            continue;
        if (f.art == Zeile)
            *it = FormularDaten::einzeilig(it->toString());
        else if (f.art == Text)
            *it = FormularDaten::zeilenAlsBr(it->toString());
    }
    for (auto it = projektWerte.cbegin(); it != projektWerte.cend(); ++it)
        if (!gespeichert.contains(it.key()))
            gespeichert.insert(it.key(), FormularDaten::wertText(it.value()));

    for (const Feld &f : qAsConst(felder)) {
        const QString wert = gespeichert.value(f.schluessel);
        switch (f.art) {
        case Kaestchen:
            static_cast<QAbstractButton *>(f.widget)->setChecked(FormularDaten::istWahr(wert));
            break;
        case Zeile:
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
        case Text:
            static_cast<QPlainTextEdit *>(f.widget)->setPlainText(FormularDaten::brAlsZeilen(wert));
            break;
        }
    }

    const KonfErklDaten &k = p->konfErkl;
    labelFilter->setGesperrt(labelBauherr, !k.BauherrFreieEingabe);
    for (QLineEdit *le : {leBauherr1, leBauherr2, leBauherr3, leBauherr4})
        le->setEnabled(k.BauherrFreieEingabe);
    leBauherr1->setText(k.Bauherr1);
    leBauherr2->setText(k.Bauherr2);
    leBauherr3->setText(p->Email);
    leBauherr4->setText(k.Bauherr3);
}

void wgtTAF::speichereWerte()
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    if (k.BauherrFreieEingabe) {
        k.Bauherr1 = leBauherr1->text();
        k.Bauherr2 = leBauherr2->text();
        k.Bauherr3 = leBauherr4->text();
        p->Email = leBauherr3->text();
    }

    formularWerte.clear();
    for (const Feld &f : qAsConst(felder)) {
        QVariant wert;
        switch (f.art) {
        case Kaestchen:
            wert = static_cast<QAbstractButton *>(f.widget)->isChecked();
            break;
        case Zeile:
            wert = FormularDaten::einzeilig(static_cast<QLineEdit *>(f.widget)->text());
            break;
        case Zahl:
            wert = static_cast<combospinWgt *>(f.widget)->wert();
            break;
        case Text:
            wert = FormularDaten::zeilenAlsBr(static_cast<QPlainTextEdit *>(f.widget)->toPlainText());
            break;
        }
        formularWerte.insert(f.schluessel, wert);
    }

    QMap<QString, QString> zeilen;
    for (const Feld &f : qAsConst(felder)) {
        const QVariant &wert = formularWerte[f.schluessel];
        const auto pw = projektWerte.constFind(f.schluessel);
        if (pw != projektWerte.cend() && tafGleich(*pw, wert))
            continue;
        const QString text = FormularDaten::wertText(wert);
        zeilen.insert(f.schluessel, f.art == Zeile || f.art == Text ? FormularDaten::kodiert(text) : text);
    }
    // Die Zeilen der Anlage 5 bleiben stehen.
    const QStringList eigene = schluessel();
    p->tafDaten = FormularDaten::zusammenfuehren(p->tafDaten, QSet<QString>(eigene.begin(), eigene.end()), zeilen);
}

void wgtTAF::labelClickedSlot(QObject *sender)
{
    if (sender != labelBauherr)
        return;
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    k.BauherrFreieEingabe = !k.BauherrFreieEingabe;
    for (QLineEdit *le : {leBauherr1, leBauherr2, leBauherr3, leBauherr4})
        le->setEnabled(k.BauherrFreieEingabe);
    if (!k.BauherrFreieEingabe) {
        p->kenndatenUebernehmen();
        leBauherr1->setText(k.Bauherr1);
        leBauherr2->setText(k.Bauherr2);
        leBauherr3->setText(p->Email);
        leBauherr4->setText(k.Bauherr3);
    }
}

// ---------------------------------------------------------------------------
// Ausdruck
// ---------------------------------------------------------------------------

QString wgtTAF::ersetzePlatzhalter()
{
    QString html;
    const QString ordner = global ? global->RAusdruckVorlagenDir : QString();
    if (!FormularVorlage::lesen(ordner + QStringLiteral("/Anlage7BW.xml"), &html))
        return QString();

    using FormularVorlage::ersetze;
    const FormularVorlage::Kaestchen kaestchen = FormularVorlage::kaestchen(html);
    ersetze(html, QStringLiteral("CheckChecked"), kaestchen.an);

    const QMap<QString, QVariant> &w = formularWerte;
    auto check = [&](const QString &k) { ersetze(html, k, kaestchen(w.value(k).toBool())); };
    auto text = [&](const QString &k) { ersetze(html, k, FormularVorlage::text(w.value(k).toString())); };
    auto zahl = [&](const QString &k, int stellen, const QString &leer) {
        ersetze(html, k, FormularVorlage::zahl(w.value(k).toDouble(), stellen, leer));
    };
    const Projekt *p = Projekt::instanz();
    const Nachweise::EinmalRechnen einmalRechnen(*p);   // eine Rechnung fuer das ganze Dokument
    const KonfErklDaten &kd = p->konfErkl;

    for (const char *k : {"CheckAls1", "CheckAls2", "CheckAls3"})
        check(QLatin1String(k));
    ersetze(html, QStringLiteral("Bauherr1"), FormularVorlage::text(kd.Bauherr1));
    ersetze(html, QStringLiteral("Bauherr2"), FormularVorlage::text(kd.Bauherr2));
    ersetze(html, QStringLiteral("Bauherr3"), FormularVorlage::text(p->Email));
    ersetze(html, QStringLiteral("Bauherr4"), FormularVorlage::text(telefonOhneBezeichnung(kd.Bauherr3)));
    ersetze(html, QStringLiteral("Unternehmer1"), FormularVorlage::text(kd.Unternehmer1));
    ersetze(html, QStringLiteral("Unternehmer2"), FormularVorlage::text(kd.Unternehmer2));
    text(QStringLiteral("Gemeinde"));
    text(QStringLiteral("Flur"));
    text(QStringLiteral("Strasse"));
    ersetze(html, QStringLiteral("Beschreibung"),
            FormularVorlage::text(w.value(QStringLiteral("Beschreibung")).toString(), true));
    for (const char *k : {"CheckSchornstein", "CheckAbgasleitung", "CheckEinfachbelegung", "CheckLAS",
                          "CheckMehrfachbelegung", "CheckUnterdruck", "CheckUeberdruck", "CheckTrocken",
                          "CheckFeucht", "CheckSystem", "CheckMontageanlage"})
        check(QLatin1String(k));
    text(QStringLiteral("Verwendbarkeitsnachweis"));
    text(QStringLiteral("InnenschaleBaustoff"));
    zahl(QStringLiteral("InnenschaleDicke"), 2, QString());
    text(QStringLiteral("InnenschaleFabrikat"));
    text(QStringLiteral("InnenschaleZulassung"));
    text(QStringLiteral("DaemmstoffBaustoff"));
    zahl(QStringLiteral("DaemmstoffDicke"), 2, QString());
    text(QStringLiteral("DaemmstoffFabrikat"));
    text(QStringLiteral("DaemmstoffZulassung"));
    zahl(QStringLiteral("RingspaltDicke"), 2, QString());
    text(QStringLiteral("SchachtBaustoff"));
    zahl(QStringLiteral("SchachtDicke"), 2, QString());
    text(QStringLiteral("SchachtFabrikat"));
    text(QStringLiteral("SchachtZulassung"));
    check(QStringLiteral("CheckF30"));
    check(QStringLiteral("CheckF90"));
    zahl(QStringLiteral("WirksameHoehe"), 2, QString());
    for (const char *k : {"LichteWeite", "LichteWeite1", "LichteWeite2"})
        zahl(QLatin1String(k), 1, QStringLiteral("--"));
    for (const char *k : {"CheckBemessungHersteller", "CheckBemessungDIN", "CheckBemessungBerechnung"})
        check(QLatin1String(k));
    text(QStringLiteral("BemessungDIN"));
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        text(QStringLiteral("Fst%1Hersteller").arg(n));
        text(QStringLiteral("Fst%1Art").arg(n));
        zahl(QStringLiteral("Fst%1QN").arg(n), 1, QString());
        zahl(QStringLiteral("Fst%1Temp").arg(n), 1, QString());
        text(QStringLiteral("Fst%1Brst").arg(n));
        text(QStringLiteral("Fst%1Zulassung").arg(n));
    }
    text(QStringLiteral("SonstigeBrennstoff"));
    for (const char *k : {"CheckMitGeblese", "CheckOhneGeblese", "CheckMitSicherung", "CheckOhneSicherung",
                          "CheckAufstellraum", "CheckVomFreien", "CheckUmspylteAbgasleitung"})
        check(QLatin1String(k));
    for (const char *k : {"Zuluftoffnung", "Zuluftleitung", "Abluftoffnung", "Ablufschacht"})
        zahl(QLatin1String(k), 2, QString());

    // Sonstige Angaben: mindestens drei Zeilen Platz auf dem Vordruck.
    // Zuerst jeder Nachweis, der nicht erbracht ist (auch die
    // Verbrennungsluft einer Feuerstaette, die sie aus dem Raum nimmt:
    // Abschnitt 6 verlangt sonst keine Angaben), dann der Rauchsauger, ohne
    // den die Druckbedingung nicht haelt, woraus die Nennwaermeleistung
    // eines Warmluftofens mit Nachheizflaeche besteht und der gerechnete
    // Teillastfall (die Zeile der Feuerstaette nennt die Nennwaermeleistung).
    QStringList vorab = Nachweise::fehlende(*p);
    vorab << Nachweise::rauchsauger(*p);
    const Nachweise::Leistung leistung = Nachweise::nennwaermeleistung(*p);
    if (leistung.zusammengesetzt && leistung.kW > 0)
        vorab << tr("Nennwärmeleistung der Feuerstätte %1 = %2").arg(leistung.zahl(), leistung.grundlage);
    vorab << Nachweise::teillast(*p);
    vorab.removeAll(QString());
    QString sonstige = w.value(QStringLiteral("SonstigeAngaben")).toString();
    if (!vorab.isEmpty())
        sonstige = vorab.join(QStringLiteral("<br>")) + (sonstige.isEmpty() ? QString() : QStringLiteral("<br>") + sonstige);
    while (sonstige.count(QStringLiteral("<br>")) < 3)
        sonstige += QStringLiteral("<br>");
    ersetze(html, QStringLiteral("SonstigeAngaben"), FormularVorlage::text(sonstige, true));
    ersetze(html, QStringLiteral("Fachunternehmer1"), FormularVorlage::text(kd.Unternehmer1));
    ersetze(html, QStringLiteral("Fachunternehmer2"), FormularVorlage::text(kd.Unternehmer2));
    ersetze(html, QStringLiteral("Datum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Ausdruck::fuegeUnterschriftEin(html);
    Ausdruck::minuszeichen(html);
    return html;
}

QString wgtTAF::ausdruckHtml()
{
    return ersetzePlatzhalter();
}

bool wgtTAF::mitKurzausdruck() const
{
    return CheckBemessungBerechnung->isChecked();
}

// ---------------------------------------------------------------------------
// Dialog
// ---------------------------------------------------------------------------

QDialog *wgtTAF::erzeugeDialog(QWidget *parent)
{
    return formularDialog(parent, {"TAFDlg", "anlage7.html", false}, [] { return new wgtTAF; });
}

void wgtTAF::fuelleImDialog()
{
    ladeWerte();
}

int wgtTAF::execDialog(QWidget *parent)
{
    return dialogAusfuehren(erzeugeDialog(parent));
}
