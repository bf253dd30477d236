#include "gui/print/printer_margins_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelPrnMargins::CKelPrnMargins(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("printerMargins"));
    setWindowTitle(tr("Finding The Printer Margins"));
    auto* text = new QLabel(tr("Select OK to print a vertical and a horizontal line\n"
                               "in the top left corner of a blank sheet of paper.\n\n"
                               "Measure the distance from the top edge of the paper to\n"
                               "the horizontal line (marked \"Top\") and enter it as the\n"
                               "top margin; measure the distance from the left edge of\n"
                               "the paper to the vertical line (marked \"Side\") and\n"
                               "enter it as the side margin.\n\n"
                               "All measurements are in units of 0.1mm."),
                            this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addWidget(text);
    layout->addWidget(okCancelButtons());
}

}  // namespace sorvanta::gui
