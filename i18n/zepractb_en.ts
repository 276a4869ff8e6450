<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>BalanceSheetDates</name>
    <message>
        <source>Informe cada data base no formato DD/MM/AAAA.</source>
        <translation>Enter each base date as DD/MM/YYYY.</translation>
    </message>
    <message>
        <source>O balanço lado a lado compara de %1 a %2 datas; foram informadas %3.</source>
        <translation>The side-by-side balance sheet compares %1 to %2 dates; %3 were given.</translation>
    </message>
    <message>
        <source>A data %1 foi informada mais de uma vez.</source>
        <translation>The date %1 was given more than once.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma data no formato DD/MM/AAAA.</source>
        <translation>&quot;%1&quot; is not a date in the DD/MM/YYYY format.</translation>
    </message>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 of %3): %4</translation>
    </message>
</context>
<context>
    <name>BalanceSheetStatement</name>
    <message>
        <source>Saldos dos grupos do balanço</source>
        <translation>Balances of the balance sheet groups</translation>
    </message>
    <message>
        <source>Selecione a empresa.</source>
        <translation>Select the company.</translation>
    </message>
    <message>
        <source>Código de empresa inválido: &quot;%1&quot;.</source>
        <translation>Invalid company code: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Informe uma data base válida (dd/mm/aaaa).</source>
        <translation>Enter a valid base date (dd/mm/yyyy).</translation>
    </message>
</context>
<context>
    <name>ComparativeIncomeStatement</name>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 of %3): %4</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado - Comparativo Mensal</source>
        <translation>Income Statement - Monthly Comparison</translation>
    </message>
    <message>
        <source>Demonstrativo</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>AV%</source>
        <translation>VA%</translation>
    </message>
    <message>
        <source>Total: estoque inicial do primeiro mês, estoque final do último mês, demais valores somados e resultados recalculados sobre eles.</source>
        <translation>Total: opening stock of the first month, closing stock of the last month, other amounts added up and results recalculated on them.</translation>
    </message>
    <message>
        <source>AV%: valor da linha sobre a RECEITA LIQUIDA da coluna.</source>
        <translation>VA%: the line&apos;s amount over the column&apos;s NET REVENUE.</translation>
    </message>
    <message>
        <source>Sem movimentação de estoque, compras ou vendas: %1.</source>
        <translation>No stock movements, purchases or sales: %1.</translation>
    </message>
    <message>
        <source>Informe os meses inicial e final no formato MM/AAAA-MM/AAAA.</source>
        <translation>Enter the first and last months as MM/YYYY-MM/YYYY.</translation>
    </message>
    <message>
        <source>O mês final é anterior ao mês inicial.</source>
        <translation>The last month is before the first month.</translation>
    </message>
    <message>
        <source>O comparativo abrange de %1 a %2 meses; o período informado tem %3.</source>
        <translation>The comparison covers %1 to %2 months; the period entered has %3.</translation>
    </message>
    <message>
        <source>Comparativo</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Sinal</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Análise Vertical (% da Receita Líquida)</source>
        <translation>Vertical Analysis (% of Net Revenue)</translation>
    </message>
    <message>
        <source>Receita líquida</source>
        <translation>Net revenue</translation>
    </message>
    <message>
        <source>Lucro bruto</source>
        <translation>Gross profit</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Net profit</translation>
    </message>
    <message>
        <source>Receita líquida, lucro bruto e lucro líquido por mês</source>
        <translation>Net revenue, gross profit and net profit by month</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>AH%</source>
        <translation>HA%</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado - Comparativo de Empresas</source>
        <translation>Income Statement - Companies Side by Side</translation>
    </message>
    <message>
        <source>Total: soma das empresas, estoques incluídos; resultados e % recalculados sobre as linhas somadas.</source>
        <translation>Total: the sum of the companies, stocks included; results and % worked out again from the summed lines.</translation>
    </message>
    <message>
        <source>AH%: variação sobre o mês anterior, dividida pelo valor absoluto dele (positiva quando a linha cresce); em branco quando o mês anterior é vazio ou zero.</source>
        <translation>HA%: change from the previous month, divided by its absolute value (positive when the line grows); blank when the previous month is empty or zero.</translation>
    </message>
    <message>
        <source>O comparativo abrange de %1 a %2 empresas; foram informadas %3.</source>
        <translation>The comparison covers %1 to %2 companies; %3 were given.</translation>
    </message>
    <message>
        <source>Empresa %1</source>
        <translation>Company %1</translation>
    </message>
    <message>
        <source>Empresas %1</source>
        <translation>Companies %1</translation>
    </message>
