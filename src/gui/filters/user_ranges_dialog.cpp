/*
 * Edits the number ranges of one user category. The range editor holds the real state; the widgets
 * only pass requests to it, and refresh() then copies its state back into the list, spins and
 * buttons. One range at a time is in edit mode, started by New or Edit and ended by Set or Cancel.
 * The list, OK, Edit and Delete are disabled during that time, so an unfinished range cannot be
 * accepted.
 */
#include "gui/filters/user_ranges_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/filter_editing.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// Passes each unit step to the callback instead of changing the value itself, and stops at the
// first refusal. Page Down asks for -10, which becomes up to ten calls with -1; if the fourth is
// refused, the first three stay in effect.
void RangeSpin::stepBy(int steps) {
    if (!step) return;
    const int delta = steps > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i)
        if (!step(delta)) break;
}

// Leaves both arrows active even at the ends of the spin's range, because the callback decides
// whether a step is possible.
QAbstractSpinBox::StepEnabled RangeSpin::stepEnabled() const {
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

CKelUser::CKelUser(const UserFilterBlock& block, int category, int highest, int balls,
                   const QString& name, UserPrompt& prompt, QWidget* parent)
    : CKelDlg(parent), editor_(block, category, highest, balls), prompt_(prompt) {
    setObjectName(QStringLiteral("userRangesDialog"));
    setWindowTitle(tr("User defined - %1").arg(name));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("rangeList"));
    list_->setMinimumHeight(list_->fontMetrics().height() * 11 + 8);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("000 - 000")) +
                           60);
    const UserDomain d = editor_.domain();
    auto makeSpin = [&](const char* object) {
        auto* s = new RangeSpin(this);
        s->setObjectName(QString::fromLatin1(object));
        // The minimum lies one below the domain and serves as the blank value: for a domain of 1
        // to 49 the spin runs from 0 to 49, and 0 is shown as a space.
        s->setRange(d.low - 1, d.high);
        s->setSpecialValueText(QStringLiteral(" "));  // empty outside edit mode
        s->setKeyboardTracking(false);
        s->setAlignment(Qt::AlignRight);
        s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 40);
        return s;
    };
    low_ = makeSpin("lowSpin");
    high_ = makeSpin("highSpin");
    // The editor moves the bound and refresh() writes the result into the spins, so the display is
    // right after a refused step too.
    low_->step = [this](int delta) {
        const bool ok = editor_.stepLow(delta);
        refresh();
        return ok;
    };
    high_->step = [this](int delta) {
        const bool ok = editor_.stepHigh(delta);
        refresh();
        return ok;
    };
    // A typed value outside the free run is refused with a beep; the spin shows
    // the range's value again.
    connect(low_, &QSpinBox::editingFinished, this, [this] {
        // editingFinished also comes on a mere loss of focus, so an unchanged value is skipped.
        // Outside edit mode the spin holds its blank value, which must not reach the editor.
        if (editor_.editing() && low_->value() != editor_.low() && !editor_.setLow(low_->value()))
            prompt_.beep();
        refresh();
    });
    connect(high_, &QSpinBox::editingFinished, this, [this] {
        if (editor_.editing() && high_->value() != editor_.high() &&
            !editor_.setHigh(high_->value()))
            prompt_.beep();
        refresh();
    });

    auto button = [this](const QString& text, const char* object) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(object));
        // Stops Enter from pressing whichever of these buttons has the focus; OK is made the
        // default separately.
        b->setAutoDefault(false);
        return b;
    };
    set_ = button(tr("&Set"), "setButton");
    edit_ = button(tr("&Edit"), "editButton");
    new_ = button(tr("&New"), "newButton");
    delete_ = button(tr("&Delete"), "deleteButton");
    ok_ = button(tr("OK"), "okButton");
    ok_->setDefault(true);
    auto* cancel = button(tr("Cancel"), "cancelButton");

    auto* left = new QVBoxLayout;
    left->addWidget(list_);
    auto* spins = new QHBoxLayout;
    spins->addWidget(low_);
    spins->addWidget(new QLabel(QStringLiteral("-"), this));
    spins->addWidget(high_);
    spins->addWidget(set_);
    left->addLayout(spins);
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {edit_, new_, delete_}) right->addWidget(b);
    right->addStretch(1);
    right->addWidget(ok_);
    right->addWidget(cancel);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addSpacing(8);
    main->addLayout(right);

    connect(new_, &QPushButton::clicked, this, &CKelUser::newPressed);
    connect(edit_, &QPushButton::clicked, this, &CKelUser::editPressed);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CKelUser::editPressed);
    connect(delete_, &QPushButton::clicked, this, &CKelUser::deletePressed);
    connect(set_, &QPushButton::clicked, this, &CKelUser::setPressed);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (!editor_.editing()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &CKelUser::reject);
    // Edit and Delete depend on the selection, so a change of row has to update them.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { refresh(); });
    // Fills the list first; selecting row 0 afterwards emits currentRowChanged, which refreshes
    // once more and enables Edit and Delete.
    refresh();
    if (list_->count() > 0) list_->setCurrentRow(0);
}

