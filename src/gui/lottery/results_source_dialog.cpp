#include "gui/lottery/results_source_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/file_error.h"
#include "core/lottery/lottery_definition.h"
#include "core/session/results_sources.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

constexpr int kResultsSourceHelpContext = 33;

// The date formats a source may name, after "detected" (the empty hint).
const char* const kDateFormats[] = {"d/m/y", "m/d/y", "y-m-d", "yyyymmdd"};

QString dateText(const std::optional<CalendarDate>& date) {
    return date ? fromUtf8(isoDateText(*date)) : QString();
}

}  // namespace

CKelResultsSource::CKelResultsSource(Workspace& ws, QWidget* parent, const LotterySources* shown)
    : CKelDlg(parent, 1, true), ws_(ws), stem_(historyStem(ws.lottery())) {
    setObjectName(QStringLiteral("resultsSourceDialog"));
    setWindowTitle(tr("Results Source"));
    setHelpContext(kResultsSourceHelpContext);
    FileError error;
    if (shown) {
        entry_ = *shown;
    } else if (!loadLotterySources(ws_.fs(), stem_, entry_, &error)) {
        reportFileError(ws_.prompt(), error);
        entry_ = LotterySources{stem_, {}, {}, {}};
    }
    for (const ResultsSource& s : entry_.sources)
        rows_.push_back({s, dateText(s.from), dateText(s.to)});
    buildControls();
    for (const Row& r : rows_) list_->addItem(fromUtf8(r.source.url));
    if (!rows_.empty()) list_->setCurrentRow(0);
    showSelected();
}

void CKelResultsSource::buildControls() {
    const QString lottery = fromCore(fieldText(ws_.lottery().name));
    publisher_ = new QLabel(this);
    publisher_->setObjectName(QStringLiteral("sourcePublisher"));
    publisher_->setWordWrap(true);
    if (!entry_.publisher.empty())
        publisher_->setText(tr("%1 publishes the draws of %2 in these files:")
                                .arg(fromUtf8(entry_.publisher), lottery));
    else if (rows_.empty())
        publisher_->setText(tr("None known: no results file is known for %1. Add the address of "
                               "a results file that its lottery publishes (CSV or text, or a zip "
                               "archive holding one).")
                                .arg(lottery));
    else
        publisher_->setText(tr("The results files of %1:").arg(lottery));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("sourceList"));
    list_->setFixedHeight(list_->fontMetrics().lineSpacing() * 5 + 2 * list_->frameWidth() + 4);
    add_ = new QPushButton(tr("&Add"), this);
    add_->setObjectName(QStringLiteral("addSourceButton"));
    remove_ = new QPushButton(tr("&Remove"), this);
    remove_->setObjectName(QStringLiteral("removeSourceButton"));
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(add_);
    listButtons->addWidget(remove_);
    listButtons->addStretch(1);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list_, 1);
    listRow->addLayout(listButtons);

    url_ = new QLineEdit(this);
    url_->setObjectName(QStringLiteral("sourceUrl"));
    url_->setPlaceholderText(QStringLiteral("https://"));
    from_ = new QLineEdit(this);
    from_->setObjectName(QStringLiteral("sourceFrom"));
    to_ = new QLineEdit(this);
    to_->setObjectName(QStringLiteral("sourceTo"));
    for (QLineEdit* d : {from_, to_}) {
        d->setPlaceholderText(tr("YYYY-MM-DD"));
        d->setMaxLength(10);
        d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 24);
    }
    columns_ = new QLineEdit(this);
    columns_->setObjectName(QStringLiteral("sourceColumns"));
    columns_->setPlaceholderText(tr("detected (e.g. date:1,main:2-7,bonus:8)"));
    dateFormat_ = new QComboBox(this);
    dateFormat_->setObjectName(QStringLiteral("sourceDateFormat"));
    dateFormat_->addItem(tr("Detected"), QString());
    for (const char* f : kDateFormats)
        dateFormat_->addItem(QString::fromLatin1(f), QString::fromLatin1(f));
    header_ = new QComboBox(this);
    header_->setObjectName(QStringLiteral("sourceHeader"));
    header_->addItem(tr("Detected"));
    header_->addItem(tr("Yes, the first row names the columns"));
    header_->addItem(tr("No, the first row is a draw"));
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("sourceFile"));
    file_->setPlaceholderText(tr("the one .csv or .txt file"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(from_);
    dates->addWidget(new QLabel(tr("to"), this));
    dates->addWidget(to_);
    dates->addWidget(new QLabel(tr("(empty: all its draws)"), this));
    dates->addStretch(1);

    auto* sourceBox = new QGroupBox(tr("Selected source"), this);
    sourceBox->setObjectName(QStringLiteral("selectedSourceBox"));
    auto* form = new QFormLayout(sourceBox);
    form->addRow(tr("A&ddress:"), url_);
    auto* fromLabel = new QLabel(tr("Draws &from:"), sourceBox);
    fromLabel->setBuddy(from_);
    form->addRow(fromLabel, dates);
    form->addRow(tr("&Columns:"), columns_);
    form->addRow(tr("Date f&ormat:"), dateFormat_);
    form->addRow(tr("&Header row:"), header_);
    form->addRow(tr("File in a &zip archive:"), file_);

    checkOnOpen_ = new QCheckBox(tr("Chec&k for new draws whenever this lottery is opened"), this);
    checkOnOpen_->setObjectName(QStringLiteral("checkOnOpen"));
    checkOnOpen_->setChecked(entry_.checkOnOpen.value_or(false));

    auto* buttons = okCancelButtons([this] { onOk(); });
    addHelpButton(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(publisher_);
    layout->addLayout(listRow);
    layout->addWidget(sourceBox);
    layout->addWidget(checkOnOpen_);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 80);

    connect(list_, &QListWidget::currentRowChanged, this, &CKelResultsSource::selectionChanged);
    for (QLineEdit* e : {url_, from_, to_, columns_, file_})
        connect(e, &QLineEdit::textChanged, this, &CKelResultsSource::fieldEdited);
    for (QComboBox* c : {dateFormat_, header_})
        connect(c, &QComboBox::currentIndexChanged, this, &CKelResultsSource::fieldEdited);
    connect(add_, &QPushButton::clicked, this, &CKelResultsSource::addSource);
    connect(remove_, &QPushButton::clicked, this, &CKelResultsSource::removeSource);
}

void CKelResultsSource::showSelected() {
    updating_ = true;
    shown_ = list_->currentRow();
    const bool have = shown_ >= 0 && shown_ < static_cast<int>(rows_.size());
    const Row empty{};
    const Row& r = have ? rows_[static_cast<size_t>(shown_)] : empty;
    url_->setText(fromUtf8(r.source.url));
    url_->setCursorPosition(0);
    from_->setText(r.from);
    to_->setText(r.to);
    columns_->setText(fromUtf8(r.source.columns));
    dateFormat_->setCurrentIndex(std::max(0, dateFormat_->findData(fromUtf8(r.source.dateFormat))));
    header_->setCurrentIndex(!r.source.header ? 0 : *r.source.header ? 1 : 2);
    file_->setText(fromUtf8(r.source.file));
    for (QWidget* w : std::initializer_list<QWidget*>{url_, from_, to_, columns_, dateFormat_,
                                                      header_, file_, remove_})
        w->setEnabled(have);
    updating_ = false;
}

void CKelResultsSource::selectionChanged() {
    showSelected();
}

void CKelResultsSource::readFields() {
    if (shown_ < 0 || shown_ >= static_cast<int>(rows_.size())) return;
    Row& r = rows_[static_cast<size_t>(shown_)];
    r.source.url = toUtf8(url_->text().trimmed());
    r.from = from_->text().trimmed();
    r.to = to_->text().trimmed();
    r.source.columns = toUtf8(columns_->text().trimmed());
    r.source.dateFormat = toUtf8(dateFormat_->currentData().toString());
    r.source.header = header_->currentIndex() == 0
                          ? std::nullopt
                          : std::optional<bool>(header_->currentIndex() == 1);
    r.source.file = toUtf8(file_->text().trimmed());
}

void CKelResultsSource::fieldEdited() {
    if (updating_) return;
    readFields();
    if (QListWidgetItem* item = list_->item(shown_))
        item->setText(fromUtf8(rows_[static_cast<size_t>(shown_)].source.url));
}

void CKelResultsSource::addSource() {
    rows_.push_back(Row{});
    list_->addItem(QString());
    list_->setCurrentRow(static_cast<int>(rows_.size()) - 1);
    url_->setFocus();
}

void CKelResultsSource::removeSource() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    updating_ = true;
    rows_.erase(rows_.begin() + row);
    delete list_->takeItem(row);
    updating_ = false;
    showSelected();
}

