/*
 * Suggests places while the user types and reports the chosen one with its height. Each edit makes
 * on_textEdited query the database by postcode, by postcode and name, or by name alone, and
 * rebuild the popup list. Every entry carries its data as a string list whose positions the later
 * slots rely on. With mitHoehe an entry is a submenu that menuAboutToShow fills with nearby
 * measuring points when it first opens. The choice ends in auswahlAusPLZOrtPopup, which sets the
 * text and emits ortSelektiert.
 */
#include "widgets/ortedit.h"

#include "datenbank/geohoehe.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {

// Eine Zeile von S1..S3 (Spalten PLZ, Ort, Amt, rmx, rmy) als Listeneintrag
struct Eintrag
{
    QString pz;
    QString ort;
    QString ortText;   // was in die Eingabe kommt
    QString anzeige;   // was die Liste zeigt
};

Eintrag eintragAus(const QSqlQuery &q)
{
    Eintrag e;
    e.pz = GeoHoehe::plzText(q.value(0).toInt());
    e.ort = q.value(1).toString();
    const QString amt = q.value(2).toString().trimmed();
    e.anzeige = e.pz + QLatin1Char(' ') + e.ort;
    e.ortText = e.anzeige;
    // The first character of amt decides how it is attached. For "12345 Neustadt", a leading comma
    // or slash is appended directly, and "(" or a lowercase letter after a space, both in the list
    // and in the input text. A value such as "Coburg" shows "12345 Neustadt-Coburg" in the list,
    // while ortText stays "12345 Neustadt".
    if (!amt.isEmpty()) {
        const QChar c = amt.at(0);
        if (c == QLatin1Char(',') || c == QLatin1Char('/')) {
            e.anzeige += amt;
            e.ortText = e.anzeige;
        } else if (c == QLatin1Char('(') || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                   || c.category() == QChar::Letter_Lowercase) {
            e.anzeige += QLatin1Char(' ') + amt;
            e.ortText = e.anzeige;
        } else if (e.ort.startsWith(amt)) {
            // Zusatzname ist schon Teil des Ortsnamens
        } else {
            e.anzeige += QLatin1Char('-') + amt;   // Ortstext bleibt ohne Zusatz
        }
    }
    return e;
}

QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

} // namespace

bool popupEventFilter::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu *>(obj))
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return false;
    default:
        break;
    }
    // The parent is the input field. sendEvent works synchronously, so on_textEdited can hide and
    // refill the list while the menu is still handling this very key.
    if (QObject *eingabe = parent()) {
        QKeyEvent kopie(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QApplication::sendEvent(eingabe, &kopie);
    }
    return false;
}

OrtEdit::OrtEdit(QWidget *parent)
    : QLineEdit(parent), mitHoehe(true), nurOrtsnamen(false)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    popupFilter = new popupEventFilter(this);
    datenbank = GeoHoehe::oeffnen();
    connect(this, &QLineEdit::textEdited, this, &OrtEdit::on_textEdited);
    connect(this, &QWidget::customContextMenuRequested, this, &OrtEdit::slotCustomContextMenuRequested);
}

OrtEdit::~OrtEdit() = default;

QSize OrtEdit::sizeHint() const
{
    return QSize(40 * fontMetrics().averageCharWidth(), QLineEdit::sizeHint().height());
}

void OrtEdit::setObjectName(const QString &name)
{
    // The base function is not virtual, so the option is loaded only when the call goes through an
    // OrtEdit.
    QObject::setObjectName(name);
    nurOrtsnamen = einstellungen().value(QStringLiteral("Einstellungen/%1_NurOrtsnamen").arg(name), false).toBool();
}

void OrtEdit::setzeNurOrtsnamen(bool an)
{
    nurOrtsnamen = an;
    QSettings s = einstellungen();
    // The key contains the object name, so the name has to be set before the option is changed.
    s.setValue(QStringLiteral("Einstellungen/%1_NurOrtsnamen").arg(objectName()), an);
}

