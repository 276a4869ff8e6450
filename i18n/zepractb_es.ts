<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>BalanceSheetDates</name>
    <message>
        <source>Informe cada data base no formato DD/MM/AAAA.</source>
        <translation>Informe cada fecha base en el formato DD/MM/AAAA.</translation>
    </message>
    <message>
        <source>O balanço lado a lado compara de %1 a %2 datas; foram informadas %3.</source>
        <translation>El balance lado a lado compara de %1 a %2 fechas; se informaron %3.</translation>
    </message>
    <message>
        <source>A data %1 foi informada mais de uma vez.</source>
        <translation>La fecha %1 se informó más de una vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma data no formato DD/MM/AAAA.</source>
        <translation>&quot;%1&quot; no es una fecha en el formato DD/MM/AAAA.</translation>
    </message>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 de %3): %4</translation>
    </message>
</context>
<context>
    <name>BalanceSheetStatement</name>
    <message>
        <source>Saldos dos grupos do balanço</source>
        <translation>Saldos de los grupos del balance</translation>
    </message>
    <message>
        <source>Selecione a empresa.</source>
        <translation>Seleccione la empresa.</translation>
    </message>
    <message>
        <source>Código de empresa inválido: &quot;%1&quot;.</source>
        <translation>Código de empresa no válido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Informe uma data base válida (dd/mm/aaaa).</source>
        <translation>Informe una fecha base válida (dd/mm/aaaa).</translation>
    </message>
</context>
<context>
    <name>ComparativeIncomeStatement</name>
    <message>
        <source>%1 (%2 de %3): %4</source>
        <translation>%1 (%2 de %3): %4</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado - Comparativo Mensal</source>
        <translation>Estado de Resultados - Comparativo Mensual</translation>
    </message>
    <message>
        <source>Demonstrativo</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>AV%</source>
        <translation>AV%</translation>
    </message>
    <message>
        <source>Total: estoque inicial do primeiro mês, estoque final do último mês, demais valores somados e resultados recalculados sobre eles.</source>
        <translation>Total: inventario inicial del primer mes, inventario final del último mes, demás valores sumados y resultados recalculados sobre ellos.</translation>
    </message>
    <message>
        <source>AV%: valor da linha sobre a RECEITA LIQUIDA da coluna.</source>
        <translation>AV%: valor de la línea sobre el INGRESO NETO de la columna.</translation>
    </message>
    <message>
        <source>Sem movimentação de estoque, compras ou vendas: %1.</source>
        <translation>Sin movimientos de inventario, compras o ventas: %1.</translation>
    </message>
    <message>
        <source>Informe os meses inicial e final no formato MM/AAAA-MM/AAAA.</source>
        <translation>Informe los meses inicial y final en el formato MM/AAAA-MM/AAAA.</translation>
    </message>
    <message>
        <source>O mês final é anterior ao mês inicial.</source>
        <translation>El mes final es anterior al mes inicial.</translation>
    </message>
    <message>
        <source>O comparativo abrange de %1 a %2 meses; o período informado tem %3.</source>
        <translation>El comparativo abarca de %1 a %2 meses; el período informado tiene %3.</translation>
    </message>
    <message>
        <source>Comparativo</source>
        <translation>Comparativo</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Sinal</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Análise Vertical (% da Receita Líquida)</source>
        <translation>Análisis Vertical (% del Ingreso Neto)</translation>
    </message>
    <message>
        <source>Receita líquida</source>
        <translation>Ingreso neto</translation>
    </message>
    <message>
        <source>Lucro bruto</source>
        <translation>Utilidad bruta</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Utilidad neta</translation>
    </message>
    <message>
        <source>Receita líquida, lucro bruto e lucro líquido por mês</source>
        <translation>Ingreso neto, utilidad bruta y utilidad neta por mes</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>AH%</source>
        <translation>AH%</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado - Comparativo de Empresas</source>
        <translation>Estado de Resultados - Comparativo de Empresas</translation>
    </message>
    <message>
        <source>Total: soma das empresas, estoques incluídos; resultados e % recalculados sobre as linhas somadas.</source>
        <translation>Total: suma de las empresas, existencias incluidas; resultados y % recalculados sobre las líneas sumadas.</translation>
    </message>
    <message>
        <source>AH%: variação sobre o mês anterior, dividida pelo valor absoluto dele (positiva quando a linha cresce); em branco quando o mês anterior é vazio ou zero.</source>
        <translation>AH%: variación sobre el mes anterior, dividida por su valor absoluto (positiva cuando la línea crece); en blanco cuando el mes anterior está vacío o es cero.</translation>
    </message>
    <message>
        <source>O comparativo abrange de %1 a %2 empresas; foram informadas %3.</source>
        <translation>El comparativo abarca de %1 a %2 empresas; se informaron %3.</translation>
    </message>
    <message>
        <source>Empresa %1</source>
        <translation>Empresa %1</translation>
    </message>
    <message>
        <source>Empresas %1</source>
        <translation>Empresas %1</translation>
    </message>
