/*
 * Lets the user see how a results file will be read, and correct that reading, before any draw is
 * merged. The constructor builds the widgets and the fixed parts of request_; the caller must then
 * run plan() to fill the window. plan() copies the settings from the widgets into request_, reads
 * the file on a worker task, stores the outcome in plan_ and has showPlan() redraw the window from
 * it. Apply and the button for fitting dates go through plan() again, so the preview follows
 * plan_. The merge is left to the caller, who takes currentPlan() and duplicates().
 */
#include "gui/history/results_import_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "core/base/task.h"
#include "core/results/results_prizes.h"
#include "core/results/results_values.h"
#include "core/session/results_import.h"
#include "gui/ui/palette_colours.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {
namespace {

// Limits the rows drawn in the preview only; the summary and the refused list come from plan_, not
// from the table.
constexpr int kPreviewRows = 60;

// Tries the notations in turn and takes the first that fits, so their order decides a text that
// fits more than one. Month-first is not among them, even when the workspace prefers it. Blank
// text gives no date and is no error. The flag is set here but never cleared, so the caller starts
// it at false and can pass the same one for several fields.
std::optional<CalendarDate> fieldDate(const QString& text, bool& bad) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (DateFormat f : {DateFormat::YMD, DateFormat::Compact, DateFormat::DMY})
        if (auto d = dateValue(toCore(t), f, today().year)) return d;
    bad = true;
    return std::nullopt;
}

}  // namespace

// Related roles share a tint: separate day, month and year columns look like a whole date column,
// and winners look like amounts. Ignore leaves the switch and takes the palette's base colour, as
// would a role added later without a case of its own.
QColor CKelResultsImport::roleColour(ColumnRole role, const QPalette& palette) {
    switch (role) {
        case ColumnRole::Date:
        case ColumnRole::Day:
        case ColumnRole::Month:
        case ColumnRole::Year:
            return cellTint(QColor(0xd6, 0xe6, 0xfa), palette);  // blue
        case ColumnRole::DrawOfDay:
            return cellTint(QColor(0xe4, 0xdc, 0xf5), palette);
        case ColumnRole::Main:
            return cellTint(QColor(0xd5, 0xf0, 0xd5), palette);  // green
        case ColumnRole::Bonus:
            return cellTint(QColor(0xfc, 0xe3, 0xc4), palette);  // orange
        case ColumnRole::Winners:
        case ColumnRole::Amount:
            return cellTint(QColor(0xf3, 0xe1, 0xf3), palette);  // purple
        case ColumnRole::Extra:
            return cellTint(QColor(0xe6, 0xe6, 0xe6), palette);  // grey
        case ColumnRole::Ignore:
            break;
    }
    return palette.color(QPalette::Base);
}