</context>
<context>
    <name>HostProgram</name>
    <message>
        <source>Faz o papel do programa do ERP que usa a biblioteca de relatórios.</source>
        <translation>Plays the ERP program that uses the report library.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios.</source>
        <translation>The report library.</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Entrega a sessão à biblioteca, encerra a biblioteca e sai.</source>
        <translation>Hands the session over to the library, shuts the library down and exits.</translation>
    </message>
    <message>
        <source>sessão entregue à biblioteca, biblioteca encerrada</source>
        <translation>session handed over to the library, library shut down</translation>
    </message>
</context>
<context>
    <name>HostSession</name>
    <message>
        <source>Memória insuficiente para entrar no banco de dados.</source>
        <translation>Not enough memory to log in to the database.</translation>
    </message>
    <message>
        <source>A sessão do ERP não pôde ser preparada: %1</source>
        <translation>The ERP session could not be prepared: %1</translation>
    </message>
    <message>
        <source>O programa foi montado sem a instrução %1.</source>
        <translation>The program was built without the statement %1.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Zepra ERP — Contabilidade</source>
        <translation>Zepra ERP — Accounting</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado do Exercício (CTB003)</source>
        <translation>Income Statement for the Period (CTB003)</translation>
    </message>
    <message>
        <source>Balanço Patrimonial (Financeiro) (CTB004)</source>
        <translation>Balance Sheet (Financial) (CTB004)</translation>
    </message>
    <message>
        <source>Modal</source>
        <translation>Modal</translation>
    </message>
    <message>
        <source>Não modal</source>
        <translation>Modeless</translation>
    </message>
    <message>
        <source>DBSync novamente</source>
        <translation>DBSync again</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>O relatório não pôde ser aberto.</source>
        <translation>The report could not be opened.</translation>
    </message>
    <message>
        <source>A sessão não pôde ser entregue à biblioteca de relatórios.</source>
        <translation>The session could not be handed over to the report library.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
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
    <message>
        <source>Selecione a empresa.</source>
        <translation>Select the company.</translation>
    </message>
    <message>
        <source>Informe uma data inicial válida para o período.</source>
        <translation>Enter a valid start date for the period.</translation>
    </message>
    <message>
        <source>Informe uma data final válida para o período.</source>
        <translation>Enter a valid end date for the period.</translation>
    </message>
    <message>
        <source>A data final do período é anterior à data inicial.</source>
        <translation>The end date of the period is before the start date.</translation>
    </message>
    <message>
        <source>Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.</source>
        <translation>Attention! There is no data to print the report for the parameters entered!</translation>
    </message>
