-- The recorded inconsistencies, with the description cut to what the grid
-- shows; the report prints descricao_erro whole. The identity column keeps
-- rows of one day and kind in the order they were recorded.
select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from zepra_fis.inconsistencia_contabilizacao i
 order by i.data, i.especie, i.id_inconsistencia
