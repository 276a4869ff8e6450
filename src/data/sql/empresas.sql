-- The companies the session's user may see, in code order. Each is listed as
-- its code in the two-digit number format, in parentheses, before its name:
-- the format keeps a blank in the sign place ("( 01) NAME"). A code that
-- does not fit in two digits is listed whole ("(101) NAME"), where the
-- format would print number signs that name no company.
select e.codigo_empresa as "CODIGO_EMPRESA",
       concat('(',
              case when strpos(c.codigo, '#') > 0
                   then to_char(e.codigo_empresa, 'FM999999999999990')
                   else c.codigo end,
              ') ',
              e.razao_social) as "RAZAO_SOCIAL",
       e.razao_social as "DESCRICAO"
  from zepra_fis.empresa e
 cross join lateral (select to_char(e.codigo_empresa, '00') as codigo) c
 where zepra.permissao_empresa(e.codigo_empresa) = 1
 order by e.codigo_empresa
