#include "gui/ui/percent_bar.h"

#include <QPainter>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

PercentBar::PercentBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("percentBar"));
    setMinimumHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PercentBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void PercentBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    p.fillRect(r, Qt::white);
    const QRect filled(r.left(), r.top(), r.width() * percent_ / 100, r.height());
    QLinearGradient g(filled.topLeft(), filled.bottomLeft());
    g.setColorAt(0, QColor(0x4F, 0x8F, 0xF0));
    g.setColorAt(1, QColor(0x1F, 0x55, 0xB8));
    p.fillRect(filled, g);
    drawFrame3d(p, r, true);
}

}  // namespace sorvanta::gui
