#pragma once

// Ownership of libpq objects; private to the database layer, so that libpq
// stays out of every public header.

#include <libpq-fe.h>

#include <memory>

namespace zepra::db::detail {

struct PgConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};

using ConnectionPtr = std::unique_ptr<PGconn, PgConnDeleter>;
using ResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

} // namespace zepra::db::detail