</context>
<context>
    <name>HostProgram</name>
    <message>
        <source>Faz o papel do programa do ERP que usa a biblioteca de relatórios.</source>
        <translation>Hace el papel del programa del ERP que usa la biblioteca de informes.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios.</source>
        <translation>La biblioteca de informes.</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Entrega a sessão à biblioteca, encerra a biblioteca e sai.</source>
        <translation>Entrega la sesión a la biblioteca, cierra la biblioteca y sale.</translation>
    </message>
    <message>
        <source>sessão entregue à biblioteca, biblioteca encerrada</source>
        <translation>sesión entregada a la biblioteca, biblioteca cerrada</translation>
    </message>
</context>
<context>
    <name>HostSession</name>
    <message>
        <source>Memória insuficiente para entrar no banco de dados.</source>
        <translation>No hay memoria suficiente para entrar en la base de datos.</translation>
    </message>
    <message>
        <source>A sessão do ERP não pôde ser preparada: %1</source>
        <translation>No se pudo preparar la sesión del ERP: %1</translation>
    </message>
    <message>
        <source>O programa foi montado sem a instrução %1.</source>
        <translation>El programa se compiló sin la instrucción %1.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Zepra ERP — Contabilidade</source>
        <translation>Zepra ERP — Contabilidad</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado do Exercício (CTB003)</source>
        <translation>Estado de Resultados del Ejercicio (CTB003)</translation>
    </message>
    <message>
        <source>Balanço Patrimonial (Financeiro) (CTB004)</source>
        <translation>Balance General (Financiero) (CTB004)</translation>
    </message>
    <message>
        <source>Modal</source>
        <translation>Modal</translation>
    </message>
    <message>
        <source>Não modal</source>
        <translation>No modal</translation>
    </message>
    <message>
        <source>DBSync novamente</source>
        <translation>DBSync de nuevo</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>O relatório não pôde ser aberto.</source>
        <translation>No se pudo abrir el informe.</translation>
    </message>
    <message>
        <source>A sessão não pôde ser entregue à biblioteca de relatórios.</source>
        <translation>No se pudo entregar la sesión a la biblioteca de informes.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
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
    <message>
        <source>Selecione a empresa.</source>
        <translation>Seleccione la empresa.</translation>
    </message>
    <message>
        <source>Informe uma data inicial válida para o período.</source>
        <translation>Informe una fecha inicial válida para el período.</translation>
    </message>
    <message>
        <source>Informe uma data final válida para o período.</source>
        <translation>Informe una fecha final válida para el período.</translation>
    </message>
    <message>
        <source>A data final do período é anterior à data inicial.</source>
        <translation>La fecha final del período es anterior a la fecha inicial.</translation>
    </message>
    <message>
        <source>Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.</source>
        <translation>¡Atención! ¡No hay datos para imprimir el informe con los parámetros informados!</translation>
    </message>