</context>
<context>
    <name>LibraryHandle</name>
    <message>
        <source>Não foi possível carregar a biblioteca de relatórios: %1</source>
        <translation>Cannot load the report library: %1</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios não tem o ponto de entrada %1.</source>
        <translation>The report library has no entry point %1.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ReportArguments</name>
    <message>
        <source>--%1 recebe meses de %2 a %3</source>
        <translation>--%1 takes months from %2 to %3</translation>
    </message>
    <message>
        <source>--%1 é obrigatório</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>--empresa recebe um código de empresa (um número inteiro); várias empresas, como em --empresa 1,2,5, precisam de --saida DIR</source>
        <translation>--empresa takes a company code (a whole number); several companies, as in --empresa 1,2,5, need --saida DIR</translation>
    </message>
    <message>
        <source>--empresa recebe códigos de empresa separados por vírgulas, como em 1,2,5</source>
        <translation>--empresa takes company codes separated by commas, as in 1,2,5</translation>
    </message>
    <message>
        <source>--%1 recebe uma data DD/MM/AAAA de %3 a %4, não &apos;%2&apos;</source>
        <translation>--%1 takes a date as DD/MM/AAAA from %3 to %4, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 recebe datas DD/MM/AAAA separadas por vírgulas, de %3 a %4, não &apos;%2&apos;</source>
        <translation>--%1 takes dates as DD/MM/AAAA separated by commas, from %3 to %4, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 recebe um número inteiro a partir de 1</source>
        <translation>--%1 takes a whole number from 1</translation>
    </message>
    <message>
        <source>informe apenas um de %1</source>
        <translation>give either %1</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>ReportOptions</name>
    <message>
        <source>o código da empresa</source>
        <translation>the company&apos;s code</translation>
    </message>
    <message>
        <source>a data base</source>
        <translation>the base date</translation>
    </message>
    <message>
        <source>um relatório por data base</source>
        <translation>one report per base date</translation>
    </message>
    <message>
        <source>um relatório por mês do intervalo, no seu último dia</source>
        <translation>one report per month of the range, at its last day</translation>
    </message>
    <message>
        <source>os meses do demonstrativo do resultado lado a lado, com o total</source>
        <translation>the income statement&apos;s months side by side, with their total</translation>
    </message>
    <message>
        <source>de 2 a 12 meses inteiros</source>
        <translation>2 to 12 whole months</translation>
    </message>
    <message>
        <source>sem a análise vertical (a parte de cada linha na receita líquida)</source>
        <translation>without the vertical analysis (each line&apos;s share of the net revenue)</translation>
    </message>
    <message>
        <source>o único mês da coluna</source>
        <translation>the one month of the column</translation>
    </message>
    <message>
        <source>o demonstrativo do resultado de um período</source>
        <translation>the income statement of a period</translation>
    </message>
    <message>
        <source>o primeiro dia do período</source>
        <translation>the period&apos;s first day</translation>
    </message>
    <message>
        <source>o último dia do período</source>
        <translation>the period&apos;s last day</translation>
    </message>
    <message>
        <source>as despesas quebradas por objeto de custo</source>
        <translation>the expenses broken down by cost object</translation>
    </message>
    <message>
        <source>um relatório por mês inteiro do intervalo</source>
        <translation>one report per whole month of the range</translation>
    </message>
    <message>
        <source>o relatório como impresso, num arquivo PDF</source>
        <translation>the report as printed, as a PDF file</translation>
    </message>
    <message>
        <source>os valores numa planilha, uma aba por tabela</source>
        <translation>the figures as a workbook, a sheet per table</translation>
    </message>
    <message>
        <source>os valores em CSV (&apos;;&apos; e vírgula decimal), um arquivo por tabela, chamado FILE_&lt;tabela&gt;.csv quando há várias</source>
        <translation>the figures as CSV (&apos;;&apos; and decimal commas), one file per table, named FILE_&lt;table&gt;.csv when there are several</translation>
    </message>
    <message>
        <source>as linhas em JSON, números exatamente como o servidor os escreveu</source>
        <translation>the rows as JSON, numbers exactly as the server wrote them</translation>
    </message>
    <message>
        <source>as instruções como executadas, com seus parâmetros, num script do psql</source>
        <translation>the statements as run, with their parameters, as a psql script</translation>
    </message>
    <message>
        <source>quantos relatórios (de um comparativo: meses) rodam ao mesmo tempo, cada um num processo e numa conexão própria (padrão 1)</source>
        <translation>how many reports (of a comparison: months) run at once, each in a process and on a connection of its own (default 1)</translation>
    </message>
    <message>
        <source>ler o instantâneo que outra sessão exportou (com --momento)</source>
        <translation>read the snapshot another session exported (with --momento)</translation>
    </message>
    <message>
        <source>a hora desse instantâneo, com o fuso</source>
        <translation>the time of that snapshot, with its offset</translation>
    </message>
    <message>
        <source>os códigos das empresas</source>
        <translation>the companies&apos; codes</translation>
    </message>
    <message>
        <source>todas as empresas que o usuário pode ver</source>
        <translation>every company the user may see</translation>
    </message>
    <message>
        <source>a pasta onde os arquivos são gravados, chamados &lt;código&gt;_&lt;empresa&gt;_&lt;período&gt;.&lt;formato&gt;</source>
        <translation>the folder the files are written in, named &lt;code&gt;_&lt;company&gt;_&lt;period&gt;.&lt;format&gt;</translation>
    </message>
    <message>
        <source>uma parte do relatório, para os processos do próprio programa</source>
        <translation>one part of the report, for the program&apos;s own workers</translation>
    </message>
    <message>
        <source>um lote: um relatório por empresa e período</source>
        <translation>a batch: one report per company and period</translation>
    </message>
    <message>
        <source>e cada relatório avulso com --snapshot ID --momento ISO-8601, como os processos de um lote o executam</source>
        <translation>and every single report with --snapshot ID --momento ISO-8601, as a batch&apos;s workers run it</translation>
    </message>
    <message>
        <source>Um lote escreve uma linha na saída de erros ao fim de cada relatório e um resumo no fim.
