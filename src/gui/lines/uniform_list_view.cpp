#include "gui/lines/uniform_list_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace sorvanta::gui {

UniformListView::UniformListView(QWidget* parent) : QAbstractItemView(parent) {
    setSelectionBehavior(SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    updateRowHeight();
}

void UniformListView::updateRowHeight() {
    rowHeight_ = fontMetrics().height() + 4;
}

void UniformListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateRowHeight();
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

int UniformListView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformListView::firstVisibleRow() const {
    return verticalScrollBar()->value();
}

int UniformListView::visibleRows() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

int UniformListView::verticalOffset() const {
    return firstVisibleRow() * rowHeight_;
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    return {0, (index.row() - firstVisibleRow()) * rowHeight_, viewport()->width(), rowHeight_};
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int first = firstVisibleRow();
    const int fit = visibleRows();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(row);
            break;
        case PositionAtBottom:
            bar->setValue(row - fit + 1);
            break;
        case PositionAtCenter:
            bar->setValue(row - fit / 2);
            break;
        case EnsureVisible:
            if (row < first)
                bar->setValue(row);
            else if (row >= first + fit)
                bar->setValue(row - fit + 1);
            break;
    }
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    if (!model() || point.y() < 0) return {};
    const int row = firstVisibleRow() + point.y() / rowHeight_;
    if (row < 0 || row >= rows()) return {};
    return model()->index(row, 0, rootIndex());
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0) return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : -1;
    const int page = std::max(1, visibleRows() - 1);
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = std::max(0, row - 1);
            break;
        case MoveDown:
        case MoveNext:
            row = std::min(count - 1, row + 1);
            break;
        case MovePageUp:
            row = std::max(0, row - page);
            break;
        case MovePageDown:
            row = std::min(count - 1, std::max(0, row) + page);
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count - 1;
            break;
        default:
            row = std::max(0, row);
            break;
    }
    return model()->index(row, 0, rootIndex());
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel()) return;
    const QRect r = rect.normalized();
    const int count = rows();
    if (count == 0) return;
    const int top = std::clamp(firstVisibleRow() + r.top() / rowHeight_, 0, count - 1);
    const int bottom = std::clamp(firstVisibleRow() + r.bottom() / rowHeight_, 0, count - 1);
    const QItemSelection selection(model()->index(top, 0, rootIndex()),
                                   model()->index(bottom, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstVisibleRow();
    const int last = first + visibleRows() + 1;
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom) continue;
        region += QRect(0, (top - first) * rowHeight_, viewport()->width(),
                        (bottom - top + 1) * rowHeight_);
    }
    return region;
}

void UniformListView::updateGeometries() {
    const int count = rows();
    const int fit = std::max(1, viewport()->height() / rowHeight_);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, count - fit));
    bar->setPageStep(fit);
    bar->setSingleStep(1);
    QAbstractItemView::updateGeometries();
}

void UniformListView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void UniformListView::scrollContentsBy(int, int) {
    viewport()->update();
}

void UniformListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (!model()) return;
    const int count = rows();
    const int first = firstVisibleRow();
    const QRect area = event->rect();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus();
    for (int y = 0, row = first; row < count && y < viewport()->height(); ++row, y += rowHeight_) {
        const QRect rect(0, y, viewport()->width(), rowHeight_);
        if (!rect.intersects(area)) continue;
        const QModelIndex index = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem o = option;
        o.rect = rect;
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selection && selection->isSelected(index)) o.state |= QStyle::State_Selected;
        if (focus && index == current) o.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, o, index);
    }
}

}  // namespace sorvanta::gui
