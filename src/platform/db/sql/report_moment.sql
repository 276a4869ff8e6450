-- The moment a report's statements read, as the server's clock showed it in
-- the session's time zone, written as ISO 8601 with the offset
-- ("2026-03-31T17:04:05.120-03:00").
--
-- In a repeatable-read transaction of the report's own this is the statement
-- that takes the snapshot, so its own start is the moment. In a host's
-- transaction that reads one snapshot (repeatable read, serializable) the
-- snapshot was taken at the host's first statement; the transaction's start
-- is the server's nearest record of it. In a host's read-committed
-- transaction every statement reads anew; the first one's start is shown.
select to_char(moment, 'YYYY-MM-DD"T"HH24:MI:SS.MSTZH:TZM') as moment
from (select case
                 when $1::boolean or current_setting('transaction_isolation') = 'read committed'
                     then statement_timestamp()
                 else transaction_timestamp()
             end as moment) as clock