Um relatório lê um momento do banco de dados, e um comparativo ou um lote um momento para
todos os seus relatórios: as saídas o nomeiam (o rodapé do PDF, &quot;momento&quot; no JSON, uma
propriedade da planilha). Ctrl+C cancela as instruções em execução no servidor, não mantém
arquivo inacabado e sai com o código 130.
Códigos de saída: 0 concluído, 1 falha, 2 uso, 3 sem dados no período (nada gravado;
um lote: alguns sem dados e nenhum com falha), 130 interrompido; o servidor: 75 cheio
(conexões demais), 76 inalcançável, 77 cancelou por conflito com a recuperação, 78 foi
promovido, 79 encerrou a sessão.
</source>
        <translation>A batch prints a line on standard error as each report ends and a summary at the end.
A report reads one moment of the database, and a comparison or a batch one moment for
all its reports: the outputs name it (the PDF&apos;s footer, &quot;momento&quot; in the JSON, a
property of the workbook). Ctrl+C cancels the running statements on the server, keeps
no unfinished file and exits with status 130.
Exit status: 0 done, 1 failed, 2 usage, 3 no data for the period (nothing written;
a batch: some had no data and none failed), 130 interrupted; the server: 75 full
(too many connections), 76 unreachable, 77 cancelled for a recovery conflict, 78 was
promoted, 79 ended the session.
</translation>
    </message>
    <message>
        <source>ler num servidor de relatórios em espera mais atrasado que report_max_lag, com um aviso</source>
        <translation>read a standby report server further behind than report_max_lag, with a warning</translation>
    </message>
    <message>
        <source>o servidor onde ler (string de conexão da libpq), em vez do report_server da instalação</source>
        <translation>the server to read on (a libpq connection string), instead of the installation&apos;s report_server</translation>
    </message>
    <message>
        <source>o balanço patrimonial financeiro numa data base, ou de 2 a 6 datas lado a lado</source>
        <translation>the financial balance sheet at a base date, or at 2 to 6 dates side by side</translation>
    </message>
    <message>
        <source>de 2 a 6 datas base lado a lado num só relatório, em ordem crescente, com a variação entre as duas últimas</source>
        <translation>2 to 6 base dates side by side in one report, in ascending order, with the variation between the last two</translation>
    </message>
    <message>
        <source>os últimos dias de 2 a 6 meses lado a lado num só relatório</source>
        <translation>the last days of 2 to 6 months side by side in one report</translation>
    </message>
    <message>
        <source>com --datas ou --fins-de-mes: um só relatório por empresa, com as 2 a 6 datas lado a lado, em vez de um por data</source>
        <translation>with --datas or --fins-de-mes: one report per company with the 2 to 6 dates side by side, instead of one per date</translation>
    </message>
    <message>
        <source>a empresa %1 não está entre as empresas que o usuário %2 pode ver e fica de fora</source>
        <translation>company %1 is not among the companies user %2 may see and is left out</translation>
    </message>
    <message>
        <source>as empresas do grupo lado a lado num período, com o total (a soma delas)</source>
        <translation>the group&apos;s companies side by side over a period, with the total (their sum)</translation>
    </message>
    <message>
        <source>de 2 a 12 códigos de empresa</source>
        <translation>2 to 12 company codes</translation>
    </message>
    <message>
        <source>--empresa: informe de %1 a %2 empresas diferentes</source>
        <translation>--empresa: give %1 to %2 different companies</translation>
    </message>
    <message>
        <source>com --empresas: um relatório das empresas lado a lado por mês inteiro do intervalo, todos num instantâneo, chamados &lt;código&gt;_empresas_&lt;mês&gt;.&lt;formato&gt;</source>
        <translation>with --empresas: one report of the companies side by side per whole month of the range, all on one snapshot, named &lt;code&gt;_empresas_&lt;month&gt;.&lt;format&gt;</translation>
    </message>
    <message>
        <source>o código da empresa da coluna</source>
        <translation>the code of the column&apos;s company</translation>
    </message>
    <message>
        <source>com a análise horizontal: a variação de cada linha sobre o mês anterior, em %, sobre o valor absoluto do mês anterior (em branco quando ele é vazio ou zero)</source>
        <translation>with the horizontal analysis: each line&apos;s change from the previous month, in %, over the previous month&apos;s absolute value (blank when it is empty or zero)</translation>
    </message>
    <message>
        <source>para os processos de um lote: falhar se o servidor não for mais um servidor em espera</source>
        <translation>for a batch&apos;s processes: fail if the server is no longer a standby</translation>
    </message>
    <message>
        <source>os servidores por onde os relatórios se espalham, cada relatório num deles; os de um servidor inalcançável vão para os outros (padrão: os report_servers_N da instalação)</source>
        <translation>the servers the reports are spread over, each report on one of them; those of an unreachable server go to the others (default: the installation&apos;s report_servers_N)</translation>
    </message>
    <message>
        <source>um lote: um relatório por empresa e data, ou com --lado-a-lado um por empresa com as datas lado a lado</source>
        <translation>a batch: one report per company and date, or with --lado-a-lado one per company with the dates side by side</translation>
    </message>
    <message>
        <source>um lote: um relatório das empresas lado a lado por mês</source>
        <translation>a batch: one report of the companies side by side per month</translation>
    </message>
