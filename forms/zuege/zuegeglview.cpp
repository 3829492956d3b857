/*
 * Draws the flue runs with the fixed OpenGL 1.1 pipeline and a small lettered cube that turns with
 * them. Every change of the model rebuilds the meshes in main memory and requests a repaint, while
 * a changed selection only adapts them. Mouse and wheel alter three angles and a zoom factor, from
 * which paintGL computes the matrices anew for each frame. Meshes may exist before there is a
 * context; textures and cube are made in initializeGL, and glBereit guards whatever needs them.
 */
#include "zuege/zuegeglview.h"

#include <QFont>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLTexture>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ofenrechnung/nachheizflaeche.h"

// ---------------------------------------------------------------------------
// Richtungswuerfel

OrientationMarker::OrientationMarker(QObject *parent, double kante)
    : QObject(parent)
{
    aufbauen(kante);
}

OrientationMarker::~OrientationMarker() = default;

void OrientationMarker::aufbauen(double kante)
{
    // Neu aufbauen ersetzt, haengt nie an.
    geometrie.leeren();
    flaechen = baueQuader(geometrie, kante, kante, kante);
    geometrie.normalisieren();
}

void OrientationMarker::zeichnen(QOpenGLFunctions_1_1 *gl, const GLuint texturen[6])
{
    // OpenGL only keeps these pointers and reads the arrays during glDrawElements, so geometrie
    // must not change until the loop is done.
    gl->glVertexPointer(3, GL_FLOAT, 0, geometrie.vertices.constData());
    gl->glNormalPointer(GL_FLOAT, 0, geometrie.normalen.constData());
    gl->glTexCoordPointer(2, GL_FLOAT, 0, geometrie.texturKoordinaten.constData());
    gl->glColorPointer(4, GL_FLOAT, 0, geometrie.farben.constData());
    gl->glEnableClientState(GL_VERTEX_ARRAY);
    gl->glEnableClientState(GL_NORMAL_ARRAY);
    gl->glEnableClientState(GL_COLOR_ARRAY);
    gl->glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    gl->glEnable(GL_TEXTURE_2D);
    gl->glEnable(GL_COLOR_MATERIAL);
    for (const ZugNetzFlaeche &f : qAsConst(flaechen)) {
        // A face with a number outside 0 to 5 has no letter of its own and is drawn with the
        // texture bound last.
        if (f.textur >= 0 && f.textur < 6)
            gl->glBindTexture(GL_TEXTURE_2D, texturen[f.textur]);
        gl->glDrawElements(GL_TRIANGLES, f.anzahlIndizes, GL_UNSIGNED_INT,
                           geometrie.indizes.constData() + f.ersterIndex);
    }
    // Texture and arrays are switched off again because the runs are drawn without texture
    // coordinates in the next frame.
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glDisable(GL_TEXTURE_2D);
    gl->glDisable(GL_COLOR_MATERIAL);
    gl->glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    gl->glDisableClientState(GL_COLOR_ARRAY);
    gl->glDisableClientState(GL_NORMAL_ARRAY);
    gl->glDisableClientState(GL_VERTEX_ARRAY);
}

// ---------------------------------------------------------------------------
// 3-D-Ansicht

ZuegeGLView::ZuegeGLView(Nachheizflaeche *n, QWidget *parent)
    : QOpenGLWidget(parent),
      nhf(n),
      marker(nullptr),
      xRot(240),
      yRot(240),
      zRot(0),
      zoomFaktor(1.0),
      glBereit(false)
{
    std::fill(std::begin(texturen), std::end(texturen), nullptr);
    connect(nhf, &QAbstractItemModel::modelReset, this, &ZuegeGLView::neuAufbauen);
    connect(nhf, &QAbstractItemModel::rowsInserted, this, &ZuegeGLView::neuAufbauen);
    connect(nhf, &QAbstractItemModel::rowsRemoved, this, &ZuegeGLView::neuAufbauen);
    connect(nhf, &QAbstractItemModel::dataChanged, this, &ZuegeGLView::neuAufbauen);
    connect(nhf, &Nachheizflaeche::dreiDChanged, this, &ZuegeGLView::neuAufbauen);
    connect(nhf, &Nachheizflaeche::dreiDAuswahlChanged, this, &ZuegeGLView::auswahlAktualisieren);
    // Works without a context, since only meshes in main memory are built; the first paintGL finds
    // them ready.
    neuAufbauen();
}

