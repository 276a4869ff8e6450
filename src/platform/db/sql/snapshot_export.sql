-- The report transaction's snapshot, for other sessions to read the same
-- moment with SET TRANSACTION SNAPSHOT while this transaction stays open.
select pg_export_snapshot() as snapshot
