/*
 * Turns a list of error entries into an HTML page with links, or shows pageNoFehler when there is
 * nothing to list. The head line of an entry travels inside its link as the URL path. On a click
 * linkClicked takes it out again, verweisLesen splits it, and gehe reports the two numbers.
 */
#include "ergebnis/wgtausgabefehler.h"

#include <QRegularExpression>

#include "kern/meldung.h"

namespace {
// Der Kopf eines Eintrags wird als eigenes Schema in den Verweis gelegt,
// damit die "#" nicht als Fragment abgeschnitten werden.
const QString schema = QStringLiteral("fehler");
}

wgtAusgabeFehler::wgtAusgabeFehler(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // The browser must not try to load the link itself; it only emits anchorClicked.
    textBrowser->setOpenLinks(false);
    connect(textBrowser, &QTextBrowser::anchorClicked, this, &wgtAusgabeFehler::linkClicked);
    stackedWidget->setCurrentWidget(pageNoFehler);
}

// toInt() returns 0 for text that is no number. "Kamin#3#1" gives 3 and 1, "Kamin#3" gives 3 and
// 0.
void wgtAusgabeFehler::verweisLesen(const QString &kopf, int *kat, int *index)
{
    const QStringList felder = kopf.split(QLatin1Char('#'));
    *kat = felder.size() > 1 ? felder[1].trimmed().toInt() : 0;
    *index = felder.size() > 2 ? felder[2].trimmed().toInt() : 0;
}

void wgtAusgabeFehler::showFehler(QStringList liste)
{
    QString html;
    // von vielen Meldungen einer Art nur die ersten, wie die Konsole
    liste = Meldung::begrenzt(liste);
    for (const QString &eintrag : qAsConst(liste)) {
        const QStringList zeilen = eintrag.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // An entry of nothing but line breaks has no head line, and first() needs one.
        if (zeilen.isEmpty())
            continue;
        const QString &kopf = zeilen.first();
        const QStringList felder = kopf.split(QLatin1Char('#'));
        // Only a head with a filled second field becomes a link; otherwise the whole head is the
        // first list item. Both branches leave the ul open for the remaining lines.
        if (felder.size() > 1 && !felder[1].isEmpty()) {
            QUrl ziel;
            ziel.setScheme(schema);
            ziel.setPath(kopf);
            // der Kopf ist Text (die Konsole gibt ihn, wie er ist)
            html += QStringLiteral("<a href=\"%1\">%2</a><ul>")
                        .arg(QString::fromLatin1(ziel.toEncoded()).toHtmlEscaped(), felder[0].toHtmlEscaped());
        } else {
            html += QStringLiteral("<ul><li>") + kopf.toHtmlEscaped() + QStringLiteral("</li>");
        }
        for (int i = 1; i < zeilen.size(); ++i)
            html += QStringLiteral("<li>") + zeilen[i] + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    // Also reached when the list has entries but all of them were skipped.
    if (html.isEmpty()) {
        stackedWidget->setCurrentWidget(pageNoFehler);
        return;
    }
    textBrowser->setHtml(tr("<h3>Fehlerliste</h3>") + html);
    stackedWidget->setCurrentWidget(pageFehler);
}

void wgtAusgabeFehler::languageChange()
{
    setWindowTitle(tr("Form"));
}

void wgtAusgabeFehler::linkClicked(const QUrl &link)
{
    // path() returns the decoded head, with each "#" back in place for the split.
    const QString kopf = link.scheme() == schema ? link.path() : link.toString();
    int kat = 0;
    int index = 0;
    verweisLesen(kopf, &kat, &index);
    emit gehe(kat, index);
}
