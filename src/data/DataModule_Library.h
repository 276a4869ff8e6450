#pragma once

#include "Localizer.h"

#include "platform/db/Database.h"
#include "platform/lang/LanguageDispatcher.h"

#include <QObject>

namespace zepra::data {

// The library's one container of shared resources: the connection under the
// alias "Data_Base" through which every query reaches the ERP database, the
// interface-language dispatcher the windows follow, and the localizer of the
// library's grid and editor widgets.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    zepra::db::Database Database1{QStringLiteral("Data_Base")};
    zepra::lang::LanguageDispatcher* siLangDispatcher_Main;
    Localizer cxLocalizer;

    // Makes that company the session's current company.
    void SetEmpresa(double codigo_empresa);

    // The parameter list the connection starts with: the engine settings the
    // ERP has always used, and the server and user of the installation. No
    // password is kept here; libpq's password file supplies it.
    static QStringList defaultParams();

    // The file the localizer reads: beside the host's executable.
    static QString translationFilePath();

private:
    void DataModuleCreate();
    void Database1AfterConnect(zepra::db::Database& sender);
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TDataModule_Library* DataModule_Library;

} // namespace zepra::data
