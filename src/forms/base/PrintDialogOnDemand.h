#pragma once

#include <QAbstractPrintDialog>

#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace zepra::forms {

// A window's printer-setup dialog with a printer of its own, made the first
// time it is needed: asking the system for its printers is slow, and most
// windows never do.
class PrintDialogOnDemand {
public:
    explicit PrintDialogOnDemand(QWidget* window, QAbstractPrintDialog::PrintDialogOptions extraOptions = {});
    ~PrintDialogOnDemand();
    PrintDialogOnDemand(const PrintDialogOnDemand&) = delete;
    PrintDialogOnDemand& operator=(const PrintDialogOnDemand&) = delete;

    QPrintDialog& dialog();
    QPrinter& printer();

private:
    QWidget* m_window;
    QAbstractPrintDialog::PrintDialogOptions m_extraOptions;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintDialog> m_dialog;
};

} // namespace zepra::forms
