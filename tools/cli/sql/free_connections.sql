-- How many more sessions the server accepts from a login without superuser
-- rights: its limit, less the slots it keeps for superusers and the client
-- sessions open now (this one among them). Workers beyond it would be
-- turned away with "too many clients".
SELECT greatest(current_setting('max_connections')::int
                - current_setting('superuser_reserved_connections')::int
                - (SELECT count(*)::int FROM pg_stat_activity WHERE backend_type = 'client backend'),
                0) AS livres
