#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace sorvanta::gui {

// The program's own pictures, drawn with QPainter: lottery balls, the splash
// picture, the About picture, the decorated strip of the dialogs and the tool
// bar icons.

// A shaded lottery ball with an optional number on a white disc.
void drawBall(QPainter& p, QPointF centre, qreal radius, const QColor& colour, int number = 0);

// The colour of a ball by its number (the bands of a real ball set).
QColor ballColour(int number);

// The application icon (several sizes).
QIcon applicationIcon();

// A transparent-less pixmap of `width` x `height` device-independent pixels
// drawn at device pixel ratio `dpr` (a painter on it draws in those pixels).
QPixmap hiResPixmap(int width, int height, qreal dpr);

// The pictures below are drawn for device pixel ratio `dpr` (the screen's; at
// 1.5x or 2x scale they stay sharp); their sizes are device-independent pixels.

// The picture at the foot of a decorated dialog's strip: 35 x 90 pixels.
QPixmap dialogStripPicture(qreal dpr = 1);
// The strip's colour.
inline QColor dialogStripColour() {
    return QColor(0x00, 0x66, 0xFF);
}

// The splash picture and the About picture.
QPixmap splashPicture(const QString& version, qreal dpr = 1);
QPixmap aboutPicture(qreal dpr = 1);

// The 24 x 24 tool bar image of a command, drawn at the size and pixel density
// it is shown at (a null icon for a command without one).
QIcon commandIcon(int commandId);

}  // namespace sorvanta::gui