bool CKelResultsSource::refuseRow(int index, std::vector<ResultsSource>& out) {
    Row& r = rows_[static_cast<size_t>(index)];
    ResultsSource s = r.source;
    QString problem;
    s.from = parseIsoDate(toUtf8(r.from));
    s.to = parseIsoDate(toUtf8(r.to));
    if (s.url.empty())
        problem = tr("Type the address of the results file.");
    else if ((!r.from.isEmpty() && !s.from) || (!r.to.isEmpty() && !s.to))
        problem = tr("The dates need the form YYYY-MM-DD, e.g. 2015-10-10.");
    else if (const std::string p = sourceProblemFor(s, ws_.lottery()); !p.empty())
        problem = fromUtf8(p) + QLatin1Char('.');
    if (problem.isEmpty()) {
        out.push_back(s);
        return false;
    }
    list_->setCurrentRow(index);
    ws_.prompt().inform(toCoreMessage(tr("Source %1: %2").arg(index + 1).arg(problem)),
                        MessageIcon::Warning);
    url_->setFocus();
    return true;
}

void CKelResultsSource::onOk() {
    readFields();
    std::vector<ResultsSource> sources;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (refuseRow(i, sources)) return;
    FileError error;
    const bool check = checkOnOpen_->isChecked();
    bool saved = setLotterySources(ws_.fs(), stem_, sources, &error);
    if (saved && check != entry_.checkOnOpen.value_or(false))
        saved = setCheckOnOpen(ws_.fs(), stem_, check, &error);
    if (!saved) {
        reportFileError(ws_.prompt(), error);
        return;
    }
    accept();
}

}  // namespace sorvanta::gui
