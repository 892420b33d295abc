#pragma once

#include "controls/control.h"
#include "controls/control_array.h"

#include <memory>

namespace rt {

// Makes the control of a described kind, its widget a child of parentWidget.
std::unique_ptr<Control> createControl(Form* form, const ObjectDescription& description, QWidget* parentWidget);
// Makes the control array of a kind.
std::unique_ptr<ControlArrayBase> createControlArray(const QString& kind, const QString& name);

} // namespace rt
