// Draws the still frame shown in the help-video panel: a paused video of a
// presenter with the course title, a name caption and the player's control
// bar.
//
// Usage: draw_video_still OUTPUT.bmp   (run with QT_QPA_PLATFORM=offscreen)
//
// The panel box sizes itself to the picture, so the frame must be exactly
// 278 x 238 pixels, stored as an uncompressed 24-bit BMP.

#include "picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 278;
constexpr int kHeight = 238;
constexpr int kBarHeight = 22;
constexpr int kVideoHeight = kHeight - kBarHeight;

// Centre line of the presenter; a little right of the middle so the title
// at the top left has room.
constexpr qreal kCx = 166.0;
// The presenter is drawn at a comfortable working size and then enlarged
// about the bottom of the frame so head and shoulders fill the picture.
constexpr qreal kPresenterScale = 1.14;

QFont pixelFont(const QString &family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The still's three faces: the course title, the presenter's name and role.
QFont titleFont()
{
    return pixelFont(u"Liberation Serif"_s, 19, true);
}
QFont nameFont()
{
    return pixelFont(u"Liberation Serif"_s, 14, true);
}
QFont roleFont()
{
    return pixelFont(u"Liberation Serif"_s, 11, false, true);
}

// Mirrors a path drawn for the presenter's left half onto the right half.
QPainterPath mirrored(const QPainterPath &p)
{
    QTransform t;
    t.translate(2 * kCx, 0);
    t.scale(-1, 1);
    return t.map(p);
}

void drawBackdrop(QPainter &p)
{
    const QRectF video(0, 0, kWidth, kVideoHeight);

    QLinearGradient base(0, 0, 0, kVideoHeight);
    base.setColorAt(0.0, QColor(0x24, 0x33, 0x4f));
    base.setColorAt(1.0, QColor(0x15, 0x1d, 0x2e));
    p.fillRect(video, base);

    // Studio light falling on the wall behind the presenter.
    QRadialGradient glow(QPointF(kCx + 10, 70), 150, QPointF(kCx + 25, 50));
    glow.setColorAt(0.0, QColor(0x8f, 0xa9, 0xcc, 200));
    glow.setColorAt(0.45, QColor(0x55, 0x6f, 0x96, 110));
    glow.setColorAt(1.0, QColor(0x24, 0x33, 0x4f, 0));
    p.fillRect(video, glow);

    // Out-of-focus lights give the wall some depth without competing with
    // the face.
    struct Bokeh
    {
        qreal x, y, r;
        int alpha;
    };
    const Bokeh spots[] = {
        {246, 30, 13, 46}, {262, 74, 8, 34}, {228, 58, 6, 30},
        {30, 128, 11, 30}, {58, 150, 7, 26}, {14, 96, 6, 22},
    };
    p.setPen(Qt::NoPen);
    for (const Bokeh &b : spots) {
        QRadialGradient g(QPointF(b.x, b.y), b.r);
        g.setColorAt(0.0, QColor(0xe8, 0xd8, 0xb0, b.alpha));
        g.setColorAt(0.7, QColor(0xe8, 0xd8, 0xb0, b.alpha / 2));
        g.setColorAt(1.0, QColor(0xe8, 0xd8, 0xb0, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }

    // Darken the corners like a real camera lens does.
    QRadialGradient vignette(QPointF(kWidth / 2.0, kVideoHeight / 2.0), 190);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(video, vignette);
}

void drawBody(QPainter &p)
{
    const qreal neckTop = 106;
    const qreal collarY = 135;

    // Neck, shaded darker than the face because the chin throws a shadow.
    QPainterPath neck;
    neck.moveTo(kCx - 16, neckTop);
    neck.lineTo(kCx + 16, neckTop);
    neck.cubicTo(kCx + 16, 120, kCx + 18, 130, kCx + 22, collarY + 6);
    neck.lineTo(kCx - 22, collarY + 6);
    neck.cubicTo(kCx - 18, 130, kCx - 16, 120, kCx - 16, neckTop);
    QLinearGradient neckShade(0, neckTop, 0, collarY + 6);
    neckShade.setColorAt(0.0, QColor(0xa8, 0x6e, 0x50));
    neckShade.setColorAt(0.35, QColor(0xc9, 0x8e, 0x6c));
    neckShade.setColorAt(1.0, QColor(0xd6, 0x9d, 0x7a));
    p.setPen(Qt::NoPen);
    p.setBrush(neckShade);
    p.drawPath(neck);

    // Shirt showing in the opening of the jacket.
    QPainterPath shirt;
    shirt.moveTo(kCx - 30, collarY - 2);
    shirt.lineTo(kCx + 30, collarY - 2);
    shirt.lineTo(kCx + 26, kVideoHeight);
    shirt.lineTo(kCx - 26, kVideoHeight);
    shirt.closeSubpath();
    QLinearGradient shirtShade(kCx - 30, 0, kCx + 30, 0);
    shirtShade.setColorAt(0.0, QColor(0xf4, 0xf7, 0xfb));
    shirtShade.setColorAt(1.0, QColor(0xc4, 0xcf, 0xde));
    p.setBrush(shirtShade);
    p.drawPath(shirt);

    // Collar points, left then mirrored.
    QPainterPath collar;
    collar.moveTo(kCx - 21, collarY - 2);
    collar.lineTo(kCx - 2, collarY + 20);
    collar.lineTo(kCx - 13, collarY + 24);
    collar.lineTo(kCx - 27, collarY + 2);
    collar.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb8), 0.8));
    p.setBrush(QColor(0xfa, 0xfc, 0xff));
    p.drawPath(collar);
    p.setBrush(QColor(0xdc, 0xe3, 0xee));
    p.drawPath(mirrored(collar));

    // Tie: knot under the collar, blade widening downwards.
    QPainterPath knot;
    knot.moveTo(kCx - 6, collarY + 14);
    knot.lineTo(kCx + 6, collarY + 14);
    knot.lineTo(kCx + 4, collarY + 25);
    knot.lineTo(kCx - 4, collarY + 25);
    knot.closeSubpath();
    QPainterPath blade;
    blade.moveTo(kCx - 4, collarY + 25);
    blade.lineTo(kCx + 4, collarY + 25);
    blade.lineTo(kCx + 10, kVideoHeight);
    blade.lineTo(kCx - 10, kVideoHeight);
    blade.closeSubpath();
    QLinearGradient tieShade(kCx - 10, 0, kCx + 10, 0);
    tieShade.setColorAt(0.0, QColor(0x9c, 0x1f, 0x2a));
    tieShade.setColorAt(1.0, QColor(0x62, 0x0f, 0x18));
    p.setPen(QPen(QColor(0x4a, 0x0a, 0x10), 0.8));
    p.setBrush(tieShade);
    p.drawPath(blade);
    p.drawPath(knot);
    // Diagonal stripes on the tie.
    p.save();
    p.setClipPath(blade);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x50, 150), 1.6));
    for (qreal y = collarY + 28; y < kVideoHeight + 20; y += 9)
        p.drawLine(QPointF(kCx - 12, y + 6), QPointF(kCx + 12, y - 6));
    p.restore();

    // Jacket: broad shoulders that run out of the bottom of the frame, with
    // an opening down the middle for shirt and tie.
    QPainterPath half;
    half.moveTo(kCx - 24, collarY - 4);
    half.cubicTo(kCx - 50, collarY - 2, kCx - 86, collarY + 2, kCx - 100, collarY + 22);
    half.cubicTo(kCx - 110, collarY + 36, kCx - 114, 190, kCx - 118, kVideoHeight);
    half.lineTo(kCx - 20, kVideoHeight);
    half.lineTo(kCx - 14, collarY + 44);
    half.closeSubpath();
    QLinearGradient jacketL(kCx - 118, collarY, kCx - 14, kVideoHeight);
    jacketL.setColorAt(0.0, QColor(0x4a, 0x52, 0x62));
    jacketL.setColorAt(0.5, QColor(0x33, 0x3a, 0x48));
    jacketL.setColorAt(1.0, QColor(0x22, 0x27, 0x32));
    p.setPen(QPen(QColor(0x14, 0x18, 0x20), 1.0));
    p.setBrush(jacketL);
    p.drawPath(half);
    QLinearGradient jacketR(kCx + 118, collarY, kCx + 14, kVideoHeight);
    jacketR.setColorAt(0.0, QColor(0x3c, 0x43, 0x52));
    jacketR.setColorAt(0.5, QColor(0x2a, 0x30, 0x3c));
    jacketR.setColorAt(1.0, QColor(0x1a, 0x1e, 0x28));
    p.setBrush(jacketR);
    p.drawPath(mirrored(half));

    // Lapels folded back from the opening.
    QPainterPath lapel;
    lapel.moveTo(kCx - 24, collarY - 4);
    lapel.lineTo(kCx - 34, collarY + 14);
    lapel.lineTo(kCx - 28, collarY + 20);
    lapel.lineTo(kCx - 36, collarY + 26);
    lapel.lineTo(kCx - 16, collarY + 62);
    lapel.lineTo(kCx - 14, collarY + 44);
    lapel.closeSubpath();
    p.setPen(QPen(QColor(0x12, 0x15, 0x1c), 0.9));
    p.setBrush(QColor(0x3e, 0x46, 0x56));
    p.drawPath(lapel);
    p.setBrush(QColor(0x30, 0x36, 0x44));
    p.drawPath(mirrored(lapel));

    // Breast pocket with a white square.
    p.setPen(QPen(QColor(0x16, 0x1a, 0x22), 0.9));
    p.drawLine(QPointF(kCx + 40, collarY + 34), QPointF(kCx + 62, collarY + 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xf0, 0xf4));
    QPainterPath hanky;
    hanky.moveTo(kCx + 43, collarY + 34);
    hanky.lineTo(kCx + 47, collarY + 28);
    hanky.lineTo(kCx + 51, collarY + 32);
    hanky.lineTo(kCx + 55, collarY + 27);
    hanky.lineTo(kCx + 58, collarY + 33);
    hanky.closeSubpath();
    p.drawPath(hanky);

    // Light catching the presenter's right shoulder (left in the picture).
    QRadialGradient sheen(QPointF(kCx - 80, collarY + 10), 40);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.setClipPath(half);
    p.fillRect(QRectF(0, 0, kWidth, kVideoHeight), sheen);
    p.restore();
}

