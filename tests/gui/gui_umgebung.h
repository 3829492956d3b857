#ifndef GUI_UMGEBUNG_H
#define GUI_UMGEBUNG_H

// Gemeinsame Umgebung der Tests des Hauptfensters: Einstellungen in einem
// temporaeren Ordner, Programmdaten aus data/, Meldungen und Rueckfragen
// aufgezeichnet bzw. vom Test beantwortet.
#include <QAction>
#include <QIcon>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"
#include "testumgebung.h"

struct GuiMeldungen
{
    static QStringList &liste()
    {
        static QStringList l;
        return l;
    }
    static void anzeige(Meldung::Art, const QString &titel, const QString &text)
    {
        liste().append(titel + QStringLiteral(": ") + text);
    }
};

inline void guiGlobalAnlegen(TestUmgebung &u)
{
    global = new Global;
    global->ladeEinstellungen();
    global->RIniDir = programmDaten("ini");
    global->RImagesDir = programmDaten("images4");
    global->RHilfeDir5 = programmDaten("hilfe5");
    global->WIniDir = u.pfad("ini");
    global->WProjektenDir = u.pfad("projekte");
    QDir().mkpath(global->WIniDir);
    QDir().mkpath(global->WProjektenDir);
    Meldung::setzeAnzeige(GuiMeldungen::anzeige);
    // Ohne Antwort des Tests: jede Frage gilt als abgebrochen.
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 0; });
}

// Eine Seite ueber ihre Aktion im Hauptfenster zeigen. nullptr, wenn die
// Aktion fehlt oder gesperrt ist oder danach nicht diese Seite vorne steht.
template <class Seite, class Fenster>
Seite *seiteUeberAktion(Fenster *fenster, const char *aktion, const char *klasse)
{
    auto *a = fenster->template findChild<QAction *>(QLatin1String(aktion));
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    auto *s = qobject_cast<Seite *>(fenster->seite(QLatin1String(klasse)));
    if (!s || fenster->ui.mainStack->currentWidget() != s)
        return nullptr;
    return s;
}

// Ein Bild, das sich zeichnen laesst (ein QIcon aus einer fehlenden Datei ist
// nicht "null", hat aber kein Bild)
inline bool hatBild(const QIcon &icon)
{
    return !icon.isNull() && !icon.pixmap(QSize(16, 16)).isNull();
}

// Sichtbare Knoepfe unter w, die weder Text noch Bild zeigen (etwa weil ihre
// Bilddatei nicht geladen ist): der Benutzer kann sie nicht unterscheiden.
// Pfeilknoepfe zeigen ihren Pfeil.
inline QStringList knoepfeOhneGesicht(QWidget *w)
{
    QStringList namen;
    const auto knoepfe = w->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : knoepfe) {
        auto *werkzeug = qobject_cast<QToolButton *>(b);
        if (!b->isVisibleTo(w) || (!werkzeug && !qobject_cast<QPushButton *>(b)))
            continue;
        if (werkzeug && werkzeug->arrowType() != Qt::NoArrow)
            continue;
        if (b->text().isEmpty() && !hatBild(b->icon()))
            namen << (b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className()) : b->objectName());
    }
    return namen;
}

#endif // GUI_UMGEBUNG_H
