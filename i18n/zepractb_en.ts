<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>zepra::forms::TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>View the report on video</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>Expor&amp;t</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>zepra::forms::RunProgressDialog</name>
    <message>
        <source>Processando</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Etapa:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Tempo decorrido:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>zepra::reports::income_statement::TF_RDemonstrativoResultadoExercicio</name>
    <message>
        <source>&amp;Comparativo</source>
        <translation>&amp;Comparative</translation>
    </message>
    <message>
        <source>Os meses do período lado a lado (de 2 a 12 meses inteiros)</source>
        <translation>The months of the period side by side (2 to 12 whole months)</translation>
    </message>
</context>
<context>
    <name>IncomeStatementChain</name>
    <message>
        <source>Movimentos por família e grupo</source>
        <translation>Movements by family and group</translation>
    </message>
    <message>
        <source>Despesas por conta contábil</source>
        <translation>Expenses by ledger account</translation>
    </message>
    <message>
        <source>Lucro bruto e ajustes</source>
        <translation>Gross profit and adjustments</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Net profit</translation>
    </message>
</context>
<context>
    <name>BalanceSheetStatement</name>
    <message>
        <source>Saldos dos grupos do balanço</source>
        <translation>Balances of the balance sheet groups</translation>
    </message>
</context>
<context>
    <name>ComparativeIncomeStatement</name>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 of %3): %4</translation>
    </message>
</context>
</TS>
