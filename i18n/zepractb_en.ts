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
<context>
    <name>zepra::forms::DocumentChangeNotice</name>
    <message>
        <source>Os documentos mudaram desde a emissão do relatório: o valor impresso é %1; os documentos somam agora %2, uma diferença de %3.</source>
        <translation>The documents have changed since the report was issued: the printed amount is %1; the documents now add up to %2, a difference of %3.</translation>
    </message>
</context>
<context>
    <name>zepra::forms::DocumentList</name>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Cliente / Fornecedor / Conta</source>
        <translation>Customer / Supplier / Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>zepra::forms::DocumentListDialog</name>
    <message>
        <source>Documentos - %1</source>
        <translation>Documents - %1</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Documentos do valor</source>
        <translation>Documents of the amount</translation>
    </message>
    <message>
        <source>Exportar documentos</source>
        <translation>Export documents</translation>
    </message>
    <message>
        <source>Pasta de trabalho do Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message numerus="yes">
        <source>%n documento(s)    Total: %1</source>
        <translation>
            <numerusform>%n document    Total: %1</numerusform>
            <numerusform>%n documents    Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zepra::report::ReportViewer</name>
    <message>
        <source>Clique duas vezes (ou selecione e tecle Enter) para ver os documentos deste valor</source>
        <translation>Double-click (or select and press Enter) to see the documents behind this amount</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::BalanceSheetDocuments</name>
    <message>
        <source>ARREDONDAMENTO</source>
        <translation>ROUNDING</translation>
    </message>
</context>
<context>
    <name>zepra::reports::income_statement::IncomeStatementDocuments</name>
    <message>
        <source>Família %1, grupo %2 %3</source>
        <translation>Family %1, group %2 %3</translation>
    </message>
    <message>
        <source>%1 - conta %2 %3</source>
        <translation>%1 - account %2 %3</translation>
    </message>
</context>
</TS>
