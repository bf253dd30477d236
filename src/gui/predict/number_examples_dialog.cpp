/*
 * Shows a fixed, translatable text of number filter examples. The constructor only hands an object
 * name, a title and the text to examplesDialog, with a blank line in the text between one example
 * and the next.
 */
#include "gui/predict/number_examples_dialog.h"

#include "gui/predict/tour_page.h"

namespace sorvanta::gui {

CKelNumEx::CKelNumEx(QWidget* parent) : CKelDlg(parent) {
    examplesDialog(
        this, QStringLiteral("numberExamplesDialog"), tr("Number Filter Examples"),
        tr("Bankers: numbers every entry must hold, for example 7 and 23.\n\n"
           "Number Sets: a set such as 1 4 9 16 25 36 49 with 'include at least 1 and at "
           "most 2' keeps the entries that hold one or two of them.\n\n"
           "Number Pairs: the pairs drawn together most often; keep the entries holding at "
           "least one of them.\n\n"
           "History Filter: reject the entries that share five numbers with a past draw."));
}

}  // namespace sorvanta::gui
