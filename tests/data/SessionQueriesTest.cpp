#include "data/SessionQueries.h"

#include "platform/db/DbError.h"
#include "platform/db/Database.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QBuffer>
#include <QImage>

using namespace zepra::data;
using zepra::db::Database;
using zepra::db::DbError;
using zepra::test::TestDatabase;

namespace {

// A session on a database of the test's own, adopted as the host's would be.
class SessionQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
        m_conn = m_testDb->connect();
        m_db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        m_db->adopt(m_conn);
    }
    void TearDown() override
    {
        m_db.reset();
        if (m_conn)
            PQfinish(m_conn);
    }
    void session(const QString& sql) { zepra::test::execOn(m_conn, sql); }

    std::unique_ptr<TestDatabase> m_testDb;
    pg_conn* m_conn = nullptr;
    std::unique_ptr<Database> m_db;
};

QByteArray bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST(NomeEmpresaWithoutDatabase, ZeroAndBelowAreAllCompanies)
{
    // No database is registered: a query would throw.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_THROW(NomeEmpresa(0.5), DbError);
}

TEST_F(SessionQueriesTest, NomeEmpresaCapitalisesOnlyAToZ)
{
    m_testDb->exec(QStringLiteral("insert into zepra_fis.empresa (codigo_empresa, razao_social) "
                                  "values (1, 'Comércio de Peças São João ltda')"));
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("COMéRCIO DE PEçAS SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(99), QString());
}

TEST_F(SessionQueriesTest, LogotipoEmpresaOfTheCurrentCompany)
{
    const QByteArray logo = bitmap(40, 20);
    m_testDb->exec(QStringLiteral("insert into zepra_fis.empresa (codigo_empresa, razao_social, "
                                  "logotipo) values (1, 'A', decode('%1', 'hex')), (2, 'B', null), "
                                  "(3, 'C', 'not a picture'::bytea)")
                       .arg(QString::fromLatin1(logo.toHex())));
    // No current company yet.
    EXPECT_TRUE(LogotipoEmpresa().isNull());

    session(QStringLiteral("call zepra.pkg_zepra_set_empresa(1)"));
    const QImage image = LogotipoEmpresa();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 20));

    session(QStringLiteral("call zepra.pkg_zepra_set_empresa(2)"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    session(QStringLiteral("call zepra.pkg_zepra_set_empresa(3)"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST_F(SessionQueriesTest, LogotipoEmpresaSwallowsDatabaseErrors)
{
    m_db->release(); // nothing adopted, no login possible with these params
    m_db->setParams({QStringLiteral("SERVER NAME=host=/nonexistent dbname=x")});
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST_F(SessionQueriesTest, EmpresaAtualAndUsuarioBancoFollowTheSession)
{
    EXPECT_EQ(EmpresaAtual(), QVariant(0));
    session(QStringLiteral("call zepra.pkg_zepra_set_empresa(7)"));
    const QVariant current = EmpresaAtual();
    EXPECT_EQ(current.typeId(), QMetaType::Int);
    EXPECT_EQ(current.toInt(), 7);

    EXPECT_EQ(UsuarioBanco(), zepra::test::scalarOn(m_conn, QStringLiteral("select session_user")));
}

TEST_F(SessionQueriesTest, DataServidorCarriesTheTimeOfDay)
{
    const QDateTime server = DataServidor();
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(std::abs(server.secsTo(QDateTime::currentDateTime())), 60);
    const QString serverText =
        zepra::test::scalarOn(m_conn, QStringLiteral("select to_char(localtimestamp, 'HH24:MI')"));
    EXPECT_EQ(server.toString(QStringLiteral("HH:mm")).left(4), serverText.left(4));
}

TEST_F(SessionQueriesTest, ParametrosSessaoReadsInOrderAndDeletes)
{
    session(QStringLiteral(
        "insert into zepra.zepra_session (name, c_value, n_value) values "
        "('*BDE*LANGUAGE', '3', 2), ('*BDE*DEFAULT COMPANY', '7', 1), "
        "('*BDE*X*BDE*Y', 'v', 3), ('*BDE*EMPTY', null, 4), ('OTHER', 'kept', 0), "
        "('x*BDE*', 'kept too', 5)"));
    const QString text = ParametrosSessao();
    EXPECT_EQ(text, QStringLiteral("DEFAULT COMPANY=7\r\nLANGUAGE=3\r\nXY=v\r\nEMPTY=\r\n"));
    EXPECT_EQ(zepra::test::scalarOn(m_conn, QStringLiteral("select count(*) from zepra.zepra_session")),
              QStringLiteral("2"));
    EXPECT_EQ(ParametrosSessao(), QString());
}

} // namespace
