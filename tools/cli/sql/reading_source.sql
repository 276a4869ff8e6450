-- Where a session reads: the server's address (local for a Unix socket),
-- port and database, and on a hot
-- standby how far it has replayed the primary's changes and how far behind
-- it is. A standby that has replayed everything it received is not behind,
-- however long ago the primary last wrote; otherwise it is as far behind as
-- the last transaction it replayed is old.
select coalesce(host(inet_server_addr()), 'local') || ':'
           || current_setting('port') || '/' || current_database() as servidor,
       pg_is_in_recovery() as em_recuperacao,
       -- Only a standby's: a server that recovered at its start (after a
       -- crash, or promoted) keeps answering with where its recovery ended.
       case when pg_is_in_recovery() then pg_last_wal_replay_lsn()::text end as posicao_replay,
       case
           when pg_is_in_recovery()
           then to_char(pg_last_xact_replay_timestamp(), 'YYYY-MM-DD"T"HH24:MI:SS.MSTZH:TZM')
       end as ultima_transacao_replay,
       case
           when not pg_is_in_recovery() then 0
           when pg_last_wal_receive_lsn() is not null
                and pg_last_wal_receive_lsn() = pg_last_wal_replay_lsn() then 0
           else coalesce(extract(epoch from now() - pg_last_xact_replay_timestamp()), 0)
       end::numeric(12, 0) as atraso_segundos
