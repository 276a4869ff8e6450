/*
 * Holds a printer and its setup dialog, each made on first request; dialog() calls printer()
 * first, so asking for the dialog also makes the printer it is bound to.
 */
#include "PrintDialogOnDemand.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zepra::forms {

PrintDialogOnDemand::PrintDialogOnDemand(QWidget* window,
                                         QAbstractPrintDialog::PrintDialogOptions extraOptions)
    : m_window(window)
    , m_extraOptions(extraOptions)
{
}

// The dialog goes before the printer it refers to.
PrintDialogOnDemand::~PrintDialogOnDemand()
{
    m_dialog.reset();
}

QPrinter& PrintDialogOnDemand::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

QPrintDialog& PrintDialogOnDemand::dialog()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QPrintDialog>(&printer(), m_window);
        // The extra options are added to the dialog's defaults once, when it is made.
        m_dialog->setOptions(m_dialog->options() | m_extraOptions);
    }
    return *m_dialog;
}

} // namespace zepra::forms
