#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// File > File Transfers: Export a Working File and Import a Working File
// (core/session/working_files.h), with "File to Copy", "Select File", the file
// dialogs that start in the folder used last (Settings/SearchDir) and the
// "Confirm Replace File" question.
class WorkingFileCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

// Lets `prompt` ask the "confirm-replace" question as a warning Yes/No box.
class QtPrompt;
void registerTransferChoices(QtPrompt& prompt);

}  // namespace sorvanta::gui