</context>
<context>
    <name>LibraryHandle</name>
    <message>
        <source>Não foi possível carregar a biblioteca de relatórios: %1</source>
        <translation>No se pudo cargar la biblioteca de informes: %1</translation>
    </message>
    <message>
        <source>A biblioteca de relatórios não tem o ponto de entrada %1.</source>
        <translation>La biblioteca de informes no tiene el punto de entrada %1.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ReportArguments</name>
    <message>
        <source>--%1 recebe meses de %2 a %3</source>
        <translation>--%1 admite meses de %2 a %3</translation>
    </message>
    <message>
        <source>--%1 é obrigatório</source>
        <translation>--%1 es obligatorio</translation>
    </message>
    <message>
        <source>--empresa recebe um código de empresa (um número inteiro); várias empresas, como em --empresa 1,2,5, precisam de --saida DIR</source>
        <translation>--empresa admite un código de empresa (un número entero); varias empresas, como en --empresa 1,2,5, requieren --saida DIR</translation>
    </message>
    <message>
        <source>--empresa recebe códigos de empresa separados por vírgulas, como em 1,2,5</source>
        <translation>--empresa admite códigos de empresa separados por comas, como en 1,2,5</translation>
    </message>
    <message>
        <source>--%1 recebe uma data DD/MM/AAAA de %3 a %4, não &apos;%2&apos;</source>
        <translation>--%1 admite una fecha DD/MM/AAAA de %3 a %4, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 recebe datas DD/MM/AAAA separadas por vírgulas, de %3 a %4, não &apos;%2&apos;</source>
        <translation>--%1 admite fechas DD/MM/AAAA separadas por comas, de %3 a %4, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 recebe um número inteiro a partir de 1</source>
        <translation>--%1 admite un número entero desde 1</translation>
    </message>
    <message>
        <source>informe apenas um de %1</source>
        <translation>indique solo una de estas opciones: %1</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>ReportOptions</name>
    <message>
        <source>o código da empresa</source>
        <translation>el código de la empresa</translation>
    </message>
    <message>
        <source>a data base</source>
        <translation>la fecha base</translation>
    </message>
    <message>
        <source>um relatório por data base</source>
        <translation>un informe por fecha base</translation>
    </message>
    <message>
        <source>um relatório por mês do intervalo, no seu último dia</source>
        <translation>un informe por mes del intervalo, en su último día</translation>
    </message>
    <message>
        <source>os meses do demonstrativo do resultado lado a lado, com o total</source>
        <translation>los meses del estado de resultados lado a lado, con su total</translation>
    </message>
    <message>
        <source>de 2 a 12 meses inteiros</source>
        <translation>de 2 a 12 meses completos</translation>
    </message>
    <message>
        <source>sem a análise vertical (a parte de cada linha na receita líquida)</source>
        <translation>sin el análisis vertical (la parte de cada línea en el ingreso neto)</translation>
    </message>
    <message>
        <source>o único mês da coluna</source>
        <translation>el único mes de la columna</translation>
    </message>
    <message>
        <source>o demonstrativo do resultado de um período</source>
        <translation>el estado de resultados de un período</translation>
    </message>
    <message>
        <source>o primeiro dia do período</source>
        <translation>el primer día del período</translation>
    </message>
    <message>
        <source>o último dia do período</source>
        <translation>el último día del período</translation>
    </message>
    <message>
        <source>as despesas quebradas por objeto de custo</source>
        <translation>los gastos desglosados por objeto de costo</translation>
    </message>
    <message>
        <source>um relatório por mês inteiro do intervalo</source>
        <translation>un informe por mes completo del intervalo</translation>
    </message>
    <message>
        <source>o relatório como impresso, num arquivo PDF</source>
        <translation>el informe tal como se imprime, en un archivo PDF</translation>
    </message>
    <message>
        <source>os valores numa planilha, uma aba por tabela</source>
        <translation>las cifras en un libro de cálculo, una hoja por tabla</translation>
    </message>
    <message>
        <source>os valores em CSV (&apos;;&apos; e vírgula decimal), um arquivo por tabela, chamado FILE_&lt;tabela&gt;.csv quando há várias</source>
        <translation>las cifras en CSV (&apos;;&apos; y comas decimales), un archivo por tabla, llamado FILE_&lt;tabla&gt;.csv cuando hay varias</translation>
    </message>
    <message>
        <source>as linhas em JSON, números exatamente como o servidor os escreveu</source>
        <translation>las filas en JSON, los números tal como los escribió el servidor</translation>
    </message>
    <message>
        <source>as instruções como executadas, com seus parâmetros, num script do psql</source>
        <translation>las sentencias tal como se ejecutaron, con sus parámetros, en un script de psql</translation>
    </message>
    <message>
        <source>quantos relatórios (de um comparativo: meses) rodam ao mesmo tempo, cada um num processo e numa conexão própria (padrão 1)</source>
        <translation>cuántos informes (de un comparativo: meses) se ejecutan a la vez, cada uno en un proceso y una conexión propios (por omisión 1)</translation>
    </message>
    <message>
        <source>ler o instantâneo que outra sessão exportou (com --momento)</source>
        <translation>leer la instantánea que exportó otra sesión (con --momento)</translation>
    </message>
    <message>
        <source>a hora desse instantâneo, com o fuso</source>
        <translation>la hora de esa instantánea, con su desfase</translation>
    </message>
    <message>
        <source>os códigos das empresas</source>
        <translation>los códigos de las empresas</translation>
    </message>
    <message>
        <source>todas as empresas que o usuário pode ver</source>
        <translation>todas las empresas que el usuario puede ver</translation>
    </message>
    <message>
        <source>a pasta onde os arquivos são gravados, chamados &lt;código&gt;_&lt;empresa&gt;_&lt;período&gt;.&lt;formato&gt;</source>
        <translation>la carpeta donde se escriben los archivos, llamados &lt;código&gt;_&lt;empresa&gt;_&lt;período&gt;.&lt;formato&gt;</translation>
    </message>
    <message>
        <source>uma parte do relatório, para os processos do próprio programa</source>
        <translation>una parte del informe, para los procesos del propio programa</translation>
    </message>
    <message>
        <source>um lote: um relatório por empresa e período</source>
        <translation>un lote: un informe por empresa y período</translation>
    </message>
    <message>
        <source>e cada relatório avulso com --snapshot ID --momento ISO-8601, como os processos de um lote o executam</source>
        <translation>y cada informe suelto con --snapshot ID --momento ISO-8601, como lo ejecutan los procesos de un lote</translation>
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
        <translation>Un lote escribe una línea en la salida de errores al terminar cada informe y un resumen al final.
