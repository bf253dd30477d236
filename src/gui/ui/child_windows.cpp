#include "gui/ui/child_windows.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>
#include <numeric>
#include <optional>

#include "core/base/setting_values.h"

namespace sorvanta::gui {

std::vector<int> shareLength(int length, const std::vector<int>& minimums) {
    const size_t n = minimums.size();
    std::vector<int> out(n, 0);
    std::vector<bool> fixed(n, false);
    // Parts below their minimum take the minimum; the rest share what is left
    // equally, until no share is below its part's minimum.
    for (bool changed = true; changed;) {
        changed = false;
        int left = length;
        int open = 0;
        for (size_t i = 0; i < n; ++i) {
            if (fixed[i])
                left -= minimums[i];
            else
                ++open;
        }
        if (open == 0) {
            out = minimums;
            break;
        }
        const int share = std::max(left, 0) / open;
        int extra = std::max(left, 0) - share * open;
        for (size_t i = 0; i < n; ++i) {
            if (fixed[i]) {
                out[i] = minimums[i];
                continue;
            }
            out[i] = share + (extra > 0 ? 1 : 0);
            if (extra > 0) --extra;
            if (out[i] < minimums[i]) {
                fixed[i] = true;
                changed = true;
            }
        }
    }
    return out;
}

ChildWindows::ChildWindows(QMdiArea* area, QObject* parent) : QObject(parent), area_(area) {
    connect(area_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { emit activeChildChanged(indexOf(w)); });
}

int ChildWindows::indexOf(const QMdiSubWindow* window) const {
    for (int i = 0; i < kChildCount; ++i)
        if (window && windows_[static_cast<size_t>(i)] == window) return i;
    return -1;
}

int ChildWindows::activeIndex() const {
    return indexOf(area_->activeSubWindow());
}

void ChildWindows::create(const std::array<QWidget*, kChildCount>& contents,
                          const SettingsStore& settings) {
    const auto placements = loadChildPlacements(settings);
    creationOrder_ =
        placements ? loadWindowOrder(settings, kChildCount) : std::vector<int>{0, 1, 2, 3, 4, 5};
    for (int index : creationOrder_) {
        QWidget* content = contents[static_cast<size_t>(index)];
        auto* w = new QMdiSubWindow(area_);
        w->setObjectName(QStringLiteral("child") +
                         QString::fromLatin1(kChildPlacementNames[static_cast<size_t>(index)]));
        w->setWidget(content);
        w->setWindowTitle(content->windowTitle());
        w->setWindowIcon(content->windowIcon());
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->installEventFilter(this);
        // No close box: the children live as long as the frame.
        // Without the system menu hint the styles draw no close box.
        const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                      Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
        area_->addSubWindow(w, flags);
        w->setWindowFlags(flags);
        windows_[static_cast<size_t>(index)] = w;
        if (placements) {
            applyPlacement(w, (*placements)[static_cast<size_t>(index)]);
        } else {
            w->show();
        }
        // Each child gets the focus as it is created.
        area_->setActiveSubWindow(w);
    }
    if (!placements) {
        arrangeDefault();
        // Until a child is moved or sized otherwise, the first arrangement
        // follows the client area as the frame takes its first size (a frame
        // opened maximised gets that size from the window system later).
        followsArea_ = true;
        viewport_ = area_->viewport();
        viewport_->installEventFilter(this);
    }
    for (QMdiSubWindow* w : windows_)
        if (!w->isMaximized() && !w->isMinimized()) normalRects_[w] = w->geometry();
    area_->setActiveSubWindow(windows_[static_cast<size_t>(creationOrder_.front())]);
}

void ChildWindows::arrangeDefault() {
    const QScopedValueRollback<bool> guard(arranging_, true);
    // The Filters window down the left, as wide as its three columns want but
    // leaving the statistics windows room beside it; the five statistics
    // windows cascaded in that room, each title bar in view like a tab.
    const QSize size = area_->viewport()->size().expandedTo(QSize(320, 240));
    QMdiSubWindow* filters = windows_[0];
    const int filtersMin = filters->minimumSizeHint().expandedTo(filters->minimumSize()).width();
    constexpr int kStatsRoom = 300;  // the least width a statistics window is read in
    const int filtersWidth =
        std::min(size.width(), std::max(filtersMin, std::min(820, size.width() - kStatsRoom)));
    filters->setGeometry(0, 0, filtersWidth, size.height());
    const int left = std::min(filtersWidth, std::max(0, size.width() - kStatsRoom));
    const int stepY =
        std::max(filters->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, filters),
                 QFontMetrics(filters->font()).height() + 8);
    const int stepX = 4;
    const int w = size.width() - left - 4 * stepX;
    const int h = size.height() - 4 * stepY;
    for (int i = 1; i < kChildCount; ++i)
        windows_[static_cast<size_t>(i)]->setGeometry(left + (i - 1) * stepX, (i - 1) * stepY, w,
                                                      h);
}

