#pragma once

#include <array>

#include "core/history/winning_line.h"
#include "core/session/history_edit.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace sorvanta::gui {

// "Winning Line Editor": the date, the draw of day (multiple daily draws), the
// numbers, the bonus numbers and the winners and winnings of every prize
// category the lottery pays (the others are disabled; the jackpot pair is always
// there). A new draw stays in the editor after "&Save", cleared for the next
// one; an edited draw closes it. The checks are the engine's
// (checkWinningLine); the editor puts the focus on the field that failed.
//
// objectNames: winningLineEditor, dateEdit, drawOfDayEdit, number1..number6,
// bonus1, bonus2, bonusLabel, drawLabel, winners<slot> and winnings<slot> by
// prize slot (0..19, 19 the jackpot), saveButton, closeButton.
class CKelWinline : public CKelDlg {
    Q_OBJECT
public:
    // `editIndex`: the index in the draw list of the draw to edit, -1 for a new draw.
    CKelWinline(HistoryEditSession& session, int editIndex, QWidget* parent = nullptr);

    QLineEdit* field(const WinningLineField& f) const;
    void save();

signals:
    // A draw was stored at `index` of the draw list; `oldIndex` is the edited
    // draw's former index, -1 for a new draw.
    void drawSaved(int index, int oldIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildDrawBox();
    QGroupBox* buildPrizeBox();
    QHBoxLayout* buildButtonRow(QPushButton*& save, QPushButton*& close);
    void connectFieldTyping();
    QFont smallFont() const;
    QLineEdit* makeEdit(const QString& name, int maxLength, int width);
    void showTexts(const WinningLineTexts& texts);
    WinningLineTexts readTexts() const;
    bool dateKeyTyped(const QKeyEvent& key);
    void moveToNextField();

    HistoryEditSession& session_;
    Workspace& ws_;
    int editIndex_;
    DrawRecord edited_{};
    WinningLineLayout layout_;
    int slashesInserted_ = 0;
    // The field a full field moved the focus to, until it is typed in or left:
    // a Tab pressed there out of habit stays in it instead of skipping it.
    QLineEdit* advancedTo_ = nullptr;

    QLineEdit* date_ = nullptr;
    QLineEdit* drawOfDay_ = nullptr;
    std::array<QLineEdit*, 6> numbers_{};
    std::array<QLineEdit*, 2> bonus_{};
    std::array<QLineEdit*, kPrizeSlotCount> winners_{};
    std::array<QLineEdit*, kPrizeSlotCount> winnings_{};
};

}  // namespace sorvanta::gui
