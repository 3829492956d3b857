/*
 * Fits a table to the screen on each show: the rows are measured, the font shrinks step by step
 * until their total height fits, and the window is then centred vertically.
 */
#include "widgets/comboboxtablewidget.h"

#include <QHeaderView>
#include <QScreen>

void ComboBoxTableWidget::showEvent(QShowEvent *e)
{
    QTableWidget::showEvent(e);
    QScreen *s = window()->screen();
    const int H = s ? s->availableGeometry().height() : 768;
    const auto summe = [this] {
        resizeRowsToContents();
        int S = 0;
        for (int r = 0; r < rowCount(); ++r)
            S += sizeHintForRow(r);
        return S;
    };
    int S = summe();
    // Schrift verkleinern, bis alles passt; bei 1 Punkt bzw. 1 Pixel ist Schluss.
    while (S > H) {
        QFont f = font();
        // A font set in pixels reports -1 as its point size and so takes the else branch.
        if (f.pointSize() >= 1) {
            if (f.pointSize() <= 1)
                break;
            f.setPointSize(f.pointSize() - 1);
        } else {
            if (f.pixelSize() <= 1)
                break;
            f.setPixelSize(f.pixelSize() - 1);
        }
        setFont(f);
        S = summe();
    }
    setMinimumHeight(S);
    window()->move(window()->x(), (H - S) / 2);
}
