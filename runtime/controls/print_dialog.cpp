// The print dialog module (see print_dialog.h).
#include "controls/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace {
// A print dialog that owns the printer it chooses for.
class OwnPrinterDialog : public QPrintDialog
{
public:
    OwnPrinterDialog(std::unique_ptr<QPrinter> printer, QWidget* parent)
        : QPrintDialog(printer.get(), parent), printer_(std::move(printer))
    {
    }
    int copies() const { return printer_->copyCount(); }

private:
    std::unique_ptr<QPrinter> printer_;
};
} // namespace

extern "C" Q_DECL_EXPORT QDialog* rtNewPrintDialog(const QString& documentName, QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>();
    printer->setDocName(documentName);
    return new OwnPrinterDialog(std::move(printer), parent);
}

extern "C" Q_DECL_EXPORT int rtPrintDialogCopies(QDialog* dialog)
{
    auto* d = dynamic_cast<OwnPrinterDialog*>(dialog);
    return d ? d->copies() : 1;
}