</context>
<context>
    <name>ctb-report</name>
    <message>
        <source>o usuário não pode ver nenhuma empresa</source>
        <translation>the user may see no company</translation>
    </message>
    <message>
        <source>um lote grava os formatos informados como chaves: %1 (ao menos um)</source>
        <translation>a batch writes the formats given as switches: %1 (at least one)</translation>
    </message>
    <message>
        <source>--saida: não foi possível criar a pasta &apos;%1&apos;</source>
        <translation>--saida: cannot make the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empresa %1, %2</source>
        <translation>company %1, %2</translation>
    </message>
    <message>
        <source>gravado em %1</source>
        <translation>written in %1</translation>
    </message>
    <message>
        <source>sem dados no período, nada gravado</source>
        <translation>no data for the period, nothing written</translation>
    </message>
    <message>
        <source>interrompido, nada gravado</source>
        <translation>interrupted, nothing written</translation>
    </message>
    <message>
        <source>FALHOU: %1</source>
        <translation>FAILED: %1</translation>
    </message>
    <message>
        <source>[%1/%2] %3: %4; decorrido %5</source>
        <translation>[%1/%2] %3: %4; elapsed %5</translation>
    </message>
    <message>
        <source>, faltam cerca de %1</source>
        <translation>, about %1 left</translation>
    </message>
    <message>
        <source>lote interrompido após %1: </source>
        <translation>batch interrupted after %1: </translation>
    </message>
    <message>
        <source>lote de %1 relatórios concluído em %2: </source>
        <translation>batch of %1 reports done in %2: </translation>
    </message>
    <message>
        <source>%1 gravados, %2 sem dados, %3 com falha</source>
        <translation>%1 written, %2 without data, %3 failed</translation>
    </message>
    <message>
        <source>, %1 não gravados</source>
        <translation>, %1 not written</translation>
    </message>
    <message>
        <source>  sem dados: %1</source>
        <translation>  no data: %1</translation>
    </message>
    <message>
        <source>  com falha: %1</source>
        <translation>  failed: %1</translation>
    </message>
    <message>
        <source>arquivos em %1</source>
        <translation>files in %1</translation>
    </message>
    <message>
        <source>a empresa %1 não está entre as empresas que o usuário %2 pode ver</source>
        <translation>company %1 is not among the companies user %2 may see</translation>
    </message>
    <message>
        <source>--jobs %1: o servidor aceita agora mais %2 conexões; rodando %3 ao mesmo tempo</source>
        <translation>--jobs %1: the server accepts %2 more connections now; running %3 at once</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 informado duas vezes</source>
        <translation>--%1 given twice</translation>
    </message>
    <message>
        <source>opção desconhecida --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>--%1 precisa de um valor</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--%1 é obrigatório</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>--jobs recebe quantos relatórios rodam ao mesmo tempo, um número inteiro a partir de 1</source>
        <translation>--jobs takes how many reports run at once, a whole number from 1</translation>
    </message>
    <message>
        <source>comando desconhecido &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>interrompido; nenhum arquivo inacabado foi mantido</source>
        <translation>interrupted; no unfinished file was kept</translation>
    </message>
    <message>
        <source>nada a gravar: informe ao menos um de %1</source>
        <translation>nothing to write: give at least one of %1</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>opções:</source>
        <translation>options:</translation>
    </message>
    <message>
        <source>formas que os processos do próprio programa executam:</source>
        <translation>forms the program&apos;s own workers run:</translation>
    </message>
    <message>
        <source>--snapshot e --momento vão juntos</source>
        <translation>--snapshot and --momento go together</translation>
    </message>
    <message>
        <source>--snapshot recebe um identificador como o servidor o exporta, não &apos;%1&apos;</source>
        <translation>--snapshot takes an identifier as the server exports it, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--momento recebe a hora do instantâneo em ISO 8601 com o fuso (2026-03-31T17:04:05.120-03:00), não &apos;%1&apos;</source>
        <translation>--momento takes the snapshot&apos;s time as ISO 8601 with its offset (2026-03-31T17:04:05.120-03:00), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>não foi possível iniciar: %1</source>
        <translation>could not start: %1</translation>
    </message>
    <message>
        <source>o processo terminou de forma anormal</source>
        <translation>the worker ended abnormally</translation>
    </message>
    <message>
        <source>código de saída %1</source>
        <translation>exit status %1</translation>
    </message>
    <message>
        <source>o servidor %1 está %2 min atrás do servidor do ERP (última transação reproduzida em %3), mais que os %4 min aceitos (report_max_lag)</source>
        <translation>the server %1 is %2 min behind the ERP&apos;s server (last transaction replayed at %3), more than the %4 min accepted (report_max_lag)</translation>
    </message>
    <message>
        <source>; --aceitar-atraso lê assim mesmo</source>
        <translation>; --aceitar-atraso reads it anyway</translation>
    </message>
    <message>
        <source>o servidor %1 não responde; %2 vai para outro</source>
        <translation>the server %1 does not answer; %2 goes to another</translation>
    </message>
    <message>
        <source>--%1: informe cada servidor sem senha (a senha fica no arquivo de senhas da libpq)</source>
        <translation>--%1: give each server without a password (the password belongs in libpq&apos;s password file)</translation>
    </message>
    <message>
        <source>nenhuma das empresas de --empresa está entre as que o usuário pode ver</source>
        <translation>none of the companies of --empresa is among those the user may see</translation>
    </message>
    <message>
        <source>o servidor %1 deixou de ser um servidor em espera durante o lote (foi promovido): %2 e os relatórios que faltam vão para os outros servidores</source>
        <translation>server %1 stopped being a standby during the batch (it was promoted): %2 and the remaining reports go to the other servers</translation>
    </message>
    <message>
        <source>o servidor %1 encerrou a sessão durante %2 (foi reiniciado ou parado?); %2 vai para outro servidor</source>
        <translation>server %1 ended the session during %2 (was it restarted or stopped?); %2 goes to another server</translation>
    </message>
    <message>
        <source>o servidor %1 encerrou a sessão durante %2 (foi reiniciado?); %2 roda mais uma vez quando ele voltar</source>
        <translation>server %1 ended the session during %2 (was it restarted?); %2 runs once more when it is back</translation>
    </message>
    <message>
        <source>o servidor %1 não responde; %2 roda mais uma vez quando ele voltar</source>
        <translation>server %1 does not answer; %2 runs once more when it is back</translation>
    </message>
    <message>
        <source>%1 falhou depois que o servidor %2 encerrou as sessões (%3); %1 roda mais uma vez quando ele voltar</source>
        <translation>%1 failed after server %2 ended its sessions (%3); %1 runs once more when it is back</translation>
    </message>
    <message>
        <source>o servidor %1 não voltou em %2 s</source>
        <translation>server %1 did not come back within %2 s</translation>
    </message>
    <message>
        <source>o servidor em espera cancelou o relatório por um conflito com a recuperação (%1); rodando de novo</source>
        <translation>the standby cancelled the report for a conflict with recovery (%1); running it again</translation>
    </message>
    <message>
        <source>o servidor em espera cancelou o relatório de novo por um conflito com a recuperação (%1); nenhum arquivo foi gravado (max_standby_streaming_delay do servidor diz quanto ele espera as consultas)</source>
        <translation>the standby cancelled the report again for a conflict with recovery (%1); no file was written (the server&apos;s max_standby_streaming_delay says how long it waits for queries)</translation>
    </message>
    <message>
        <source>o servidor %1 não é mais um servidor em espera (foi promovido)</source>
        <translation>server %1 is no longer a standby (it was promoted)</translation>
    </message>
