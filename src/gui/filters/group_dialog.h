#pragma once

#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "core/filters/group_dialog_rows.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace sorvanta::gui {

// The group selection dialog of one group category (modeless): a check box per
// labelled group beside its statistics on a black band, the "Lock" (must-pass)
// box, for With Last Draw the newest draw, and for the user categories the
// "&Edit Filters" button that opens the user ranges dialog. OK reports back
// to the Filters window through accepted().
class CKelGroups : public CKelDlg {
    Q_OBJECT
public:
    CKelGroups(Workspace& ws, int category, QWidget* parent = nullptr);

    int category() const { return category_; }
    std::array<bool, kMaxGroups> checkedGroups() const;
    bool locked() const;
    QCheckBox* groupBox(int group) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The frame of the animated picture (16 frames, one every 100 ms).
    int pictureFrame() const { return frame_; }
    // The dialog is showing a modal dialog or message of its own ("&Edit Filters").
    bool inOwnModal() const { return ownModal_; }

signals:
    // The user ranges of this category were edited, stored in the workspace's
    // user filter block and the catalogue rebuilt; the receiver recomputes the
    // statistics before the dialog rebuilds its rows.
    void userRangesChanged();

private:
    void buildRows();
    void editUserRanges();

    Workspace& ws_;
    int category_;
    std::vector<GroupDialogRow> rows_;
    QGridLayout* grid_;
    std::vector<QWidget*> rowWidgets_;
    std::array<QCheckBox*, kMaxGroups> boxes_{};
    QCheckBox* lock_;
    bool ownModal_ = false;
    QWidget* picture_;
    QTimer timer_;
    int frame_ = 0;
};

// The statistics of one group on the black band (one row of it), or with
// `head` the column heads above the band.
class GroupBand : public QWidget {
    Q_OBJECT
public:
    // A band row; without a row, the heads.
    GroupBand(std::optional<GroupDialogRow> row, int statsRange, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The band's unit: the columns sit at multiples of it.
    static qreal unit(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GroupDialogRow> row_;
    int statsRange_;
};

// The small picture of a status mark, also used by the legend.
QPixmap groupMarkPicture(GroupMark mark, int size);

}  // namespace sorvanta::gui
