#include "gui/print/print_job.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "core/base/user_prompt.h"
#include "gui/print/print_abort_dialog.h"
#include "gui/print/print_preview_dialog.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

// Courier New, 3.6 mm high (36 units of 0.1 mm), regular and bold.
QFont printFont(bool bold, int height = kPrintFontHeight) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(std::max(1, height));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

std::unique_ptr<PrintJobUi>& uiRef() {
    static std::unique_ptr<PrintJobUi> ui = std::make_unique<PrintJobUi>();
    return ui;
}

// The painter's units become 0.1 mm, with the origin at the printable area's
// top-left corner.
void setTenthsOfMillimetre(QPainter& painter, QPrinter& printer) {
    const double scale = printer.resolution() / 254.0;
    painter.resetTransform();
    painter.scale(scale, scale);
}

QString portOf(QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName();
    return printer.outputFormat() == QPrinter::PdfFormat ? Tr::tr("PDF file")
                                                         : Tr::tr("the print queue");
}

QString printerNameOf(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return Tr::tr("Print to PDF");
    return printer.printerName().isEmpty() ? Tr::tr("the printer") : printer.printerName();
}
}  // namespace

struct PrintJobUi::CancelState {
    QPointer<CKelAbort> dialog;
};

bool PrintJobUi::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintJobUi::preview(QWidget* parent, QPrinter& printer, const QString& caption,
                         const std::function<void(QPrinter*)>& paint) {
    CKelPrintPreview dialog(printer, caption, paint, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrintJobUi::jobStarted(QWidget* parent, const QString& title, const QString& printerName,
                            const QString& port) {
    cancel_ = std::make_shared<CancelState>();
    cancel_->dialog = new CKelAbort(title, printerName, port, parent);
    cancel_->dialog->setAttribute(Qt::WA_DeleteOnClose);
    cancel_->dialog->show();
    QApplication::processEvents();
}

void PrintJobUi::pageStarting(const QString& pageLabel) {
    if (cancel_ && cancel_->dialog) cancel_->dialog->setPageText(pageLabel);
    QApplication::processEvents();
}

bool PrintJobUi::cancelled() {
    QApplication::processEvents();
    return cancel_ && cancel_->dialog && cancel_->dialog->cancelled();
}

void PrintJobUi::jobEnded() {
    if (cancel_ && cancel_->dialog) cancel_->dialog->close();
    cancel_.reset();
}

PrintJobUi& printJobUi() {
    return *uiRef();
}

void setPrintJobUi(std::unique_ptr<PrintJobUi> ui) {
    uiRef() = ui ? std::move(ui) : std::make_unique<PrintJobUi>();
}

QPrinter& sharedPrinter() {
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setFullPage(false);
        return p;
    }();
    return *printer;
}

PageMetrics pageMetrics(QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    PageMetrics m;
    m.width = static_cast<int>(area.width() * 10);
    m.height = static_cast<int>(area.height() * 10);
    const QFontMetrics bold(printFont(true));
    m.lineHeight = std::max(1, bold.height());
    m.charWidth = std::max(1, bold.horizontalAdvance(QStringLiteral("ABDEabce1234567890")) / 18);
    return m;
}

void paintPage(QPainter& painter, QPrinter& printer, const PrintPage& page) {
    setTenthsOfMillimetre(painter, printer);
    painter.setPen(Qt::black);
    for (const PageRect& r : page.rects)
        painter.fillRect(QRect(QPoint(r.left, -r.top), QPoint(r.right - 1, -r.bottom - 1)),
                         Qt::black);
    const QFont regular = printFont(false, page.fontHeight);
    const QFont bold = printFont(true, page.fontHeight);
    for (const PageText& t : page.texts) {
        const QFont& font = t.bold ? bold : regular;
        painter.setFont(font);
        const QFontMetrics fm(font);
        const QString text = fromCore(t.text);
        int x = t.x;
        if (t.alignRight) x -= fm.horizontalAdvance(text);
        painter.drawText(x, -t.y + fm.ascent(), text);
    }
}

PrintJob::PrintJob(QWidget* parent, PrintDocument& document, UserPrompt& prompt,
                   PageOverlay overlay)
    : parent_(parent), doc_(document), prompt_(prompt), overlay_(std::move(overlay)) {}

namespace {
void paintWithOverlay(QPainter& painter, QPrinter& printer, const PrintPage& page,
                      const PageOverlay& overlay, int index) {
    paintPage(painter, printer, page);
    if (!overlay) return;
    painter.save();
    painter.resetTransform();
    overlay(painter, printer, index);
    painter.restore();
}
}  // namespace

QString suggestPrintFileName(const QString& lastPath, const QString& docTitle) {
    const QFileInfo last(lastPath);
    const QString suffix = last.suffix().isEmpty() ? QStringLiteral("pdf") : last.suffix();
    QString base;
    for (const QChar c : docTitle.trimmed()) {
        // A title becomes a plain file name: no folder separators, no control characters,
        // none of the characters other systems refuse in names.
        if (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c))
            base += c;
        else if (!base.endsWith(QLatin1Char(' ')))
            base += QLatin1Char(' ');
    }
    base = base.trimmed();
    //: The name proposed for a print file when the document has no title.
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base = Tr::tr("Printout");
    const QDir folder = last.dir();
    QString candidate = folder.filePath(base + QLatin1Char('.') + suffix);
    for (int n = 2; QFileInfo::exists(candidate) || candidate == lastPath; ++n)
        candidate = folder.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

bool PrintJob::begin(bool askPrinter) {
    QPrinter& printer = sharedPrinter();
    printer.setDocName(fromCore(doc_.title()));
    // Printing to a file again offers a new name, not the last file's (which the
    // job would otherwise overwrite without a word).
    if (askPrinter && !printer.outputFileName().isEmpty())
        printer.setOutputFileName(suggestPrintFileName(
            printer.outputFileName(),
            doc_.title().empty() ? Tr::tr("Printout") : fromCore(doc_.title())));
    while (askPrinter) {
        if (!printJobUi().choosePrinter(parent_, printer)) return false;
        if (!doc_.needsPortrait()) break;
        const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape ||
                               !isPortraitPage(pageMetrics(printer));
        if (!landscape) break;
        if (prompt_.askOkCancel(portraitQuestion(doc_.title()), MessageIcon::Warning) ==
            Answer::Cancel)
            return false;
    }
    const PageMetrics metrics = pageMetrics(printer);
    if (auto problem = doc_.pageProblem(metrics)) {
        prompt_.inform(*problem, MessageIcon::Warning);
        return false;
    }
    pages_ = doc_.layout(metrics);
    return true;
}

PrintResult PrintJob::print(int first, int last) {
    QPrinter& printer = sharedPrinter();
    PrintResult result;
    first = std::max(0, first);
    last = std::min(last, pages_ - 1);
    if (first > last) return result;

    // The preview shows at most 50 pages; a longer range says how many follow.
    constexpr int kPreviewPages = 50;
    const int previewLast = std::min(last, first + kPreviewPages - 1);
    const int count = last - first + 1;
    const QString title =
        doc_.title().empty() ? Tr::tr("Printer test page") : fromCore(doc_.title());
    //: The print preview's caption: %1 is the document's title.
    QString caption = count == 1 ? Tr::tr("%1: 1 page").arg(title)
                                 //: The print preview's caption: %1 is the document's title,
                                 //: %n the number of pages (more than one).
                                 : Tr::tr("%1: %n pages", nullptr, count).arg(title);

    if (previewLast < last) caption += Tr::tr(" (the first %1 are shown)").arg(kPreviewPages);
    auto paintRange = [this, first, previewLast](QPrinter* target) {
        QPainter painter(target);
        for (int i = first; i <= previewLast; ++i) {
            if (i > first) target->newPage();
            paintWithOverlay(painter, *target, doc_.page(i, i == previewLast), overlay_, i);
        }
    };
    if (!printJobUi().preview(parent_, printer, caption, paintRange)) return result;

    PrintJobUi& ui = printJobUi();
    QPainter painter;
    if (!painter.begin(&printer)) {
        result.outcome = PrintOutcome::Failed;
        prompt_.inform(toCoreMessage(Tr::tr("The printer could not be started.")),
                       MessageIcon::Error);

        return result;
    }
    ui.jobStarted(parent_, fromCore(doc_.title()), printerNameOf(printer), portOf(printer));
    result.outcome = PrintOutcome::Printed;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            if (ui.cancelled()) {
                result.outcome = PrintOutcome::Stopped;
                break;
            }
            printer.newPage();
        }
        ui.pageStarting(fromCore(doc_.pageLabel(i)));
        paintWithOverlay(painter, printer, doc_.page(i, i == last), overlay_, i);
        ++result.pagesPrinted;
    }
    painter.end();
    ui.jobEnded();
    return result;
}

PrintResult printDocument(QWidget* parent, PrintDocument& document, UserPrompt& prompt,
                          PageOverlay overlay) {
    PrintJob job(parent, document, prompt, std::move(overlay));
    if (!job.begin()) return {};
    return job.print(0, job.pageCount() - 1);
}

}  // namespace sorvanta::gui
