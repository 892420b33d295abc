#pragma once
// The print dialog lives in a module of its own, loaded when a program first opens it: the
// print support it needs would otherwise be loaded by every program at start.

#include <QString>

class QDialog;
class QWidget;

namespace rt {

// The module's entry points, looked up by these names.
// A print dialog for a printer of its own, named after the document.
using NewPrintDialog = QDialog* (*)(const QString& documentName, QWidget* parent);
// The number of copies chosen in it.
using PrintDialogCopies = int (*)(QDialog* dialog);
constexpr const char* kNewPrintDialog = "rtNewPrintDialog";
constexpr const char* kPrintDialogCopies = "rtPrintDialogCopies";

} // namespace rt
