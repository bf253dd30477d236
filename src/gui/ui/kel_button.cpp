#include "gui/ui/kel_button.h"

#include <QPainter>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

CKelButton::CKelButton(int id, CKelButtonOwner* owner, QWidget* parent)
    : QAbstractButton(parent), id_(id), owner_(owner) {
    setObjectName(QStringLiteral("kelButton%1").arg(id));
    connect(this, &QAbstractButton::pressed, this, [this] {
        bool& flag = owner_->kelButtonFlag(id_);
        flag = !flag;
        update();
    });
}

bool CKelButton::pushed() const {
    return owner_->kelButtonFlag(id_);
}

int CKelButton::imageIndexOf(int id) {
    static const int kImages[] = {0, 1, 3, 2, 4, 5};
    const int i = id - 10001;
    return i >= 0 && i < 6 ? kImages[i] : 0;
}

void CKelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = pushed();
    const QRect r = rect();
    p.fillRect(r, palette().button());
    drawFrame3d(p, r.adjusted(1, 1, -1, -1), down);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect face = r.adjusted(3, 3, -3, -3);
    if (down) face.translate(0, 1);
    owner_->drawKelButtonFace(p, face, imageIndexOf(id_));
}

}  // namespace sorvanta::gui
