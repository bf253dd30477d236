#include "gui/lines/line_printing.h"

#include <QCoreApplication>
#include <QPushButton>

namespace sorvanta::gui {
namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LinePrinting)
};

LinePrinter& printerRef() {
    static LinePrinter printer;
    return printer;
}
}  // namespace

void setLinePrinter(LinePrinter printer) {
    printerRef() = std::move(printer);
}

const LinePrinter& linePrinter() {
    return printerRef();
}

void preparePrintButton(QPushButton* button, bool enabled) {
    const bool available = static_cast<bool>(linePrinter());
    button->setEnabled(available && enabled);
    button->setToolTip(available ? Tr::tr("Print the lines of this list")
                                 : Tr::tr("Printing is not available in this version"));
}

}  // namespace sorvanta::gui
