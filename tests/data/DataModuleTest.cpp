#include "data/DataModule_Library.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include "InstallationFixture.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace zepra::data;
using zepra::db::DbError;
using zepra::db::Query;
using zepra::test::InstallationFixture;
using zepra::test::TestDatabase;

namespace {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
        m_testDb->exec(QStringLiteral("call zepra.define_senha_papel('zepra_user', 'role secret')"));
    }

    // A data module that logs in by itself into the test's database.
    std::unique_ptr<TDataModule_Library> makeModule(const QStringList& extraParams = {})
    {
        auto module = std::make_unique<TDataModule_Library>();
        QStringList params{QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())};
        params << extraParams;
        module->Database1.setParams(params);
        return module;
    }

    static QString scalar(const QString& sql)
    {
        Query q;
        q.setSql(sql);
        q.open();
        return q.field(0).asString();
    }

    std::unique_ptr<TestDatabase> m_testDb;
};

TEST_F(DataModuleTest, OwnLoginEnablesRoleAndSetsTheDefaultCompany)
{
    struct Case {
        const char* param;
        const char* expectedCompany;
    };
    const Case cases[] = {
        {"DEFAULT COMPANY=7", "7"},
        {nullptr, "1"},            // absent
        {"DEFAULT COMPANY=", "1"}, // empty
        {"DEFAULT COMPANY=abc", "1"},
    };
    InstallationFixture installation(QStringLiteral("role secret"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param ? c.param : "absent");
        auto module = makeModule(c.param ? QStringList{QString::fromUtf8(c.param)} : QStringList{});
        EXPECT_EQ(scalar(QStringLiteral("select zepra.pkg_zepra_get_empresa()")),
                  QString::fromUtf8(c.expectedCompany));
        EXPECT_EQ(scalar(QStringLiteral("select current_user")), QStringLiteral("zepra_user"));
    }
}

TEST_F(DataModuleTest, WrongRolePasswordFailsTheFirstQueryAndStaysLoggedIn)
{
    InstallationFixture installation(QStringLiteral("not the role password"));
    auto module = makeModule({QStringLiteral("DEFAULT COMPANY=7")});
    EXPECT_THROW(scalar(QStringLiteral("select 1")), DbError);
    EXPECT_TRUE(module->Database1.isConnected());
    // Later queries run without the remaining after-connect steps.
    EXPECT_EQ(scalar(QStringLiteral("select 1")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select zepra.pkg_zepra_get_empresa()")), QString());
    EXPECT_NE(scalar(QStringLiteral("select current_user")), QStringLiteral("zepra_user"));
}

TEST_F(DataModuleTest, SetEmpresaChangesTheSessionsCompany)
{
    InstallationFixture installation(QStringLiteral("role secret"));
    auto module = makeModule();
    module->SetEmpresa(12);
    EXPECT_EQ(scalar(QStringLiteral("select zepra.pkg_zepra_get_empresa()")), QStringLiteral("12"));
}

TEST(DataModuleDefaults, ParameterListComesFromTheInstallationWithoutPassword)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("zepra.ini"));
    QFile f(ini);
    f.open(QIODevice::WriteOnly);
    f.write("[database]\nserver=zepra_erp\nuser=erp_user\ndefault_company=3\n");
    f.close();
    qputenv("ZEPRA_SETTINGS", ini.toUtf8());
    TDataModule_Library module;
    qunsetenv("ZEPRA_SETTINGS");
    const auto& db = module.Database1;
    EXPECT_EQ(db.alias(), QStringLiteral("Data_Base"));
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(db.param(QStringLiteral("SERVER NAME")), QStringLiteral("zepra_erp"));
    EXPECT_EQ(db.param(QStringLiteral("USER NAME")), QStringLiteral("erp_user"));
    EXPECT_EQ(db.param(QStringLiteral("PASSWORD")), QString());
    EXPECT_EQ(db.param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
    EXPECT_EQ(db.param(QStringLiteral("SQLPASSTHRU MODE")), QStringLiteral("SHARED AUTOCOMMIT"));
    EXPECT_EQ(module.siLangDispatcher_Main->activeLanguage(), 1);
}

} // namespace
