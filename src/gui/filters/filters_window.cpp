#include "gui/filters/filters_window.h"

#include <QPainter>

#include "core/app/command_rules.h"
#include "core/lottery/lottery_file.h"
#include "gui/ui/artwork.h"
#include "gui/ui/kel_dlg.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

FiltersWindow::FiltersWindow(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
    setObjectName(QStringLiteral("Filters"));
    setWindowTitle(QStringLiteral("Filters"));
    setWindowIcon(commandIcon(cmd::kFiltersWindow));
    setMinimumSize(260, 160);
}

void FiltersWindow::refresh() { update(); }

void FiltersWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF4, 0xF6, 0xFA));
    const QRect band(0, 0, width(), 34);
    p.fillRect(band, palette().button());
    p.setPen(Qt::black);
    p.drawLine(0, band.bottom(), width(), band.bottom());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().buttonText().color());
    const QString title = ws_.hasLottery() ? QStringLiteral("Current filter set") : QStringLiteral("No lottery");
    p.drawText(band.adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    drawEtchedLine(p, 0, width(), band.bottom() + 1);
    if (!ws_.hasLottery()) return;

    const QIcon funnel = commandIcon(cmd::kFiltersWindow);
    p.drawPixmap(16, 52, funnel.pixmap(32, 32));
    p.setFont(font());
    p.setPen(QColor(0x23, 0x2B, 0x3A));
    const QString lines = fromUtf8(groupThousands(ws_.totalLines));
    const QString text =
        QStringLiteral("No filters are set: all %1 lines of %2 pass.\n\n"
                       "Filter file:  %3")
            .arg(lines, fromCore(fieldText(ws_.lottery.name)),
                 fromCore(fieldText(ws_.lottery.filterFile)));
    p.drawText(QRect(60, 50, width() - 72, height() - 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               text);
}

}  // namespace sorvanta::gui