</context>
<context>
    <name>zepra::db::PgFailure</name>
    <message>
        <source>Não foi possível conectar ao banco de dados &apos;%1&apos;: %2</source>
        <translation>Cannot connect to the database &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>zepra::db::ReportTransaction</name>
    <message>
        <source>o banco de dados como estava em %1 (instantâneo %2, compartilhado pela execução que iniciou este relatório) não pode mais ser lido: %3; o relatório não foi executado em outro momento</source>
        <translation>the database as it was at %1 (snapshot %2, shared by the run that started this report) can no longer be read: %3; the report was not run at another moment</translation>
    </message>
</context>
<context>
    <name>zepra::errors::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.
Feche esta janela e abra-a de novo; se a mensagem se repetir, entre no sistema outra vez.</source>
        <translation>The connection to the database was lost.
Close this window and open it again; if the message repeats, log in to the system again.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados.
Verifique o servidor e o banco de dados informados na configuração do sistema.</source>
        <translation>Could not connect to the database.
Check the server and the database named in the system&apos;s settings.</translation>
    </message>
</context>
<context>
    <name>zepra::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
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
        <source>Total:%1</source>
        <translation>Total:%1</translation>
    </message>
</context>
<context>
    <name>zepra::files::OutputError</name>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>sem arquivo temporário</source>
        <translation>no temporary file</translation>
    </message>
    <message>
        <source>gravação incompleta</source>
        <translation>incomplete write</translation>
    </message>
    <message>
        <source>Não foi informado o nome do arquivo a gravar.</source>
        <translation>No name was given for the file to write.</translation>
    </message>
    <message>
        <source>não é um arquivo comum, é uma pasta</source>
        <translation>not a regular file, it is a folder</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o mesmo arquivo foi pedido duas vezes</source>
        <translation>the same file was requested twice</translation>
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
    <name>zepra::forms::ReportExporter</name>
    <message>
        <source>O Arquivo informado já existe. 
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file given already exists. 
Do you want to overwrite the existing file?</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Completed ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! 
Deseja visualizar a planilha?</source>
        <translation>Export completed! 
Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <source>Erro ao gerar a planilha.
%1</source>
        <translation>Error generating the spreadsheet.