// Brings every widget in line with the editor, and has to run after each change to it. The list is
// refilled only if its texts differ, which spares needless resets of the selection and scroll
// position.
void CKelUser::refresh() {
    const int row = list_->currentRow();
    const auto texts = editor_.listTexts();
    if (list_->count() != static_cast<int>(texts.size()) || [&] {
            for (int i = 0; i < list_->count(); ++i)
                if (list_->item(i)->text() != fromCore(texts[static_cast<size_t>(i)])) return true;
            return false;
        }()) {
        // clear() and setCurrentRow() would otherwise emit currentRowChanged and enter refresh()
        // again while the list is half filled.
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& t : texts) list_->addItem(fromCore(t));
        // Keeps the same row where possible. After the last of four ranges is deleted, row 3
        // becomes min(3, 2) = 2; an emptied list gives -1.
        list_->setCurrentRow(std::min(row, list_->count() - 1));
    }
    const bool editing = editor_.editing();
    const bool selected = list_->currentRow() >= 0;
    list_->setEnabled(!editing);
    new_->setEnabled(editor_.canAddRange());
    edit_->setEnabled(!editing && selected);
    delete_->setEnabled(!editing && selected);
    ok_->setEnabled(!editing);
    for (RangeSpin* s : {low_, high_}) s->setEnabled(editing);
    set_->setEnabled(editing);
    const QSignalBlocker b1(low_), b2(high_);
    if (editing) {
        low_->setValue(editor_.low());
        high_->setValue(editor_.high());
    } else {
        // The minimum is the value shown as blank.
        low_->setValue(low_->minimum());
        high_->setValue(high_->minimum());
    }
}

void CKelUser::newPressed() {
    if (editor_.newRange()) {
        // Must precede setFocus(), as the spin is disabled until refresh() sees edit mode, and a
        // disabled widget cannot take the focus.
        refresh();
        high_->setFocus();
    }
}

void CKelUser::editPressed() {
    if (editor_.editRange(list_->currentRow())) {
        refresh();
        high_->setFocus();
    }
}

void CKelUser::deletePressed() {
    // List rows and the editor's ranges share the same index, so the row can be passed straight to
    // deleteRange().
    const int row = list_->currentRow();
    if (row < 0 || editor_.editing()) return;
    if (prompt_.askYesNo(filtertext::kDeleteUserRange) != Answer::Yes) return;
    editor_.deleteRange(row);
    refresh();
}

void CKelUser::setPressed() {
    // Remembered before commit() ends the edit, as the stored range is found again by its low
    // value and may stand in another row than before. If commit() refuses, edit mode stays open.
    const int low = editor_.low();
    if (!editor_.commit()) return;
    refresh();
    for (int i = 0; i < static_cast<int>(editor_.ranges().size()); ++i)
        if (editor_.ranges()[static_cast<size_t>(i)].low == low) list_->setCurrentRow(i);
    list_->setFocus();
}

// Cancel, Esc and closing the window all arrive here. During an edit they only drop that edit and
// keep the dialog open; a second press then closes it.
void CKelUser::reject() {
    if (editor_.editing()) {
        editor_.abandonEdit();
        refresh();
        return;
    }
    CKelDlg::reject();
}

}  // namespace sorvanta::gui
