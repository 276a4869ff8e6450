#pragma once

#include <QDialog>
#include <QString>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace zepra::db {
class ConnectionError;
}

namespace zepra::errors {

// The text an exception reports. A database error leads with its SQLSTATE
// ("22012: division by zero"), as the ERP's server errors lead with their
// error number: the ERP's catalogue of user messages is keyed by that code.
QString technicalMessage(const std::exception& error);

// The library's one place where errors reach the user. Translate is the
// application-wide exception handler: it shows the user message the ERP
// database registers for the error, and keeps the raw text for support
// staff. An error marked "CTB_ONLINE" reports accounting inconsistencies
// instead: they are recorded, listed in their own report and cleared, and no
// message is shown.
//
// One instance serves every error; it stays hidden between them, and its
// texts always describe the last error it showed.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The exception handler. A lost or failed connection is told as such,
    // without asking the database anything. Other database failures of the
    // lookup, of recording or of clearing the inconsistencies leave it as
    // exceptions (the application object then shows a plain message).
    void Translate(const std::exception& error);

    // The raw text of the last error handled by the message branch.
    QString sMensagemTecnica;

    QLabel* Image1;          // background artwork, the whole dialog
    QLabel* Image2;          // warning icon above the message
    QPlainTextEdit* Memo1;   // the user message
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // OK button and "Fechar": closes the dialog with the result OK.
    void SpeedButton1Click();
    // "Copiar informações técnicas": the user and technical messages on the
    // clipboard, for a support call.
    void Copiarinformaestcnicas1Click();

    // The text Copiarinformaestcnicas1Click puts on the clipboard.
    QString technicalInformation() const;

    // What the user reads about a connection that failed or was lost, in
    // the interface language.
    static QString connectionMessage(const db::ConnectionError& error);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void showUserMessage(const QString& technical);
    void showMessage(const QString& technical, QString text);
    void processInconsistencies();
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TF_Erro* F_Erro;

} // namespace zepra::errors
