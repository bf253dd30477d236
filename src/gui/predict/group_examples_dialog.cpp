/*
 * Shows a fixed, translatable text of group filter examples. The constructor only passes an object
 * name, a title and the text to examplesDialog, and the figures in the text assume entries of six
 * numbers.
 */
#include "gui/predict/group_examples_dialog.h"

#include "gui/predict/tour_page.h"

namespace sorvanta::gui {

CKelGpEx::CKelGpEx(QWidget* parent) : CKelDlg(parent) {
    examplesDialog(
        this, QStringLiteral("groupExamplesDialog"), tr("Group Filter Examples"),
        tr("Odd - Even 3-3: entries with three odd and three even numbers.\n\n"
           "Low - High 2-4: two numbers from the lower half of the range and four from the "
           "upper half.\n\n"
           "Sum of Line 121-160: the six numbers add up to between 121 and 160.\n\n"
           "Consecutive 1 pair: exactly two of the numbers follow each other, as 17 18.\n\n"
           "With Last Draw 1: one number of the entry was drawn in the latest draw."));
}

}  // namespace sorvanta::gui
