/*
 * Helpers that move values between the project's codes and the widgets of a form page. Check boxes
 * are paired with codes, and fuel entries carry their table index as item data, so reading and
 * showing use the same numbers. Further helpers tidy remarks and draw a label vertically.
 */
#include "protokolle/protokollseite.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextEdit>

#include "kern/namentabellen.h"
#include "widgets/combospinwgt.h"

namespace ProtokollSeite {

// Switches autoExclusive off for the change and then restores it.
void kreuzSetzen(QAbstractButton *kreuz, bool gesetzt)
{
    if (kreuz->isChecked() == gesetzt)
        return;
    // Ein gesetztes Kreuz einer Gruppe laesst sich sonst nicht loeschen.
    const bool exklusiv = kreuz->autoExclusive();
    kreuz->setAutoExclusive(false);
    kreuz->setChecked(gesetzt);
    kreuz->setAutoExclusive(exklusiv);
}

// Clears the others explicitly, because kreuzSetzen suspends the exclusivity that would do it. A
// code without a matching box leaves all boxes empty.
void kreuzZeigen(const Kreuze &kreuze, int code)
{
    for (const auto &k : kreuze)
        if (k.second != code)
            kreuzSetzen(k.first, false);
    for (const auto &k : kreuze)
        if (k.second == code)
            kreuzSetzen(k.first, true);
}

// With codes 1, 2, 3 and boxes 1 and 3 checked the last one wins, giving 3; with none checked
// bisher is returned.
int kreuzCode(const Kreuze &kreuze, int bisher)
{
    int code = bisher;
    for (const auto &k : kreuze)
        if (k.first->isChecked())
            code = k.second;
    return code;
}

void brennstoffeFuellen(QComboBox *box)
{
    box->clear();
    for (int i = 0; i < anzahlBrennstoffe(); ++i)
        box->addItem(brennstoffNamen[i], i);
}

void brennstoffZeigen(QComboBox *box, int index)
{
    // findData gives -1 for an unknown index, which clears the selection; brennstoffIndex then
    // reads 0.
    box->setCurrentIndex(box->findData(index));
}

int brennstoffIndex(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

void grenzenSetzen(combospinWgt *feld, const char *schluessel)
{
    feld->setGrenzen(QStringLiteral("KonfErkl"), QLatin1String(schluessel));
}

QString bemerkungen(const QTextEdit *feld)
{
    // Leaves at most one empty line: "a\n\n\n\nb" becomes "a\n\nb".
    static const QRegularExpression leerzeilen(QStringLiteral("\\n{3,}"));
    QString text = feld->toPlainText();
    text.replace(leerzeilen, QStringLiteral("\n\n"));
    return text;
}

// Text of 80x16 pixels gives a 22x86 pixmap; the drawing rectangle has swapped sides because the
// painter is rotated, so the text reads upwards. setPixmap replaces the label's text, so a second
// call would find none.
void senkrechteBeschriftung(QLabel *label, QWidget *seite)
{
    QString text = label->text();
    text.remove(QLatin1Char('\n'));
    QFont fett = seite->font();
    fett.setWeight(QFont::Bold);
    const QRect r = QFontMetrics(fett).boundingRect(text);
    QPixmap bild(r.height() + 6, r.width() + 6);
    bild.fill(seite->palette().color(QPalette::Window));
    QPainter maler(&bild);
    maler.setFont(fett);
    maler.translate(bild.width() / 2.0, bild.height() / 2.0);
    maler.rotate(-90);
    maler.drawText(QRectF(-bild.height() / 2.0, -bild.width() / 2.0, bild.height(), bild.width()),
                   Qt::AlignCenter, text);
    // The painter must finish before the pixmap is handed over.
    maler.end();
    label->setPixmap(bild);
}

} // namespace ProtokollSeite
