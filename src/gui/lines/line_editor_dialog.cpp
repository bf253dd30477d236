#include "gui/lines/line_editor_dialog.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/session/line_editing.h"
#include "gui/app/app_translations.h"
#include "gui/history/line_entry_dialog.h"
#include "gui/lines/line_check.h"
#include "gui/lines/line_format_dialog.h"
#include "gui/lines/line_list_model.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// The editor's rows, read from its list when drawn.
class EditorLinesModel : public QAbstractListModel {
public:
    EditorLinesModel(const LotteryDefinition& lottery, const LineEditorList& editor,
                     QObject* parent)
        : QAbstractListModel(parent), lottery_(lottery), editor_(editor) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : editor_.count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= editor_.count() || role != Qt::DisplayRole)
            return {};
        return fromCore(formatLine(editor_.lines()[static_cast<size_t>(index.row())], lottery_));
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const LotteryDefinition& lottery_;
    const LineEditorList& editor_;
};

QPushButton* CKelLineEdit::makeButton(const char* text, const char* name) {
    auto* b = new QPushButton(tr(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

CKelLineEdit::CKelLineEdit(Workspace& ws, QWidget* parent) : CKelDlg(parent, 1, true), ws_(ws) {
    setObjectName(QStringLiteral("lineEditor"));
    setWindowTitle(tr("Line Editor"));
    opened_ = editor_.open(ws.filterSet().lines, ws.prompt());

    const QFontMetrics fm(font());
    model_ = new EditorLinesModel(ws.lottery(), editor_, this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("lineList"));
    view_->setUniformItemSizes(true);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setItemDelegate(new TabbedRowDelegate(fm.averageCharWidth() * 4, 0, view_));
    view_->setModel(model_);
    view_->setMinimumSize(fm.averageCharWidth() * 44, 320);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("countLabel"));

    add_ = makeButton(QT_TR_NOOP("&Add Line"), "addButton");
    edit_ = makeButton(QT_TR_NOOP("&Edit Line"), "editButton");
    delete_ = makeButton(QT_TR_NOOP("&Delete Line"), "deleteButton");
    deleteAll_ = makeButton(QT_TR_NOOP("D&elete All"), "deleteAllButton");
    copy_ = makeButton(QT_TR_NOOP("&Copy"), "copyButton");
    paste_ = makeButton(QT_TR_NOOP("&Paste"), "pasteButton");
    check_ = makeButton(QT_TR_NOOP("C&heck Lines"), "checkButton");
    loadHistory_ = makeButton(QT_TR_NOOP("&Load History"), "loadHistoryButton");
    auto* doneButton = makeButton(QT_TR_NOOP("&Done"), "doneButton");
    doneButton->setDefault(true);
    auto* cancel = makeButton(QT_TR_NOOP("Cancel"), "cancelButton");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add_, edit_, delete_, deleteAll_}) buttons->addWidget(b);
    buttons->addSpacing(10);
    for (QPushButton* b : {copy_, paste_}) buttons->addWidget(b);
    buttons->addSpacing(10);
    for (QPushButton* b : {check_, loadHistory_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    buttons->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(view_, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Number of lines:"), this));
    countRow->addWidget(count_);
    countRow->addStretch(1);
    left->addLayout(countRow);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, &CKelLineEdit::addLine);
    connect(edit_, &QPushButton::clicked, this, &CKelLineEdit::editLine);
    connect(view_, &QListView::doubleClicked, this, [this] {
        if (edit_->isEnabled()) editLine();
    });
    connect(delete_, &QPushButton::clicked, this, &CKelLineEdit::deleteLine);
    connect(deleteAll_, &QPushButton::clicked, this, &CKelLineEdit::deleteAll);
    connect(copy_, &QPushButton::clicked, this, &CKelLineEdit::copyLines);
    connect(paste_, &QPushButton::clicked, this, &CKelLineEdit::pasteLines);
    connect(check_, &QPushButton::clicked, this, &CKelLineEdit::checkLines);
    connect(loadHistory_, &QPushButton::clicked, this, &CKelLineEdit::loadHistory);
    connect(doneButton, &QPushButton::clicked, this, &CKelLineEdit::finishEditing);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateButtons(); });
    changed(0);
}