void drawHead(QPainter &p)
{
    const qreal top = 42;
    const qreal chin = 120;
    const qreal eyeY = 82;

    // Ears behind the face.
    const QColor skin(0xe4, 0xae, 0x8a);
    const QColor skinDark(0xc0, 0x82, 0x62);
    p.setPen(QPen(skinDark, 0.8));
    p.setBrush(skin);
    p.drawEllipse(QPointF(kCx - 29, eyeY + 5), 5.5, 9.5);
    p.drawEllipse(QPointF(kCx + 29, eyeY + 5), 5.5, 9.5);
    p.setPen(QPen(skinDark, 1.0));
    p.drawArc(QRectF(kCx - 32, eyeY - 1, 5, 12), 90 * 16, 180 * 16);
    p.drawArc(QRectF(kCx + 27, eyeY - 1, 5, 12), -90 * 16, 180 * 16);

    // Face outline: broad forehead, cheeks, narrower jaw and chin.
    QPainterPath face;
    face.moveTo(kCx, top);
    face.cubicTo(kCx - 20, top, kCx - 30, top + 14, kCx - 30, eyeY - 4);
    face.cubicTo(kCx - 30, eyeY + 14, kCx - 27, eyeY + 26, kCx - 18, chin - 8);
    face.cubicTo(kCx - 12, chin - 2, kCx - 6, chin, kCx, chin);
    face.cubicTo(kCx + 6, chin, kCx + 12, chin - 2, kCx + 18, chin - 8);
    face.cubicTo(kCx + 27, eyeY + 26, kCx + 30, eyeY + 14, kCx + 30, eyeY - 4);
    face.cubicTo(kCx + 30, top + 14, kCx + 20, top, kCx, top);
    QRadialGradient faceShade(QPointF(kCx - 4, eyeY - 2), 40, QPointF(kCx - 10, eyeY - 8));
    faceShade.setColorAt(0.0, QColor(0xf6, 0xcc, 0xac));
    faceShade.setColorAt(0.55, skin);
    faceShade.setColorAt(1.0, skinDark);
    p.setPen(QPen(QColor(0x9a, 0x62, 0x46), 0.8));
    p.setBrush(faceShade);
    p.drawPath(face);

    // Warm cheeks.
    p.setPen(Qt::NoPen);
    for (qreal dx : {-16.0, 16.0}) {
        QRadialGradient blush(QPointF(kCx + dx, eyeY + 16), 8);
        blush.setColorAt(0.0, QColor(0xe0, 0x7a, 0x6a, 70));
        blush.setColorAt(1.0, QColor(0xe0, 0x7a, 0x6a, 0));
        p.setBrush(blush);
        p.drawEllipse(QPointF(kCx + dx, eyeY + 16), 8, 8);
    }

    // Hair: a full crown with a side parting and a fringe swept across the
    // forehead, plus short sideburns in front of the ears.
    QPainterPath hair;
    hair.moveTo(kCx - 31, eyeY + 2);
    hair.cubicTo(kCx - 36, top + 10, kCx - 22, top - 8, kCx + 2, top - 7);
    hair.cubicTo(kCx + 24, top - 7, kCx + 38, top + 8, kCx + 31, eyeY + 2);
    hair.lineTo(kCx + 28, eyeY - 6);
    hair.cubicTo(kCx + 27, top + 20, kCx + 18, top + 14, kCx + 6, top + 16);
    hair.cubicTo(kCx - 6, top + 18, kCx - 16, top + 13, kCx - 12, top + 8);
    hair.cubicTo(kCx - 20, top + 14, kCx - 27, top + 22, kCx - 28, eyeY - 6);
    hair.closeSubpath();
    QLinearGradient hairShade(kCx - 20, top - 8, kCx + 20, eyeY);
    hairShade.setColorAt(0.0, QColor(0x6a, 0x46, 0x2c));
    hairShade.setColorAt(0.5, QColor(0x4a, 0x2e, 0x1c));
    hairShade.setColorAt(1.0, QColor(0x2e, 0x1c, 0x12));
    p.setPen(QPen(QColor(0x24, 0x16, 0x0e), 0.8));
    p.setBrush(hairShade);
    p.drawPath(hair);
    // A few strands so the hair does not look like a helmet.
    p.setPen(QPen(QColor(0x8a, 0x62, 0x40, 160), 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath strands;
    strands.moveTo(kCx - 12, top - 2);
    strands.cubicTo(kCx - 4, top - 5, kCx + 12, top - 3, kCx + 22, top + 6);
    strands.moveTo(kCx - 22, top + 4);
    strands.cubicTo(kCx - 16, top, kCx - 8, top + 2, kCx - 4, top + 8);
    strands.moveTo(kCx + 2, top + 2);
    strands.cubicTo(kCx + 12, top + 2, kCx + 20, top + 8, kCx + 25, top + 18);
    p.drawPath(strands);

    // Eyebrows.
    p.setPen(QPen(QColor(0x3a, 0x24, 0x16), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brows;
    brows.moveTo(kCx - 18, eyeY - 7);
    brows.quadTo(kCx - 12, eyeY - 11, kCx - 5, eyeY - 8);
    brows.moveTo(kCx + 5, eyeY - 8);
    brows.quadTo(kCx + 12, eyeY - 11, kCx + 18, eyeY - 7);
    p.drawPath(brows);

    // Eyes looking straight into the camera.
    for (qreal dx : {-11.5, 11.5}) {
        const QPointF c(kCx + dx, eyeY);
        p.setPen(QPen(QColor(0x6a, 0x44, 0x30), 0.7));
        p.setBrush(QColor(0xfb, 0xf8, 0xf4));
        p.drawEllipse(c, 5.0, 2.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4e, 0x6a, 0x3a));
        p.drawEllipse(c, 2.4, 2.4);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(c, 1.2, 1.2);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(c + QPointF(-0.8, -0.8), 0.6, 0.6);
    }

    // Thin round glasses: the presenter teaches mathematics, after all.
    p.setPen(QPen(QColor(0x2a, 0x22, 0x1c), 1.2));
    p.setBrush(QColor(200, 220, 255, 28));
    p.drawRoundedRect(QRectF(kCx - 20, eyeY - 6.5, 16, 12.5), 5, 5);
    p.drawRoundedRect(QRectF(kCx + 4, eyeY - 6.5, 16, 12.5), 5, 5);
    p.setBrush(Qt::NoBrush);
    QPainterPath bridge;
    bridge.moveTo(kCx - 4, eyeY - 2);
    bridge.quadTo(kCx, eyeY - 5, kCx + 4, eyeY - 2);
    p.drawPath(bridge);
    p.drawLine(QPointF(kCx - 20, eyeY - 2), QPointF(kCx - 29, eyeY - 3));
    p.drawLine(QPointF(kCx + 20, eyeY - 2), QPointF(kCx + 29, eyeY - 3));
    // Glint on the lenses.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(kCx - 17, eyeY - 3), QPointF(kCx - 14, eyeY - 5));
    p.drawLine(QPointF(kCx + 7, eyeY - 3), QPointF(kCx + 10, eyeY - 5));

    // Nose: a shadow down one side and the curve of the nostrils.
    p.setPen(QPen(QColor(0xb0, 0x74, 0x56), 1.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(kCx + 2, eyeY + 3);
    nose.cubicTo(kCx + 3, eyeY + 9, kCx + 6, eyeY + 13, kCx + 5, eyeY + 16);
    nose.moveTo(kCx - 5, eyeY + 16);
    nose.quadTo(kCx, eyeY + 19, kCx + 5, eyeY + 16);
    p.drawPath(nose);

    // Friendly closed-mouth smile.
    QPainterPath mouth;
    mouth.moveTo(kCx - 9, eyeY + 24);
    mouth.quadTo(kCx, eyeY + 31, kCx + 9, eyeY + 24);
    mouth.quadTo(kCx, eyeY + 28, kCx - 9, eyeY + 24);
    p.setPen(QPen(QColor(0x8a, 0x3a, 0x32), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(0xb8, 0x58, 0x50));
    p.drawPath(mouth);
}

void drawTitle(QPainter &p)
{
    const QFont f = titleFont();
    p.setFont(f);
    const QFontMetrics fm(f);
    const QString lines[] = {u"Advanced"_s, u"Quorvel"_s, u"MathObjects"_s};
    qreal y = 8 + fm.ascent();
    for (const QString &line : lines) {
        // A soft dark outline keeps the letters legible on the lit wall.
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(QPointF(11, y + 1.5), line);
        p.setPen(Qt::white);
        p.drawText(QPointF(10, y), line);
        y += fm.height() - 1;
    }
}

void drawCaption(QPainter &p)
{
    const QString name = u"\u201CDoc Tangent\u201D"_s;
    const QString role = u"PG problem author"_s;
    const QFont nameFace = nameFont();
    const QFont roleFace = roleFont();

    // The box hugs the text and stays anchored to the lower right corner, so
    // it covers as little of the presenter as possible.
    const qreal accent = 4;
    const qreal padLeft = accent + 5;
    const qreal padRight = 6;
    const qreal textWidth = qMax(QFontMetricsF(nameFace).horizontalAdvance(name),
                                 QFontMetricsF(roleFace).horizontalAdvance(role));
    const qreal boxWidth = std::ceil(textWidth + padLeft + padRight);
    const QRectF box(kWidth - 6 - boxWidth, 170, boxWidth, 38);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(box.translated(2, 2));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setBrush(QColor(0xc0, 0x1e, 0x24));
    p.drawRect(QRectF(box.left(), box.top(), accent, box.height()));

    p.setPen(Qt::black);
    p.setFont(nameFace);
    p.drawText(QRectF(box.left() + padLeft, box.top() + 3, textWidth + 1, 18),
               Qt::AlignLeft | Qt::AlignVCenter, name);
    p.setFont(roleFace);
    p.drawText(QRectF(box.left() + padLeft, box.top() + 21, textWidth + 1, 14),
               Qt::AlignLeft | Qt::AlignVCenter, role);
}

// One of the small square buttons at the right end of the bar.
void drawBarButton(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x5a, 0x5e, 0x66));
    g.setColorAt(1.0, QColor(0x30, 0x33, 0x38));
    p.setPen(QPen(QColor(0x14, 0x14, 0x16), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
}

void drawControlBar(QPainter &p)
{
    const qreal top = kVideoHeight;
    const QRectF bar(0, top, kWidth, kBarHeight);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0.0, QColor(0x3a, 0x3c, 0x40));
    g.setColorAt(0.12, QColor(0x26, 0x27, 0x2a));
    g.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    p.fillRect(bar, g);
    p.setPen(QColor(0x5c, 0x60, 0x66));
    p.drawLine(QPointF(0, top + 0.5), QPointF(kWidth, top + 0.5));

    const qreal mid = top + kBarHeight / 2.0;

    // Play: the video stands paused, so the big red button offers to start it.
    const QRectF play(3, top + 3, 24, 16);
    QLinearGradient red(play.topLeft(), play.bottomLeft());
    red.setColorAt(0.0, QColor(0xf0, 0x4a, 0x3c));
    red.setColorAt(0.5, QColor(0xd0, 0x1c, 0x14));
    red.setColorAt(1.0, QColor(0x9a, 0x0c, 0x08));
    p.setPen(QPen(QColor(0x5a, 0x06, 0x04), 1.0));
    p.setBrush(red);
    p.drawRoundedRect(play, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(12, mid - 5), QPointF(12, mid + 5), QPointF(20.5, mid)}));

    // Skip to next chapter.
    const QRectF next(30, top + 4, 18, 14);
    drawBarButton(p, next);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xe8, 0xe8));
    p.drawPolygon(QPolygonF({QPointF(35, mid - 4), QPointF(35, mid + 4), QPointF(41, mid)}));
    p.drawRect(QRectF(41, mid - 4, 2, 8));

    // Progress bar, still at the very beginning.
    const QRectF track(53, mid - 2, 86, 4);
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1.0));
    p.setBrush(QColor(0x58, 0x5a, 0x5e));
    p.drawRoundedRect(track, 2, 2);
    QRadialGradient knob(QPointF(track.left() + 1.5, mid - 1.5), 5);
    knob.setColorAt(0.0, Qt::white);
    knob.setColorAt(1.0, QColor(0xa8, 0xa8, 0xac));
    p.setPen(QPen(QColor(0x20, 0x20, 0x22), 0.8));
    p.setBrush(knob);
    p.drawEllipse(QPointF(track.left() + 3, mid), 4.2, 4.2);

    // Elapsed and total time.
    p.setPen(QColor(0xe4, 0xe4, 0xe4));
    p.setFont(pixelFont(u"DejaVu Sans"_s, 9));
    p.drawText(QRectF(142, top, 56, kBarHeight), Qt::AlignLeft | Qt::AlignVCenter, u"0:00 / 12:34"_s);

    // Volume: speaker and a slider set to about three quarters.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    p.drawPolygon(QPolygonF({QPointF(202, mid - 2), QPointF(205, mid - 2), QPointF(209, mid - 5.5),
                             QPointF(209, mid + 5.5), QPointF(205, mid + 2), QPointF(202, mid + 2)}));
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(206, mid - 4, 6, 8), -50 * 16, 100 * 16);
    const QRectF volTrack(215, mid - 1.5, 24, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x58, 0x5a, 0x5e));
    p.drawRect(volTrack);
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawRect(QRectF(volTrack.left(), volTrack.top(), 17, volTrack.height()));
    p.setPen(QPen(QColor(0x20, 0x20, 0x22), 0.8));
    p.setBrush(knob);
    p.drawRect(QRectF(volTrack.left() + 15.5, mid - 4.5, 3, 9));

    // View size: enlarge (a box inside a box) and full screen (four corners).
    const QColor icon(0xe8, 0xe8, 0xe8);
    const QRectF enlarge(242, top + 4, 15, 14);
    drawBarButton(p, enlarge);
    p.setPen(QPen(icon, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(245.5, mid - 3.5, 8, 7));
    p.setBrush(icon);
    p.drawRect(QRectF(245.5, mid + 0.5, 4, 3));

    const QRectF full(260, top + 4, 15, 14);
    drawBarButton(p, full);
    p.setPen(QPen(icon, 1.2, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    const qreal l = 263.5, r = 271.5, t = mid - 3.5, b = mid + 3.5;
    QPainterPath corners;
    corners.moveTo(l, t + 2.5);
    corners.lineTo(l, t);
    corners.lineTo(l + 2.5, t);
    corners.moveTo(r - 2.5, t);
    corners.lineTo(r, t);
    corners.lineTo(r, t + 2.5);
    corners.moveTo(l, b - 2.5);
    corners.lineTo(l, b);
    corners.lineTo(l + 2.5, b);
    corners.moveTo(r - 2.5, b);
    corners.lineTo(r, b);
    corners.lineTo(r, b - 2.5);
    p.drawPath(corners);
}

QImage drawVideoStill()
{
    QImage img = picture::canvas(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawBackdrop(p);
        p.save();
        p.setClipRect(QRectF(0, 0, kWidth, kVideoHeight));
        p.translate(kCx, kVideoHeight);
        p.scale(kPresenterScale, kPresenterScale);
        p.translate(-kCx, -kVideoHeight);
        drawBody(p);
        drawHead(p);
        p.restore();
        drawTitle(p);
        drawCaption(p);
        drawControlBar(p);
    }

    return img;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto fonts = [] { return QList<QFont>{titleFont(), nameFont(), roleFont()}; };
    return picture::run(argc, argv, fonts, drawVideoStill);
}
