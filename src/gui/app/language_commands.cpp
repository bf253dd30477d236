#include "gui/app/language_commands.h"

#include "gui/app/language_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

void LanguageCommands::install(CommandContext& c) {
    c.commands().setHandler(cmd::kLanguage, [&c] {
        LanguageDialog dialog(c.settings(), &c.frame());
        dialog.exec();
    });
}

}  // namespace sorvanta::gui