ZuegeGLView::~ZuegeGLView()
{
    // Textures can only be released while their context is current. If initializeGL never
    // succeeded, there are none.
    if (glBereit) {
        makeCurrent();
        texturenFreigeben();
        doneCurrent();
    }
}

bool ZuegeGLView::openGLVerfuegbar()
{
    // -1 means not tested yet. The value is set to 0 before the test, so each early return also
    // records the failure and later calls answer without creating a context.
    static int verfuegbar = -1;
    if (verfuegbar >= 0)
        return verfuegbar == 1;
    verfuegbar = 0;
    QOpenGLContext kontext;
    if (!kontext.create())
        return false;
    QOffscreenSurface flaeche;
    flaeche.setFormat(kontext.format());
    flaeche.create();
    if (!flaeche.isValid() || !kontext.makeCurrent(&flaeche))
        return false;
    // Der feste Ablauf (OpenGL 1.1) muss vorhanden sein, kein reines Kernprofil.
    QOpenGLFunctions_1_1 funktionen;
    const bool ok = funktionen.initializeOpenGLFunctions();
    kontext.doneCurrent();
    verfuegbar = ok ? 1 : 0;
    return ok;
}

int ZuegeGLView::normalisiereWinkel(int winkel)
{
    // Angles count in sixteenths of a degree, so 5760 is a full turn: -16 becomes 5744 and 5768
    // becomes 8. Both 0 and 5760 are kept as they are, though they show the same position.
    while (winkel < 0)
        winkel += 5760;
    while (winkel > 5760)
        winkel -= 5760;
    return winkel;
}

QMatrix4x4 ZuegeGLView::projektion()
{
    QMatrix4x4 m;
    // A parallel projection, so distance does not change the size and zooming has to scale the
    // scene. With the camera shifted by -10, depths from -5 to 6 around the origin are visible.
    m.ortho(-0.5f, 0.5f, -0.5f, 0.5f, 4.0f, 15.0f);
    return m;
}

QMatrix4x4 ZuegeGLView::kamera(int xRot, int yRot, int zRot)
{
    QMatrix4x4 m;
    // The last factor acts on a point first: it is turned about z, then y, then x, and only then
    // moved away from the eye. The start value 240 means 15 degrees.
    m.translate(0.0f, 0.0f, -10.0f);
    m.rotate(xRot / 16.0f, 1.0f, 0.0f, 0.0f);
    m.rotate(yRot / 16.0f, 0.0f, 1.0f, 0.0f);
    m.rotate(zRot / 16.0f, 0.0f, 0.0f, 1.0f);
    return m;
}

QMatrix4x4 ZuegeGLView::szene(const Zuege3DNetz &netz, int xRot, int yRot, int zRot, double zoom)
{
    // Read from the end, the centre of the mesh is moved to the origin, then scaled, then turned.
    // The runs thus rotate about their own middle and not about the start of the chain.
    QMatrix4x4 m = kamera(xRot, yRot, zRot);
    const float s = netz.massstab * float(zoom);
    m.scale(s, s, s);
    m.translate(-netz.mitte);
    return m;
}

void ZuegeGLView::setXRotation(int angle)
{
    angle = normalisiereWinkel(angle);
    // An unchanged angle sends no signal, so controls connected in both directions cannot keep
    // calling each other. The y and z setters follow the same rule.
    if (angle == xRot)
        return;
    xRot = angle;
    emit xRotationChanged(angle);
    update();
}

void ZuegeGLView::setYRotation(int angle)
{
    angle = normalisiereWinkel(angle);
    if (angle == yRot)
        return;
    yRot = angle;
    emit yRotationChanged(angle);
    update();
}

void ZuegeGLView::setZRotation(int angle)
{
    angle = normalisiereWinkel(angle);
    if (angle == zRot)
        return;
    zRot = angle;
    emit zRotationChanged(angle);
    update();
}