Un informe lee un momento de la base de datos, y un comparativo o un lote un momento para
todos sus informes: las salidas lo nombran (el pie del PDF, &quot;momento&quot; en el JSON, una
propiedad del libro). Ctrl+C cancela las sentencias en curso en el servidor, no conserva
ningún archivo inacabado y sale con el código 130.
Códigos de salida: 0 hecho, 1 fallo, 2 uso, 3 sin datos en el período (nada escrito;
un lote: algunos sin datos y ninguno con fallo), 130 interrumpido; el servidor: 75 lleno
(demasiadas conexiones), 76 inalcanzable, 77 canceló por conflicto con la recuperación, 78 fue
promovido, 79 cerró la sesión.
</translation>
    </message>
    <message>
        <source>ler num servidor de relatórios em espera mais atrasado que report_max_lag, com um aviso</source>
        <translation>leer un servidor de informes en espera más atrasado que report_max_lag, con un aviso</translation>
    </message>
    <message>
        <source>o servidor onde ler (string de conexão da libpq), em vez do report_server da instalação</source>
        <translation>el servidor donde leer (cadena de conexión de libpq), en lugar del report_server de la instalación</translation>
    </message>
    <message>
        <source>o balanço patrimonial financeiro numa data base, ou de 2 a 6 datas lado a lado</source>
        <translation>el balance patrimonial financiero en una fecha base, o en 2 a 6 fechas lado a lado</translation>
    </message>
    <message>
        <source>de 2 a 6 datas base lado a lado num só relatório, em ordem crescente, com a variação entre as duas últimas</source>
        <translation>de 2 a 6 fechas base lado a lado en un solo informe, en orden ascendente, con la variación entre las dos últimas</translation>
    </message>
    <message>
        <source>os últimos dias de 2 a 6 meses lado a lado num só relatório</source>
        <translation>los últimos días de 2 a 6 meses lado a lado en un solo informe</translation>
    </message>
    <message>
        <source>com --datas ou --fins-de-mes: um só relatório por empresa, com as 2 a 6 datas lado a lado, em vez de um por data</source>
        <translation>con --datas o --fins-de-mes: un solo informe por empresa, con las 2 a 6 fechas lado a lado, en lugar de uno por fecha</translation>
    </message>
    <message>
        <source>a empresa %1 não está entre as empresas que o usuário %2 pode ver e fica de fora</source>
        <translation>la empresa %1 no está entre las empresas que el usuario %2 puede ver y queda fuera</translation>
    </message>
    <message>
        <source>as empresas do grupo lado a lado num período, com o total (a soma delas)</source>
        <translation>las empresas del grupo lado a lado en un período, con el total (su suma)</translation>
    </message>
    <message>
        <source>de 2 a 12 códigos de empresa</source>
        <translation>de 2 a 12 códigos de empresa</translation>
    </message>
    <message>
        <source>--empresa: informe de %1 a %2 empresas diferentes</source>
        <translation>--empresa: informe de %1 a %2 empresas diferentes</translation>
    </message>
    <message>
        <source>com --empresas: um relatório das empresas lado a lado por mês inteiro do intervalo, todos num instantâneo, chamados &lt;código&gt;_empresas_&lt;mês&gt;.&lt;formato&gt;</source>
        <translation>con --empresas: un informe de las empresas lado a lado por mes entero del intervalo, todos en una instantánea, llamados &lt;código&gt;_empresas_&lt;mes&gt;.&lt;formato&gt;</translation>
    </message>
    <message>
        <source>o código da empresa da coluna</source>
        <translation>el código de la empresa de la columna</translation>
    </message>
    <message>
        <source>com a análise horizontal: a variação de cada linha sobre o mês anterior, em %, sobre o valor absoluto do mês anterior (em branco quando ele é vazio ou zero)</source>
        <translation>con el análisis horizontal: la variación de cada línea sobre el mes anterior, en %, sobre el valor absoluto del mes anterior (en blanco cuando está vacío o es cero)</translation>
    </message>
    <message>
        <source>para os processos de um lote: falhar se o servidor não for mais um servidor em espera</source>
        <translation>para los procesos de un lote: fallar si el servidor ya no es un servidor en espera</translation>
    </message>
    <message>
        <source>os servidores por onde os relatórios se espalham, cada relatório num deles; os de um servidor inalcançável vão para os outros (padrão: os report_servers_N da instalação)</source>
        <translation>los servidores entre los que se reparten los informes, cada informe en uno de ellos; los de un servidor inalcanzable van a los otros (por omisión: los report_servers_N de la instalación)</translation>
    </message>
    <message>
        <source>um lote: um relatório por empresa e data, ou com --lado-a-lado um por empresa com as datas lado a lado</source>
        <translation>un lote: un informe por empresa y fecha, o con --lado-a-lado uno por empresa con las fechas lado a lado</translation>
    </message>
    <message>
        <source>um lote: um relatório das empresas lado a lado por mês</source>
        <translation>un lote: un informe de las empresas lado a lado por mes</translation>
    </message>
