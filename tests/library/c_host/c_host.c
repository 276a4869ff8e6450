/* A host written in C, that knows nothing of C++ exceptions: it loads the
 * report library, hands it a connection whose server session has been ended,
 * then calls LibExit and unloads it. Whatever fails inside must be reported
 * by the library and the calls must return here.
 *
 *   c_host LIBRARY CONNINFO
 *
 * Prints "returned from DBSync" and "returned from LibExit" as it goes; exit
 * status 0 when it got through. */

#include <libpq-fe.h>

#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

typedef void (*DBSyncEntry)(int32_t, void*, int32_t);
typedef void (*LibExitEntry)(void);

static PGconn* connectOrDie(const char* conninfo)
{
    PGconn* conn = PQconnectdb(conninfo);
    if (PQstatus(conn) != CONNECTION_OK) {
        fprintf(stderr, "c_host: cannot connect: %s", PQerrorMessage(conn));
        exit(2);
    }
    return conn;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fputs("usage: c_host LIBRARY CONNINFO\n", stderr);
        return 2;
    }
    PGconn* host = connectOrDie(argv[2]);
    PGconn* admin = connectOrDie(argv[2]);
    char sql[64];
    snprintf(sql, sizeof sql, "select pg_terminate_backend(%d)", PQbackendPID(host));
    PGresult* res = PQexec(admin, sql);
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        fprintf(stderr, "c_host: cannot end the session: %s", PQerrorMessage(admin));
        return 2;
    }
    PQclear(res);
    PQfinish(admin);

    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "c_host: %s\n", dlerror());
        return 2;
    }
    DBSyncEntry dbSync = (DBSyncEntry)dlsym(lib, "DBSync");
    LibExitEntry libExit = (LibExitEntry)dlsym(lib, "LibExit");
    if (!dbSync || !libExit) {
        fputs("c_host: entry points missing\n", stderr);
        return 2;
    }
    dbSync(0, host, 0);
    puts("returned from DBSync");
    fflush(stdout);
    libExit();
    puts("returned from LibExit");
    fflush(stdout);
    dlclose(lib);
    PQfinish(host);
    return 0;
}