void ChildWindows::cascade() {
    // Each child a title bar below and right of the last, all of one size that
    // leaves the whole cascade inside the area, the active child in front.
    std::vector<QMdiSubWindow*> list;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (w->isVisible() && !w->isMinimized()) list.push_back(w);  // the active one last
    if (list.empty()) return;
    QMdiSubWindow* front = list.back();
    for (QMdiSubWindow* w : list)
        if (w->isMaximized()) w->showNormal();
    const QSize area = area_->viewport()->size();
    const int n = static_cast<int>(list.size());
    const int titleHeight =
        area_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, list.front());
    const int step = std::clamp(titleHeight + 4, 16, std::max(16, area.height() / (2 * n)));
    const int width = std::max(area.width() - (n - 1) * step, area.width() / 2);
    const int height = std::max(area.height() - (n - 1) * step, area.height() / 2);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = list[static_cast<size_t>(i)];
        w->setGeometry(std::min(i * step, area.width() - width),
                       std::min(i * step, area.height() - height), width, height);
        w->raise();
    }
    area_->setActiveSubWindow(front);
}

namespace {

// The smallest size at which a child still shows its content: its own minimum,
// and at least some thirty characters by eight lines of its font below its
// title bar.
QSize usableSize(const QMdiSubWindow* w, int titleHeight) {
    const QFontMetrics fm(w->widget() ? w->widget()->font() : w->font());
    return w->minimumSizeHint()
        .expandedTo(w->minimumSize())
        .expandedTo(QSize(fm.averageCharWidth() * 30, fm.height() * 8 + titleHeight));
}

// A tile grid of the first `cells` children of `list` (the active child
// first), in rows filled left to right: the column and row sizes, or nothing
// when the cells cannot all get the usable size of their children in `area`.
struct TileGrid {
    int columns = 1, rows = 1;
    std::vector<std::vector<int>> rowWidths;  // per row, the width of each cell
    std::vector<int> heights;
};

std::optional<TileGrid> tileGrid(const std::vector<QMdiSubWindow*>& list, int cells, QSize area,
                                 int titleHeight) {
    TileGrid g;
    while (g.columns * g.columns < cells) ++g.columns;
    g.rows = (cells + g.columns - 1) / g.columns;
    std::vector<QSize> cellMin;
    for (int i = 0; i < cells; ++i)
        cellMin.push_back(usableSize(list[static_cast<size_t>(i)], titleHeight));

    std::vector<int> rowMin(static_cast<size_t>(g.rows), 0);
    std::vector<int> columnMin(static_cast<size_t>(g.columns), 0);
    const int fullRows = cells % g.columns == 0 ? g.rows : g.rows - 1;
    for (int i = 0; i < cells; ++i) {
        const QSize m = cellMin[static_cast<size_t>(i)];
        auto& r = rowMin[static_cast<size_t>(i / g.columns)];
        r = std::max(r, m.height());
        if (i / g.columns < fullRows) {
            auto& c = columnMin[static_cast<size_t>(i % g.columns)];
            c = std::max(c, m.width());
        }
    }
    const auto sum = [](const std::vector<int>& v) {
        return std::accumulate(v.begin(), v.end(), 0);
    };
    if (cells > 1 && (sum(rowMin) > area.height() || sum(columnMin) > area.width()))
        return std::nullopt;
    g.heights = shareLength(area.height(), rowMin);
    const std::vector<int> widths = shareLength(area.width(), columnMin);
    for (int r = 0; r < g.rows; ++r) {
        const int first = r * g.columns;
        const int count = std::min(g.columns, cells - first);
        if (count == g.columns) {
            g.rowWidths.push_back(widths);
            continue;
        }
        // A last row that is not full shares the width itself.
        std::vector<int> mins;
        for (int i = 0; i < count; ++i)
            mins.push_back(cellMin[static_cast<size_t>(first + i)].width());
        if (cells > 1 && sum(mins) > area.width()) return std::nullopt;
        g.rowWidths.push_back(shareLength(area.width(), mins));
    }
    return g;
}

}  // namespace