void ZuegeGLView::kameraStandard()
{
    // The same start values stand in the constructor and have to be changed together. Unlike the
    // setters, this sends all three signals even if nothing changed.
    xRot = 240;
    yRot = 240;
    zRot = 0;
    zoomFaktor = 1.0;
    emit xRotationChanged(xRot);
    emit yRotationChanged(yRot);
    emit zRotationChanged(zRot);
    update();
}

void ZuegeGLView::neuAufbauen()
{
    // Die Netze der ganzen Kette werden ersetzt (nie angehaengt), so
    // waechst kein Puffer mit jeder Aenderung.
    if (nhf->ArtDerBerechnung == Nachheizflaeche::Graphisch)
        netz.aufbauen(nhf->detailZuege);
    else
        netz.aufbauen({});
    update();
}

void ZuegeGLView::auswahlAktualisieren()
{
    // Adapts the existing meshes without building them again, as the selection does not alter the
    // chain.
    netz.anpassen();
    update();
}

QImage ZuegeGLView::bild()
{
    // Renders the scene anew before reading it back, so changes since the last repaint are
    // included.
    return grabFramebuffer();
}

void ZuegeGLView::texturenAnlegen()
{
    // Buchstabenbilder V, H, O, U, L, R des Richtungswuerfels
    const char *const buchstaben[6] = {"V", "H", "O", "U", "L", "R"};
    const QColor hintergrund[6] = {{150, 150, 255}, {150, 150, 255}, {255, 150, 150},
                                   {255, 150, 150}, {150, 255, 150}, {150, 255, 150}};
    for (int i = 0; i < 6; ++i) {
        QImage bild(256, 256, QImage::Format_RGB888);
        bild.fill(hintergrund[i]);
        QPainter maler(&bild);
        QFont schrift = maler.font();
        schrift.setPixelSize(170);
        schrift.setWeight(75);
        maler.setFont(schrift);
        maler.setPen(Qt::white);
        maler.drawText(bild.rect(), Qt::AlignCenter, QString::fromLatin1(buchstaben[i]));
        maler.end();
        // QImage counts rows from the top and OpenGL from the bottom, so an unmirrored letter
        // would stand on its head.
        texturen[i] = new QOpenGLTexture(bild.mirrored());
        texturen[i]->setMinificationFilter(QOpenGLTexture::Linear);
        texturen[i]->setMagnificationFilter(QOpenGLTexture::Linear);
    }
    // Nummernleiste 1..12 (Feld k zeigt k + 1)
    QImage leiste(384, 32, QImage::Format_RGB888);
    QPainter maler(&leiste);
    QFont schrift = maler.font();
    schrift.setPointSize(10);
    schrift.setWeight(75);
    maler.setFont(schrift);
    for (int i = 1; i <= 12; ++i) {
        const QRect feld(32 * (i - 1), 0, 32, 32);
        const int x = feld.x();
        // The red gets paler from field to field: field 1 has x = 0 and is pure red, field 12 has
        // x = 352 and gets 146 for green and blue.
        maler.fillRect(feld, QColor(255, 5 * x / 12, 5 * x / 12));
        maler.setPen(Qt::white);
        maler.drawText(feld, Qt::AlignCenter, QString::number(i));
    }
    maler.end();
    texturen[6] = new QOpenGLTexture(leiste.mirrored());
}

void ZuegeGLView::texturenFreigeben()
{
    for (QOpenGLTexture *&t : texturen) {
        delete t;
        t = nullptr;
    }
}

