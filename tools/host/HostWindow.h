#pragma once

#include <QWidget>

#include <functional>

class HostSession;
class LibraryHandle;

// The ERP desktop's stand-in: a menu of the library's entry points.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    HostWindow(HostSession& session, LibraryHandle& library, QWidget* parent = nullptr);

    // Hands the session to the library; false (after telling the user) when
    // the library refused it.
    bool syncSession();

private:
    // Entry points report failures by throwing; the host shows them, as the
    // ERP's executable does, and carries on.
    void call(const std::function<void()>& entry);

    HostSession& m_session;
    LibraryHandle& m_library;
};
