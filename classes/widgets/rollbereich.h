#ifndef ROLLBEREICH_H
#define ROLLBEREICH_H

#include <QScrollArea>

// Rahmen, in dem ein grosser Inhalt rollt: schlaegt die volle Groesse des
// Inhalts vor (ein Fenster oeffnet so gross, wie der Bildschirm es zulaesst),
// verlangt selbst aber nur wenig Platz. So passt ein Dialog auch auf einen
// kleinen Bildschirm, und was nicht hineinpasst, rollt. Rollt er nur
// senkrecht, verlangt er die volle Breite des Inhalts.
class rollBereich : public QScrollArea
{
public:
    explicit rollBereich(QWidget *inhalt, Qt::Orientations richtungen = Qt::Horizontal | Qt::Vertical,
                         QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    Qt::Orientations richtungen;
};

#endif // ROLLBEREICH_H
