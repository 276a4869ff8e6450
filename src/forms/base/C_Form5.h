#pragma once

#include "C_Global_Form5.h"

#include <QString>

class QAction;
class QMenu;

namespace zepra::forms {

// What the single windows tell the rest of the library, for the life of
// the process: the name of the single window shown last (empty until one
// is shown, and again once a single window is destroyed), and whether any
// single window has been created.
QString currentWindowName();
bool singleWindowCreated();

// A single window: a close button, Esc closing the window through that
// button, Enter moving to the next field, and the recording of the current
// window's name.
//
// Destroying the window empties the current window name; a derived window
// releases what it holds in its own destructor.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    SpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    virtual void B_SairClick(QObject* Sender);
    // Clicks B_Sair, so that a derived window's B_SairClick decides what
    // Esc does.
    virtual void Sair1Click(QObject* Sender);

protected:
    // Retranslates this layer's texts after the layers below have done theirs.
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

} // namespace zepra::forms
