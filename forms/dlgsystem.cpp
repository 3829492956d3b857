/*
 * Edits the flue system data of one Leitung record. The constructor copies the record into the
 * input fields, and accept() checks the fields and writes them back. Until then the record is
 * untouched, so cancelling has nothing to undo. The dialog keeps only the pointer, so the record
 * must outlive it.
 */
#include "dlgsystem.h"

#include "combospinwgt.h"
#include "leitung.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

dlgSystem::dlgSystem(Leitung *l, QWidget *parent)
    : QDialog(parent), leitung(l)
{
    // Registers the compiled-in resources before the icons below are loaded by path; Qt needs this
    // call when resources are linked in from a static library.
    Q_INIT_RESOURCE(leitung);
    setObjectName(QStringLiteral("dlgSystem"));
    setWindowTitle(tr("Abgassystem des Herstellers"));

    auto *hinweis = new QLabel(tr("Werte aus dem Datenblatt des Herstellers"), this);
    hinweis->setStyleSheet(QStringLiteral("font: oblique"));

    leHersteller = new QLineEdit(leitung->Hersteller, this);
    leHersteller->setObjectName(QStringLiteral("leHersteller"));
    leTyp = new QLineEdit(leitung->Typ, this);
    leTyp->setObjectName(QStringLiteral("leTyp"));

    cbForm = new QComboBox(this);
    cbForm->setObjectName(QStringLiteral("cbForm"));
    const char *formen[] = { "rund", "quadratisch", "rechteckig", "oval" };
    const char *bilder[] = { ":/images/qsRund.png", ":/images/qsQuadrat.png", ":/images/qsRechteck.png", ":/images/qsOval.png" };
    for (int i = 0; i < 4; ++i)
        cbForm->addItem(QIcon(QLatin1String(bilder[i])), tr(formen[i]));
    // The combo index is what gets stored as Form, so the order of the four entries is part of the
    // data. Values outside 0 to 3 are clamped: 7 shows as oval, -1 as rund.
    cbForm->setCurrentIndex(qBound(0, leitung->Form, 3));

    auto feld = [this](const char *name, const char *einheit, const char *liste, double mx, int dez, double wert) {
        auto *f = new combospinWgt(this);
        f->setObjectName(QLatin1String(name));
        // Units go through fromUtf8 because "m²K/W" is not plain ASCII.
        f->setEinheit(QString::fromUtf8(einheit));
        f->setComboWerte(QLatin1String(liste));
        f->setMin(0.0);
        f->setMax(mx);
        f->setMaxDecimals(dez);
        // The step follows from the maximum: fields up to 2.0 or 10.0 move by 0.005, those up to
        // 0.1 or 1.0 by 0.0001.
        f->setSpinStep(mx > 1.5 ? 0.005 : 0.0001);
        f->setWert(wert);
        return f;
    };
    csbAbm1 = feld("csbAbm1", "m", "0.08:0.2:0.01;0.25:0.4:0.05", 2.0, 3, leitung->Seite1);
    csbAbm2 = feld("csbAbm2", "m", "0.08:0.2:0.01;0.25:0.4:0.05", 2.0, 3, leitung->Seite2);
    csbRauhigkeit = feld("csbRauhigkeit", "m", "0.0001;0.0005;0.001;0.0015;0.002;0.003;0.005", 0.1, 5, leitung->WRauhigkeit);
    // A negative WdW stands for "no value" and is shown as 0; accept() turns 0 back into -1.
    csbWdW = feld("csbWdW", "m²K/W", "0.1:1:0.1", 10.0, 3, qMax(0.0, leitung->WdW));
    csbDicke = feld("csbDicke", "m", "0.001;0.002;0.005;0.01;0.02:0.1:0.01", 1.0, 4, leitung->MantelDicke);

    auto *form = new QFormLayout;
    form->addRow(tr("Hersteller"), leHersteller);
    form->addRow(tr("Typ"), leTyp);
    form->addRow(tr("Querschnittsform"), cbForm);
    form->addRow(tr("lichte Weite 1"), csbAbm1);
    form->addRow(tr("lichte Weite 2"), csbAbm2);
    form->addRow(tr("mittl. Rauigkeit"), csbRauhigkeit);
    form->addRow(tr("Wärmedurchlasswiderstand"), csbWdW);
    form->addRow(tr("Manteldicke"), csbDicke);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &dlgSystem::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &dlgSystem::reject);

    auto *vb = new QVBoxLayout(this);
    vb->addWidget(hinweis);
    vb->addLayout(form);
    vb->addWidget(knoepfe);
}

void dlgSystem::accept()
{
    // The second width is required only from index 2 on (rechteckig, oval), the shapes with two
    // different sides.
    if (leHersteller->text().trimmed().isEmpty() || csbAbm1->wert() <= 0.0
        || (cbForm->currentIndex() >= 2 && csbAbm2->wert() <= 0.0)) {
        QMessageBox::warning(this, tr("Hinweis"),
                             tr("Bitte Hersteller und die lichten Weiten des Systems eingeben."));
        // Returning without QDialog::accept() keeps the dialog open with the inputs as typed.
        return;
    }
    leitung->Hersteller = leHersteller->text().trimmed();
    leitung->Typ = leTyp->text().trimmed();
    leitung->Form = cbForm->currentIndex();
    leitung->Seite1 = csbAbm1->wert();
    // For rund and quadratisch a leftover second width is dropped, so the record holds 0 there.
    leitung->Seite2 = cbForm->currentIndex() >= 2 ? csbAbm2->wert() : 0.0;
    leitung->WRauhigkeit = csbRauhigkeit->wert();
    leitung->WdW = csbWdW->wert() > 0.0 ? csbWdW->wert() : -1.0;
    leitung->MantelDicke = csbDicke->wert();
    QDialog::accept();
}
