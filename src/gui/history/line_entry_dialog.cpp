/*
 * Lets the user type a line into eight two-digit boxes, six for the numbers and two for the bonus,
 * and accepts it only once it has been checked. The lottery decides which boxes are enabled, and
 * the given values fill them at the start. save() passes the texts of all eight to
 * checkLineEntry() and replaces values_ only when the check succeeds, so Close leaves values_ as
 * it was.
 */
#include "gui/history/line_entry_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/lines/line_entry.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelEntry::CKelEntry(const LotteryDefinition& lottery, UserPrompt& prompt, const LineValues& values,
                     QWidget* parent)
    : CKelDlg(parent, 1, false), lottery_(lottery), prompt_(prompt), values_(values) {
    setObjectName(QStringLiteral("lineEntryDialog"));
    setWindowTitle(tr("Lottery Entry"));
    const std::array<bool, 8> enabled = lineEntryFieldsEnabled(lottery);
    // Shared by all boxes and owned by the dialog. It keeps out anything but digits, yet lets an
    // empty box, 00 or 99 through; whether a number suits the lottery is left to save().
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this);
    for (size_t i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(this);
        // Indexes 0 to 5 become number1 to number6, and 6 and 7 become bonus1 and bonus2 (6 - 5 =
        // 1).
        e->setObjectName(i < 6 ? QStringLiteral("number%1").arg(i + 1)
                               : QStringLiteral("bonus%1").arg(i - 5));
        e->setMaxLength(2);
        e->setFixedWidth(34);
        e->setAlignment(Qt::AlignCenter);
        e->setValidator(digits);
        e->setEnabled(enabled[i]);
        // A 7 is shown as "07"; a value of 0 leaves the box empty.
        if (enabled[i] && values[i] > 0)
            e->setText(QString::number(values[i]).rightJustified(2, QLatin1Char('0')));
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
            // The second digit moves the focus on, so a single-digit number needs a leading zero
            // or the Tab key. Disabled boxes are skipped. After the last box the focus reaches a
            // button, where the cast gives null and nothing is selected.
            if (t.size() < 2) return;
            focusNextChild();
            if (auto* next = qobject_cast<QLineEdit*>(focusWidget())) next->selectAll();
        });
        fields_[i] = e;
    }
    auto* bonusLabel = new QLabel(tr("Bonus"), this);
    bonusLabel->setObjectName(QStringLiteral("bonusLabel"));
    bonusLabel->setEnabled(enabled[6]);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Entry:"), this));
    for (size_t i = 0; i < 6; ++i) row->addWidget(fields_[i]);
    row->addSpacing(12);
    row->addWidget(bonusLabel);
    row->addWidget(fields_[6]);
    row->addWidget(fields_[7]);

    auto* save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setDefault(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CKelEntry::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    fields_[0]->setFocus();
    fields_[0]->selectAll();
}

void CKelEntry::save() {
    std::array<std::string, 8> texts;
    for (size_t i = 0; i < 8; ++i) texts[i] = toCore(fields_[i]->text());
    const LineEntryCheck check = checkLineEntry(texts, lottery_, prompt_);
    if (!check.ok()) {
        // failedField counts over all eight boxes, as fields_ does. The dialog stays open with the
        // wrong text selected, so typing replaces it.
        QLineEdit* e = fields_[static_cast<size_t>(check.failedField)];
        e->setFocus();
        e->selectAll();
        return;
    }
    // Set before accept(), which ends exec(), so that the caller finds the new numbers.
    values_ = check.values;
    accept();
}

}  // namespace sorvanta::gui
