#ifndef ZUEGEGLVIEW_H
#define ZUEGEGLVIEW_H

#include <QMatrix4x4>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLWidget>
#include <QPoint>

#include "ofenrechnung/zuggeometrie.h"

class Nachheizflaeche;
class QOpenGLTexture;

// Richtungswuerfel in der Ecke der 3-D-Ansicht: ein Quader mit den
// Buchstaben V, H, O, U, L, R auf den Seiten, mit der Szene gedreht.
class OrientationMarker : public QObject
{
    Q_OBJECT
public:
    OrientationMarker(QObject *parent, double kante);
    ~OrientationMarker() override;

    void aufbauen(double kante);
    // Zeichnet mit den sechs Buchstabenbildern (GL-Namen) im aktuellen Kontext.
    void zeichnen(QOpenGLFunctions_1_1 *gl, const GLuint texturen[6]);

    ZugNetz geometrie;
    QList<ZugNetzFlaeche> flaechen;
};

// Die 3-D-Ansicht der Zuege des graphischen Verfahrens (OpenGL mit festem
// Ablauf): Rohrstuecke aus Zuege3DNetz, mit der Maus drehbar, das Mausrad
// zoomt. Die Ansicht folgt den Signalen der Nachheizflaeche.
class ZuegeGLView : public QOpenGLWidget, protected QOpenGLFunctions_1_1
{
    Q_OBJECT
public:
    explicit ZuegeGLView(Nachheizflaeche *nhf, QWidget *parent = nullptr);
    ~ZuegeGLView() override;

    // Laesst sich auf diesem Rechner ein OpenGL-Kontext anlegen?
    static bool openGLVerfuegbar();

    QSize sizeHint() const override { return QSize(400, 300); }
    QSize minimumSizeHint() const override { return QSize(250, 250); }

    void kameraStandard();
    int xRotation() const { return xRot; }
    int yRotation() const { return yRot; }
    int zRotation() const { return zRot; }
    double zoom() const { return zoomFaktor; }
    // Bild der Ansicht in ihrer Groesse
    QImage bild();

    // Die Netze der Kette, im Kern gebaut (auch fuer die Tests)
    Zuege3DNetz netz;

    static int normalisiereWinkel(int winkel);

    // Die Abbildungen, mit denen gezeichnet wird: Kamera und Drehungen
    // (Winkel in 1/16 Grad), dazu Massstab und Mitte des Netzes mal Zoom;
    // projektion() bildet den sichtbaren Raum auf -1..1 des quadratischen
    // Bildausschnitts ab.
    static QMatrix4x4 projektion();
    static QMatrix4x4 kamera(int xRot, int yRot, int zRot);
    static QMatrix4x4 szene(const Zuege3DNetz &netz, int xRot, int yRot, int zRot, double zoom);

public slots:
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZRotation(int angle);
    void neuAufbauen();
    void auswahlAktualisieren();

signals:
    void xRotationChanged(int angle);
    void yRotationChanged(int angle);
    void zRotationChanged(int angle);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void texturenAnlegen();
    void texturenFreigeben();
    void segmentZeichnen(const ZugSegment3D &s);

    Nachheizflaeche *nhf;
    OrientationMarker *marker;
    int xRot;
    int yRot;
    int zRot;
    double zoomFaktor;
    QPoint letztePosition;
    QOpenGLTexture *texturen[7];
    bool glBereit;
};

#endif // ZUEGEGLVIEW_H
