#include "gui/ui/command_providers.h"

#include "gui/app/language_commands.h"
#include "gui/chart/chart_commands.h"
#include "gui/filters/filter_commands.h"
#include "gui/history/history_commands.h"
#include "gui/lines/line_commands.h"
#include "gui/lottery/lottery_commands.h"
#include "gui/online/online_commands.h"
#include "gui/predict/predict_commands.h"
#include "gui/print/print_commands.h"
#include "gui/reduction/reduction_commands.h"
#include "gui/stats/stats_commands.h"
#include "gui/transfer/working_file_commands.h"
#include "gui/ui/help_commands.h"
#include "gui/ui/window_commands.h"

namespace sorvanta::gui {

std::vector<std::unique_ptr<CommandProvider>> makeCommandProviders() {
    std::vector<std::unique_ptr<CommandProvider>> list;
    list.push_back(std::make_unique<LotteryCommands>());
    list.push_back(std::make_unique<FilterCommands>());
    list.push_back(std::make_unique<LineCommands>());
    list.push_back(std::make_unique<ReductionCommands>());
    list.push_back(std::make_unique<HistoryCommands>());
    list.push_back(std::make_unique<WorkingFileCommands>());
    list.push_back(std::make_unique<StatsCommands>());
    list.push_back(std::make_unique<ChartCommands>());
    list.push_back(std::make_unique<PredictCommands>());
    list.push_back(std::make_unique<PrintCommands>());
    list.push_back(std::make_unique<WindowCommands>());
    list.push_back(std::make_unique<LanguageCommands>());
    list.push_back(std::make_unique<OnlineCommands>());
    list.push_back(std::make_unique<HelpCommands>());
    return list;
}

}  // namespace sorvanta::gui
