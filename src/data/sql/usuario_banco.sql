-- The login name, which enabling a role does not change (current_user would
-- name the role).
select session_user as "USER" from zepra.dual