// Does not read the file: the table stays empty until plan() has run. The workspace is kept by
// reference and must outlive the dialog. The chooser may be an empty function; Browse then does
// nothing.
CKelResultsImport::CKelResultsImport(Workspace& ws, const QString& path,
                                     std::function<QString()> chooseBonusFile, QWidget* parent)
    : CKelDlg(parent, 1, false), ws_(ws), chooseBonusFile_(std::move(chooseBonusFile)) {
    setObjectName(QStringLiteral("resultsImportDialog"));
    setWindowTitle(tr("Import Results File - %1").arg(QFileInfo(path).fileName()));
    // These parts of the request are set once, here. readSettings() changes only the other layout
    // options and the bonus path, so each later plan() reads the same file with the same hints.
    request_.path = toUtf8(path);
    request_.fileLabel = toUtf8(QFileInfo(path).fileName());
    request_.layout.thisYear = today().year;
    request_.layout.preferMonthFirst = ws.dateOrder() == kMonthFirst;

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("previewTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->horizontalHeader()->setDefaultSectionSize(64);

    auto* settings = new QGroupBox(tr("How the file is read"), this);
    auto* form = new QFormLayout(settings);
    dateFormat_ = new QComboBox(settings);
    dateFormat_->setObjectName(QStringLiteral("dateFormat"));
    dateFormat_->addItems({tr("Detect"), QStringLiteral("d/m/y"), QStringLiteral("m/d/y"),
                           QStringLiteral("y-m-d"), QStringLiteral("yyyymmdd")});
    header_ = new QComboBox(settings);
    header_->setObjectName(QStringLiteral("headerRow"));
    header_->addItems({tr("Detect"), tr("Column names"), tr("A draw")});
    columns_ = new QLineEdit(settings);
    columns_->setObjectName(QStringLiteral("columns"));
    // In the example, 2-7 covers six main numbers and column 8 is the bonus. showPlan() also
    // counts from 1 when it heads a nameless column, so a number seen in the preview can be typed
    // here as it stands.
    columns_->setToolTip(
        tr("ROLE:COLUMNS items, columns counted from 1: date, day, month, year, draw, "
           "main, bonus, winners=CATEGORY, prize=CATEGORY, e.g. "
           "date:1,main:2-7,bonus:8"));
    from_ = new QLineEdit(settings);
    from_->setObjectName(QStringLiteral("fromDate"));
    from_->setPlaceholderText(tr("first date (YYYY-MM-DD)"));
    to_ = new QLineEdit(settings);
    to_->setObjectName(QStringLiteral("toDate"));
    to_->setPlaceholderText(tr("last date (YYYY-MM-DD)"));
    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(new QLabel(tr("to"), settings));
    range->addWidget(to_);
    duplicates_ = new QComboBox(settings);
    duplicates_->setObjectName(QStringLiteral("duplicates"));
    duplicates_->addItems({tr("Ask for each date"), tr("Replace the history's draws"),
                           tr("Keep the history's draws")});
    bonusFile_ = new QLineEdit(settings);
    bonusFile_->setObjectName(QStringLiteral("bonusFile"));
    bonusFile_->setPlaceholderText(tr("only when another file holds them"));
    auto* browse = new QPushButton(tr("&Browse..."), settings);
    browse->setObjectName(QStringLiteral("bonusBrowse"));
    // An empty answer, or no chooser at all, keeps the path already entered. A new path takes
    // effect at the next plan().
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString f = chooseBonusFile_ ? chooseBonusFile_() : QString();
        if (!f.isEmpty()) bonusFile_->setText(f);
    });
    auto* bonusRow = new QHBoxLayout;
    bonusRow->addWidget(bonusFile_, 1);
    bonusRow->addWidget(browse);
    auto* apply = new QPushButton(tr("&Apply"), settings);
    apply->setObjectName(QStringLiteral("applyButton"));
    // Keeps Enter, pressed in one of the fields, from being taken by this button.
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, &CKelResultsImport::apply);
    form->addRow(tr("&Dates:"), dateFormat_);
    form->addRow(tr("First &row:"), header_);
    form->addRow(tr("&Columns:"), columns_);
    form->addRow(tr("Date range:"), range);
    // readSettings() reads the bonus field for every lottery, so it exists even when it has no row
    // in the form. It must then be hidden, or it would be drawn unplaced in the group box's
    // corner.
    if (ws.lottery().bonusBallsDrawn > 0)
        form->addRow(tr("Bonus file:"), bonusRow);
    else {
        bonusFile_->hide();
        browse->hide();
    }
    form->addRow(tr("Dates held &already:"), duplicates_);
    form->addRow(QString(), apply);

    auto* found = new QGroupBox(tr("What the import will do"), this);
    auto* foundLayout = new QVBoxLayout(found);
    notes_ = new QLabel(found);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setWordWrap(true);
    questions_ = new QLabel(found);
    questions_->setObjectName(QStringLiteral("questions"));
    questions_->setWordWrap(true);
    questions_->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;")
            .arg(readableOn(palette().color(QPalette::Window),
                            pick(QColor(0xa0, 0x20, 0x00), QColor(0xff, 0x8a, 0x65), palette()),
                            palette())
                     .name()));
    useFit_ = new QPushButton(tr("Use the dates that &fit"), found);
    useFit_->setObjectName(QStringLiteral("useFittingDates"));
    useFit_->setAutoDefault(false);
    useFit_->hide();
    // Fills in the range as the user would and plans again. The text is zero-padded, year first (7
    // March 2015 becomes 2015-03-07), which is the first notation fieldDate() tries. showPlan()
    // shows the button under the same condition that is tested here.
    connect(useFit_, &QPushButton::clicked, this, [this] {
        if (!plan_.fitFrom || !plan_.fitTo) return;
        auto iso = [](const CalendarDate& d) {
            return QStringLiteral("%1-%2-%3")
                .arg(d.year, 4, 10, QLatin1Char('0'))
                .arg(d.month, 2, 10, QLatin1Char('0'))
                .arg(d.day, 2, 10, QLatin1Char('0'));
        };
        from_->setText(iso(*plan_.fitFrom));
        to_->setText(iso(*plan_.fitTo));
        plan();
    });
    summary_ = new QLabel(found);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    refused_ = new QListWidget(found);
    refused_->setObjectName(QStringLiteral("refusedList"));
    refused_->setMaximumHeight(110);
    foundLayout->addWidget(notes_);
    foundLayout->addWidget(questions_);
    foundLayout->addWidget(useFit_, 0, Qt::AlignLeft);
    foundLayout->addWidget(summary_);
    foundLayout->addWidget(new QLabel(tr("Rows that will be refused:"), found));
    foundLayout->addWidget(refused_);
    foundLayout->addStretch(1);

    auto* side = new QHBoxLayout;
    side->addWidget(settings, 1);
    side->addWidget(found, 1);

    auto* buttons = okCancelButtons({}, tr("&Import"));
    // Found by its object name, which gives null if no button carries it; showPlan() therefore
    // tests the pointer before use.
    ok_ = buttons->findChild<QPushButton*>(QStringLiteral("okButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(side);
    layout->addWidget(buttons);
    resize(1040, 700);
}

// The cases follow the order in which the constructor adds the items. The choice is not part of
// request_, so changing it needs no new plan(); the caller reads it when merging.
HistoryMerge::Duplicates CKelResultsImport::duplicates() const {
    switch (duplicates_->currentIndex()) {
        case 1:
            return HistoryMerge::Duplicates::AcceptAll;
        case 2:
            return HistoryMerge::Duplicates::RejectAll;
        default:
            return HistoryMerge::Duplicates::Ask;
    }
}

// Sets every adjustable option anew from the widgets, so nothing lingers from an earlier call. On
// failure request_ may be half updated, which is why plan() must not read the file with it then.
bool CKelResultsImport::readSettings(QString& error) {
    ResultsLayoutOptions& o = request_.layout;
    // Indexed by the combo box position, so the order must match the items added in the
    // constructor: index 2, m/d/y, gives MDY. Index 0 does not reach the array, because "Detect"
    // is passed on as no value.
    static const DateFormat kFormats[] = {DateFormat::Auto, DateFormat::DMY, DateFormat::MDY,
                                          DateFormat::YMD, DateFormat::Compact};
    o.dateFormat = dateFormat_->currentIndex() > 0
                       ? std::optional<DateFormat>(kFormats[dateFormat_->currentIndex()])
                       : std::nullopt;
    // Three states: no value leaves the decision to the reading, index 1 gives true (column names)
    // and index 2 gives false (a draw).
    o.header = header_->currentIndex() == 0 ? std::nullopt
                                            : std::optional<bool>(header_->currentIndex() == 1);
    o.columns.reset();
    // plan() writes the detected columns into this field with setText(), which clears the modified
    // flag. Only text typed by the user therefore counts as a setting; without the test, the first
    // detection would be fixed for all later readings. A field the user has emptied asks for
    // detection again.
    if (columns_->isModified() && !columns_->text().trimmed().isEmpty()) {
        std::string why;
        o.columns = parseColumnList(toCore(columns_->text()), ws_.lottery(), why);
        if (!o.columns) {
            error = tr("Columns: %1").arg(fromCore(why));
            return false;
        }
    }
    // One flag serves both ends of the range, so the message does not say which is wrong. A blank
    // field leaves its end without a date.
    bool bad = false;
    o.from = fieldDate(from_->text(), bad);
    o.to = fieldDate(to_->text(), bad);
    if (bad) {
        error = tr("The date range needs dates like 2015-10-10.");
        return false;
    }
    request_.bonusPath = toUtf8(bonusFile_->text().trimmed());
    return true;
}

bool CKelResultsImport::plan() {
    settingsError_.clear();
    if (!readSettings(settingsError_)) {
        // plan_ still holds the last completed reading, so that is shown together with the error,
        // and Import is disabled. The result is true because false is kept for a stopped reading.
        showPlan();
        return true;
    }
    // Reading runs on a task; the progress dialog shows once it takes a while.
    // The window waits in an event loop that the task's end leaves.
    TaskRelay relay;  // outlives the task
    Task task;
    ResultsPlan result;
    // The worker gets its own copy of the request, apart from the member that readSettings()
    // writes.
    const ResultsImportRequest request = request_;
    const CalendarDate day = today();
    // plan() can run before the dialog is on screen; the progress window then belongs to the
    // parent instead of a hidden window.
    QProgressDialog progress(tr("Reading the results file..."), tr("Stop"), 0, 100,
                             isVisible() ? this : parentWidget());
    progress.setWindowTitle(tr("Import Results File"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setValue(0);
    QEventLoop wait;
    connect(&relay, &TaskRelay::progressed, &progress,
            [&progress](int percent) { progress.setValue(percent); });
    // Stop only asks the task to end. The loop below goes on waiting until the task has reported
    // its end.
    connect(&progress, &QProgressDialog::canceled, &relay, [&task] { task.stop(); });
    // Connected before the task starts, since a signal sent before its connection exists is lost.
    connect(&relay, &TaskRelay::finished, &wait, &QEventLoop::quit);
    // The lambda refers to locals of this function, so the function must not return before join().
    task.start([&](Task::Control& c) { result = planResultsFile(ws_, request, day, c.reporter()); },
               relay.begin());
    wait.exec();
    // The worker writes result, so it may be read and moved only after the join.
    task.join();
    progress.reset();
    // Leaves before plan_ is touched: a stopped reading keeps the earlier plan and its preview.
    if (result.stopped) return false;
    plan_ = std::move(result);
    // Shows what was detected as a starting point for editing. Text the user typed is left alone,
    // and the cursor goes to the front so that a long list shows its beginning.
    if (!columns_->isModified()) {
        columns_->setText(fromCore(columnSpecOf(plan_.layout)));
        columns_->setCursorPosition(0);
    }
    showPlan();
    return true;
}

void CKelResultsImport::apply() {
    plan();
}

// Redraws the whole window from plan_ and settingsError_, keeping nothing from the previous
// display. Refusals and table rows are matched by their line number in the file, not by their
// position in the table.
void CKelResultsImport::showPlan() {
    const ResultsLayout& layout = plan_.layout;
    const ResultsTable& t = plan_.table;
    std::set<int> refusedLines;
    for (const ResultsRefusal& r : plan_.refused) refusedLines.insert(r.line);

    table_->clear();
    table_->setColumnCount(t.columns);
    QStringList headers;
    for (int c = 0; c < t.columns; ++c) {
        // The table can have more columns than the layout describes; the surplus ones count as
        // ignored. The same test guards each lookup below.
        const ColumnRole role = c < static_cast<int>(layout.columns.size())
                                    ? layout.columns[static_cast<size_t>(c)].role
                                    : ColumnRole::Ignore;
        const std::string& h = c < static_cast<int>(layout.columns.size())
                                   ? layout.columns[static_cast<size_t>(c)].header
                                   : std::string();
        QString label = h.empty() ? QString::number(c + 1) : fromCore(h);
        QString role_ = QString::fromLatin1(columnRoleName(role));
        // Indexing without a bounds test is correct here, as a column beyond the layout has the
        // role Ignore.
        if (role == ColumnRole::Winners || role == ColumnRole::Amount)
            role_ += QLatin1Char(' ') +
                     fromUtf8(prizeSlotName(layout.columns[static_cast<size_t>(c)].slot,
                                            TextLanguage::User));
        headers << label + QLatin1Char('\n') + role_;
    }
    table_->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < t.columns; ++c) {
        const ColumnRole role = c < static_cast<int>(layout.columns.size())
                                    ? layout.columns[static_cast<size_t>(c)].role
                                    : ColumnRole::Ignore;
        // The header items exist only once the labels have been set, so colouring needs this
        // second loop.
        if (auto* item = table_->horizontalHeaderItem(c)) {
            const QColor fill = roleColour(role, palette());
            item->setBackground(fill);
            item->setForeground(readableOn(fill, palette().color(QPalette::ButtonText), palette()));
        }
    }
    const int first = std::max(0, layout.firstDataRow);
    // With 500 rows and the first draw in row 1, min(60, 499) shows 60 rows; with 10 rows it shows
    // 9. If the data would start beyond the end, the count is negative: the table gets no rows and
    // the loop does not run.
    const int rows = std::min<int>(kPreviewRows, static_cast<int>(t.rows.size()) - first);
    table_->setRowCount(std::max(0, rows));
    QStringList rowLabels;
    for (int r = 0; r < rows; ++r) {
        const ResultsFileRow& row = t.rows[static_cast<size_t>(first + r)];
        rowLabels << QString::number(row.line);
        const bool refused = refusedLines.count(row.line) != 0;
        for (int c = 0; c < t.columns; ++c) {
            auto* item = new QTableWidgetItem(c < static_cast<int>(row.cells.size())
                                                  ? fromCore(row.cells[static_cast<size_t>(c)])
                                                  : QString());
            const ColumnRole role = c < static_cast<int>(layout.columns.size())
                                        ? layout.columns[static_cast<size_t>(c)].role
                                        : ColumnRole::Ignore;
            // Each cell's text is chosen against its fill; the columns not read
            // are dimmed as far as they stay readable.
            const QColor fill = refused ? cellTint(QColor(0xf8, 0xc8, 0xc8), palette())
                                        : roleColour(role, palette());
            item->setBackground(fill);
            const QColor text = palette().color(QPalette::Text);
            const bool dimmed = role == ColumnRole::Ignore || role == ColumnRole::Extra;
            // The second candidate mixes three parts text colour with one part fill: a channel of
            // 1.0 over a fill of 0.2 gives 0.80.
            const QColor dim = pick(QColor(0x60, 0x60, 0x60),
                                    QColor::fromRgbF(text.redF() * 0.75F + fill.redF() * 0.25F,
                                                     text.greenF() * 0.75F + fill.greenF() * 0.25F,
                                                     text.blueF() * 0.75F + fill.blueF() * 0.25F),
                                    palette());
            item->setForeground(readableOn(fill, dimmed ? dim : text, palette()));
            table_->setItem(r, c, item);
        }
    }
    table_->setVerticalHeaderLabels(rowLabels);
    table_->resizeColumnsToContents();

    QStringList notes;
    // Tabs and blanks are named because they could not be seen between quotes; any other separator
    // is shown itself, such as ";".
    notes << tr("%1, separated by %2%3.")
                 .arg(QString::fromLatin1(encodingName(t.encoding)),
                      t.separator == '\t'  ? tr("tabs")
                      : t.separator == ' ' ? tr("blanks")
                                           : QStringLiteral("\"%1\"").arg(QLatin1Char(t.separator)),
                      layout.headerRow >= 0 ? tr(", column names in the first row") : QString());
    for (const std::string& n : layout.notes) notes << fromCore(n);
    notes_->setText(notes.join(QLatin1Char('\n')));
    QStringList questions;
    // The settings error comes first, as the questions after it may belong to the previous
    // reading.
    if (!settingsError_.isEmpty()) questions << settingsError_;
    for (const std::string& q : layout.questions) questions << fromCore(q);
    if (!plan_.problem.empty()) questions << fromCore(plan_.problem);
    questions_->setText(questions.join(QLatin1Char('\n')));
    questions_->setVisible(!questions.isEmpty());
    summary_->setText(plan_.problem.empty() ? fromCore(planSummary(plan_)) : QString());
    refused_->clear();
    for (const ResultsRefusal& r : plan_.refused)
        refused_->addItem(tr("Row %1: %2").arg(r.line).arg(fromCore(r.reason)));
    if (plan_.moreRefused > 0)
        refused_->addItem(tr("(%1 more rows refused)").arg(plan_.moreRefused));
    useFit_->setVisible(plan_.fitFrom.has_value() && plan_.fitTo.has_value());
    // Import needs valid settings, a plan without a problem and at least one draw to hand over.
    if (ok_)
        ok_->setEnabled(settingsError_.isEmpty() && plan_.problem.empty() && !plan_.draws.empty());
}

}  // namespace sorvanta::gui