</context>
<context>
    <name>ctb-report</name>
    <message>
        <source>o usuário não pode ver nenhuma empresa</source>
        <translation>el usuario no puede ver ninguna empresa</translation>
    </message>
    <message>
        <source>um lote grava os formatos informados como chaves: %1 (ao menos um)</source>
        <translation>un lote escribe los formatos indicados como opciones: %1 (al menos uno)</translation>
    </message>
    <message>
        <source>--saida: não foi possível criar a pasta &apos;%1&apos;</source>
        <translation>--saida: no se pudo crear la carpeta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empresa %1, %2</source>
        <translation>empresa %1, %2</translation>
    </message>
    <message>
        <source>gravado em %1</source>
        <translation>escrito en %1</translation>
    </message>
    <message>
        <source>sem dados no período, nada gravado</source>
        <translation>sin datos en el período, nada escrito</translation>
    </message>
    <message>
        <source>interrompido, nada gravado</source>
        <translation>interrumpido, nada escrito</translation>
    </message>
    <message>
        <source>FALHOU: %1</source>
        <translation>FALLÓ: %1</translation>
    </message>
    <message>
        <source>[%1/%2] %3: %4; decorrido %5</source>
        <translation>[%1/%2] %3: %4; transcurrido %5</translation>
    </message>
    <message>
        <source>, faltam cerca de %1</source>
        <translation>, faltan unos %1</translation>
    </message>
    <message>
        <source>lote interrompido após %1: </source>
        <translation>lote interrumpido tras %1: </translation>
    </message>
    <message>
        <source>lote de %1 relatórios concluído em %2: </source>
        <translation>lote de %1 informes terminado en %2: </translation>
    </message>
    <message>
        <source>%1 gravados, %2 sem dados, %3 com falha</source>
        <translation>%1 escritos, %2 sin datos, %3 con fallo</translation>
    </message>
    <message>
        <source>, %1 não gravados</source>
        <translation>, %1 no escritos</translation>
    </message>
    <message>
        <source>  sem dados: %1</source>
        <translation>  sin datos: %1</translation>
    </message>
    <message>
        <source>  com falha: %1</source>
        <translation>  con fallo: %1</translation>
    </message>
    <message>
        <source>arquivos em %1</source>
        <translation>archivos en %1</translation>
    </message>
    <message>
        <source>a empresa %1 não está entre as empresas que o usuário %2 pode ver</source>
        <translation>la empresa %1 no está entre las empresas que el usuario %2 puede ver</translation>
    </message>
    <message>
        <source>--jobs %1: o servidor aceita agora mais %2 conexões; rodando %3 ao mesmo tempo</source>
        <translation>--jobs %1: el servidor acepta ahora %2 conexiones más; ejecutando %3 a la vez</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 informado duas vezes</source>
        <translation>--%1 indicado dos veces</translation>
    </message>
    <message>
        <source>opção desconhecida --%1</source>
        <translation>opción desconocida --%1</translation>
    </message>
    <message>
        <source>--%1 precisa de um valor</source>
        <translation>--%1 necesita un valor</translation>
    </message>
    <message>
        <source>--%1 é obrigatório</source>
        <translation>--%1 es obligatorio</translation>
    </message>
    <message>
        <source>--jobs recebe quantos relatórios rodam ao mesmo tempo, um número inteiro a partir de 1</source>
        <translation>--jobs admite cuántos informes se ejecutan a la vez, un número entero desde 1</translation>
    </message>
    <message>
        <source>comando desconhecido &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>interrompido; nenhum arquivo inacabado foi mantido</source>
        <translation>interrumpido; no se conservó ningún archivo inacabado</translation>
    </message>
    <message>
        <source>nada a gravar: informe ao menos um de %1</source>
        <translation>nada que escribir: indique al menos uno de %1</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>opções:</source>
        <translation>opciones:</translation>
    </message>
    <message>
        <source>formas que os processos do próprio programa executam:</source>
        <translation>formas que ejecutan los procesos del propio programa:</translation>
    </message>
    <message>
        <source>--snapshot e --momento vão juntos</source>
        <translation>--snapshot y --momento van juntos</translation>
    </message>
    <message>
        <source>--snapshot recebe um identificador como o servidor o exporta, não &apos;%1&apos;</source>
        <translation>--snapshot admite un identificador como lo exporta el servidor, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--momento recebe a hora do instantâneo em ISO 8601 com o fuso (2026-03-31T17:04:05.120-03:00), não &apos;%1&apos;</source>
        <translation>--momento admite la hora de la instantánea en ISO 8601 con su desfase (2026-03-31T17:04:05.120-03:00), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>não foi possível iniciar: %1</source>
        <translation>no se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>o processo terminou de forma anormal</source>
        <translation>el proceso terminó de forma anormal</translation>
    </message>
    <message>
        <source>código de saída %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>o servidor %1 está %2 min atrás do servidor do ERP (última transação reproduzida em %3), mais que os %4 min aceitos (report_max_lag)</source>
        <translation>el servidor %1 está %2 min por detrás del servidor del ERP (última transacción reproducida en %3), más que los %4 min aceptados (report_max_lag)</translation>
    </message>
    <message>
        <source>; --aceitar-atraso lê assim mesmo</source>
        <translation>; --aceitar-atraso lo lee de todos modos</translation>
    </message>
    <message>
        <source>o servidor %1 não responde; %2 vai para outro</source>
        <translation>el servidor %1 no responde; %2 va a otro</translation>
    </message>
    <message>
        <source>--%1: informe cada servidor sem senha (a senha fica no arquivo de senhas da libpq)</source>
        <translation>--%1: indique cada servidor sin contraseña (la contraseña va en el archivo de contraseñas de libpq)</translation>
    </message>
    <message>
        <source>nenhuma das empresas de --empresa está entre as que o usuário pode ver</source>
        <translation>ninguna de las empresas de --empresa está entre las que el usuario puede ver</translation>
    </message>
    <message>
        <source>o servidor %1 deixou de ser um servidor em espera durante o lote (foi promovido): %2 e os relatórios que faltam vão para os outros servidores</source>
        <translation>el servidor %1 dejó de ser un servidor en espera durante el lote (fue promovido): %2 y los informes que faltan van a los otros servidores</translation>
    </message>
    <message>
        <source>o servidor %1 encerrou a sessão durante %2 (foi reiniciado ou parado?); %2 vai para outro servidor</source>
        <translation>el servidor %1 cerró la sesión durante %2 (¿fue reiniciado o detenido?); %2 va a otro servidor</translation>
    </message>
    <message>
        <source>o servidor %1 encerrou a sessão durante %2 (foi reiniciado?); %2 roda mais uma vez quando ele voltar</source>
        <translation>el servidor %1 cerró la sesión durante %2 (¿fue reiniciado?); %2 se ejecuta una vez más cuando vuelva</translation>
    </message>
    <message>
        <source>o servidor %1 não responde; %2 roda mais uma vez quando ele voltar</source>
        <translation>el servidor %1 no responde; %2 se ejecuta una vez más cuando vuelva</translation>
    </message>
    <message>
        <source>%1 falhou depois que o servidor %2 encerrou as sessões (%3); %1 roda mais uma vez quando ele voltar</source>
        <translation>%1 falló después de que el servidor %2 cerrara las sesiones (%3); %1 se ejecuta una vez más cuando vuelva</translation>
    </message>
    <message>
        <source>o servidor %1 não voltou em %2 s</source>
        <translation>el servidor %1 no volvió en %2 s</translation>
    </message>
    <message>
        <source>o servidor em espera cancelou o relatório por um conflito com a recuperação (%1); rodando de novo</source>
        <translation>el servidor en espera canceló el informe por un conflicto con la recuperación (%1); ejecutándolo de nuevo</translation>
    </message>
    <message>
        <source>o servidor em espera cancelou o relatório de novo por um conflito com a recuperação (%1); nenhum arquivo foi gravado (max_standby_streaming_delay do servidor diz quanto ele espera as consultas)</source>
        <translation>el servidor en espera canceló el informe de nuevo por un conflicto con la recuperación (%1); no se grabó ningún archivo (max_standby_streaming_delay del servidor indica cuánto espera a las consultas)</translation>
    </message>
    <message>
        <source>o servidor %1 não é mais um servidor em espera (foi promovido)</source>
        <translation>el servidor %1 ya no es un servidor en espera (fue promovido)</translation>
    </message>
