#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace zepra::data {

// Small questions several windows ask of the database session, each one
// short query on "Data_Base", so that every answer is the host's session's.

// The company's name in capitals (a to z only), "<Todas>" for a code of 0
// or less, empty for an unknown company. Database errors reach the caller.
QString NomeEmpresa(double codigo_empresa);

// The current company's logo; a null image when there is none or anything
// fails (never throws).
QImage LogotipoEmpresa();

// The name the session logged in under.
QString UsuarioBanco();

// The session's current company as an integer variant (0 when unset).
QVariant EmpresaAtual();

// The server's current date and time.
QDateTime DataServidor();

// Reads the host's hand-over rows as "NAME=value" lines, each followed by
// CR LF, in their order, and deletes them.
QString ParametrosSessao();

} // namespace zepra::data
