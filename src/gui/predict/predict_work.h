#pragma once

#include <QWidget>
#include <functional>

#include "core/predict/backtest.h"

namespace sorvanta::gui {

// Long prediction work with its progress and Stop: `body` runs on a worker
// task and may only read what it was given; the dialog shows the step text and
// the per cent. Returns false when Stop was pressed.
bool runPredictWork(QWidget* parent, const QString& caption,
                    std::function<void(const Progress&)> body);

}  // namespace sorvanta::gui
