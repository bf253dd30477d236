#pragma once

#include <QAbstractItemView>

namespace sorvanta::gui {

// A list view of a one-column model whose rows all have the same height: it
// lays out nothing per row, so a model of many millions of rows opens, scrolls
// and selects at once (QListView and QTableView walk every row when they lay
// out). Rows are drawn by the item delegate; selection, keyboard and mouse
// behave as in a list box.
class UniformListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit UniformListView(QWidget* parent = nullptr);

    int rowHeight() const { return rowHeight_; }
    // The row at the top of the view.
    int firstVisibleRow() const;
    // Rows that fit in the view.
    int visibleRows() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int rows() const;
    void updateRowHeight();
    int rowHeight_ = 18;
};

}  // namespace sorvanta::gui
