#include "gui/reduction/percent_text_bar.h"

#include <QPainter>

#include "core/reduction/reduction_texts.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

QString PercentTextBar::text() const {
    return fromCore(progressPercentText(percent()));
}

void PercentTextBar::paintEvent(QPaintEvent* event) {
    PercentBar::paintEvent(event);
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    const QRect r = rect();
    const int filled = (r.width() - 2) * percent() / 100;
    // The text in white over the filled part, in black over the rest.
    p.save();
    p.setClipRect(QRect(r.left(), r.top(), filled + 1, r.height()));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text());
    p.restore();
    p.setClipRect(QRect(r.left() + filled + 1, r.top(), r.width() - filled, r.height()));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace sorvanta::gui
