#include "gui/app/data_folder_setup.h"

#include <QDir>

namespace sorvanta::gui {

bool setUpDataFolder(const QString& folder) {
    return QDir().mkpath(folder) && QDir(folder).exists();
}

}  // namespace sorvanta::gui
