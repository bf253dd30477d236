#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace sorvanta::gui {

// What the "&Print" buttons of the lines windows (Selected Lottery Lines,
// Winning Entries) hand to the printing code: the current line set's title and
// the rows to print (the selected ones, else all), read one at a time (a list
// may hold millions), as tab-separated code page 1252 texts.
struct PrintableLines {
    QString title;
    std::int64_t count = 0;
    std::function<std::string(std::int64_t row)> line;
    // The rows are lines of the current lottery, which may also print on
    // coupons (Selected Lottery Lines); else they print as text only.
    bool couponsPossible = false;
};

// Prints the lines (gui/print/print_commands.cpp installs it): asks for the
// printer, previews and prints with its cancel dialog; the window that asks
// waits with its buttons disabled.
using LinePrinter = std::function<void(QWidget* parent, const PrintableLines& lines)>;

// The hook of the printing work: once a printer routine is installed, the
// lines windows opened afterwards enable their "&Print" buttons and call it.
// Until then the buttons stay disabled, with a tool tip that says why.
void setLinePrinter(LinePrinter printer);
const LinePrinter& linePrinter();

// Makes `button` a Print button of a lines window: enabled when a printer
// routine is installed (and `enabled`), with the explaining tool tip otherwise.
void preparePrintButton(QPushButton* button, bool enabled = true);

}  // namespace sorvanta::gui