%1</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.
Verifique se algum destes softwares estão instalado!</source>
        <translation>Could not start Microsoft Excel or OpenOffice.
Check that one of them is installed!</translation>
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
    <name>zepra::forms::TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query&apos;s data</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query&apos;s chart</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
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
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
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
    <name>zepra::forms::TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Sa&amp;lvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>zepra::library::Lifecycle</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::ColumnSearchDialog</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::LookupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>zepra::report::ReportViewer</name>
    <message>
        <source>Clique duas vezes (ou selecione e tecle Enter) para ver os documentos deste valor</source>
        <translation>Double-click (or select and press Enter) to see the documents behind this amount</translation>
    </message>
    <message>
        <source>Gerando o relatório...</source>
        <translation>Generating the report...</translation>
    </message>
    <message>
        <source>O relatório não pôde ser gerado.</source>
        <translation>The report could not be generated.</translation>
    </message>
    <message>
        <source>Imprimindo...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::BalanceSheetDocuments</name>
    <message>
        <source>ARREDONDAMENTO</source>
        <translation>ROUNDING</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::DatesDialog</name>
    <message>
        <source>Datas lado a lado</source>
        <translation>Dates side by side</translation>
    </message>
    <message>
        <source>Compare com a data base %1 até 5 outras datas (DD/MM/AAAA, separadas por vírgulas):</source>
        <translation>Compare the base date %1 with up to 5 other dates (DD/MM/YYYY, separated by commas):</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro</name>
    <message>
        <source>Balanço Patrimonial (Financeiro)</source>
        <translation>Balance Sheet (Financial)</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>&amp;Datas</source>
        <translation>&amp;Dates</translation>
    </message>
    <message>
        <source>O balanço na data base e em até 5 outras datas, lado a lado</source>
        <translation>The balance sheet at the base date and at up to 5 other dates, side by side</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 at %2</translation>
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
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
    <message>
        <source>Demonstrativo do Resultado do Exercício</source>
        <translation>Income Statement for the Period</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Quebrar por Objeto de Custo</source>
        <translation>Break down by Cost Object</translation>
    </message>
    <message>
        <source>Informe um período de 2 a 12 meses inteiros, do primeiro dia de um mês ao último dia de outro, para comparar os meses lado a lado</source>
        <translation>Enter a period of 2 to 12 whole months, from the first day of one month to the last day of another, to compare the months side by side</translation>
    </message>
    <message>
        <source>&amp;Empresas</source>
        <translation>&amp;Companies</translation>
    </message>
    <message>
        <source>Análise horizontal no comparativo</source>
        <translation>Horizontal analysis in the comparison</translation>
    </message>
    <message>
        <source>No comparativo mensal, a variação de cada linha sobre o mês anterior (AH%)</source>
        <translation>In the monthly comparison, each line&apos;s change from the previous month (HA%)</translation>
    </message>
    <message>
        <source>As empresas que você pode ver lado a lado no período, com o total</source>
        <translation>The companies you may see side by side over the period, with the total</translation>
    </message>
    <message>
        <source>Disponível para quem pode ver duas empresas ou mais</source>
        <translation>Available to users who may see two companies or more</translation>
    </message>
</context>
</TS>
