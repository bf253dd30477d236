#pragma once

#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"
#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Winning Line - Lottery Draw": one draw, read-only: its date (and draw of day
// with multiple daily draws), numbers and bonus numbers, and the winners and
// winnings of the jackpot and of the categories of 0 to 5 correct numbers with
// or without one bonus ball, shown for the categories the lottery pays.
//
// objectNames: winningDrawView, dateEdit, drawOfDayEdit, number1..number6,
// bonus1, bonus2, winners<slot> and winnings<slot> by prize slot, closeButton.
class CKelWinDraw : public CKelDlg {
    Q_OBJECT
public:
    CKelWinDraw(const LotteryDefinition& lottery, const DrawRecord& draw,
                QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