</context>
<context>
    <name>zepra::db::PgFailure</name>
    <message>
        <source>Não foi possível conectar ao banco de dados &apos;%1&apos;: %2</source>
        <translation>No se pudo conectar a la base de datos &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>zepra::db::ReportTransaction</name>
    <message>
        <source>o banco de dados como estava em %1 (instantâneo %2, compartilhado pela execução que iniciou este relatório) não pode mais ser lido: %3; o relatório não foi executado em outro momento</source>
        <translation>la base de datos tal como estaba en %1 (instantánea %2, compartida por la ejecución que inició este informe) ya no puede leerse: %3; el informe no se ejecutó en otro momento</translation>
    </message>
</context>
<context>
    <name>zepra::errors::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.
Feche esta janela e abra-a de novo; se a mensagem se repetir, entre no sistema outra vez.</source>
        <translation>Se perdió la conexión con la base de datos.
Cierre esta ventana y ábrala de nuevo; si el mensaje se repite, vuelva a entrar en el sistema.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados.
Verifique o servidor e o banco de dados informados na configuração do sistema.</source>
        <translation>No fue posible conectarse a la base de datos.
Verifique el servidor y la base de datos indicados en la configuración del sistema.</translation>
    </message>
</context>
<context>
    <name>zepra::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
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
        <source>Total:%1</source>
        <translation>Total:%1</translation>
    </message>
