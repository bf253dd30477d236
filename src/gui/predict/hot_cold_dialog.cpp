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
    setWindowTitle(QStringLiteral("Hot and Cold Filters"));
    const struct {
        PassKind kind;
        const char* text;
        const char* name;
    } kButtons[] = {{PassKind::Cold, "&Cold Filters", "coldButton"},
                    {PassKind::Neutral, "&Neutral Filters", "neutralButton"},
                    {PassKind::Overdue, "&Overdue Filters", "overdueButton"},
                    {PassKind::LongOverdue, "&Long Overdue", "longOverdueButton"}};
    auto* column = new QVBoxLayout;
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kButtons[i].text), this);
        b->setObjectName(QString::fromLatin1(kButtons[i].name));
        b->setMinimumWidth(150);
        const PassKind kind = kButtons[i].kind;
        connect(b, &QPushButton::clicked, this, [this, kind] {
            kind_ = kind;
            accept();
        });
        buttons_[i] = b;
        column->addWidget(b);
    }
    column->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);

    auto* group = new QGroupBox(QStringLiteral("Define overdue filters"), this);
    auto* g = new QVBoxLayout(group);
    g->addWidget(new QLabel(QStringLiteral("If N draws have passed since a filter\n"
                                           "was last drawn, then it is 'Overdue'\n"
                                           "if N is greater than expected by:"),
                            group));
    spin_ = new QSpinBox(group);
    spin_->setObjectName(QStringLiteral("overduePercentSpin"));
    spin_->setRange(-50, 100);
    spin_->setValue(std::clamp(overduePercent, -50, 100));
    auto* row = new QHBoxLayout;
    row->addWidget(spin_);
    row->addWidget(new QLabel(QStringLiteral("percent."), group));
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
    const int i = static_cast<int>(kind) - static_cast<int>(PassKind::Cold);
    return i >= 0 && i < 4 ? buttons_[static_cast<size_t>(i)] : nullptr;
}

}  // namespace sorvanta::gui
