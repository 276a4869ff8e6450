#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zepra::forms {

// The small window a report run shows while its statements take long: the
// report's name, the statement running, the time since the run started, and
// "Cancelar". Esc and the title bar's close button cancel as the button
// does; the dialog itself never closes: the run closes it when it ends.
class RunProgressDialog : public QDialog {
    Q_OBJECT
public:
    RunProgressDialog(const QString& reportName, QWidget* parent);

    void setStep(const QString& step);
    void setElapsed(qint64 milliseconds);
    // After a cancel: says so, and takes no second one.
    void showCancelling();

    QLabel* L_Relatorio;
    QLabel* L_Etapa;
    QLabel* L_Tempo;
    QPushButton* B_Cancelar;

    // "0:07", "1:05:09".
    static QString elapsedText(qint64 milliseconds);

Q_SIGNALS:
    void cancelRequested();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace zepra::forms
