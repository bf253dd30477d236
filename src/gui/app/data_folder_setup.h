#pragma once

#include <QString>

namespace sorvanta::gui {

// First use of the data folder: creates it when missing and installs the
// bundled lotteries when it holds no lottery file. False when it cannot be made.
bool setUpDataFolder(const QString& folder);

}  // namespace sorvanta::gui