</context>
<context>
    <name>zepra::files::OutputError</name>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible guardar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>sem arquivo temporário</source>
        <translation>sin archivo temporal</translation>
    </message>
    <message>
        <source>gravação incompleta</source>
        <translation>escritura incompleta</translation>
    </message>
    <message>
        <source>Não foi informado o nome do arquivo a gravar.</source>
        <translation>No se informó el nombre del archivo a guardar.</translation>
    </message>
    <message>
        <source>não é um arquivo comum, é uma pasta</source>
        <translation>no es un archivo común, es una carpeta</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>o mesmo arquivo foi pedido duas vezes</source>
        <translation>el mismo archivo fue pedido dos veces</translation>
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
    <name>zepra::forms::ReportExporter</name>
    <message>
        <source>O Arquivo informado já existe. 
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo informado ya existe. 
¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! 
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! 
¿Desea ver la planilla?</translation>
    </message>
    <message>
        <source>Erro ao gerar a planilha.
%1</source>
        <translation>Error al generar la planilla.
%1</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.
¡Verifique si alguno de estos programas está instalado!</translation>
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
    <name>zepra::forms::TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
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
    <name>zepra::forms::TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Sa&amp;lvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>zepra::forms::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>zepra::library::Lifecycle</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::ColumnSearchDialog</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comenzando con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminando con</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::LookupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>zepra::lookup::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>zepra::report::ReportViewer</name>
    <message>
        <source>Clique duas vezes (ou selecione e tecle Enter) para ver os documentos deste valor</source>
        <translation>Haga doble clic (o seleccione y pulse Enter) para ver los documentos de este valor</translation>
    </message>
    <message>
        <source>Gerando o relatório...</source>
        <translation>Generando el informe...</translation>
    </message>
    <message>
        <source>O relatório não pôde ser gerado.</source>
        <translation>No se pudo generar el informe.</translation>
    </message>
    <message>
        <source>Imprimindo...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::BalanceSheetDocuments</name>
    <message>
        <source>ARREDONDAMENTO</source>
        <translation>REDONDEO</translation>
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
        <translation>Fechas lado a lado</translation>
    </message>
    <message>
        <source>Compare com a data base %1 até 5 outras datas (DD/MM/AAAA, separadas por vírgulas):</source>
        <translation>Compare con la fecha base %1 hasta 5 otras fechas (DD/MM/AAAA, separadas por comas):</translation>
    </message>
