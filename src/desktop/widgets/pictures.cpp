/*
 * Paints the program's pictures with QPainter at whatever size is asked, scaling fonts and line
 * widths from that size. Flags fill a transparent square, with the flag itself in a band across
 * the middle two thirds. The banner is a gradient with a rippled trace and two lines of text. The
 * logo and the icon share prepareMakerShape's brush and bold font; the icon is either rounded or
 * fills the whole square when maskable.
 */
#include "widgets/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ro400 {

namespace {

// The maker's blue shape under a bold text in the given pixel size.
void prepareMakerShape(QPainter& p, int textPixels)
{
    // This leaves a filled brush and no pen, so shapes drawn next have no outline and callers must
    // set a pen before drawing text.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 80, 150));
    p.setPen(Qt::NoPen);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(textPixels);
    p.setFont(font);
}

}  // namespace

QPixmap drawBanner(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0.0, QColor(10, 40, 90));
    sky.setColorAt(1.0, QColor(40, 120, 190));
    p.fillRect(pixmap.rect(), sky);

    // A stylised DC output trace: a flat line with a small ripple.
    QPainterPath trace;
    // The trace sits at 78 % of the height and steps ±2 px every 8 px: at x = 0 it is 2 px up, at
    // x = 8 it is 2 px down.
    trace.moveTo(0, height * 0.78);
    for (int x = 0; x <= width; x += 8)
        trace.lineTo(x, height * 0.78 + ((x / 8) % 2 ? 2 : -2));
    p.setPen(QPen(QColor(255, 200, 40), 3));
    p.drawPath(trace);

    QFont title("DejaVu Sans");
    title.setBold(true);
    // The title scales with the height: 36 px at a height of 129, 72 px at 258.
    title.setPixelSize(height * 36 / 129);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title fills the band from an eighth of the height down to five eighths; the subtitle
    // fills the fifth of the height just below the middle.
    p.drawText(QRect(24, height / 8, width - 48, height / 2), Qt::AlignLeft | Qt::AlignVCenter,
               "RO400");
    QFont sub("DejaVu Sans");
    sub.setPixelSize(height * 14 / 129);
    p.setFont(sub);
    p.drawText(QRect(26, height / 2, width - 52, height / 5), Qt::AlignLeft | Qt::AlignVCenter,
               "24 V DC  ·  3 × 400 / 500 V");
    return pixmap;
}

QPixmap drawGermanFlag(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // For size 32: top is 5, h is 22 and band is 7; the third band takes h − 14 = 8 px, so the
    // rounding remainder goes there.
    const int top = size / 6, h = size - 2 * top, band = h / 3;
    p.fillRect(0, top, size, band, Qt::black);
    p.fillRect(0, top + band, size, band, QColor(221, 0, 0));
    p.fillRect(0, top + 2 * band, size, h - 2 * band, QColor(255, 206, 0));
    return pixmap;
}

QPixmap drawEnglishFlag(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = size / 6, h = size - 2 * top;
    const QRect flag(0, top, size, h);
    // The clip keeps the wide diagonal pens from painting into the transparent margins above and
    // below the flag.
    p.setClipRect(flag);
    p.fillRect(flag, QColor(1, 33, 105));
    // w is a thirty-second of the size, so at 32 px the white diagonals are 6 px wide, the white
    // cross 10 px and the red cross 6 px.
    const double w = size / 32.0;
    p.setPen(QPen(Qt::white, 6 * w));
    p.drawLine(flag.topLeft(), flag.bottomRight());
    p.drawLine(flag.bottomLeft(), flag.topRight());
    p.setPen(QPen(QColor(200, 16, 46), 2 * w));
    p.drawLine(flag.topLeft(), flag.bottomRight());
    p.drawLine(flag.bottomLeft(), flag.topRight());
    // The white cross is drawn first and the narrower red cross over it, which leaves a white edge
    // 2w wide on each side.
    p.fillRect(QRectF(size / 2.0 - 5 * w, top, 10 * w, h), Qt::white);
    p.fillRect(QRectF(0, top + h / 2.0 - 5 * w, size, 10 * w), Qt::white);
    p.fillRect(QRectF(size / 2.0 - 3 * w, top, 6 * w, h), QColor(200, 16, 46));
    p.fillRect(QRectF(0, top + h / 2.0 - 3 * w, size, 6 * w), QColor(200, 16, 46));
    return pixmap;
}

QPixmap drawMakerLogo(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // The text is five eighths of the height; the circle is inset 2 px, and the text starts 4 px
    // past a square as wide as the height.
    prepareMakerShape(p, height * 5 / 8);
    p.drawEllipse(QRect(2, 2, height - 4, height - 4));
    // prepareMakerShape left no pen, so the ellipse above has no outline and the text needs this
    // pen.
    p.setPen(QColor(20, 80, 150));
    p.drawText(QRect(height + 4, 0, width - height - 4, height), Qt::AlignLeft | Qt::AlignVCenter,
               "Nordlicht");
    return pixmap;
}

QPixmap drawProgramIcon(int size, bool maskable)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // At 16 px the three letters of "24V" blur into one smudge: the
    // small icon shows the two digits alone, larger and without smoothing.
    const bool small = size < 32;
    // A maskable icon fills its square and keeps the lettering inside the
    // middle 80 % that every mask shape leaves; the plain one is rounded.
    prepareMakerShape(p, small ? size * 11 / 16 : maskable ? size * 3 / 10 : size * 3 / 8);
    if (maskable)
        p.drawRect(QRect(0, 0, size, size));
    else
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    if (small) {
        QFont font = p.font();
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
    }
    // After the blue shape, the lettering is drawn on it in this pen's colour.
    p.setPen(QColor(255, 200, 40));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, small ? "24" : "24V");
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    // This adds 128 and 256 to the window sizes, all drawn with the plain rounded shape.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(drawProgramIcon(size, false));
    return icon;
}

}  // namespace ro400
