#pragma once

#include <QStringList>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Lotteries Added": the added lotteries' names, sorted.
class CKelDisplayLotteries : public CKelDlg {
    Q_OBJECT
public:
    CKelDisplayLotteries(const QStringList& names, QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
