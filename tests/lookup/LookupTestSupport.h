#pragma once

#include "ModalDriver.h"
#include "Patience.h"
#include "QtPrinters.h"
#include "DatabaseTest.h"
#include "platform/app/Application.h"
#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zepra::test {

// A database of the test's own with a small catalogue to search, reached by
// the lookups' connection "Data_Base". Errors that reach the application
// object are kept in `errors` instead of being shown. Numbers and dates
// become text in Brazilian Portuguese, as the library sets at load.
class LookupFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_testDb->exec(QStringLiteral(R"sql(
            create table produto (
                codigo integer primary key,
                nome varchar(60),
                ativo integer not null,
                preco numeric(12, 2),
                cadastro date,
                sel integer not null default 0);
            insert into produto (codigo, nome, ativo, preco, cadastro) values
                (1, 'Parafuso', 1, 1.50, date '2024-01-31'),
                (2, 'Porca', 1, 0.25, null),
                (3, 'Arruela Lisa', 0, 0.10, date '2023-12-01'),
                (4, 'O''Brien Ferragens', 1, 12.00, null),
                (5, '''; drop table x; --', 1, null, null),
                (6, 'açúcar', 1, 3.99, null),
                (7, 'PARAFUSO SEXTAVADO', 0, 2.75, null),
                (8, 'C:\temp\a', 1, null, null);
            create table x (id integer);
        )sql"));
        app::Application::instance().setExceptionHandler(
            [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    void TearDown() override
    {
        app::Application::instance().setExceptionHandler({});
        QLocale::setDefault(m_previousLocale);
    }

    QString scalar(const QString& sql) const { return m_testDb->scalar(sql); }
    void exec(const QString& sql) const { m_testDb->exec(sql); }

    QStringList errors;

private:
    QLocale m_previousLocale;
};

// Acts on a modal dialog from inside its event loop: once the dialog is the
// active modal window, runs the step (which usually ends by closing it). A
// dialog still open after the tests' patience fails the test and is
// cancelled, so a fault never hangs the run.
class DialogDriver {
public:
    DialogDriver(QDialog& dialog, std::function<void()> step)
        : m_dialog(dialog)
        , m_driver(ModalDriver::is(&dialog), [step = std::move(step)](QWidget*) { step(); })
    {
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(kPatience);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (m_dialog.isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                m_dialog.reject();
            }
        });
        m_watchdog.start();
    }

    // Whether the dialog was ever shown to the step.
    bool ran() const { return m_driver.met() > 0; }

private:
    QDialog& m_dialog;
    ModalDriver m_driver;
    QTimer m_watchdog;
};

// Closes every message box that opens while it lives, as the user would with
// OK, and keeps what they said.
class MessageCatcher {
public:
    struct Message {
        QString text;
        QMessageBox::Icon icon;
    };

    MessageCatcher()
        : m_driver(ModalDriver::ofType<QMessageBox>(), [this](QWidget* modal) {
            auto* box = static_cast<QMessageBox*>(modal);
            messages.append({box->text(), box->icon()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        })
    {
    }

    QList<Message> messages;

private:
    ModalDriver m_driver;
};

// A widget, action or menu of a dialog by its component name.
template <class T> T* find(const QObject& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// The values of one column of the grid, top to bottom.
inline QVariantList columnValues(const QTableView& grid, int column)
{
    QVariantList values;
    const QAbstractItemModel* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row, column), Qt::EditRole);
    return values;
}

// The codes (an integer column) the grid lists, top to bottom.
inline QList<int> listedCodes(const QTableView& grid, int column = 0)
{
    QList<int> codes;
    for (const QVariant& v : columnValues(grid, column))
        codes << v.toInt();
    return codes;
}

// A click on a column title, as the user makes it.
inline void clickTitle(QTableView& grid, int column)
{
    QHeaderView* header = grid.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace zepra::test
