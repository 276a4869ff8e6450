#pragma once

#include <array>
#include <cstddef>

namespace zepra::reports::income_statement {

// The figures of the income statement's statement block, in print order.
// The report, its workbook and the comparison of months all read this one
// list, so a line cannot be captioned, signed or sourced differently in one
// of them.
enum class BlockLine {
    ReceitasVendas,
    DevolucaoVendas,
    ReceitaLiquida,
    EstoqueInicial,
    Compras,
    DevolucaoCompras,
    EstoqueFinal,
    Cmv,
    LucroBruto,
    DescontosConcedidos,
    JurosCobrados,
    AbatimentoConcedido,
    AbatimentoAcordo,
    DescontosObtidos,
    JurosPagos,
    BaixaCancelamento,
    BaixaCancelamentoPagar,
    ReceitasDiversas,
    AjustesCc,
    LucroBrutoAtualizado,
    TotalDespesas,
    LucroLiquido,
    PercSobreFaturamento,
};
inline constexpr int kBlockLineCount = int(BlockLine::PercSobreFaturamento) + 1;

// The statement of the chain whose single row holds a line's figure.
enum class FigureSource { GrossProfit, Expenses, NetProfit };

// How a line's figure over several periods follows from the periods'.
enum class Accumulation {
    Flow,         // the sum of the periods
    OpeningStock, // the first period's
    ClosingStock, // the last period's
    Result,       // worked out from the other lines, as the statement does
};

// How a line's figure enters the result of its printed column, and the
// mark printed beside it. The statement's arithmetic follows it: the
// revenue lines give RECEITA LIQUIDA, the cost lines CMV, the adjustments
// move LUCRO BRUTO to LUCRO BRUTO ATUALIZADO (the gross profit statement
// cannot read this list; its test holds it to the same signs).
class LineSign {
public:
    enum Effect {
        Adds,      // "(+)"
        Subtracts, // "(-)"
        Result,    // "(=)": worked out from the lines above it
        None,      // no mark: a result at a column's foot, or the expense total
    };

    constexpr LineSign(Effect effect)
        : m_effect(effect)
    {
    }

    constexpr Effect effect() const { return m_effect; }

    // True for a line added to or subtracted from its column's result.
    constexpr bool entersResult() const { return m_effect == Adds || m_effect == Subtracts; }

    // A line's value as it enters its column's result: itself or negated.
    // Only meaningful where entersResult().
    template <typename Value>
    Value applied(const Value& value) const
    {
        return m_effect == Subtracts ? -value : value;
    }

    // The mark the report prints beside the line; "" for none.
    constexpr const char* mark() const
    {
        switch (m_effect) {
        case Adds:
            return "(+)";
        case Subtracts:
            return "(-)";
        case Result:
            return "(=)";
        case None:
            break;
        }
        return "";
    }

