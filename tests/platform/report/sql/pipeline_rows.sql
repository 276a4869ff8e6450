-- Three rows of the column types a report reads; the second is all null.
SELECT n AS codigo,
       CASE WHEN n <> 2 THEN n * 1.005 END::numeric(14, 3) AS valor,
       CASE WHEN n <> 2 THEN n * 0.5 END::double precision AS peso,
       CASE WHEN n <> 2 THEN 'item ' || n END AS nome,
       CASE WHEN n <> 2 THEN date '2025-01-30' + n END AS data,
       CASE WHEN n <> 2 THEN timestamp '2025-01-31 08:05:09' END AS momento,
       CASE WHEN n <> 2 THEN n = 1 END AS marcado
  FROM generate_series(1, 3) AS n
 ORDER BY n
