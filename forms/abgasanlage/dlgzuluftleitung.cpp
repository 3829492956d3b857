/*
 * Wraps the supply air editor in a window-modal dialog that closes with OK only when the line
 * passes its own check, and otherwise lists the errors and stays open.
 */
#include "abgasanlage/dlgzuluftleitung.h"

#include "widgets/layoutsaver.h"
#include "datensaetze/luftleitung.h"
#include "rahmen/rueckfrage.h"
#include "ausgabe/wgthilfe.h"

#include <QGuiApplication>
#include <QScreen>

dlgZuluftleitung::dlgZuluftleitung(QWidget *parent)
    : QDialog(parent), leitung(nullptr)
{
    Q_INIT_RESOURCE(ausdruck);
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    installEventFilter(new layoutSaver(this));
    connect(buttonOk, &QPushButton::clicked, this, &dlgZuluftleitung::slotOk);
    connect(buttonCancel, &QPushButton::clicked, this, &dlgZuluftleitung::slotAbbruch);
    connect(pbHilfe, &QPushButton::clicked, this, &dlgZuluftleitung::slotHilfe);
}

// With null the editor keeps what it showed, and slotOk() then rejects.
void dlgZuluftleitung::setLuftleitung(Luftleitung *l)
{
    leitung = l;
    if (l)
        wgtZuluftEingabe1->setLuftleitung(l);
}

// Builds HTML: "a\nb" becomes the heading and a list with two entries. Empty lines are dropped,
// and without any line only the heading remains, with no open list tag.
QString dlgZuluftleitung::fehlerListe(const QString &fehlerText)
{
    QString text = tr("<h4>Fehlerliste</h4>");
    const QStringList zeilen = fehlerText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < zeilen.size(); ++i)
        text += (i == 0 ? QStringLiteral("<ul><li>") : QStringLiteral("<li>")) + zeilen.at(i) + QStringLiteral("</li>");
    if (!zeilen.isEmpty())
        text += QStringLiteral("</ul>");
    return text;
}

void dlgZuluftleitung::slotOk()
{
    if (!leitung) {
        reject();
        return;
    }
    // pruefen() returns true when something is wrong; the reasons are then read from fehlerText.
    if (leitung->pruefen()) {
        Rueckfrage::Frage f;
        f.titel = tr("Fehler");
        f.text = fehlerListe(leitung->fehlerText);
        f.symbol = QMessageBox::Warning;
        f.knoepfe = { { tr("OK"), QString(), QMessageBox::AcceptRole } };
        f.standard = 0;
        Rueckfrage::stelle(this, f);
        return;
    }
    accept();
}

void dlgZuluftleitung::slotAbbruch()
{
    reject();
}

void dlgZuluftleitung::slotHilfe()
{
    wgtHilfe::oeffne(QStringLiteral("zuluftleitung.html"));
}

void dlgZuluftleitung::languageChange()
{
    retranslateUi(this);
}

// Half the width and two thirds of the height of the usable screen area: 1920 x 1080 gives 960 x
// 720.
QSize dlgZuluftleitung::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QDialog::sizeHint();
    const QRect r = s->availableGeometry();
    return QSize(r.width() / 2, r.height() * 2 / 3);
}