    friend constexpr bool operator==(LineSign, LineSign) = default;

private:
    Effect m_effect;
};

struct BlockLineSpec {
    BlockLine line;
    int column;          // the printed column, 0 to 3 (see kBlockColumns)
    bool foot;           // printed at the column's foot rather than down from its top
    const char* caption; // as the report prints it
    const char* name;    // the line's name without the report's sign prefix
    const char* field;   // the column of the source's row that holds the figure
    FigureSource source;
    LineSign sign;
    bool bold;
    Accumulation accumulation;
};

// The printed columns' titles.
inline constexpr std::array<const char*, 4> kBlockColumns{
    "Receita", "Custo das Mercadorias Vendidas", "Ajustes", "Resultado"};

// The columns whose signed lines add up to a result: the revenue's to
// RECEITA LIQUIDA, the cost's to CMV, the adjustments' to what they add to
// LUCRO BRUTO.
inline constexpr int kRevenueColumn = 0;
inline constexpr int kCostOfGoodsSoldColumn = 1;
inline constexpr int kAdjustmentsColumn = 2;

// The report prints "Abatimentos Concedidos " with its trailing blank.
inline constexpr std::array<BlockLineSpec, kBlockLineCount> kStatementBlock{{
    // clang-format off
    {BlockLine::ReceitasVendas, 0, false, "Receitas de Vendas", "Receitas de Vendas", "RECEITAS_VENDAS", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::DevolucaoVendas, 0, false, "Devoluções", "Devoluções", "DEVOLUCAO_VENDAS", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::ReceitaLiquida, 0, true, "RECEITA LIQUIDA", "RECEITA LIQUIDA", "RECEITA_LIQUIDA", FigureSource::GrossProfit, LineSign::None, true, Accumulation::Result},
    {BlockLine::EstoqueInicial, 1, false, "(+) Estoque Inicial", "Estoque Inicial", "ESTOQUE_INICIAL", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::OpeningStock},
    {BlockLine::Compras, 1, false, "(+) Compras", "Compras", "COMPRAS", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::DevolucaoCompras, 1, false, "(-) Devoluções Compras", "Devoluções Compras", "DEVOLUCAO_COMPRAS", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::EstoqueFinal, 1, false, "(-) Estoque Final", "Estoque Final", "ESTOQUE_FINAL", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::ClosingStock},
    {BlockLine::Cmv, 1, false, "CMV", "CMV", "CMV", FigureSource::GrossProfit, LineSign::Result, true, Accumulation::Result},
    {BlockLine::LucroBruto, 1, true, "LUCRO BRUTO", "LUCRO BRUTO", "LUCRO_BRUTO", FigureSource::GrossProfit, LineSign::None, true, Accumulation::Result},
    {BlockLine::DescontosConcedidos, 2, false, "Descontos Concedidos a Clientes", "Descontos Concedidos a Clientes", "DESCONTOS_CONCEDIDOS", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::JurosCobrados, 2, false, "Juros Cobrados de Clientes", "Juros Cobrados de Clientes", "JUROS_COBRADOS", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::AbatimentoConcedido, 2, false, "Abatimentos Concedidos ", "Abatimentos Concedidos", "ABATIMENTO_CONCEDIDO", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::AbatimentoAcordo, 2, false, "Abatimentos Acordo Comercial", "Abatimentos Acordo Comercial", "ABATIMENTO_ACORDO", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::DescontosObtidos, 2, false, "Descontos Obtidos de Fornecedores", "Descontos Obtidos de Fornecedores", "DESCONTOS_OBTIDOS", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::JurosPagos, 2, false, "Juros Pagos a Fornecedores", "Juros Pagos a Fornecedores", "JUROS_PAGOS", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::BaixaCancelamento, 2, false, "Baixas de Títulos (Receber)", "Baixas de Títulos (Receber)", "BAIXA_CANCELAMENTO", FigureSource::GrossProfit, LineSign::Subtracts, false, Accumulation::Flow},
    {BlockLine::BaixaCancelamentoPagar, 2, false, "Baixas de Títulos (Pagar)", "Baixas de Títulos (Pagar)", "BAIXA_CANCELAMENTO_PAGAR", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::ReceitasDiversas, 2, false, "Receitas Diversas", "Receitas Diversas", "RECEITAS_DIVERSAS", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::AjustesCc, 2, false, "Ajustes C/C", "Ajustes C/C", "AJUSTES_CC", FigureSource::GrossProfit, LineSign::Adds, false, Accumulation::Flow},
    {BlockLine::LucroBrutoAtualizado, 2, true, "LUCRO BRUTO ATUALIZADO", "LUCRO BRUTO ATUALIZADO", "LUCRO_BRUTO_ATUALIZADO", FigureSource::GrossProfit, LineSign::None, true, Accumulation::Result},
    {BlockLine::TotalDespesas, 3, false, "TOTAL DESPESAS", "TOTAL DESPESAS", "VALOR_TOTAL", FigureSource::Expenses, LineSign::None, true, Accumulation::Flow},
    {BlockLine::LucroLiquido, 3, true, "LUCRO LIQUIDO", "LUCRO LIQUIDO", "LUCRO_LIQUIDO", FigureSource::NetProfit, LineSign::None, true, Accumulation::Result},
    {BlockLine::PercSobreFaturamento, 3, true, "% sobre Faturamento", "% sobre Faturamento", "PERC_SOBRE_FATURAMENTO", FigureSource::NetProfit, LineSign::None, true, Accumulation::Result},
    // clang-format on
}};

// The list is indexed by the enumeration; a line out of place would put a
// figure under another line's caption.
constexpr bool blockLinesInOrder()
{
    for (int i = 0; i < kBlockLineCount; ++i)
        if (int(kStatementBlock[std::size_t(i)].line) != i)
            return false;
    return true;
}
static_assert(blockLinesInOrder());

constexpr const BlockLineSpec& blockLine(BlockLine line)
{
    return kStatementBlock[std::size_t(line)];
}

// The result of a column's signed lines: each line's value, as `valueOf`
// gives it, added or subtracted as the line's sign says, in print order.
template <typename Value, typename ValueOf>
Value columnResult(int column, const ValueOf& valueOf)
{
    Value result{};
    for (const BlockLineSpec& spec : kStatementBlock) {
        if (spec.column == column && spec.sign.entersResult())
            result += spec.sign.applied(valueOf(spec));
    }
    return result;
}

// True for the first line of its printed column.
constexpr bool opensColumn(const BlockLineSpec& spec)
{
    return spec.line == BlockLine::ReceitasVendas
           || kStatementBlock[std::size_t(spec.line) - 1].column != spec.column;
}

} // namespace zepra::reports::income_statement
