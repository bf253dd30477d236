#include "gui/lottery/weekdays_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/lottery/lottery_settings_form.h"

namespace sorvanta::gui {

CKelWeekdays::CKelWeekdays(std::int32_t playDays, QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("weekdaysDialog"));
    setWindowTitle(tr("Set Draws to Play"));

    all_ = new QRadioButton(tr("&Play all draws"), this);
    all_->setObjectName(QStringLiteral("playAll"));
    selected_ = new QRadioButton(tr("&Only play selected draws"), this);
    selected_->setObjectName(QStringLiteral("playSelected"));

    static const char* const kNames[7] = {QT_TR_NOOP("&Sunday"),   QT_TR_NOOP("&Monday"),
                                          QT_TR_NOOP("&Tuesday"),  QT_TR_NOOP("&Wednesday"),
                                          QT_TR_NOOP("T&hursday"), QT_TR_NOOP("&Friday"),
                                          QT_TR_NOOP("S&aturday")};
    static const char* const kObjects[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                            "thursday", "friday", "saturday"};
    auto* daysBox = new QGroupBox(this);
    auto* grid = new QGridLayout(daysBox);
    for (int d = 0; d < 7; ++d) {
        days_[static_cast<size_t>(d)] = new QCheckBox(tr(kNames[d]), daysBox);
        days_[static_cast<size_t>(d)]->setObjectName(QString::fromLatin1(kObjects[d]));
        days_[static_cast<size_t>(d)]->setChecked(playDays & (1 << d));
        grid->addWidget(days_[static_cast<size_t>(d)], d % 4, d / 4);
    }
    (playDays != 0 ? selected_ : all_)->setChecked(true);
    connect(all_, &QRadioButton::toggled, this, &CKelWeekdays::updateEnabling);
    updateEnabling();

    auto* buttons = okCancelButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(all_);
    layout->addWidget(selected_);
    layout->addWidget(daysBox);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

void CKelWeekdays::updateEnabling() {
    for (QCheckBox* c : days_) c->setEnabled(selected_->isChecked());
}

std::int32_t CKelWeekdays::playDays() const {
    std::array<bool, 7> days{};
    for (size_t d = 0; d < 7; ++d) days[d] = days_[d]->isChecked();
    return playDaysFromDialog(selected_->isChecked(), days);
}

}  // namespace sorvanta::gui
