#ifndef WGTZEFROLNAVIGATOR_H
#define WGTZEFROLNAVIGATOR_H

#include <QFrame>
#include <QMap>
#include <QToolButton>

class AnlageBild;
class QVBoxLayout;

// Knopf einer Kategorie des Navigators: Statussymbol, Text, rechts
// abgerundet; der gewaehlte Knopf ist hervorgehoben.
class navigatorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit navigatorButton(QWidget *parent = nullptr);
    void setStatus(int st);

    bool ausgewaehlt = false;
    int kategorie = 0;
    int index = 0;
    int status = -1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Der Navigator links im Hauptfenster: je Kategorie ein Knopf und darunter
// ihre Leiste mit den Seitenaktionen (nur die aktuelle ist offen, ausser im
// Modus "alles offen"), unten das Anlagenbild.
class wgtZefrolNavigator : public QFrame
{
    Q_OBJECT
public:
    wgtZefrolNavigator(QWidget *parent, bool allesOffen);

    void addCategory(int was, const QString &text, QWidget *panel, int index);
    void setKategorieSichtbar(int was, bool sichtbar);

    navigatorButton *knopf(int was) const { return buttons.value(was); }
    AnlageBild *bild() const { return navigatorBild; }
    QWidget *aktuellePanel() const { return aktuellesPanel; }

signals:
    void selected(int was, int index);

public slots:
    void showCategory(int was, int index, bool emitSignal);
    void showCategory(int was, int index) { showCategory(was, index, false); }
    void showCategory(int was) { showCategory(was, 0, false); }
    void setStatus(int was, int st);
    void setBildNavigator(int an);
    void updateBild();

private slots:
    void buttonClicked();
    void showCategoryAndEmit(int was, int index) { showCategory(was, index, true); }

private:
    void wechsle(navigatorButton *b, QWidget *p);

    QMap<int, navigatorButton *> buttons;
    QMap<navigatorButton *, QWidget *> panels;
    QVBoxLayout *layout;
    QWidget *aktuellesPanel = nullptr;
    navigatorButton *aktuellerButton = nullptr;
    AnlageBild *navigatorBild = nullptr;
    QFrame *bildLinie = nullptr;
    bool allesOffen;
};

#endif // WGTZEFROLNAVIGATOR_H
