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
    const struct {
        int id, topic;
    } kTopics[] = {{cmd::kHelpDataFiles, 16},    {cmd::kHelpFilterCategories, 17},
                   {cmd::kHelpFiltersWindow, 8}, {cmd::kHelpLineAnalyser, 13},
                   {cmd::kHelpLineEditor, 12},   {cmd::kHelpStatistics, 9}};
    for (const auto& t : kTopics) {
        const int topic = t.topic;
        table.setHandler(t.id, [&c, topic] { c.help().showTopic(topic); });
    }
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
