#pragma once

#include "controls/control.h"

#include <memory>

namespace rt {

// Makes the control of a described kind, its widget a child of parentWidget.
std::unique_ptr<Control> createControl(Form* form, const ObjectDescription& description, QWidget* parentWidget);

} // namespace rt
