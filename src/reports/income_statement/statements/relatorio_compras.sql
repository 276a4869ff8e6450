-- "COMPRAS": items of the finished entry notes of company 1 entered in the
-- period (company 1 buys for the whole group, whatever company is asked for).
-- An item counts once per title of its note and per suppliers-account (57)
-- cost line of that title, its value apportioned first to the title by the
-- title's share of the note, then to the cost line by its share of the title.
--
-- The weight is the quantity in the material's stock unit, as
-- zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida converts it:
-- unchanged in the stock unit (or with no unit), times the material's factor
-- for another unit, null without a factor. Written as a join here, so that
-- it costs one lookup per item instead of a routine call per item, title and
-- cost line.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them per group through relatorio_ramo.sql.
select 'NOTA DE ENTRADA' as tipo_documento,
       cast(n.nota_entrada as text) as numero_documento,
       n.data_entrada as data_documento,
       n.codigo_empresa as empresa_documento,
       -- A lookup of its own, not a join: the report's statement, which does
       -- not read the name, plans as if it were not there.
       (select fo.razao_social
          from zepra_mat.fornecedor fo
         where fo.codigo_fornecedor = n.codigo_fornecedor) as participante,
       g.codigo_grupo,
       g.nome as nome_grupo,
       f.codigo_familia,
       0 as quantidade_estoque_inicial,
       0 as peso_estoque_inicial,
       0 as valor_estoque_inicial,
       v.quantidade as compra_quantidade,
       v.peso as compra_peso,
       v.valor as compra_valor,
       0 as venda_quantidade,
       0 as venda_peso,
       0 as venda_valor,
       0 as quantidade_estoque_final,
       0 as peso_estoque_final,
       0 as valor_estoque_final
  from zepra_mat.nota_entrada n
  join zepra_mat.categoria_nota_entrada c
    on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
  join zepra_mat.item_entrada i
    on i.sequencial_nota_entrada = n.sequencial_nota_entrada
  join zepra_mat.material m
    on m.codigo_material = i.codigo_material
  left join zepra_mat.conversao_unidade cu
    on cu.codigo_material = i.codigo_material
   and cu.unidade = i.unidade_entrada
  join zepra_mat.grupo g
    on g.codigo_grupo = m.codigo_grupo
   and g.codigo_familia = m.codigo_familia
  join zepra_mat.familia f
    on f.codigo_familia = g.codigo_familia
  join zepra_fin.titulo_pagar t
    on t.sequencial_nota_entrada = n.sequencial_nota_entrada
  join zepra_fin.custo_titulo_pagar ctp
    on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   and ctp.codigo_empenho = 57
 cross join lateral (
       select i.quantidade as quantidade,
              case when i.unidade_entrada is null or i.unidade_entrada = m.unidade_estoque
                   then i.quantidade
                   else i.quantidade * cu.fator
              end as peso,
              (coalesce(i.valor_mercadoria, 0)
               + coalesce(i.valor_ipi, 0)
               + coalesce(i.valor_icms_st, 0)
               + coalesce(i.valor_frete, 0)
               + coalesce(i.despesas_acessorias, 0)
               - coalesce(i.desconto_nota, 0))
              * (t.valor / n.valor_total)
              * (ctp.valor / t.valor) as valor) v
 where n.situacao = 'F'
   and n.data_entrada between :data_inicial and :data_final
   and n.codigo_empresa = 1
