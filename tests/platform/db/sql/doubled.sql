-- a statement kept in its own file
select :v::numeric * 2 as doubled
