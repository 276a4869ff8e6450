<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>MessageDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintente</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Pasar por alto</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí &amp;a todo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayudar</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Reporte</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Vea el informe en video</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Envia</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
</context>
<context>
    <name>zepra::forms::RunProgressDialog</name>
    <message>
        <source>Processando</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Etapa:</source>
        <translation>Etapa:</translation>
    </message>
    <message>
        <source>Tempo decorrido:</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>zepra::reports::income_statement::TF_RDemonstrativoResultadoExercicio</name>
    <message>
        <source>&amp;Comparativo</source>
        <translation>&amp;Comparativo</translation>
    </message>
    <message>
        <source>Os meses do período lado a lado (de 2 a 12 meses inteiros)</source>
        <translation>Los meses del período lado a lado (de 2 a 12 meses enteros)</translation>
    </message>
</context>
<context>
    <name>IncomeStatementChain</name>
    <message>
        <source>Movimentos por família e grupo</source>
        <translation>Movimientos por familia y grupo</translation>
    </message>
    <message>
        <source>Despesas por conta contábil</source>
        <translation>Gastos por cuenta contable</translation>
    </message>
    <message>
        <source>Lucro bruto e ajustes</source>
        <translation>Utilidad bruta y ajustes</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Utilidad neta</translation>
    </message>
</context>
<context>
    <name>BalanceSheetStatement</name>
    <message>
        <source>Saldos dos grupos do balanço</source>
        <translation>Saldos de los grupos del balance</translation>
    </message>
</context>
<context>
    <name>ComparativeIncomeStatement</name>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 de %3): %4</translation>
    </message>
</context>
<context>
    <name>zepra::forms::DocumentChangeNotice</name>
    <message>
        <source>Os documentos mudaram desde a emissão do relatório: o valor impresso é %1; os documentos somam agora %2, uma diferença de %3.</source>
        <translation>Los documentos cambiaron desde la emisión del informe: el valor impreso es %1; los documentos suman ahora %2, una diferencia de %3.</translation>
    </message>
</context>
<context>
    <name>zepra::forms::DocumentList</name>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Cliente / Fornecedor / Conta</source>
        <translation>Cliente / Proveedor / Cuenta</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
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
        <translation>Documentos - %1</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Documentos do valor</source>
        <translation>Documentos del valor</translation>
    </message>
    <message>
        <source>Exportar documentos</source>
        <translation>Exportar documentos</translation>
    </message>
    <message>
        <source>Pasta de trabalho do Excel (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message numerus="yes">
        <source>%n documento(s)    Total: %1</source>
        <translation>
            <numerusform>%n documento    Total: %1</numerusform>
            <numerusform>%n documentos    Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zepra::report::ReportViewer</name>
    <message>
        <source>Clique duas vezes (ou selecione e tecle Enter) para ver os documentos deste valor</source>
        <translation>Haga doble clic (o seleccione y pulse Enter) para ver los documentos de este valor</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::BalanceSheetDocuments</name>
    <message>
        <source>ARREDONDAMENTO</source>
        <translation>REDONDEO</translation>
    </message>
</context>
<context>
    <name>zepra::reports::income_statement::IncomeStatementDocuments</name>
    <message>
        <source>Família %1, grupo %2 %3</source>
        <translation>Familia %1, grupo %2 %3</translation>
    </message>
    <message>
        <source>%1 - conta %2 %3</source>
        <translation>%1 - cuenta %2 %3</translation>
    </message>
</context>
</TS>