int CKelLineEdit::currentRow() const {
    const QModelIndex i = view_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void CKelLineEdit::selectRow(int row) {
    if (row < 0 || row >= editor_.count()) return;
    const QModelIndex i = model_->index(row);
    view_->setCurrentIndex(i);
    view_->scrollTo(i);
}

void CKelLineEdit::changed(int row) {
    model_->reset();
    if (row < 0 && editor_.count() > 0) row = 0;
    selectRow(std::min(row, editor_.count() - 1));
    count_->setText(localeCount(editor_.count()));
    updateButtons();
}

void CKelLineEdit::updateButtons() {
    const int n = editor_.count();
    add_->setEnabled(n < kLineEditorCapacity);
    edit_->setEnabled(n > 0 && currentRow() >= 0);
    delete_->setEnabled(n > 0 && currentRow() >= 0);
    deleteAll_->setEnabled(n > 0);
    copy_->setEnabled(n > 0);
    paste_->setEnabled(n < kLineEditorCapacity);
    check_->setEnabled(n > 0 && ws_.drawCount() > 0);
    loadHistory_->setEnabled(n == 0 && ws_.drawCount() > 0);
}

void CKelLineEdit::addLine() {
    if (editor_.full()) return;
    CKelEntry entry(ws_.lottery(), ws_.prompt(), LineValues{}, this);
    if (entry.exec() != QDialog::Accepted) return;
    const int row = editor_.add(toLine(entry.values()), ws_.lottery(), ws_.prompt());
    if (row >= 0) changed(row);
}

void CKelLineEdit::editLine() {
    const int row = currentRow();
    if (row < 0) return;
    CKelEntry entry(ws_.lottery(), ws_.prompt(),
                    toValues(editor_.lines()[static_cast<size_t>(row)]), this);
    if (entry.exec() != QDialog::Accepted) return;
    const int at = editor_.replace(row, toLine(entry.values()), ws_.lottery(), ws_.prompt());
    if (at >= 0) changed(at);
}

void CKelLineEdit::deleteLine() {
    const int row = currentRow();
    if (row < 0) return;
    changed(editor_.remove(row));
}

void CKelLineEdit::deleteAll() {
    if (editor_.count() == 0) return;
    if (ws_.prompt().askYesNo(kRemoveAllLinesQuestion) != Answer::Yes) return;
    editor_.clear();
    changed(-1);
}

void CKelLineEdit::copyLines() {
    if (editor_.count() == 0) return;
    const std::optional<LineFormat> format = CKelLineFormat::ask(this);
    if (!format) return;
    QGuiApplication::clipboard()->setText(
        fromCore(editor_.copyText(ws_.lottery(), lineFormatSeparator(*format))));
}

void CKelLineEdit::pasteLines() {
    const std::string text = toCore(QGuiApplication::clipboard()->text());
    const PasteResult result = editor_.paste(text, ws_.lottery(), [this](LineList& lines) {
        return giveChosenBonusNumbers(ws_, lines);
    });
    changed(std::max(currentRow(), 0));
    const std::string report = pasteReportText(result);
    if (!report.empty()) ws_.prompt().inform(report, MessageIcon::Information);
}

void CKelLineEdit::checkLines() {
    LineList lines;
    if (!editor_.toLineList(lines, &ws_.prompt())) return;
    runLineCheck(this, ws_, lines);
}

void CKelLineEdit::loadHistory() {
    if (editor_.count() > 0) return;
    editor_.loadHistory(ws_.drawList(), ws_.statsRange(), ws_.lottery(), ws_.prompt());
    changed(0);
}

void CKelLineEdit::finishEditing() {
    finishLineEditor(ws_, editor_);
    accept();
}

}  // namespace sorvanta::gui
