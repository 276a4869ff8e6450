-- The server's clock to the second, as the workstation sees dates: without
-- a time zone.
select LOCALTIMESTAMP(0) "Data" from zepra.dual
