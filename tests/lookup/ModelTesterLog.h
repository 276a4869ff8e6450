#pragma once

#include <QAbstractItemModelTester>
#include <QStringList>
#include <cstring>
#include <memory>

namespace zepra::test {

// Qt's model tester on a model, with every complaint it makes kept for the
// test to check (the tester reports through Qt's message log).
class ModelTesterLog {
public:
    explicit ModelTesterLog(QAbstractItemModel* model)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&ModelTesterLog::handle);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelTesterLog()
    {
        m_tester.reset();
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    ModelTesterLog(const ModelTesterLog&) = delete;
    ModelTesterLog& operator=(const ModelTesterLog&) = delete;

    QStringList complaints;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_current && context.category && std::strcmp(context.category, "qt.modeltest") == 0) {
            s_current->complaints << text;
            return;
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }

    static inline ModelTesterLog* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace zepra::test