</context>
<context>
    <name>zepra::reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro</name>
    <message>
        <source>Balanço Patrimonial (Financeiro)</source>
        <translation>Balance General (Financiero)</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>&amp;Datas</source>
        <translation>&amp;Fechas</translation>
    </message>
    <message>
        <source>O balanço na data base e em até 5 outras datas, lado a lado</source>
        <translation>El balance en la fecha base y en hasta 5 otras fechas, lado a lado</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 en %2</translation>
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
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
    <message>
        <source>Demonstrativo do Resultado do Exercício</source>
        <translation>Estado de Resultados del Ejercicio</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Quebrar por Objeto de Custo</source>
        <translation>Desglosar por Objeto de Costo</translation>
    </message>
    <message>
        <source>Informe um período de 2 a 12 meses inteiros, do primeiro dia de um mês ao último dia de outro, para comparar os meses lado a lado</source>
        <translation>Informe un período de 2 a 12 meses enteros, del primer día de un mes al último día de otro, para comparar los meses lado a lado</translation>
    </message>
    <message>
        <source>&amp;Empresas</source>
        <translation>&amp;Empresas</translation>
    </message>
    <message>
        <source>Análise horizontal no comparativo</source>
        <translation>Análisis horizontal en el comparativo</translation>
    </message>
    <message>
        <source>No comparativo mensal, a variação de cada linha sobre o mês anterior (AH%)</source>
        <translation>En el comparativo mensual, la variación de cada línea sobre el mes anterior (AH%)</translation>
    </message>
    <message>
        <source>As empresas que você pode ver lado a lado no período, com o total</source>
        <translation>Las empresas que usted puede ver lado a lado en el período, con el total</translation>
    </message>
    <message>
        <source>Disponível para quem pode ver duas empresas ou mais</source>
        <translation>Disponible para quien puede ver dos empresas o más</translation>
    </message>
</context>
</TS>
