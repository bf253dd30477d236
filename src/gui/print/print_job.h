#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/print/page.h"

class QPainter;
class QPrinter;
class QWidget;

namespace sorvanta {
class UserPrompt;
}

namespace sorvanta::gui {

// The one print job routine of the program. Every printout — reports, the
// filter list, lines, coupons, the margin page — is a core PrintDocument (see
// core/print/page.h) and goes through it:
//
//   1. the printer choice (QPrintDialog; "Print to PDF" is a printer like any
//      other), with the portrait question for documents designed for portrait A4;
//   2. the layout of the document on the chosen printer's page;
//   3. a print preview of the pages to print, from which the user prints or
//      cancels;
//   4. the page loop: a modeless cancel dialog names the page being sent, and
//      events are handled between pages so that its Cancel can be pressed; a
//      cancelled job ends after the current page with a well-formed, shorter
//      document.
//
// For a whole document, printDocument() is all a caller needs:
//
//     ReportDocument doc(report);
//     printDocument(parentWidget, doc, workspace.prompt());
//
// Dialogs that print ranges of pages (Printing Lines, Printing Coupons) use a
// PrintJob: begin() once, then print(first, last) for each range.

// What became of a job.
enum class PrintOutcome {
    Printed,    // every page asked for was printed
    Cancelled,  // the printer choice or the preview was cancelled: nothing printed
    Stopped,    // Cancel in the cancel dialog: the pages before it were printed
    Failed,     // the printer could not be started
};
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    int pagesPrinted = 0;
};

// The dialogs around a job. The program shows the real ones; tests install a
// PrintJobUi that prints to a PDF file without showing anything.
class PrintJobUi {
public:
    virtual ~PrintJobUi() = default;
    // The printer choice; false for Cancel.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer);
    // The preview of the pages to print; `paint` paints them on the printer it is
    // given. True when the user chose to print.
    virtual bool preview(QWidget* parent, QPrinter& printer, const QString& caption,
                         const std::function<void(QPrinter*)>& paint);
    // The cancel dialog: shown before the first page, told of each page, and
    // closed after the last. `cancelled` reads whether its Cancel was pressed.
    virtual void jobStarted(QWidget* parent, const QString& title, const QString& printerName,
                            const QString& port);
    virtual void pageStarting(const QString& pageLabel);
    virtual bool cancelled();
    virtual void jobEnded();

private:
    struct CancelState;
    std::shared_ptr<CancelState> cancel_;
};

// The file offered when a job prints to a file again: the document's title as a
// file name in the folder of the last file, with its type, made unique
// ("Lines (2).pdf") so that no earlier printout is overwritten unasked.
QString suggestPrintFileName(const QString& lastPath, const QString& docTitle);

// The dialogs in use (the standard ones unless a test installed others).
PrintJobUi& printJobUi();
void setPrintJobUi(std::unique_ptr<PrintJobUi> ui);

// The program's printer: its choice is kept from job to job.
QPrinter& sharedPrinter();

// The page and font measures of `printer` in 0.1 mm.
PageMetrics pageMetrics(QPrinter& printer);
// Paints a page on a painter that draws on `printer`.
void paintPage(QPainter& painter, QPrinter& printer, const PrintPage& page);

// What a front draws on a page beyond the document's texts and rectangles (the
// bars of a chart): called with the painter in the printer's device pixels,
// after the page itself, for the preview and for the printout.
using PageOverlay = std::function<void(QPainter& painter, QPrinter& printer, int page)>;

class PrintJob {
public:
    PrintJob(QWidget* parent, PrintDocument& document, UserPrompt& prompt,
             PageOverlay overlay = {});
    // The printer choice (asking again while a portrait document meets a
    // landscape page) and the layout. False when the user cancelled, or when
    // the document cannot go on the chosen page (its message shown). Without
    // `askPrinter` the printer of the previous job is used as it is.
    bool begin(bool askPrinter = true);
    int pageCount() const { return pages_; }
    PrintDocument& document() { return doc_; }
    // Previews and prints pages first..last (0-based, inclusive).
    PrintResult print(int first, int last);

private:
    QWidget* parent_;
    PrintDocument& doc_;
    UserPrompt& prompt_;
    PageOverlay overlay_;
    int pages_ = 0;
};

// Chooses the printer, previews and prints every page of `document`.
PrintResult printDocument(QWidget* parent, PrintDocument& document, UserPrompt& prompt,
                          PageOverlay overlay = {});

}  // namespace sorvanta::gui
