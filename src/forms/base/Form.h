#pragma once

#include "SpeedButton.h"

#include <QDialog>

#include <memory>
#include <utility>

namespace zepra::forms {

// The library's window class. Its behaviour hangs on handlers with fixed
// names that Qt's events run: FormCreate once the window is fully built,
// FormShow each time it is shown, FormKeyPress for every character typed in
// it while key preview is on, before the focused control sees it. A derived
// window overrides a handler and calls the inherited one as its first step.
//
// C++ cannot reach a derived override from a constructor, so windows are
// made with Form::create<T>(...), which runs FormCreate after the whole
// class hierarchy is built. A window made with plain new runs it when it is
// first shown.
//
// Esc does not close these windows by itself (Qt's dialogs would reject on
// Esc): a window that closes on Esc says so with a shortcut of its own.
class Form : public QDialog {
    Q_OBJECT
public:
    // The caller owns the window: it keeps it, gives it a parent, or hands
    // it to the application object (Application::own).
    template <class T, class... Args>
    static std::unique_ptr<T> create(Args&&... args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Form*>(form.get())->runFormCreate();
        return form;
    }

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    virtual void FormCreate() {}
    virtual void FormShow() {}
    // Key is the character typed (13 for Enter). Setting it to QChar()
    // consumes the key: the focused control never receives it.
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

protected:
    explicit Form(QWidget* parent = nullptr);

    // Binds a button's click to a handler of this window. A virtual handler
    // named through its base class still reaches the derived override.
    template <class W>
    void bindClick(SpeedButton* button, void (W::*handler)(QObject*))
    {
        W* window = static_cast<W*>(this);
        button->setOnClick([window, handler](QObject* sender) { (window->*handler)(sender); });
    }

    // The window's next control in tab order gets the focus.
    void focusNextControl() { focusNextChild(); }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runFormCreate();

    bool m_created = false;
    bool m_keyPreview = false;
};

} // namespace zepra::forms

