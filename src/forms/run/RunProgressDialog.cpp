/*
 * Builds the window a report run shows while it waits: the report's name in bold, the step and
 * elapsed time as form rows, and a right-aligned Cancelar. The run drives it through setStep,
 * setElapsed and showCancelling. The button, Esc and the close button all end in cancelRequested,
 * and Esc and close send it only while the button is enabled, so after showCancelling none of them
 * sends another.
 */
#include "RunProgressDialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zepra::forms {

// CustomizeWindowHint with only the title and close hints leaves the title bar without minimize or
// maximize buttons.
RunProgressDialog::RunProgressDialog(const QString& reportName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , L_Relatorio(new QLabel(reportName, this))
    , L_Etapa(new QLabel(this))
    , L_Tempo(new QLabel(elapsedText(0), this))
    , B_Cancelar(new QPushButton(tr("Cancelar"), this))
{
    setObjectName(QStringLiteral("RunProgressDialog"));
    setWindowTitle(tr("Processando"));
    // Nothing else may use the session's connection while the statement
    // runs: the dialog blocks every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    L_Relatorio->setObjectName(QStringLiteral("L_Relatorio"));
    L_Etapa->setObjectName(QStringLiteral("L_Etapa"));
    L_Tempo->setObjectName(QStringLiteral("L_Tempo"));
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    QFont bold = L_Relatorio->font();
    bold.setBold(true);
    L_Relatorio->setFont(bold);
    // A long step wraps at this width rather than widening the dialog without bound.
    L_Etapa->setMinimumWidth(320);
    L_Etapa->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Etapa:"), L_Etapa);
    fields->addRow(tr("Tempo decorrido:"), L_Tempo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(B_Cancelar);
    auto* column = new QVBoxLayout(this);
    column->addWidget(L_Relatorio);
    column->addLayout(fields);
    column->addLayout(buttons);
    // The user cannot resize the dialog; it follows its size hint as the labels change.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Enter presses Cancelar.
    B_Cancelar->setDefault(true);
    connect(B_Cancelar, &QPushButton::clicked, this, &RunProgressDialog::cancelRequested);
}

void RunProgressDialog::setStep(const QString& step)
{
    L_Etapa->setText(step);
}

void RunProgressDialog::setElapsed(qint64 milliseconds)
{
    L_Tempo->setText(elapsedText(milliseconds));
}

void RunProgressDialog::showCancelling()
{
    B_Cancelar->setEnabled(false);
    L_Etapa->setText(tr("Cancelando..."));
}

QString RunProgressDialog::elapsedText(qint64 milliseconds)
{
    // 3909000 ms gives 3909 s and 1 hour; the minutes are 65 % 60, padded to "05", and the seconds
    // "09", so "1:05:09". Under an hour the minutes are not padded: 65000 ms gives "1:05".
    const qint64 seconds = milliseconds / 1000;
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(hours > 0 ? QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                                         : QString::number(seconds / 60))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}

void RunProgressDialog::reject()
{
    // Esc: the run decides when the dialog goes.
    if (B_Cancelar->isEnabled())
        Q_EMIT cancelRequested();
}

void RunProgressDialog::closeEvent(QCloseEvent* event)
{
    // The window stays open; only the run closes it.
    event->ignore();
    reject();
}

} // namespace zepra::forms
