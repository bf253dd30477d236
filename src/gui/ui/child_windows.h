#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <array>
#include <vector>

#include "core/base/settings_store.h"
#include "core/session/window_state.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace sorvanta::gui {

// Splits `length` into parts no smaller than their minimums where it can: the
// parts share it equally except that a part below its minimum gets the
// minimum and the others share the rest. Their sum exceeds `length` only when
// the minimums do.
std::vector<int> shareLength(int length, const std::vector<int>& minimums);

// The frame's six child windows in their fixed index order (0 Filters, 1
// GroupStats, 2 DrawsStats, 3 NumberStats, 4 PairsStats, 5 TriadsStats): their
// creation in the saved order with the saved placements, activation, and the
// placements and order saved at shutdown. The children cannot be closed.
class ChildWindows : public QObject {
    Q_OBJECT
public:
    explicit ChildWindows(QMdiArea* area, QObject* parent = nullptr);

    // Creates the children from their contents (index order). With all six
    // placements stored they are created in the saved window order with their
    // placements and the first created becomes active; otherwise in index order,
    // cascaded, with the Filters window active.
    void create(const std::array<QWidget*, kChildCount>& contents, const SettingsStore& settings);

    QMdiSubWindow* window(int index) const { return windows_[static_cast<size_t>(index)]; }
    int indexOf(const QMdiSubWindow* window) const;
    int activeIndex() const;
    // Restores a minimised child and activates it; nothing when it is already active.
    void activate(int index);

    // The order the children were created in (for the record of a start).
    const std::vector<int>& creationOrder() const { return creationOrder_; }
    // Activation order, the active child first.
    std::vector<int> activationOrder() const;

    WindowPlacement placementOf(int index) const;
    void savePlacements(SettingsStore& settings) const;
    void saveWindowOrder(SettingsStore& settings) const;

    // "&Cascade": the children overlap, each a little below and right of the last.
    void cascade();

    // "&Tile": the children that are not minimised side by side in a grid that
    // fills the client area, the active one top left. A column or row is widened
    // to the largest usable size of its windows (their minimum, and at least
    // some thirty characters by a dozen lines) and the others share what is
    // left, so the frame itself never grows. When the area cannot give every
    // child its usable size, the grid has as many cells as it can, and the
    // children left over are cascaded in its last cell.
    void tile();

    // Lets the frame close its children at the end of the run.
    void allowClose() { closing_ = true; }

signals:
    void activeChildChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPlacement(QMdiSubWindow* w, const WindowPlacement& p);
    void arrangeDefault();

    QMdiArea* area_;
    QPointer<QWidget> viewport_;  // watched for the first arrangement
    std::array<QMdiSubWindow*, kChildCount> windows_{};
    QHash<const QMdiSubWindow*, QRect> normalRects_;
    std::vector<int> creationOrder_;
    bool closing_ = false;
    // The first arrangement follows the client area's size until a child is
    // moved or sized some other way.
    bool followsArea_ = false;
    bool arranging_ = false;
};

}  // namespace sorvanta::gui
