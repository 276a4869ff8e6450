# Shared by the command-line tests on the cluster's hot standbys, sourced
# after common.sh: each standby a test starts is stopped when it ends.
start_standby() { # N
  "$ZEPRA_SOURCE_DIR/scripts/pg" standby start "$1" >"$scratch/standby$1.out" 2>&1 ||
    { cat "$scratch/standby$1.out" >&2; fail "standby $1 did not start"; }
  at_exit "\"\$ZEPRA_SOURCE_DIR/scripts/pg\" standby stop $1"
}
# Runs a command with libpq's environment pointing at standby N.
on() { (eval "$("$ZEPRA_SOURCE_DIR/scripts/pg" standby env "$1")"; shift; "$@"); }
# The test's database on the server libpq's environment points at, as a
# connection string; server_of N: on standby N.
server_here() { sh -c 'echo "host=$PGHOST port=$PGPORT dbname=$1"' _ "$private_db"; }
server_of() { on "$1" server_here; }
# Waits until standby N has replayed everything the primary has written.
replayed() { # N
  local lsn
  lsn=$(private_sql -At -c 'SELECT pg_current_wal_lsn()')
  patiently on "$1" sh -c "[ \"\$(psql -X -Atq -d postgres -c \"SELECT pg_last_wal_replay_lsn() >= '$lsn'\")\" = t ]" ||
    fail "standby $1 did not replay up to $lsn"
}
