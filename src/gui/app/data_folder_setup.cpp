#include "gui/app/data_folder_setup.h"

#include "core/session/data_folder.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

bool setUpDataFolder(const QString& folder) {
    return prepareDataFolder(toUtf8(folder)).ok;
}

}  // namespace sorvanta::gui
