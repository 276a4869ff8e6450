-- Answers while the session lives: a session its server ended fails it.
select 1 as viva
