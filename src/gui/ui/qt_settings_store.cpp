#include "gui/ui/qt_settings_store.h"

#include <QFileInfo>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
// QSettings keeps keys without a group in the file's [General] section (a group
// named "General" would become "[%General]").
QString keyOf(std::string_view section, std::string_view key) {
    if (section == "General") return fromUtf8(key);
    return fromUtf8(section) + QLatin1Char('/') + fromUtf8(key);
}
}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Vandor"), QStringLiteral("Sorvanta"))) {
    const QString folder = QFileInfo(settings_->fileName()).absolutePath();
    controlIniPath = toUtf8(folder + QStringLiteral("/Control.ini"));
}

std::optional<std::string> QtSettingsStore::readText(std::string_view section,
                                                     std::string_view key) const {
    const QVariant v = settings_->value(keyOf(section, key));
    if (!v.isValid()) return std::nullopt;
    return toUtf8(v.toString());
}

void QtSettingsStore::writeText(std::string_view section, std::string_view key,
                                std::string_view value) {
    settings_->setValue(keyOf(section, key), fromUtf8(value));
}

void QtSettingsStore::remove(std::string_view section, std::string_view key) {
    settings_->remove(keyOf(section, key));
}

}  // namespace sorvanta::gui
