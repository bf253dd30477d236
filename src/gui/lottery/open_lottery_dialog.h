#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "core/session/lottery_chooser.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// The list of the lottery chooser: the separator line cannot be selected, and
// the arrow and page keys step over it (single steps wrap around).
class ChooserList : public QListWidget {
    Q_OBJECT
public:
    ChooserList(const std::vector<ChooserEntry>& entries, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::vector<ChooserEntry>& entries_;
};

// "Select Lottery": every lottery of the data folder, most used first, with
// the date of its newest draw on file.
class CKelOpenLottery : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelOpenLottery(Workspace& ws, QWidget* parent = nullptr);

    // Runs the dialog. Without any lottery: string 258 and Cancel.
    int run();
    // The lottery chosen with OK.
    std::optional<ChooserEntry> chosen() const { return chosen_; }
    const std::vector<ChooserEntry>& entries() const { return entries_; }
    ChooserList* list() const { return list_; }

private:
    void acceptCurrent();

    Workspace& ws_;
    std::vector<ChooserEntry> entries_;
    ChooserList* list_ = nullptr;
    std::optional<ChooserEntry> chosen_;
};

}  // namespace sorvanta::gui
