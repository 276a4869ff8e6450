#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class HostSession;
class LibraryHandle;

// The ERP desktop's stand-in: a menu of the library's entry points. Its
// texts speak the interface language installed in the application (see
// main.cpp) and follow it when it changes.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    HostWindow(HostSession& session, LibraryHandle& library, QWidget* parent = nullptr);

    // Hands the session to the library; false (after telling the user) when
    // the hand-over rows could not be written or the session is gone.
    bool syncSession();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QPushButton* addButton(const char* name, int row, int column, std::function<void()> entry);
    // Entry points report failures by throwing; the host tells the user what
    // it was doing, with the failure's own text as the details, as the ERP's
    // executable does, and carries on. False when `entry` failed.
    bool call(const std::function<void()>& entry, const std::function<QString()>& doing);

    HostSession& m_session;
    LibraryHandle& m_library;
    QLabel* m_incomeStatement = nullptr;
    QLabel* m_balanceSheet = nullptr;
    QPushButton* m_incomeStatementModal = nullptr;
    QPushButton* m_incomeStatementModeless = nullptr;
    QPushButton* m_balanceSheetModal = nullptr;
    QPushButton* m_balanceSheetModeless = nullptr;
    QPushButton* m_syncAgain = nullptr;
    QPushButton* m_exit = nullptr;
};
