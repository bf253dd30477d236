#include "gui/print/coupon_layout_dialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::gui {

namespace {

// The coupon drawn at 100/310.
class CouponCanvas : public QWidget {
public:
    CouponCanvas(const CouponLayout& layout, int numbers, int bonus, QWidget* parent)
        : QWidget(parent), layout_(layout), numbers_(numbers), bonus_(bonus) {
        setObjectName(QStringLiteral("couponCanvas"));
        setFixedSize(scaled(layout.dimensions.x) + 40, scaled(layout.dimensions.y) + 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QRect coupon(20, 20, scaled(layout_.dimensions.x), scaled(layout_.dimensions.y));
        p.fillRect(coupon, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(coupon.adjusted(0, 0, -1, -1));
        QFont f = font();
        f.setPixelSize(7);
        p.setFont(f);
        p.setRenderHint(QPainter::Antialiasing);
        const int boards = std::clamp(layout_.boardsPerCoupon, 0, 14);
        for (int b = 0; b < boards; ++b) {
            for (int i = 0; i < std::min(numbers_, 100); ++i) {
                const CouponPoint& pos = layout_.mainNumbers[i];
                const int x = layout_.mainBoards[b].x + layout_.mainMargins.x + pos.x;
                const int y = layout_.mainBoards[b].y + layout_.mainMargins.y + pos.y;
                ball(p, coupon.topLeft() + QPoint(scaled(x), scaled(y)), i + 1,
                     i + 1 <= 100 && layout_.outerMarks[i + 1] != 0, false);
            }
            for (int i = 0; i < std::min(bonus_, 100); ++i) {
                const CouponPoint& pos = layout_.bonusNumbers[i];
                const int x = layout_.bonusBoards[b].x + layout_.bonusMargins.x + pos.x;
                const int y = layout_.bonusBoards[b].y + layout_.bonusMargins.y + pos.y;
                ball(p, coupon.topLeft() + QPoint(scaled(x), scaled(y)), i + 1, false, true);
            }
        }
    }

private:
    static int scaled(int units) { return units * 100 / 310; }
    static void ball(QPainter& p, QPoint at, int n, bool outer, bool bonus) {
        const QRect cell(at, QSize(12, 12));
        p.setPen(QColor(120, 120, 120));
        p.setBrush(bonus   ? QColor(255, 236, 160)
                   : outer ? QColor(255, 190, 190)
                           : QColor(214, 230, 255));
        p.drawEllipse(cell);
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignCenter, QString::number(n));
    }

    const CouponLayout& layout_;
    int numbers_;
    int bonus_;
};

}  // namespace

CKelCouponLayout::CKelCouponLayout(const CouponLayout& layout, int numberCount, int bonusCount,
                                   QWidget* parent)
    : CKelDlg(parent, 1, false) {
    setObjectName(QStringLiteral("couponView"));
    setWindowTitle(tr("Coupon Layout"));
    auto* area = new QScrollArea(this);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(new CouponCanvas(layout, numberCount, bonusCount, area));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(area, 1);
    l->addLayout(row);
    resize(820, 420);
    // The scroll bar starts in the middle.
    QTimer::singleShot(0, area, [area] {
        QScrollBar* bar = area->horizontalScrollBar();
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
    });
}

}  // namespace sorvanta::gui