void ZuegeGLView::initializeGL()
{
    glBereit = initializeOpenGLFunctions();
    if (!glBereit)
        return;
    // QOpenGLWidget can call this again, for instance after a move to another window, so earlier
    // textures and the old cube are removed first.
    texturenFreigeben();
    delete marker;
    marker = new OrientationMarker(this, 0.5);
    texturenAnlegen();
    const QColor grund = palette().color(QPalette::Base);
    glClearColor(grund.redF(), grund.greenF(), grund.blueF(), 1.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // The scene matrix also scales the normals; without normalising, the brightness would change
    // with the zoom.
    glEnable(GL_NORMALIZE);
    // With lighting on, the colour arrays take effect only through the material, which the drawing
    // methods enable with GL_COLOR_MATERIAL.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void ZuegeGLView::resizeGL(int w, int h)
{
    if (!glBereit)
        return;
    const qreal r = devicePixelRatioF();
    glViewport(0, 0, int(r * w), int(r * h));
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projektion().constData());
    glMatrixMode(GL_MODELVIEW);
}

void ZuegeGLView::segmentZeichnen(const ZugSegment3D &s)
{
    const ZugNetz &g = s.geometrie;
    if (g.indizes.isEmpty())
        return;
    glVertexPointer(3, GL_FLOAT, 0, g.vertices.constData());
    glNormalPointer(GL_FLOAT, 0, g.normalen.constData());
    glColorPointer(4, GL_FLOAT, 0, g.farben.constData());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_COLOR_MATERIAL);
    glDrawElements(GL_TRIANGLES, g.indizes.size(), GL_UNSIGNED_INT, g.indizes.constData());
    glDisable(GL_COLOR_MATERIAL);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void ZuegeGLView::paintGL()
{
    if (!glBereit)
        return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projektion().constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Licht in Augenkoordinaten, vor der Drehung gesetzt
    const GLfloat licht[4] = {-3.0f, 1.0f, 2.0f, 1.0f};
    // The position is transformed by the matrix valid at this moment. With the identity loaded the
    // light stays fixed to the viewer; set after the rotation, it would turn with the runs.
    glLightfv(GL_LIGHT0, GL_POSITION, licht);

    glLoadMatrixf(szene(netz, xRot, yRot, zRot, zoomFaktor).constData());
    const qreal r = devicePixelRatioF();
    // A centred square keeps the proportions: at 800 x 600 and ratio 1, seite is 600 and starts at
    // x = 100, y = 0. The cube below then gets 100 pixels at x = 16, y = 0.
    const int seite = int(std::min(width(), height()) * r);
    glViewport(int((r * width() - seite) / 2), int((r * height() - seite) / 2), seite, seite);
    for (const ZugSegment3D &segment : qAsConst(netz.segmente))
        segmentZeichnen(segment);
    // Der Richtungswuerfel dreht mit, ohne Massstab und Mitte der Szene
    glLoadMatrixf(kamera(xRot, yRot, zRot).constData());

    // Richtungswuerfel links unten, ueber der Szene
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(int((r * width() - seite) / 12), int((r * height() - seite) / 12), seite / 6, seite / 6);
    if (marker) {
        GLuint namen[6];
        for (int i = 0; i < 6; ++i)
            namen[i] = texturen[i] ? texturen[i]->textureId() : 0;
        marker->zeichnen(this, namen);
    }
}

void ZuegeGLView::mousePressEvent(QMouseEvent *e)
{
    letztePosition = e->localPos().toPoint();
}

void ZuegeGLView::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->localPos().toPoint();
    const int dx = p.x() - letztePosition.x();
    const int dy = p.y() - letztePosition.y();
    if (e->buttons() & Qt::LeftButton) {
        // Eight units per pixel are half a degree, so dragging by 180 pixels turns the view by 90
        // degrees. The right button turns about z instead of y.
        setXRotation(xRot + 8 * dy);
        setYRotation(yRot + 8 * dx);
    } else if (e->buttons() & Qt::RightButton) {
        setXRotation(xRot + 8 * dy);
        setZRotation(zRot + 8 * dx);
    }
    letztePosition = p;
}

void ZuegeGLView::wheelEvent(QWheelEvent *e)
{
    // Eine Raste (120) vergroessert um 10 %; 0,25- bis 4-fach
    const double raste = e->angleDelta().y() / 120.0;
    // A purely horizontal scroll is passed on to the parent.
    if (raste == 0.0) {
        e->ignore();
        return;
    }
    // Powers make the steps reversible: two notches give 1.21 and two back return to 1, as long as
    // the limits are not reached. From 1.0, fifteen notches would give about 4.18 and stop at 4.
    zoomFaktor = std::clamp(zoomFaktor * std::pow(1.1, raste), 0.25, 4.0);
    e->accept();
    update();
}
