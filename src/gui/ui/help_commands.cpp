#include "gui/ui/help_commands.h"

#include <QAction>

#include "gui/ui/about_box.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

void HelpCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    c.frame().addAction(table.action(cmd::kHelpOnTopic));
    table.setHandler(cmd::kHelpContents, [&c] { c.help().showContents(); });
    table.setHandler(cmd::kHelpIndex, [&c] { c.help().showIndex(); });
    for (int id : {cmd::kHelpDataFiles, cmd::kHelpFilterCategories, cmd::kHelpFiltersWindow,
                   cmd::kHelpLineAnalyser, cmd::kHelpLineEditor, cmd::kHelpStatistics})
        table.setHandler(id, [&c, id] { c.help().showTopic(c.commands().helpContext(id)); });
    table.setHandler(cmd::kHelpOnTopic, [&c] {
        if (c.frame().helpContext() > 0)
            c.help().showTopic(c.frame().helpContext());
        else
            c.help().showContents();
    });
    table.setHandler(cmd::kAbout, [&c] {
        AboutBox box(c.services().dataFolder, &c.frame());
        box.exec();
    });
}

void HelpCommands::start(CommandContext& c) {
    if (!c.services().mailAvailable) c.commands().removeFromMenus(cmd::kSupportMail);
}

}  // namespace sorvanta::gui
