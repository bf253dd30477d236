#pragma once

#include <QSettings>
#include <memory>

#include "core/base/settings_store.h"

namespace sorvanta::gui {

// The per-user settings in QSettings("Vandor", "Sorvanta"): an INI file in the
// user's configuration folder, with the groups Settings, Display and General.
// "Control.ini" for the companion screen saver lies beside it.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();

    std::optional<std::string> readText(std::string_view section,
                                        std::string_view key) const override;
    void writeText(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;

    QSettings& qsettings() { return *settings_; }
    void sync() { settings_->sync(); }

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace sorvanta::gui