void ChildWindows::tile() {
    std::vector<QMdiSubWindow*> list;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (w->isVisible() && !w->isMinimized())
            list.insert(list.begin(), w);  // the active one first
    if (list.empty()) return;
    for (QMdiSubWindow* w : list)
        if (w->isMaximized()) w->showNormal();
    const int n = static_cast<int>(list.size());
    const QSize area = area_->viewport()->size();
    const int titleHeight =
        area_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, list.front());
    const int step = titleHeight + 4;

    // As many cells as keep every tiled child at its usable size.
    int cells = n;
    std::optional<TileGrid> grid;
    for (; cells >= 1; --cells)
        if ((grid = tileGrid(list, cells, area, titleHeight))) break;
    QRect last;
    int y = 0;
    for (int r = 0; r < grid->rows; ++r) {
        const int first = r * grid->columns;
        const std::vector<int>& widths = grid->rowWidths[static_cast<size_t>(r)];
        const int height = grid->heights[static_cast<size_t>(r)];
        int x = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            last = QRect(x, y, widths[i], height);
            list[static_cast<size_t>(first) + i]->setGeometry(last);
            x += widths[i];
        }
        y += height;
    }
    // The children left over are cascaded in front from the last cell, each at
    // least its usable size and kept inside the area, the most recently active
    // in front.
    for (int i = n - 1, k = 1; i >= cells; --i, ++k) {
        QMdiSubWindow* w = list[static_cast<size_t>(i)];
        const QSize size = QSize(last.width() - k * step, last.height() - k * step)
                               .expandedTo(usableSize(w, titleHeight))
                               .boundedTo(area);
        const QPoint at(
            std::clamp(last.left() + k * step, 0, std::max(0, area.width() - size.width())),
            std::clamp(last.top() + k * step, 0, std::max(0, area.height() - size.height())));
        w->setGeometry(QRect(at, size));
        w->raise();
    }
    if (cells < n) area_->setActiveSubWindow(list.front());
}

void ChildWindows::applyPlacement(QMdiSubWindow* w, const WindowPlacement& p) {
    const QRect normal(p.left, p.top, std::max(p.width(), 80), std::max(p.height(), 40));
    w->setGeometry(normal);
    normalRects_[w] = normal;
    if (p.minimised())
        w->showMinimized();
    else if (p.maximised())
        w->showMaximized();
    else
        w->show();
}

void ChildWindows::activate(int index) {
    QMdiSubWindow* w = window(index);
    if (!w || area_->activeSubWindow() == w) return;
    QMdiSubWindow* current = area_->currentSubWindow();
    if (w->isMinimized()) w->showNormal();
    area_->setActiveSubWindow(w);
    // While one child is maximised the next one brought up is maximised too, as
    // in every MDI program; the one it replaces goes back to its normal frame,
    // so restoring never leaves a frameless window behind.
    if (current && current->isMaximized()) {
        if (!w->isMaximized()) w->showMaximized();
        current->showNormal();  // which makes it current again
        area_->setActiveSubWindow(w);
    }
}

std::vector<int> ChildWindows::activationOrder() const {
    std::vector<int> order;
    const auto list = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const int index = indexOf(*it);
        if (index >= 0) order.push_back(index);
    }
    // The active child first, whatever the history says.
    const int active = activeIndex();
    if (active >= 0) {
        std::erase(order, active);
        order.insert(order.begin(), active);
    }
    return order;
}

WindowPlacement ChildWindows::placementOf(int index) const {
    const QMdiSubWindow* w = window(index);
    WindowPlacement p;
    const QRect r = normalRects_.value(w, w->geometry());
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    if (w->isMaximized()) {
        p.flags = 2;
        p.showState = kShowMaximised;
    } else if (w->isMinimized()) {
        p.showState = kShowMinimised;
        p.minX = w->x();
        p.minY = w->y();
    }
    return p;
}

void ChildWindows::savePlacements(SettingsStore& settings) const {
    for (int i = 0; i < kChildCount; ++i)
        if (window(i))
            savePlacement(settings, kChildPlacementNames[static_cast<size_t>(i)], placementOf(i));
}

void ChildWindows::saveWindowOrder(SettingsStore& settings) const {
    setting::kWindowOrder.set(settings, formatWindowOrder(activationOrder()));
}

bool ChildWindows::eventFilter(QObject* watched, QEvent* event) {
    // The viewport as it was when the filter was installed: while the area is
    // being destroyed, its children still send events here, and the area may
    // no longer be asked for anything.
    if (watched == viewport_.data()) {
        if (event->type() == QEvent::Resize && followsArea_) arrangeDefault();
        return QObject::eventFilter(watched, event);
    }
    auto* w = qobject_cast<QMdiSubWindow*>(watched);
    if (w && !arranging_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        indexOf(w) >= 0 && w->isVisible())
        followsArea_ = false;
    if (w && indexOf(w) >= 0) {
        if (event->type() == QEvent::Close && !closing_) {
            event->ignore();
            return true;
        }
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            !w->isMaximized() && !w->isMinimized() && w->isVisible())
            normalRects_[w] = w->geometry();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanta::gui
