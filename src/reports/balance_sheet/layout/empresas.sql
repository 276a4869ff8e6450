-- The companies the session's user may see, in code order, as the company
-- lists and the report headers show them: "( 01) NAME". The two-digit
-- number format keeps a blank where the sign goes; a code that does not fit
-- in two digits shows as "###", whatever its sign (PostgreSQL alone would
-- write " ##" or "-##").
select e.codigo_empresa,
       concat('(',
              case when to_char(e.codigo_empresa, '00') like '%#%' then '###'
                   else to_char(e.codigo_empresa, '00') end,
              ') ', e.razao_social) as razao_social,
       e.razao_social as descricao
  from zepra_fis.empresa e
 where zepra.permissao_empresa(e.codigo_empresa) = 1
 order by e.codigo_empresa;