void OrtEdit::on_textEdited(QString text)
{
    // Hide first, so that no outdated list stays open when one of the checks below returns early.
    if (auswahlMenu)
        auswahlMenu->hide();
    if (!datenbank.isOpen())
        return;
    if (text.trimmed().size() < 2)
        return;

    QSqlQuery q;
    int von = 0;
    int bis = 0;
    bool ok = false;
    text.toInt(&ok);
    // Postleitzahl und Ort, wie die Eingabe sie nach einer Wahl zeigt
    // ("87561 Oberstdorf"): beide muessen passen.
    static const QRegularExpression plzUndOrt(QStringLiteral("^\\s*(\\d{1,5})\\s+(\\S.*)$"));
    const QRegularExpressionMatch treffer = plzUndOrt.match(text);
    // The first matching case wins. "87" is a number and is looked up as a postcode range. "87561
    // Oberstdorf" is not a number but matches the pattern, so code and name are both searched.
    // Anything else, including a number that plzBereich rejects, is searched as a name. Only a
    // real range (von < bis) passes the limit of 20 here.
    if (ok && GeoHoehe::plzBereich(text, &von, &bis))
        q = von < bis ? GeoHoehe::abfragePlz(von, bis, 20) : GeoHoehe::abfragePlz(von, bis);
    else if (treffer.hasMatch() && GeoHoehe::plzBereich(treffer.captured(1), &von, &bis))
        q = GeoHoehe::abfragePlzName(von, bis, treffer.captured(2).trimmed(), 20);
    else
        q = GeoHoehe::abfrageName(text, 20);

    if (auswahlMenu) {
        // Untermenues gehoeren der Liste, nicht ihren Aktionen: clear()
        // loescht sie nicht. Spaet loeschen, die Liste kann gerade eine
        // Taste bearbeiten.
        const QList<QMenu *> unter = auswahlMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        auswahlMenu->clear();
        for (QMenu *m : unter)
            m->deleteLater();
    } else {
        auswahlMenu = new QMenu(this);
        // The list also emits triggered for actions in its submenus, so this one connection covers
        // places and heights.
        connect(auswahlMenu.data(), &QMenu::triggered, this, &OrtEdit::auswahlAusPLZOrtPopup);
        auswahlMenu->installEventFilter(popupFilter);
    }
    // A query that did not run is not active and simply leaves the list empty.
    while (q.isActive() && q.next()) {
        const Eintrag e = eintragAus(q);
        QAction *a;
        if (mitHoehe) {
            QMenu *unter = auswahlMenu->addMenu(e.anzeige);
            unter->installEventFilter(popupFilter);
            connect(unter, &QMenu::aboutToShow, this, &OrtEdit::menuAboutToShow);
            a = unter->menuAction();
        } else {
            a = auswahlMenu->addAction(e.anzeige);
        }
        // Positions are fixed: 2 is the text without the hyphenated addition, 3 the full display
        // text, 4 and 5 the coordinates for menuAboutToShow. A change here must be followed in
        // both slots.
        a->setData(QStringList{e.pz, e.ort, e.ortText, e.anzeige, q.value(3).toString(), q.value(4).toString()});
    }
    listeZeigen();
}

void OrtEdit::listeZeigen()
{
    if (auswahlMenu && !auswahlMenu->actions().isEmpty())
        auswahlMenu->popup(mapToGlobal(QPoint(1, height())));
}

void OrtEdit::menuAboutToShow()
{
    auto *unter = qobject_cast<QMenu *>(sender());
    // A submenu that already has actions was filled on an earlier opening and is not queried
    // again.
    if (!mitHoehe || !unter || !unter->actions().isEmpty())
        return;
    const QStringList d = unter->menuAction()->data().toStringList();
    if (d.size() < 6)
        return;
    const double x = d.at(4).toDouble();
    const double y = d.at(5).toDouble();
    QSqlQuery q = GeoHoehe::abfrageNaechste(x, y, 6);
    QAction *kopf = unter->addAction(tr("Messpunkt, geodätische Höhe"));
    kopf->setEnabled(false);
    unter->addSeparator();
    // Only the first four fields are kept, so in a height entry position 4 holds the height
    // instead of the x coordinate.
    const QStringList ort = d.mid(0, 4);
    QAction *erster = nullptr;
    while (q.isActive() && q.next()) {
        const QString hoehe = q.value(1).toString();
        QAction *a = unter->addAction(q.value(0).toString() + QStringLiteral(", ") + hoehe + QStringLiteral(" m"));
        a->setData(QStringList(ort) << hoehe);
        if (!erster)
            erster = a;
    }
    if (erster)
        unter->setDefaultAction(erster);
    unter->addSeparator();
    QAction *keine = unter->addAction(tr("Keine trifft zu"));
    keine->setData(QStringList(ort) << QStringLiteral("-100"));
}

void OrtEdit::auswahlAusPLZOrtPopup(QAction *action)
{
    if (!action || action->data().userType() != QMetaType::QStringList)
        return;
    const QStringList d = action->data().toStringList();
    const int pos = nurOrtsnamen ? 2 : 3;
    // setText does not emit textEdited, so taking over the choice does not open the list again.
    setText(d.value(pos));
    bool ok = false;
    double hoehe = GeoHoehe::keineHoehe;
    // Without mitHoehe position 4 is still the x coordinate and must not be read as a height.
    if (mitHoehe && d.size() > 4) {
        hoehe = d.at(4).toDouble(&ok);
        if (!ok || !std::isfinite(hoehe))
            hoehe = GeoHoehe::keineHoehe;
    }
    emit ortSelektiert(text(), hoehe);
}

void OrtEdit::slotCustomContextMenuRequested(QPoint pos)
{
    QMenu *menu = createStandardContextMenu();
    QAction *erster = menu->actions().value(0);
    // Each insertion goes before the previous one. The finished order is the redisplay entry, the
    // option, the separator and then the standard actions.
    QAction *trenner = menu->insertSeparator(erster);
    auto *nurOrt = new QAction(tr("Nur Ortsnamen übernehmen"), menu);
    nurOrt->setCheckable(true);
    nurOrt->setChecked(nurOrtsnamen);
    menu->insertAction(trenner, nurOrt);
    QAction *erneut = nullptr;
    if (auswahlMenu && !auswahlMenu->actions().isEmpty()) {
        erneut = new QAction(tr("Auswahlliste erneut anzeigen"), menu);
        menu->insertAction(nurOrt, erneut);
    }
    QAction *gewaehlt = menu->exec(mapToGlobal(pos));
    // exec returns null when the menu is dismissed, and erneut is null without a list, hence the
    // check of gewaehlt in both branches.
    if (gewaehlt && gewaehlt == nurOrt)
        setzeNurOrtsnamen(!nurOrtsnamen);
    else if (gewaehlt && gewaehlt == erneut)
        listeZeigen();
    delete menu;
}
