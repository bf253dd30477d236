#include "gui/lines/line_printing.h"

#include <QPushButton>

namespace sorvanta::gui {
namespace {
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
    button->setToolTip(available ? QStringLiteral("Print the lines of this list")
                                 : QStringLiteral("Printing is not available in this version"));
}

}  // namespace sorvanta::gui
