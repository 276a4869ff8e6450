#pragma once

#include "LibraryFixture.h"

#include "errors/U_Erro.h"
#include "platform/app/Application.h"
#include "platform/db/Query.h"

#include <QString>

namespace zepra::test {

// The library after the host's DBSync, with the error dialog as the
// application's exception handler, the way DBSync installs it. A load
// sequence that does not create F_Erro yet gets one from the fixture.
class ErrorDialogFixture : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!errors::F_Erro) {
            errors::F_Erro = app::Application::instance().own(new errors::TF_Erro());
            m_ownDialog = true;
        }
        library::dbSync(m_host);
        app::Application::instance().setExceptionHandler(
            [](const std::exception& e) { errors::F_Erro->Translate(e); });
    }
    void TearDown() override
    {
        app::Application::instance().setExceptionHandler({});
        if (m_ownDialog) {
            delete errors::F_Erro;
            errors::F_Erro = nullptr;
        }
        LibraryFixture::TearDown();
    }

    // A window's event handler whose statement fails on the server.
    static void failingHandler(const QString& sql)
    {
        app::guard([&] {
            db::Query query;
            query.setSql(sql);
            query.exec();
        });
    }

    // Runs on the host's session, as the ERP's own screens do.
    void onHostSession(const QString& sql) { execOn(m_host, sql); }

    bool m_ownDialog = false;
};

} // namespace zepra::test
