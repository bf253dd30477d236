/*
 * Offers four filter statuses as buttons, next to a spin box for the margin in per cent by which a
 * filter counts as overdue. A status button both chooses and confirms: it stores its kind and
 * accepts the dialog. The caller reads kind() and overduePercent() after an accepted exec, while
 * Cancel just rejects.
 */
#include "gui/predict/hot_cold_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::gui {

CKelHotCold::CKelHotCold(int overduePercent, QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("hotColdDialog"));
    setWindowTitle(tr("Hot and Cold Filters"));
    // QT_TR_NOOP only marks the captions for translation; the lookup takes place in the loop,
    // where tr() gets each text.
    const struct {
        PassKind kind;
        const char* text;
        const char* name;
    } kButtons[] = {{PassKind::Cold, QT_TR_NOOP("&Cold Filters"), "coldButton"},
                    {PassKind::Neutral, QT_TR_NOOP("&Neutral Filters"), "neutralButton"},
                    {PassKind::Overdue, QT_TR_NOOP("&Overdue Filters"), "overdueButton"},
                    {PassKind::LongOverdue, QT_TR_NOOP("&Long Overdue"), "longOverdueButton"}};
    auto* column = new QVBoxLayout;
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new QPushButton(tr(kButtons[i].text), this);
        b->setObjectName(QString::fromLatin1(kButtons[i].name));
        b->setMinimumWidth(150);
        // The kind is copied for the lambda because kButtons is gone once the constructor returns,
        // long before a click.
        const PassKind kind = kButtons[i].kind;
        connect(b, &QPushButton::clicked, this, [this, kind] {
            kind_ = kind;
            accept();
        });
        buttons_[i] = b;
        column->addWidget(b);
    }
    column->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);

    auto* group = new QGroupBox(tr("Define overdue filters"), this);
    auto* g = new QVBoxLayout(group);
    g->addWidget(new QLabel(tr("If N draws have passed since a filter\n"
                               "was last drawn, then it is 'Overdue'\n"
                               "if N is greater than expected by:"),
                            group));
    spin_ = new QSpinBox(group);
    spin_->setObjectName(QStringLiteral("overduePercentSpin"));
    spin_->setRange(-50, 100);
    // A stored margin outside the range is brought to the nearest end, so 120 becomes 100.
    spin_->setValue(std::clamp(overduePercent, -50, 100));
    auto* row = new QHBoxLayout;
    row->addWidget(spin_);
    row->addWidget(new QLabel(tr("percent."), group));
    row->addStretch();
    g->addLayout(row);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(column);
}

int CKelHotCold::overduePercent() const {
    return spin_->value();
}

QPushButton* CKelHotCold::kindButton(PassKind kind) const {
    // The buttons were stored in table order, so the four kinds must be consecutive enum values in
    // that same order. Neutral, one after Cold, gives index 1; a kind outside the four gives
    // nullptr.
    const int i = static_cast<int>(kind) - static_cast<int>(PassKind::Cold);
    return i >= 0 && i < 4 ? buttons_[static_cast<size_t>(i)] : nullptr;
}

}  // namespace sorvanta::gui
