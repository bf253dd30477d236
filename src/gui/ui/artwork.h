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

// The picture at the foot of a decorated dialog's strip: 35 x 90 pixels.
QPixmap dialogStripPicture();
// The strip's colour.
inline QColor dialogStripColour() {
    return QColor(0x00, 0x66, 0xFF);
}

// The splash picture and the About picture.
QPixmap splashPicture(const QString& version);
QPixmap aboutPicture();

// The 24 x 24 tool bar image of a command (a null icon for a command without one).
QIcon commandIcon(int commandId);

}  // namespace sorvanta::gui
