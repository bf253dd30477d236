<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Lottery analysis and line building</source>
        <translation>Análise de loterias e montagem de jogos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Vandor Software</source>
        <translation>Vandor Software</translation>
    </message>
    <message>
        <source>Loading your lotteries…</source>
        <translation>Carregando suas loterias…</translation>
    </message>
</context>
<context>
    <name>CKelLoadsets</name>
    <message>
        <source>Loading Winning Sets</source>
        <translation>Carregando os conjuntos vencedores</translation>
    </message>
    <message>
        <source>Checking draw</source>
        <translation>Verificando o sorteio</translation>
    </message>
    <message>
        <source>Analysing Lines</source>
        <translation>Analisando os jogos</translation>
    </message>
    <message>
        <source>Counting line</source>
        <translation>Contando o jogo</translation>
    </message>
</context>
<context>
    <name>CheckLines</name>
    <message>
        <source>%d entries selected.</source>
        <translation>%d apostas selecionadas.</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Conferindo o sorteio %d em busca de jogos premiados....</translation>
    </message>
    <message>
        <source>1 entry selected.</source>
        <translation>1 aposta selecionada.</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Odd - Even</source>
        <translation>Ímpares - Pares</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Baixas - Altas</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Moldura - Miolo</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivas</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Amplitude do Jogo</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Soma do Jogo</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Último Dígito</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Soma dos Dígitos</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Com o Último Sorteio</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Números Primos</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation>Números da Sorte</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <extracomment>The gap between the first and the second number of a line (spacing filters).</extracomment>
        <translation>1ª para 2ª</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2ª para 3ª</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3ª para 4ª</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4ª para 5ª</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5ª para 6ª</translation>
    </message>
    <message>
        <source>Bankers</source>
        <extracomment>Numbers every entry must hold.</extracomment>
        <translation>Dezenas Fixas</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Conjuntos de Dezenas</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Pares de Dezenas</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Trios de Dezenas</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtro de Histórico</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Bolas Extras</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtros de grupo</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtros de dezenas</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtros de espaçamento</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtros do usuário</translation>
    </message>
    <message>
        <source>%1 Horizontal</source>
        <extracomment>A grid filter: the numbers by the row of a coupon of %1 columns they stand in.</extracomment>
        <translation>%1 Horizontal</translation>
    </message>
    <message>
        <source>%1 Vertical</source>
        <extracomment>A grid filter: the numbers by the column of a coupon of %1 rows they stand in.</extracomment>
        <translation>%1 Vertical</translation>
    </message>
    <message>
        <source>%1 Diagonal A</source>
        <translation>%1 Diagonal A</translation>
    </message>
    <message>
        <source>%1 Diagonal B</source>
        <translation>%1 Diagonal B</translation>
    </message>
    <message>
        <source>Decades</source>
        <extracomment>A grid filter: the numbers by their ten (1-9, 10-19, ...).</extracomment>
        <translation>Faixas de 10</translation>
    </message>
    <message>
        <source>Dozens</source>
        <extracomment>A grid filter: the numbers by their dozen (1-12, 13-24, ...).</extracomment>
        <translation>Faixas de 12</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtro	Descrição	Esp. cada	 Real   Intervalos          </translation>
    </message>
</context>
<context>
    <name>FilterSummary</name>
    <message>
        <source>%s Filters: %s</source>
        <translation>%s Filtros: %s</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 sorteio</translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 prêmio principal</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s sorteios</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s prêmios principais</translation>
    </message>
    <message>
        <source>%s Lines:</source>
        <translation>%s Jogos:</translation>
    </message>
</context>
<context>
    <name>HistoryTransferCommands</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Arquivos de resultados (*.csv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importar Arquivo de Resultados</translation>
    </message>
    <message>
        <source>Bonus Numbers File</source>
        <translation>Arquivo de Bolas Extras</translation>
    </message>
    <message numerus="yes">
        <source>%n draws were written to %1.</source>
        <translation>
            <numerusform>%n sorteio foi gravado em %1.</numerusform>
            <numerusform>%n sorteios foram gravados em %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineCommands</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loading Lines...</source>
        <translation>Carregando os jogos...</translation>
    </message>
    <message>
        <source>Reading the line sets....</source>
        <translation>Lendo os conjuntos de jogos....</translation>
    </message>
    <message>
        <source>Reading line set &quot;%1&quot;....</source>
        <translation>Lendo o conjunto de jogos &quot;%1&quot;....</translation>
    </message>
    <message>
        <source>Saving Lines...</source>
        <translation>Salvando os jogos...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>Gravando %1 jogo....</numerusform>
            <numerusform>Gravando %1 jogos....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinePrinting</name>
    <message>
        <source>Print the lines of this list</source>
        <translation>Imprimir os jogos desta lista</translation>
    </message>
    <message>
        <source>Printing is not available in this version</source>
        <translation>A impressão não está disponível nesta versão</translation>
    </message>
</context>
<context>
    <name>LinesCsvExport</name>
    <message>
        <source>Exporting Lines...</source>
        <translation>Exportando os jogos...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>Gravando %1 jogo....</numerusform>
            <numerusform>Gravando %1 jogos....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LotteryCommands</name>
    <message>
        <source>No lottery of the data folder matches %1.</source>
        <translation>Nenhuma loteria da pasta de dados corresponde a %1.</translation>
    </message>
</context>
<context>
    <name>LotterySettings</name>
    <message>
        <source>All %d numbers correct</source>
        <translation>Todas as %d dezenas certas</translation>
    </message>
</context>
<context>
    <name>NumberedStrings</name>
    <message>
        <source>You cannot copy a file to itself.</source>
        <comment>7</comment>
        <translation>Não é possível copiar um arquivo para ele mesmo.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <comment>8</comment>
        <translation>Um erro desconhecido impediu a conclusão
de uma operação em um arquivo.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <comment>9</comment>
        <translation>Um erro desconhecido impediu a conclusão
de uma operação no arquivo %s.</translation>
    </message>
    <message>
        <source>Invalid file extension %s.</source>
        <comment>12</comment>
        <translation>Extensão de arquivo inválida %s.</translation>
    </message>
    <message>
        <source>All Draws</source>
        <comment>22</comment>
        <translation>Todos os Sorteios</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <comment>27</comment>
        <translation>Você indicou que a loteria usa bolas extras,
mas não selecionou nenhuma das combinações
vencedoras com bola extra.
</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <comment>32</comment>
        <translation>Excluir o registro de %s ?</translation>
    </message>
    <message>
        <source>Please enter values up to 2,000,000,000.</source>
        <comment>34</comment>
        <translation>Digite valores de até 2.000.000.000.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <comment>35</comment>
        <translation>A mesma dezena não pode ser digitada duas vezes.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <comment>36</comment>
        <translation>Digite uma data válida no formato selecionado.</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <comment>37</comment>
        <translation>Já existe um registro para %s.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <comment>57</comment>
        <translation>Não é possível salvar resultados de datas anteriores a 1º de janeiro de 1960.</translation>
    </message>
    <message>
        <source>Filter sets (*.f??) |*.f??|History files (*.hst) |*.hst|lottery files (*.kel) |*.kel|Line files (KelLines.*) |KelLines.*||</source>
        <comment>60</comment>
        <translation>Conjuntos de filtros (*.f??) |*.f??|Arquivos de histórico (*.hst) |*.hst|Arquivos de loteria (*.kel) |*.kel|Arquivos de jogos (KelLines.*) |KelLines.*||</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <comment>64</comment>
        <translation>Substituir o arquivo:</translation>
    </message>
    <message>
        <source>With file:</source>
        <comment>65</comment>
        <translation>Pelo arquivo:</translation>
    </message>
    <message>
        <source>only</source>
        <comment>74</comment>
        <translation>somente</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <comment>77</comment>
        <translation>Selecionar Sorteios</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <comment>88</comment>
        <translation>Confirmar Substituição do Arquivo</translation>
    </message>
    <message>
        <source>Engaging this function will return the program from
&quot;Selected Draw&quot; mode to &quot;All Draws&quot;.

Do you want to continue anyway?</source>
        <comment>108</comment>
        <translation>Esta função fará o programa voltar do modo
&quot;Sorteio Selecionado&quot; para &quot;Todos os Sorteios&quot;.

Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Rollover</source>
        <comment>117</comment>
        <translation>Acumulado</translation>
    </message>
    <message>
        <source>File %s has been copied to the Vandor working directory.</source>
        <comment>131</comment>
        <translation>O arquivo %s foi copiado para a pasta de trabalho do Vandor.</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <comment>132</comment>
        <translation>O arquivo %s foi copiado para %s.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <comment>134</comment>
        <translation>Este nome de loteria já está em uso.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <comment>135</comment>
        <translation>Digite o nome da loteria.</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <comment>143</comment>
        <translation>Todos os %d Sorteios</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <comment>144</comment>
        <translation>Últimos %3d Sorteios</translation>
    </message>
    <message>
        <source>Please enter a currency sign.</source>
        <comment>177</comment>
        <translation>Digite um símbolo de moeda.</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation>Último Sorteio</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <comment>186</comment>
        <translation>O ano deve ser digitado com 4 dígitos.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <comment>188</comment>
        <translation>O arquivo de histórico está corrompido.</translation>
    </message>
    <message>
        <source>No history data</source>
        <comment>197</comment>
        <translation>Nenhum dado de histórico</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <comment>199</comment>
        <translation>O arquivo %s contém dois registros para

%s

Corrija este erro e tente novamente.</translation>
    </message>
    <message>
        <source>The name of a working file without the extension
must not be more than 8 characters long.

You should rename this file before transferring it into
the working directory.</source>
        <comment>221</comment>
        <translation>O nome de um arquivo de trabalho sem a extensão
não pode ter mais de 8 caracteres.

Renomeie este arquivo antes de transferi-lo para
a pasta de trabalho.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <comment>222</comment>
        <translation>Importar de Arquivo de Texto</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <comment>224</comment>
        <translation>Não foi possível abrir o arquivo %s para salvar os dados da loteria.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>225</comment>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Unable to open mapi32.dll.</source>
        <comment>236</comment>
        <translation>Não foi possível abrir mapi32.dll.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <comment>240</comment>
        <translation>Digite o nome do arquivo da loteria.</translation>
    </message>
    <message>
        <source>The lines held in file

%s

will be appended to any lines already held in file %s.</source>
        <comment>241</comment>
        <translation>Os jogos contidos no arquivo

%s

serão acrescentados aos jogos que já estão no arquivo %s.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>242</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5 n6 b1

onde %s é a data do sorteio,
%sn1, n2... são as dezenas sorteadas
e b1 é a dezena extra.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>243</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5 n6

onde %s é a data do sorteio,
%se n1, n2... são as dezenas sorteadas.</translation>
    </message>
    <message>
        <source>The line sets in file %s
have been copied to file %s.</source>
        <comment>244</comment>
        <translation>Os conjuntos de jogos do arquivo %s
foram copiados para o arquivo %s.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>245</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

onde %s é a data do sorteio,
%sn1, n2... são as dezenas sorteadas
e b1, b2 são as dezenas extras.</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <comment>246</comment>
        <translation>Dados importados de %d sorteios da loteria.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>247</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5 b1

onde %s é a data do sorteio,
%sn1, n2... são as dezenas sorteadas
e b1 é a dezena extra.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>249</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5

onde %s é a data do sorteio,
%se n1, n2... são as dezenas sorteadas.</translation>
    </message>
    <message>
        <source>d is the daily draw number,
</source>
        <comment>253</comment>
        <translation>d é o número do sorteio do dia,
</translation>
    </message>
    <message>
        <source>Vandor cannot find any lottery files. Try running
the program when an internet connection is present
to download new lottery files. If the problem
persists please contact Vandor Software Ltd.</source>
        <comment>258</comment>
        <translation>O Vandor não encontrou nenhum arquivo de loteria. Tente executar
o programa com uma conexão com a internet ativa
para baixar novos arquivos de loteria. Se o problema
persistir, entre em contato com a Vandor Software Ltd.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>263</comment>
        <translation>A linha:

%s
tem uma data inválida e será ignorada.
Selecione OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>264</comment>
        <translation>A linha:

%s
contém dezenas inválidas e será ignorada.
Selecione OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <comment>269</comment>
        <translation>Não é possível digitar um resultado para uma data futura.</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <comment>272</comment>
        <translation>Digite um valor válido para esta loteria.</translation>
    </message>
    <message>
        <source>The data held in the file %s is corrupt or is not supported in this version.
The file will be deleted and a fresh copy can be obtained by selecting
&apos;Download Lottery Data&apos; &apos;New Lotteries&apos; in the File menu.</source>
        <comment>273</comment>
        <translation>Os dados do arquivo %s estão corrompidos ou não são suportados nesta versão.
O arquivo será excluído; uma nova cópia pode ser obtida selecionando
&apos;Baixar Dados da Loteria&apos; &apos;Novas Loterias&apos; no menu Arquivo.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>276</comment>
        <translation>A linha:

%s
contém valores de prêmios inválidos e será ignorada.
Selecione OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>Import Working File</source>
        <comment>277</comment>
        <translation>Importar Arquivo de Trabalho</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <comment>278</comment>
        <translation>Salvar Arquivo de Trabalho Como</translation>
    </message>
    <message>
        <source>Winning filters for this lottery will be calculated using
the last %d draws. This calculation could take a
long time to perform.

Do you want to reset the basis for this calculation
to the last 50 draws?</source>
        <comment>286</comment>
        <translation>Os filtros vencedores desta loteria serão calculados com
os últimos %d sorteios. Este cálculo pode levar
muito tempo.

Deseja redefinir a base deste cálculo
para os últimos 50 sorteios?</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>305</comment>
        <translation>Os dados da loteria podem ser importados de um arquivo de texto no seguinte formato:

%s%s n1 n2 n3 n4 n5 b1 b2

onde %s é a data do sorteio,
%sn1, n2... são as dezenas sorteadas
e b1, b2 são as dezenas extras.</translation>
    </message>
    <message>
        <source>Error initialising Vandor</source>
        <comment>307</comment>
        <translation>Erro ao iniciar o Vandor</translation>
    </message>
    <message>
        <source>	Sorry - no messages at present. Please try later.</source>
        <comment>308</comment>
        <translation>	Desculpe - não há mensagens no momento. Tente mais tarde.</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <comment>310</comment>
        <translation>Erro de arquivo: %s</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <comment>311</comment>
        <translation>%s: Erro de arquivo: %s</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <comment>328</comment>
        <translation>O servidor não responde há 30 segundos.
Talvez o servidor esteja ocupado. Você pode aguardar
uma resposta ou sair do programa agora e tentar mais tarde.

Selecione Sim para sair agora.</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <comment>355</comment>
        <translation>%d bolas + 2 bolas extras, %d dezenas</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <comment>356</comment>
        <translation>%d bolas + 1 bola extra, %d dezenas</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <comment>357</comment>
        <translation>%d bolas, %d dezenas</translation>
    </message>
</context>
<context>
    <name>OnlineCommands</name>
    <message>
        <source>Vandor Support.</source>
        <translation>Suporte Vandor.</translation>
    </message>
    <message>
        <source>The mail program (xdg-email) could not be started.</source>
        <translation>Não foi possível iniciar o programa de e-mail (xdg-email).</translation>
    </message>
    <message>
        <source>No update server is set now: the program works offline.</source>
        <translation>Nenhum servidor de atualização definido: o programa trabalha off-line.</translation>
    </message>
    <message>
        <source>The update server is now %1. New lotteries are fetched at the next start, new draws whenever a lottery is opened.</source>
        <translation>O servidor de atualização agora é %1. Novas loterias são buscadas na próxima inicialização; novos sorteios, sempre que uma loteria é aberta.</translation>
    </message>
</context>
<context>
    <name>PredictCommands</name>
    <message>
        <source>Winning Filters</source>
        <translation>Filtros Vencedores</translation>
    </message>
    <message>
        <source>Searching the winning filter sets</source>
        <translation>Procurando os conjuntos de filtros vencedores</translation>
    </message>
    <message>
        <source>Back-test</source>
        <translation>Teste retroativo</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Previsão em Um Clique</translation>
    </message>
    <message numerus="yes">
        <source>One Click Prediction found no lines to play: the filter stages left %n lines.</source>
        <translation>
            <numerusform>A Previsão em Um Clique não encontrou jogos para apostar: as etapas de filtros deixaram %n jogo.</numerusform>
            <numerusform>A Previsão em Um Clique não encontrou jogos para apostar: as etapas de filtros deixaram %n jogos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select a winning filters set and click
&quot;Load Filters&quot;.</source>
        <translation>Selecione um conjunto de filtros vencedores e clique em
&quot;Carregar Filtros&quot;.</translation>
    </message>
    <message>
        <source>Select another set, click &quot;Load Filters&quot;
and &quot;Add&quot;, then click &quot;Close&quot;.</source>
        <translation>Selecione outro conjunto, clique em &quot;Carregar Filtros&quot;
e &quot;Adicionar&quot; e depois em &quot;Fechar&quot;.</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at
least&quot; controls to specify how many of your selected numbers
to include in your entries.</source>
        <translation>Use o mouse para selecionar algumas dezenas. Ajuste os controles
&quot;Incluir .. no mínimo&quot; para indicar quantas das dezenas
selecionadas devem entrar nas suas apostas.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click
&quot;Load Set&quot; and close this dialog box. Set the &quot;Include ..
at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>Clique em &quot;Próximo Conjunto&quot; e &quot;Conjuntos Vencedores&quot;. Selecione um conjunto,
clique em &quot;Carregar Conjunto&quot; e feche esta caixa. Ajuste os controles
&quot;Incluir .. no mínimo&quot; para 6 - 2 e clique em &quot;OK&quot;.</translation>
    </message>
    <message>
        <source>Use the mouse to select bonus balls to include in your entries and click &quot;OK&quot;, or click &quot;Cancel&quot; to select all balls.</source>
        <translation>Use o mouse para selecionar as bolas extras das suas apostas e clique em &quot;OK&quot;, ou clique em &quot;Cancelar&quot; para selecionar todas as bolas.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PDF file</source>
        <translation>arquivo PDF</translation>
    </message>
    <message>
        <source>the print queue</source>
        <translation>a fila de impressão</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir em PDF</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>a impressora</translation>
    </message>
    <message>
        <source>Printout</source>
        <extracomment>The name proposed for a print file when the document has no title.</extracomment>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Printer test page</source>
        <translation>Página de teste da impressora</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title.</extracomment>
        <translation>%1: 1 página</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title, %n the number of pages (more than one).</extracomment>
        <translation>
            <numerusform>%1: %n página</numerusform>
            <numerusform>%1: %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source> (the first %1 are shown)</source>
        <translation> (as primeiras %1 são mostradas)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Não foi possível iniciar a impressora.</translation>
    </message>
</context>
<context>
    <name>ReductionTexts</name>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Meta: pelo menos 1 jogo com %d acertos.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Meta: pelo menos %d jogos com %d acertos.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Otimizando para : Máximo de retorno</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Otimizando para: mínimo de apostas</translation>
    </message>
    <message>
        <source>Minimum List - %d Correct</source>
        <translation>Lista Mínima - %d Acertos</translation>
    </message>
</context>
<context>
    <name>ResultsPrizes</name>
    <message>
        <source>Jackpot</source>
        <translation>Prêmio principal</translation>
    </message>
</context>
<context>
    <name>SaveFileTypes</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Arquivos PDF (*.pdf);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>StatsView</name>
    <message>
        <source>Group Statistics</source>
        <translation>Estatísticas de Grupos</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Dezenas Sorteadas</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Estatísticas dos Sorteios</translation>
    </message>
    <message>
        <source>Winning Pairs</source>
        <translation>Pares Sorteados</translation>
    </message>
    <message>
        <source>Winning Triads</source>
        <translation>Trios Sorteados</translation>
    </message>
    <message>
        <source>Times Drawn</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Draw Intervals</source>
        <translation>Intervalos entre Sorteios</translation>
    </message>
    <message>
        <source>There are no draws on file for this lottery yet. The statistics need past draws:</source>
        <translation>Ainda não há sorteios registrados para esta loteria. As estatísticas precisam de sorteios anteriores:</translation>
    </message>
    <message>
        <source>Analysis &gt; History, then Add Line: type in the draws one by one.</source>
        <translation>Análise &gt; Histórico e depois Adicionar Linha: digite os sorteios um a um.</translation>
    </message>
    <message>
        <source>Analysis &gt; Import History Data: read past draws from a text file.</source>
        <translation>Análise &gt; Importar Dados do Histórico: leia os sorteios anteriores de um arquivo de texto.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UpdateDraws</name>
    <message>
        <source> Lottery Settings &gt; Results Source gives the lottery&apos;s sources.</source>
        <translation> Configurações da Loteria &gt; Fonte dos Resultados mostra as fontes da loteria.</translation>
    </message>
</context>
<context>
    <name>WinningChart</name>
    <message>
        <source>Last %d to %d draws.</source>
        <translation>Últimos %d a %d sorteios.</translation>
    </message>
    <message>
        <source>Last draw.</source>
        <translation>Último sorteio.</translation>
    </message>
    <message>
        <source>Previous draw.</source>
        <translation>Sorteio anterior.</translation>
    </message>
    <message>
        <source>Over %d draws ago.</source>
        <translation>Há mais de %d sorteios.</translation>
    </message>
    <message>
        <source>Not drawn.</source>
        <translation>Não sorteada.</translation>
    </message>
</context>
<context>
    <name>WinningLineEditor</name>
    <message>
        <source>MM/DD/YYYY</source>
        <extracomment>How a date is typed (month, day, year); a hint in an empty date box.</extracomment>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>WinningSets</name>
    <message>
        <source>Winning Number Sets (Last %d Draws)</source>
        <translation>Conjuntos de Dezenas Vencedores (Últimos %d Sorteios)</translation>
    </message>
</context>
<context>
    <name>WorkingFileCommands</name>
    <message>
        <source>Working files (*.%1);;All files (*)</source>
        <translation>Arquivos de trabalho (*.%1);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta-cli</name>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (veja --help)</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>erro interno: %1</translation>
    </message>
    <message>
        <source>cannot prepare the data folder %1</source>
        <translation>não é possível preparar a pasta de dados %1</translation>
    </message>
    <message>
        <source>%1; try again when it has finished</source>
        <translation>%1; tente de novo quando terminar</translation>
    </message>
    <message>
        <source>cannot lock the data folder: %1</source>
        <translation>não é possível bloquear a pasta de dados: %1</translation>
    </message>
    <message>
        <source>no lottery chosen: give one with -l STEM (see &apos;sorvanta-cli lotteries&apos;)</source>
        <translation>nenhuma loteria escolhida: indique uma com -l STEM (veja &apos;sorvanta-cli lotteries&apos;)</translation>
    </message>
    <message>
        <source>%1: no such lottery</source>
        <translation>%1: loteria inexistente</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não pode ser lido</translation>
    </message>
    <message>
        <source>%1: %2 (a copy or a renamed file); rename it or remove it</source>
        <translation>%1: %2 (uma cópia ou um arquivo renomeado); renomeie-o ou remova-o</translation>
    </message>
    <message>
        <source>%1: not a lottery file (shorter than a lottery record)</source>
        <translation>%1: não é um arquivo de loteria (menor que um registro de loteria)</translation>
    </message>
    <message>
        <source>%1: the lottery record is corrupt or not supported</source>
        <translation>%1: o registro da loteria está corrompido ou não é suportado</translation>
    </message>
    <message>
        <source>%1: a file of the program&apos;s data folder; write to another file</source>
        <translation>%1: um arquivo da pasta de dados do programa; grave em outro arquivo</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: arquivo inexistente</translation>
    </message>
    <message>
        <source>%1: no line set titled &quot;%2&quot;</source>
        <translation>%1: nenhum conjunto de jogos com o título &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: a lottery with highest number %2 cannot be filtered</source>
        <translation>%1: uma loteria com maior dezena %2 não pode ser filtrada</translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE or --filter-text FILE</source>
        <translation>indique --filters FILE --set TITLE ou --filter-text FILE</translation>
    </message>
    <message>
        <source>--filters needs --set TITLE</source>
        <translation>--filters precisa de --set TITLE</translation>
    </message>
    <message>
        <source>give --out FILE --out-title T</source>
        <translation>indique --out FILE --out-title T</translation>
    </message>
    <message>
        <source>--out-title: a title may only hold characters of code page 1252</source>
        <translation>--out-title: um título só pode conter caracteres da página de código 1252</translation>
    </message>
    <message>
        <source>--out-title: %1</source>
        <translation>--out-title: %1</translation>
    </message>
    <message>
        <source>the previous line set has no lines</source>
        <translation>o conjunto de jogos anterior não tem jogos</translation>
    </message>
    <message>
        <source>this lottery cannot be filtered</source>
        <translation>esta loteria não pode ser filtrada</translation>
    </message>
    <message>
        <source>give --out FILE</source>
        <translation>indique --out FILE</translation>
    </message>
    <message>
        <source>give either -l STEM or --highest and --balls</source>
        <translation>indique -l STEM ou então --highest e --balls</translation>
    </message>
    <message>
        <source>--balls must be 5 or 6</source>
        <translation>--balls deve ser 5 ou 6</translation>
    </message>
    <message>
        <source>the same number cannot be given twice</source>
        <translation>a mesma dezena não pode ser indicada duas vezes</translation>
    </message>
    <message>
        <source>--bonus-set needs bonus balls (--bonus 1 or 2)</source>
        <translation>--bonus-set precisa de bolas extras (--bonus 1 ou 2)</translation>
    </message>
    <message>
        <source>--name: at most 49 characters</source>
        <translation>--name: no máximo 49 caracteres</translation>
    </message>
    <message>
        <source>--currency: at most 2 characters</source>
        <translation>--currency: no máximo 2 caracteres</translation>
    </message>
    <message>
        <source>--prizes: %1</source>
        <translation>--prizes: %1</translation>
    </message>
    <message>
        <source>give one of --pairs and --triads</source>
        <translation>indique --pairs ou --triads</translation>
    </message>
    <message>
        <source>the lottery draws no bonus balls</source>
        <translation>a loteria não sorteia bolas extras</translation>
    </message>
    <message>
        <source>--ball is for the numbers chart only</source>
        <translation>--ball serve só para o gráfico das dezenas</translation>
    </message>
    <message>
        <source>--lines and --title name the line set to analyse</source>
        <translation>--lines e --title indicam o conjunto de jogos a analisar</translation>
    </message>
    <message>
        <source>a line set has no bonus chart</source>
        <translation>um conjunto de jogos não tem gráfico de extras</translation>
    </message>
    <message>
        <source>--range is for the chart of the draws</source>
        <translation>--range serve para o gráfico dos sorteios</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>give one of --winning and --hot</source>
        <translation>indique --winning ou --hot</translation>
    </message>
    <message>
        <source>%1; nothing was changed by them</source>
        <translation>%1; nada foi alterado por eles</translation>
    </message>
    <message>
        <source>the news could not be read from %1</source>
        <translation>não foi possível ler as notícias de %1</translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery</source>
        <translation>%1: não é um conjunto de filtros válido para esta loteria</translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE</source>
        <translation>indique --filters FILE --set TITLE</translation>
    </message>
    <message>
        <source>the history holds fewer than 2 draws</source>
        <translation>o histórico tem menos de 2 sorteios</translation>
    </message>
    <message>
        <source>--draws must be between 2 and 300</source>
        <translation>--draws deve estar entre 2 e 300</translation>
    </message>
    <message>
        <source>--status must be cold, neutral, overdue or long-overdue</source>
        <translation>--status deve ser cold, neutral, overdue ou long-overdue</translation>
    </message>
    <message>
        <source>the history must hold more than 5 draws</source>
        <translation>o histórico deve ter mais de 5 sorteios</translation>
    </message>
    <message>
        <source>--overdue must be between -50 and 100</source>
        <translation>--overdue deve estar entre -50 e 100</translation>
    </message>
    <message>
        <source>the filter set selects no group filters</source>
        <translation>o conjunto de filtros não seleciona nenhum filtro de grupo</translation>
    </message>
    <message>
        <source>--title must have 1 to 50 characters</source>
        <translation>--title deve ter de 1 a 50 caracteres</translation>
    </message>
    <message>
        <source>--out needs --out-title TITLE</source>
        <translation>--out precisa de --out-title TITLE</translation>
    </message>
    <message>
        <source>the filter stages left no lines</source>
        <translation>as etapas de filtros não deixaram nenhum jogo</translation>
    </message>
    <message>
        <source>--method must be one-click, hot-cold or winning-filters</source>
        <translation>--method deve ser one-click, hot-cold ou winning-filters</translation>
    </message>
    <message>
        <source>--lines and --title name the line set to print</source>
        <translation>--lines e --title indicam o conjunto de jogos a imprimir</translation>
    </message>
    <message>
        <source>--ranges: %1</source>
        <translation>--ranges: %1</translation>
    </message>
    <message>
        <source>give one of --standard and --optimum</source>
        <translation>indique --standard ou --optimum</translation>
    </message>
    <message>
        <source>--lines and --title go together</source>
        <translation>--lines e --title vão juntos</translation>
    </message>
    <message>
        <source>%1 applies to --standard only</source>
        <translation>%1 vale só para --standard</translation>
    </message>
    <message>
        <source>--keep-level applies to --optimum only</source>
        <translation>--keep-level vale só para --optimum</translation>
    </message>
    <message>
        <source>--from-all and --from-list go with --improve or --improve-steps</source>
        <translation>--from-all e --from-list vão com --improve ou --improve-steps</translation>
    </message>
    <message>
        <source>--from-all and --from-list exclude each other</source>
        <translation>--from-all e --from-list se excluem</translation>
    </message>
    <message>
        <source>--keep-level and --improve exclude each other</source>
        <translation>--keep-level e --improve se excluem</translation>
    </message>
    <message>
        <source>--keep-level must be 1 or more</source>
        <translation>--keep-level deve ser 1 ou mais</translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation>--columns: %1</translation>
    </message>
    <message>
        <source>%1 The history is unchanged.</source>
        <translation>%1 O histórico não foi alterado.</translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery%2</source>
        <translation>%1: não é um conjunto de filtros válido para esta loteria%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no filter set &quot;%2&quot;</source>
        <translation>%1: nenhum conjunto de filtros &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery%3</source>
        <translation>%1: o conjunto de filtros &quot;%2&quot; não é válido para a loteria atual%3</translation>
    </message>
    <message>
        <source>--mode %1 needs --lines LINEFILE --title T</source>
        <translation>--mode %1 precisa de --lines LINEFILE --title T</translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; has no lines</source>
        <translation>%1: o conjunto de jogos &quot;%2&quot; não tem jogos</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; selects no filters</source>
        <translation>%1: o conjunto de filtros &quot;%2&quot; não seleciona nenhum filtro</translation>
    </message>
    <message>
        <source>a line of this lottery has %1 numbers</source>
        <translation>um jogo desta loteria tem %1 dezenas</translation>
    </message>
    <message>
        <source>numbers run from 1 to %1</source>
        <translation>as dezenas vão de 1 a %1</translation>
    </message>
    <message>
        <source>%1; history unchanged</source>
        <translation>%1; histórico não alterado</translation>
    </message>
    <message>
        <source>%1: the hot number sets were made for another lottery</source>
        <translation>%1: os conjuntos de dezenas quentes foram feitos para outra loteria</translation>
    </message>
    <message>
        <source>update server %1: %2</source>
        <translation>servidor de atualização %1: %2</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery</source>
        <translation>%1: o conjunto de filtros &quot;%2&quot; não é válido para a loteria atual</translation>
    </message>
    <message>
        <source>--pass: %1 is not between 0 and %2</source>
        <translation>--pass: %1 não está entre 0 e %2</translation>
    </message>
    <message>
        <source>--target %1 is not offered for this list (see the ranges)</source>
        <translation>--target %1 não é oferecido para esta lista (veja as faixas)</translation>
    </message>
    <message>
        <source>--positions %1: give A-B, draw positions with 1 = the newest</source>
        <translation>--positions %1: indique A-B, posições de sorteio com 1 = o mais recente</translation>
    </message>
    <message>
        <source>%1: the lottery has no coupon layout (Lottery Settings, Coupon Layout), or the line set is empty</source>
        <translation>%1: a loteria não tem layout de volante (Configurações da Loteria, Layout do Volante), ou o conjunto de jogos está vazio</translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; is empty</source>
        <translation>%1: o conjunto de jogos &quot;%2&quot; está vazio</translation>
    </message>
    <message>
        <source>%1: a line set titled &quot;%2&quot; already exists</source>
        <translation>%1: já existe um conjunto de jogos com o título &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--date-format %1: use d/m/y, m/d/y, y-m-d or yyyymmdd</source>
        <translation>--date-format %1: use d/m/y, m/d/y, y-m-d ou yyyymmdd</translation>
    </message>
    <message>
        <source>%1 (see --dry-run; give --columns or --date-format) The history is unchanged.</source>
        <translation>%1 (veja --dry-run; indique --columns ou --date-format) O histórico não foi alterado.</translation>
    </message>
    <message>
        <source>--source %1: %2</source>
        <translation>--source %1: %2</translation>
    </message>
    <message>
        <source>%1 (sorvanta-cli -l %2 sources set URL, or history fetch --source URL)</source>
        <translation>%1 (sorvanta-cli -l %2 sources set URL, ou history fetch --source URL)</translation>
    </message>
    <message>
        <source>%1: not a results source of %2 (sorvanta-cli -l %3 sources show)</source>
        <translation>%1: não é uma fonte de resultados de %2 (sorvanta-cli -l %3 sources show)</translation>
    </message>
    <message>
        <source>--highest %1: not an allowed highest number (25, 26, 28, 30 to 56, 59, 60)</source>
        <translation>--highest %1: não é uma maior dezena permitida (25, 26, 28, 30 a 56, 59, 60)</translation>
    </message>
    <message>
        <source>%1:%2: %3; import cancelled, history unchanged</source>
        <translation>%1:%2: %3; importação cancelada, histórico não alterado</translation>
    </message>
    <message>
        <source>--ball must lie in 0..%1</source>
        <translation>--ball deve estar em 0..%1</translation>
    </message>
    <message>
        <source>the limits must satisfy 0 &lt;= --at-least &lt;= --no-more-than &lt;= %1</source>
        <translation>os limites devem satisfazer 0 &lt;= --at-least &lt;= --no-more-than &lt;= %1</translation>
    </message>
    <message>
        <source>no update server: give --server URL or set the desktop program&apos;s update server (Settings/UpdateServer)</source>
        <translation>nenhum servidor de atualização: indique --server URL ou defina o servidor de atualização do programa de desktop (Settings/UpdateServer)</translation>
    </message>
    <message>
        <source>--positions %1: the history holds %2 draws</source>
        <translation>--positions %1: o histórico tem %2 sorteios</translation>
    </message>
    <message>
        <source>--keep-level must be 1..%1: the levels recorded</source>
        <translation>--keep-level deve ser 1..%1: os níveis registrados</translation>
    </message>
    <message>
        <source>--improve, --improve-steps, --from-all and --from-list apply to --optimum only</source>
        <translation>--improve, --improve-steps, --from-all e --from-list valem só para --optimum</translation>
    </message>
    <message>
        <source>--improve and --improve-steps must not be negative, --improve-threads at least 1</source>
        <translation>--improve e --improve-steps não podem ser negativos, --improve-threads no mínimo 1</translation>
    </message>
    <message>
        <source>--correct must be 2..%1, --entries one of 1, 2, 3, 5, 10 and --passes at least 1</source>
        <translation>--correct deve ser 2..%1, --entries um de 1, 2, 3, 5, 10 e --passes no mínimo 1</translation>
    </message>
    <message>
        <source>%1 %2: not a date (use YYYY-MM-DD)</source>
        <translation>%1 %2: não é uma data (use AAAA-MM-DD)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::AboutBox</name>
    <message>
        <source>About Sorvanta</source>
        <translation>Sobre o Sorvanta</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lottery analysis and line building for 5- and 6-ball lotteries: draw histories, statistics, filters, reduced line sets and printing on play slips.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Data folder:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versão %1&lt;/p&gt;&lt;p&gt;Análise de loterias e montagem de jogos para loterias de 5 e 6 dezenas: históricos de sorteios, estatísticas, filtros, conjuntos de jogos reduzidos e impressão em volantes.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. Todos os direitos reservados.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Pasta de dados:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAbort</name>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>to &apos;%1&apos; on &apos;%2&apos;.</source>
        <translation>para &apos;%1&apos; em &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling after this page...</source>
        <translation>Cancelando após esta página...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAdvBuild</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Logical Equivalent</source>
        <translation>Equivalente Lógico</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Opções Avançadas de Montagem</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Basear a lista de jogos nos filtros atuais</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combinar a nova lista com os jogos já na memória</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Montagem &amp;Normal</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Executar uma montagem normal.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Listar Jogos Reprovados nos Filtros</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Listar todos os jogos reprovados nos filtros atuais.</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Aplicar Filtros Somente à Lista Atual</translation>
    </message>
    <message>
        <source>List 1 AND List 2</source>
        <translation>Lista 1 E Lista 2</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Adicionar Jogos Anteriores à Lista &amp;Montada</translation>
    </message>
    <message>
        <source>List 1 OR List 2</source>
        <translation>Lista 1 OU Lista 2</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Excluir da Montagem os Jogos em Comum</translation>
    </message>
    <message>
        <source>List 1 XOR List 2</source>
        <translation>Lista 1 XOR Lista 2</translation>
    </message>
    <message>
        <source>Apply filters to the lines in the current list only,
rather than all possible lines.</source>
        <translation>Aplicar os filtros somente aos jogos da lista atual,
em vez de a todos os jogos possíveis.</translation>
    </message>
    <message>
        <source>Execute a normal build and add the lines
in the current list.</source>
        <translation>Executar uma montagem normal e adicionar os jogos
da lista atual.</translation>
    </message>
    <message>
        <source>Add new list to previous list but exclude any
lines common to both lists.</source>
        <translation>Adicionar a nova lista à lista anterior, mas excluir os
jogos comuns às duas listas.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBacktest</name>
    <message>
        <source>Back-test</source>
        <translation>Teste retroativo</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>Each of the last draws is predicted from the draws before it, next to as many random lines.</source>
        <translation>Cada um dos últimos sorteios é previsto a partir dos sorteios anteriores a ele, ao lado do mesmo número de jogos aleatórios.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Last draws:</source>
        <translation>Últimos sorteios:</translation>
    </message>
    <message>
        <source>One Click target (correct):</source>
        <translation>Meta do Um Clique (acertos):</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuild</name>
    <message>
        <source>Building Lines...</source>
        <translation>Montando os jogos...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 lottery lines....</source>
        <translation>
            <numerusform>Verificando %1 jogo da loteria....</numerusform>
            <numerusform>Verificando %1 jogos da loteria....</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Verificando o jogo:</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Jogos encontrados :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Parar a Montagem</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuildOpt</name>
    <message>
        <source>Build Options</source>
        <translation>Opções de Montagem</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Ativar as opções avançadas de montagem</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtros de grupo</translation>
    </message>
    <message>
        <source>Set Pass Filters</source>
        <translation>Definir Filtros a Aprovar</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas (%1)</translation>
    </message>
    <message>
        <source>&amp;Threads:</source>
        <translation>&amp;Threads:</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Conjuntos de dezenas</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>A&amp;ceitar só apostas aprovadas em todos os conjuntos</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Aceitar apostas &amp;reprovadas em até</translation>
    </message>
    <message>
        <source>number sets from %1</source>
        <translation>conjuntos de dezenas de %1</translation>
    </message>
    <message>
        <source>Some pass filters currently selected</source>
        <translation>Alguns filtros a aprovar selecionados</translation>
    </message>
    <message>
        <source>No pass filters currently selected</source>
        <translation>Nenhum filtro a aprovar selecionado</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>e no mínimo</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCoupon</name>
    <message>
        <source>Print Lines</source>
        <translation>Imprimir Jogos</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Deseja imprimir os jogos em formato de texto ou
imprimi-los diretamente nos volantes?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Volante</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Formato de &amp;Texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponGrid</name>
    <message>
        <source>Fill from Grid</source>
        <translation>Preencher pela Grade</translation>
    </message>
    <message>
        <source>Measure the centres of two boxes of the first board, in units of 0.1 mm
from the slip&apos;s top left corner: number 1&apos;s box and the box in the
opposite corner of the grid (its last box, even where it holds no
number). Every other box is worked out from them.</source>
        <translation>Meça os centros de duas caselas do primeiro quadro, em unidades de 0,1 mm
a partir do canto superior esquerdo do volante: a casela do número 1 e a casela
no canto oposto da grade (a última casela, mesmo que não tenha
número). Todas as outras caselas são calculadas a partir delas.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Bolas extras</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Quadros por volante:</translation>
    </message>
    <message>
        <source>Offset to the next board:</source>
        <translation>Distância até o próximo quadro:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Across the rows</source>
        <translation>Ao longo das linhas</translation>
    </message>
    <message>
        <source>Down the columns</source>
        <translation>Descendo as colunas</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>rows by</source>
        <translation>linhas por</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colunas</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Grade:</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Ordem dos números:</translation>
    </message>
    <message>
        <source>Number 1 at the:</source>
        <translation>Número 1 no canto:</translation>
    </message>
    <message>
        <source>Centre of the first box:</source>
        <translation>Centro da primeira casela:</translation>
    </message>
    <message>
        <source>Centre of the last box:</source>
        <translation>Centro da última casela:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponLayout</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Layout do Volante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponSetup</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Layout do Volante</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm. Measure your own coupon and enter
where each number&apos;s box lies; lotteries without a layout print as text.</source>
        <translation>Dimensões do volante em unidades de 0,1 mm. Meça o seu próprio volante e digite
onde fica a casela de cada número; loterias sem layout são impressas como texto.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordenadas dos números em cada quadro</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Digite as coordenadas no formato x, y. Marque os números
que ficam na borda externa do layout do volante.</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordenadas do quadro</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Quadro &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Bolas extras</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Imprimir o número do volante</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Volante</translation>
    </message>
    <message>
        <source>Coupon size:</source>
        <translation>Tamanho do volante:</translation>
    </message>
    <message>
        <source>Top left margins:</source>
        <translation>Margens superior e esquerda:</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Quadros por volante:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Imprimir apostas</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Bloco sólido</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>ou caractere</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Número do volante</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Fill from &amp;grid…</source>
        <translation>Preencher pela &amp;grade…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDisplayLotteries</name>
    <message>
        <source>Lotteries Added</source>
        <translation>Loterias Adicionadas</translation>
    </message>
    <message>
        <source>New lotterie(s) have been added to Vandor. Select</source>
        <translation>Novas loterias foram adicionadas ao Vandor. Selecione</translation>
    </message>
    <message>
        <source>&quot;Open Lottery&quot; in the File menu to view them.</source>
        <translation>&quot;Abrir Loteria&quot; no menu Arquivo para vê-las.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDlg</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDownload</name>
    <message>
        <source>Downloading Lottery Data</source>
        <translation>Baixando os Dados da Loteria</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Lendo os dados da loteria:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDupdate</name>
    <message>
        <source>Duplicate Date</source>
        <translation>Data Duplicada</translation>
    </message>
    <message>
        <source>An entry for</source>
        <translation>Um registro para</translation>
    </message>
    <message>
        <source>already exists.</source>
        <translation>já existe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelEntry</name>
    <message>
        <source>Lottery Entry</source>
        <translation>Aposta na Loteria</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Aposta:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFiletype</name>
    <message>
        <source>File to Copy</source>
        <translation>Arquivo a Copiar</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Arquivo de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Arquivo de &amp;histórico</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Arquivo de &amp;loteria</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Arquivo de &amp;jogos</translation>
    </message>
    <message>
        <source>Copy which kind of file?</source>
        <translation>Copiar que tipo de arquivo?</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFilt</name>
    <message>
        <source>&amp;Build Lines</source>
        <extracomment>The buttons of the Filters window; each also answers its plain key (B, V, D, R, P, O, C, A, E) whatever letter the translation underlines.</extracomment>
        <translation>&amp;Montar Jogos</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Ver Jogos</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>One &amp;Click Prediction</source>
        <translation>Previsão em Um &amp;Clique</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;emover</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Previsão em Um Clique</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtros de espaçamento</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetPair</name>
    <message>
        <source>Add a Number Triad</source>
        <translation>Adicionar um Trio de Dezenas</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Adicionar um Par de Dezenas</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetfile</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar Arquivo</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGpEx</name>
    <message>
        <source>Group Filter Examples</source>
        <translation>Exemplos de Filtros de Grupo</translation>
    </message>
    <message>
        <source>Odd - Even 3-3: entries with three odd and three even numbers.

Low - High 2-4: two numbers from the lower half of the range and four from the upper half.

Sum of Line 121-160: the six numbers add up to between 121 and 160.

Consecutive 1 pair: exactly two of the numbers follow each other, as 17 18.

With Last Draw 1: one number of the entry was drawn in the latest draw.</source>
        <translation>Ímpares - Pares 3-3: apostas com três dezenas ímpares e três pares.

Baixas - Altas 2-4: duas dezenas da metade inferior da faixa e quatro da metade superior.

Soma do Jogo 121-160: as seis dezenas somam entre 121 e 160.

Consecutivas 1 par: exatamente duas das dezenas são seguidas, como 17 18.

Com o Último Sorteio 1: uma dezena da aposta saiu no último sorteio.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroupFilters</name>
    <message>
        <source>Group Filters</source>
        <translation>Filtros de Grupo</translation>
    </message>
    <message>
        <source>Group filters can be loaded from the Winning Filters tool,
which lists the sets of group filters that would have won
the most jackpots in recent draws.

Or they can be made from hot and cold filters: every group
that is cold, neutral, overdue or long overdue now.</source>
        <translation>Os filtros de grupo podem ser carregados da ferramenta Filtros Vencedores,
que lista os conjuntos de filtros de grupo que teriam ganho
mais prêmios principais nos sorteios recentes.

Ou podem ser feitos com filtros quentes e frios: todo grupo
que agora está frio, neutro, atrasado ou muito atrasado.</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtros &amp;Quentes/Frios</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>Filtros &amp;Vencedores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroups</name>
    <message>
        <source>Long overdue</source>
        <translation>Muito atrasado</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Atrasado</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Último sorteio</translation>
    </message>
    <message>
        <source>Space filter - %1</source>
        <translation>Filtro de espaçamento - %1</translation>
    </message>
    <message>
        <source>User defined - %1</source>
        <translation>Definido pelo usuário - %1</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Último sorteio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Travar</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Editar Filtros</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHist</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Prêmio principal</translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>The window title; %1 is the lottery&apos;s name.</extracomment>
        <translation>Histórico - %1</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Adicionar Linha</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Editar Linha</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>E&amp;xcluir Linha</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalisar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownload</name>
    <message>
        <source>Updating History Data</source>
        <translation>Atualizando os Dados do Histórico</translation>
    </message>
    <message>
        <source>Reading history data for lottery: -</source>
        <translation>Lendo os dados do histórico da loteria: -</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownloadDone</name>
    <message>
        <source>new draws have been added to your history file.</source>
        <translation>novos sorteios foram adicionados ao seu arquivo de histórico.</translation>
    </message>
    <message>
        <source>Please check your paid coupons against the official results of the lottery organiser: only they decide which coupons win.</source>
        <translation>Confira seus volantes pagos com os resultados oficiais do organizador da loteria: só eles decidem quais volantes ganham.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistFilt</name>
    <message>
        <source>History Filter</source>
        <translation>Filtro de Histórico</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>aceitar somente</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>jogos que coincidam com</translation>
    </message>
    <message>
        <source>numbers in the %1 currently selected draws.</source>
        <translation>dezenas nos %1 sorteios selecionados.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHotCold</name>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Filtros Quentes e Frios</translation>
    </message>
    <message>
        <source>&amp;Cold Filters</source>
        <translation>Filtros &amp;Frios</translation>
    </message>
    <message>
        <source>&amp;Neutral Filters</source>
        <translation>Filtros &amp;Neutros</translation>
    </message>
    <message>
        <source>&amp;Overdue Filters</source>
        <translation>Filtros &amp;Atrasados</translation>
    </message>
    <message>
        <source>&amp;Long Overdue</source>
        <translation>&amp;Muito Atrasados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Define overdue filters</source>
        <translation>Definir os filtros atrasados</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter
was last drawn, then it is &apos;Overdue&apos;
if N is greater than expected by:</source>
        <translation>Se N sorteios se passaram desde que um filtro
saiu pela última vez, ele está &apos;Atrasado&apos;
se N for maior que o esperado em:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>por cento.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelImprove</name>
    <message>
        <source>Improve the List - %1 Correct</source>
        <translation>Melhorar a Lista - %1 Acertos</translation>
    </message>
    <message>
        <source>Searches for a shorter list in which every line of the full list
still has at least %1 numbers in common with one line.</source>
        <translation>Procura uma lista mais curta em que cada jogo da lista completa
ainda tenha pelo menos %1 dezenas em comum com um jogo.</translation>
    </message>
    <message>
        <source>&amp;Only lines of the full list</source>
        <translation>&amp;Somente jogos da lista completa</translation>
    </message>
    <message>
        <source>The shorter list takes its lines from the full list only; otherwise any combination of the lottery may be used</source>
        <translation>A lista mais curta usa apenas jogos da lista completa; caso contrário, qualquer combinação da loteria pode ser usada</translation>
    </message>
    <message>
        <source>Time to search:</source>
        <translation>Tempo de busca:</translation>
    </message>
    <message>
        <source>Lines in the reduced list:</source>
        <translation>Jogos na lista reduzida:</translation>
    </message>
    <message>
        <source>Shortest list so far:</source>
        <translation>Lista mais curta até agora:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Procurando...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLan</name>
    <message>
        <source>Line Analyser</source>
        <translation>Analisador de Jogos</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Jogo &amp;Aleatório</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Carregar Filtros</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Type a line, or draw a random one, and load the filters it falls into.</source>
        <translation>Digite um jogo, ou sorteie um aleatório, e carregue os filtros em que ele se encaixa.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineEdit</name>
    <message>
        <source>Line Editor</source>
        <translation>Editor de Jogos</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Adicionar Linha</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Editar Linha</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>E&amp;xcluir Linha</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Excluir &amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>Con&amp;ferir Jogos</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Carregar &amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Concl&amp;uído</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Número de jogos:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineFormat</name>
    <message>
        <source>Select Line Format</source>
        <translation>Selecionar o Formato dos Jogos</translation>
    </message>
    <message>
        <source>Line format</source>
        <translation>Formato dos jogos</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Separado por &amp;vírgulas</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Separado por &amp;hífens</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Separado por &amp;espaços</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelList</name>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Jogos Selecionados da Loteria</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>Conferir &amp;Jogos</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Ordenar Lista</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>E&amp;xportar CSV</translation>
    </message>
    <message>
        <source>Write the selected lines (all of them when none is selected) to a CSV file</source>
        <translation>Gravar os jogos selecionados (todos, se nenhum estiver selecionado) em um arquivo CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Ganhadores por jogo nos últimos</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>sorteios</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Esperado:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelMinWin</name>
    <message>
        <source>Lines found so far:</source>
        <translation>Jogos encontrados até agora:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNewLines</name>
    <message>
        <source>Load Lines</source>
        <translation>Carregar Jogos</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNotConnected</name>
    <message>
        <source>Internet connection not found</source>
        <translation>Conexão com a internet não encontrada</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumEx</name>
    <message>
        <source>Number Filter Examples</source>
        <translation>Exemplos de Filtros de Dezenas</translation>
    </message>
    <message>
        <source>Bankers: numbers every entry must hold, for example 7 and 23.

Number Sets: a set such as 1 4 9 16 25 36 49 with &apos;include at least 1 and at most 2&apos; keeps the entries that hold one or two of them.

Number Pairs: the pairs drawn together most often; keep the entries holding at least one of them.

History Filter: reject the entries that share five numbers with a past draw.</source>
        <translation>Dezenas Fixas: dezenas que toda aposta deve conter, por exemplo 7 e 23.

Conjuntos de Dezenas: um conjunto como 1 4 9 16 25 36 49 com &apos;incluir no mínimo 1 e no máximo 2&apos; mantém as apostas que contêm uma ou duas delas.

Pares de Dezenas: os pares sorteados juntos com mais frequência; mantenha as apostas que contêm pelo menos um deles.

Filtro de Histórico: rejeite as apostas que têm cinco dezenas em comum com um sorteio anterior.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumbers</name>
    <message>
        <source>Select or deselect every bar of this colour</source>
        <translation>Selecionar ou desmarcar todas as barras desta cor</translation>
    </message>
    <message>
        <source>Select up to %1 bankers</source>
        <translation>Selecione até %1 dezenas fixas</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Estatísticas da bola</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Aplicar à bola</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Conjunto &amp;Anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Pró&amp;ximo Conjunto</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Travar</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Novo Par</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Novo &amp;Trio</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Incluir no máximo</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>e no mínimo</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>Conjuntos &amp;Vencedores</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>Adicionar &amp;Jogos</translation>
    </message>
    <message>
        <source>Select bonus balls to be used in building lottery entries.
If no bonus balls are selected, Vandor will draw from
the full range of bonus ball values to build lottery entries.</source>
        <translation>Selecione as bolas extras a usar na montagem das apostas.
Se nenhuma bola extra for selecionada, o Vandor usará
toda a faixa de bolas extras para montar as apostas.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Set %1</source>
        <extracomment>A number set: %1 is its number.</extracomment>
        <translation>Conjunto %1</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Dezenas</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;ares</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>T&amp;rios</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Conjunto &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Conjunto &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Conjunto &amp;3</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message numerus="yes">
        <source> %1 of the %2 lines became number sets.</source>
        <translation>
            <numerusform> %1 dos %2 jogos virou conjunto de dezenas.</numerusform>
            <numerusform> %1 dos %2 jogos viraram conjuntos de dezenas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickOptions</name>
    <message>
        <source>One Click Options</source>
        <translation>Opções do Um Clique</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 acertos</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickResults</name>
    <message>
        <source>One Click Prediction</source>
        <translation>Previsão em Um Clique</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceitos</translation>
    </message>
    <message>
        <source>Lines left</source>
        <translation>Jogos restantes</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frio</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Atrasado</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 acertos</translation>
    </message>
    <message>
        <source>(none in status)</source>
        <translation>(nenhum neste estado)</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries for at least %2 correct are now the current lines (from %3 built).</source>
        <translation>
            <numerusform>%1 aposta para pelo menos %2 acertos agora é o jogo atual (de %3 montados).</numerusform>
            <numerusform>%1 apostas para pelo menos %2 acertos agora são os jogos atuais (de %3 montados).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Back-test...</source>
        <translation>&amp;Teste retroativo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOpenLottery</name>
    <message>
        <source>Select Lottery</source>
        <translation>Selecionar a Loteria</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>Most recent
draw on file</source>
        <translation>Sorteio mais recente
registrado</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPassFilters</name>
    <message>
        <source>Select number of filters categories  to pass</source>
        <translation>Selecione o número de categorias de filtros a aprovar</translation>
    </message>
    <message>
        <source>Select the number of correct filter categories you expect for  the next draw</source>
        <translation>Selecione o número de categorias de filtros corretas que você espera no próximo sorteio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Correct Filter Cats</source>
        <translation>Categorias Corretas</translation>
    </message>
    <message>
        <source>Jackpots Won</source>
        <translation>Prêmios Principais Ganhos</translation>
    </message>
    <message>
        <source>Build Lines</source>
        <translation>Jogos Montados</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPerm</name>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Configuração da Redução do Conjunto de Jogos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Redução &amp;padrão</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Redução ó&amp;tima</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Se um jogo da lista completa ganhar o prêmio principal...</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Mínimo de apostas</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Máximo de retorno</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Otimizar para</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Nº de passagens</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Resultado garantido exigido na lista reduzida</translation>
    </message>
    <message>
        <source>Winning entries</source>
        <translation>Apostas premiadas</translation>
    </message>
    <message>
        <source>Numbers correct</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Pelo menos 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Pelo menos 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Pelo menos 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Pelo menos 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Pelo menos 10</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>At least &amp;%1</source>
        <translation>Pelo menos &amp;%1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermResults</name>
    <message>
        <source>If the full list contains the winning line</source>
        <translation>Se a lista completa contiver o jogo sorteado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Garantia &amp;Reduzida</translation>
    </message>
    <message>
        <source>&amp;Improve...</source>
        <translation>&amp;Melhorar...</translation>
    </message>
    <message>
        <source>Search for a shorter list with the same guarantee</source>
        <translation>Procurar uma lista mais curta com a mesma garantia</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermbox</name>
    <message>
        <source>Building Reduced List</source>
        <translation>Montando a Lista Reduzida</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Tamanho da lista reduzida :</translation>
    </message>
    <message>
        <source>Best list so far</source>
        <translation>Melhor lista até agora</translation>
    </message>
    <message>
        <source>This pass:</source>
        <translation>Esta passagem:</translation>
    </message>
    <message>
        <source>All passes:</source>
        <translation>Todas as passagens:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintCoupSetup</name>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Configurar a Impressão do Volante</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Impressão &amp;invertida</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Margens superior e esquerda</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Margem x do quadro principal:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Margem y do quadro principal:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Margem x das bolas extras:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Margem y das bolas extras:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Margens da impressora</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Encontrar as Margens de Impressão</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Margem superior:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Margem lateral:</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Todas as medidas são em unidades de 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Impressão de &amp;Teste</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar Impressão</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintRange</name>
    <message>
        <source>Printing Coupons</source>
        <translation>Imprimindo os Volantes</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Imprimindo os Jogos</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimir &amp;Tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Imprimir:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Imprimir as páginas:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.
To print a range of coupons enter the start and end
coupon numbers, e.g. 12, 24.</source>
        <translation>Para imprimir um único volante, digite o número do volante.
Para imprimir uma faixa de volantes, digite os números do
primeiro e do último volante, por exemplo 12, 24.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrnMargins</name>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Encontrando as Margens da Impressora</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line
in the top left corner of a blank sheet of paper.

Measure the distance from the top edge of the paper to
the horizontal line (marked &quot;Top&quot;) and enter it as the
top margin; measure the distance from the left edge of
the paper to the vertical line (marked &quot;Side&quot;) and
enter it as the side margin.

All measurements are in units of 0.1mm.</source>
        <translation>Selecione OK para imprimir uma linha vertical e uma horizontal
no canto superior esquerdo de uma folha de papel em branco.

Meça a distância da borda superior do papel até
a linha horizontal (marcada &quot;Top&quot;) e digite-a como a
margem superior; meça a distância da borda esquerda do
papel até a linha vertical (marcada &quot;Side&quot;) e
digite-a como a margem lateral.

Todas as medidas são em unidades de 0,1 mm.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelReducedGuar</name>
    <message>
        <source>No. of entries.</source>
        <translation>Nº de apostas.</translation>
    </message>
    <message>
        <source>Reduced Guarantee</source>
        <translation>Garantia Reduzida</translation>
    </message>
    <message>
        <source>Results if the full list contains the winning line.</source>
        <translation>Resultados se a lista completa contiver o jogo sorteado.</translation>
    </message>
    <message>
        <source>Probability that these entries will
contain at least %1 correct numbers.</source>
        <translation>Probabilidade de estas apostas
terem pelo menos %1 acertos.</translation>
    </message>
    <message>
        <source>Select required guarantee level.</source>
        <translation>Selecione o nível de garantia exigido.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsImport</name>
    <message>
        <source>Import Results File - %1</source>
        <translation>Importar Arquivo de Resultados - %1</translation>
    </message>
    <message>
        <source>How the file is read</source>
        <translation>Como o arquivo é lido</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Column names</source>
        <translation>Nomes das colunas</translation>
    </message>
    <message>
        <source>A draw</source>
        <translation>Um sorteio</translation>
    </message>
    <message>
        <source>ROLE:COLUMNS items, columns counted from 1: date, day, month, year, draw, main, bonus, winners=CATEGORY, prize=CATEGORY, e.g. date:1,main:2-7,bonus:8</source>
        <translation>itens FUNÇÃO:COLUNAS, colunas contadas a partir de 1: date, day, month, year, draw, main, bonus, winners=FAIXA, prize=FAIXA, por exemplo date:1,main:2-7,bonus:8</translation>
    </message>
    <message>
        <source>first date (YYYY-MM-DD)</source>
        <translation>início (AAAA-MM-DD)</translation>
    </message>
    <message>
        <source>last date (YYYY-MM-DD)</source>
        <translation>fim (AAAA-MM-DD)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Ask for each date</source>
        <translation>Perguntar para cada data</translation>
    </message>
    <message>
        <source>Replace the history&apos;s draws</source>
        <translation>Substituir os sorteios do histórico</translation>
    </message>
    <message>
        <source>Keep the history&apos;s draws</source>
        <translation>Manter os sorteios do histórico</translation>
    </message>
    <message>
        <source>only when another file holds them</source>
        <translation>somente quando outro arquivo os contém</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation>&amp;Datas:</translation>
    </message>
    <message>
        <source>First &amp;row:</source>
        <translation>Primeira &amp;linha:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colunas:</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Bonus file:</source>
        <translation>Arquivo de extras:</translation>
    </message>
    <message>
        <source>Dates held &amp;already:</source>
        <translation>Datas já &amp;registradas:</translation>
    </message>
    <message>
        <source>What the import will do</source>
        <translation>O que a importação fará</translation>
    </message>
    <message>
        <source>Use the dates that &amp;fit</source>
        <translation>Usar as datas que se &amp;encaixam</translation>
    </message>
    <message>
        <source>Rows that will be refused:</source>
        <translation>Linhas que serão recusadas:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colunas: %1</translation>
    </message>
    <message>
        <source>The date range needs dates like 2015-10-10.</source>
        <translation>O intervalo de datas precisa de datas como 2015-10-10.</translation>
    </message>
    <message>
        <source>Reading the results file...</source>
        <translation>Lendo o arquivo de resultados...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importar Arquivo de Resultados</translation>
    </message>
    <message>
        <source>%1, separated by %2%3.</source>
        <translation>%1, separadas por %2%3.</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulações</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>espaços</translation>
    </message>
    <message>
        <source>, column names in the first row</source>
        <translation>, nomes das colunas na primeira linha</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>(%1 more rows refused)</source>
        <translation>(mais %1 linhas recusadas)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsSource</name>
    <message>
        <source>Results Source</source>
        <translation>Fonte dos Resultados</translation>
    </message>
    <message>
        <source>%1 publishes the draws of %2 in these files:</source>
        <translation>%1 publica os sorteios de %2 nestes arquivos:</translation>
    </message>
    <message>
        <source>None known: no results file is known for %1. Add the address of a results file that its lottery publishes (CSV or text, or a zip archive holding one).</source>
        <translation>Nenhuma conhecida: não se conhece nenhum arquivo de resultados de %1. Adicione o endereço de um arquivo de resultados publicado pela loteria (CSV ou texto, ou um arquivo zip que contenha um).</translation>
    </message>
    <message>
        <source>The results files of %1:</source>
        <translation>Os arquivos de resultados de %1:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>detected (e.g. date:1,main:2-7,bonus:8)</source>
        <translation>detectado (por exemplo date:1,main:2-7,bonus:8)</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Yes, the first row names the columns</source>
        <translation>Sim, a primeira linha dá os nomes das colunas</translation>
    </message>
    <message>
        <source>No, the first row is a draw</source>
        <translation>Não, a primeira linha é um sorteio</translation>
    </message>
    <message>
        <source>the one .csv or .txt file</source>
        <translation>o único arquivo .csv ou .txt</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>(empty: all its draws)</source>
        <translation>(vazio: todos os seus sorteios)</translation>
    </message>
    <message>
        <source>Selected source</source>
        <translation>Fonte selecionada</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>En&amp;dereço:</translation>
    </message>
    <message>
        <source>Draws &amp;from:</source>
        <translation>Sorteios de&amp;sde:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colunas:</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>F&amp;ormato da data:</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <translation>Linha de ca&amp;beçalho:</translation>
    </message>
    <message>
        <source>File in a &amp;zip archive:</source>
        <translation>Arquivo dentro de um arquivo &amp;zip:</translation>
    </message>
    <message>
        <source>Chec&amp;k for new draws whenever this lottery is opened</source>
        <translation>&amp;Verificar se há novos sorteios sempre que esta loteria for aberta</translation>
    </message>
    <message>
        <source>Type the address of the results file.</source>
        <translation>Digite o endereço do arquivo de resultados.</translation>
    </message>
    <message>
        <source>The dates need the form YYYY-MM-DD, e.g. 2015-10-10.</source>
        <translation>As datas precisam do formato AAAA-MM-DD, por exemplo 2015-10-10.</translation>
    </message>
    <message>
        <source>Source %1: %2</source>
        <translation>Fonte %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSalin</name>
    <message>
        <source>Save Line Set</source>
        <translation>Salvar o Conjunto de Jogos</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Novo conjunto de jogos</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>&amp;Atualizar o conjunto atual</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Título do conjunto de jogos:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSaveFilt</name>
    <message>
        <source>Filter file:  %1</source>
        <translation>Arquivo de filtros:  %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Título do conjunto de filtros:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelFilt</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelln</name>
    <message>
        <source>Select Line Set</source>
        <translation>Selecionar o Conjunto de Jogos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSettings</name>
    <message>
        <source>Lottery Settings</source>
        <translation>Configurações da Loteria</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Mesmo conjunto de bolas do sorteio principal</translation>
    </message>
    <message>
        <source>Separate set of bonus balls</source>
        <translation>Conjunto separado de bolas extras</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Vários sorteios por dia</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Colocar antes do val&amp;or</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 extra correta</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 extras corretas</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Layout do Volante</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>&amp;Apostar Somente em Dias Selecionados</translation>
    </message>
    <message>
        <source>Results &amp;Source…</source>
        <translation>&amp;Fonte dos Resultados…</translation>
    </message>
    <message>
        <source>Once the new lottery is saved, Lottery Settings gives its results source.</source>
        <translation>Depois que a nova loteria for salva, Configurações da Loteria mostra a sua fonte de resultados.</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nome da loteria:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>How the lottery&apos;s draw is made: balls drawn, from how many (a noun).</extracomment>
        <translation>Sorteio</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Bolas sorteadas:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Bolas extras sorteadas:</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Tamanho do conjunto de bolas extras:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Símbolo da moeda:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Prêmio principal</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Outros prêmios</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 bola extra</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 bolas extras</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStart</name>
    <message>
        <source>Vandor lists sets of winning group filters, based on an
analysis of past results.

These filter sets can be a useful starting point for developing
a set of filters. They can be accessed from the tool bar or
from the Analysis menu.

Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.
These can be accessed from the Zorvex menu.

Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>O Vandor lista conjuntos de filtros de grupo vencedores, com base em uma
análise dos resultados anteriores.

Esses conjuntos de filtros podem ser um bom ponto de partida para montar
um conjunto de filtros. Eles podem ser acessados pela barra de ferramentas ou
pelo menu Análise.

Outra abordagem é selecionar filtros &quot;Quentes&quot; ou &quot;Frios&quot;.
Eles podem ser acessados pelo menu Zorvex.

Clique no botão &quot;Carregar&quot; para carregar alguns filtros de grupo.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of
numbers.

One way of doing this is to select numbers by placing the
mouse cursor over the bar corresponding to the required
number and clicking the left mouse button.

Or you can use of the &quot;Winning Number Set&quot; feature to
generate a set of numbers for you.</source>
        <translation>Em seguida, você pode criar filtros adicionais com base em conjuntos de
dezenas.

Uma forma de fazer isso é selecionar as dezenas posicionando o
cursor do mouse sobre a barra da dezena desejada
e clicando com o botão esquerdo do mouse.

Ou você pode usar o recurso &quot;Conjunto de Dezenas Vencedoras&quot; para
gerar um conjunto de dezenas para você.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the
Zorvex.

Go back to add more filters if you want to.

The next step is to run the Zorvex to generate a list of
possible lottery entries based on these filters.</source>
        <translation>Agora você tem alguns filtros de grupo e de dezenas carregados no
Zorvex.

Volte para adicionar mais filtros, se quiser.

O próximo passo é executar o Zorvex para gerar uma lista de
possíveis apostas com base nesses filtros.</translation>
    </message>
    <message>
        <source>You may find that the Zorvex has found no lines which
match your filters, or it may have found a much larger number
than you could possibly want.

The next 2 screens describe ways of dealing with these
outcomes.</source>
        <translation>Pode ser que o Zorvex não encontre nenhum jogo que
corresponda aos seus filtros, ou que encontre muito mais jogos
do que você gostaria.

As 2 telas seguintes descrevem formas de lidar com esses
resultados.</translation>
    </message>
    <message>
        <source>No lines found:

     - change the build options to accept lines which fail
        one or more  filters.

     - go back and change your number sets.

     - go back and choose new group filters.</source>
        <translation>Nenhum jogo encontrado:

     - mude as opções de montagem para aceitar jogos reprovados
        em um ou mais filtros.

     - volte e mude seus conjuntos de dezenas.

     - volte e escolha novos filtros de grupo.</translation>
    </message>
    <message>
        <source>Too many lines found:

     - select &quot;Reduce&quot; to reduce the list size - the Help file
        explains the features available and how to use them.

     - check &quot;Build reduced list&quot; in the build options and
        rebuild the list.</source>
        <translation>Jogos demais encontrados:

     - selecione &quot;Reduzir&quot; para diminuir o tamanho da lista - a Ajuda
        explica os recursos disponíveis e como usá-los.

     - marque &quot;Montar lista reduzida&quot; nas opções de montagem e
        monte a lista de novo.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you
can test them to see how they would have performed if you
had entered them in earlier draws.

Good luck!</source>
        <translation>Quando estiver satisfeito com a sua lista de apostas, você
pode testá-las para ver como teriam se saído se você
as tivesse feito em sorteios anteriores.

Boa sorte!</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Carregar
filtros
de grupo</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Carregar
filtros de
dezenas</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Montar
as
apostas</translation>
    </message>
    <message>
        <source>Zorvex
options</source>
        <translation>Opções
do Zorvex</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Reduzir
as
apostas</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Conferir
as apostas
</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistente de Início Rápido</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Avançar &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStat</name>
    <message>
        <source>Import &amp;Results File…</source>
        <translation>Importar &amp;Arquivo de Resultados…</translation>
    </message>
    <message>
        <source>&amp;Fetch the Draws from %1</source>
        <translation>&amp;Buscar os Sorteios em %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSupport</name>
    <message>
        <source>Vandor Support</source>
        <translation>Suporte Vandor</translation>
    </message>
    <message>
        <source>Describe your question or problem:</source>
        <translation>Descreva sua dúvida ou problema:</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar E-mail</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelTour</name>
    <message>
        <source>Vandor offers a range of powerful tools to help you select
entries for your favourite lottery.

It comes with data files covering most of the great 5 and 6 ball
lotteries from around the world.

Click Next for a guided tour of the Vandor system.</source>
        <translation>O Vandor oferece uma série de ferramentas poderosas para ajudar você a escolher
apostas para a sua loteria favorita.

Ele vem com arquivos de dados que cobrem a maioria das grandes loterias de 5 e 6
dezenas do mundo.

Clique em Avançar para um passeio guiado pelo sistema Vandor.</translation>
    </message>
    <message>
        <source>Vandor uses filters to isolate selected entries.

Filters can be combined to generate a wide range
of selection criteria.

There are two kinds of filter:

    Group filters.
    Number filters.

Some group filters can be defined by the user.</source>
        <translation>O Vandor usa filtros para isolar as apostas selecionadas.

Os filtros podem ser combinados para gerar uma ampla variedade
de critérios de seleção.

Há dois tipos de filtro:

    Filtros de grupo.
    Filtros de dezenas.

Alguns filtros de grupo podem ser definidos pelo usuário.</translation>
    </message>
    <message>
        <source>Group filters group numbers in various ways -
e.g. odd and even.

You specify how the numbers in your entries
should be distributed between these groups.

So, picking 2-4 in the Odd-Even filter selects entries which
contain 2 odd and 4 even numbers.</source>
        <translation>Os filtros de grupo agrupam as dezenas de várias formas -
por exemplo, ímpares e pares.

Você indica como as dezenas das suas apostas
devem se distribuir entre esses grupos.

Assim, escolher 2-4 no filtro Ímpares-Pares seleciona apostas que
contêm 2 dezenas ímpares e 4 pares.</translation>
    </message>
    <message>
        <source>Number filters accept or reject numbers according
to their value, for example by testing whether they
belong to a set of numbers which you have defined.

Vandor identifies the most commonly occurring pairs and
groups of 3 numbers in past lottery results and allows you
to use them to create filters.</source>
        <translation>Os filtros de dezenas aceitam ou rejeitam dezenas de acordo
com o seu valor, por exemplo verificando se elas
pertencem a um conjunto de dezenas definido por você.

O Vandor identifica os pares e os grupos de 3 dezenas que
mais saem nos resultados anteriores e permite
usá-los para criar filtros.</translation>
    </message>
    <message>
        <source>Once a set of filters has been chosen, select &quot;Build Lines&quot;
to bring the powerful Zorvex Engine into action.

This tests every possible lottery entry against your filters.

Entries which pass the filters are saved for you to view or to
process further.</source>
        <translation>Depois de escolher um conjunto de filtros, selecione &quot;Montar Jogos&quot;
para colocar em ação o poderoso Motor Zorvex.

Ele testa todas as apostas possíveis da loteria com os seus filtros.

As apostas aprovadas nos filtros são guardadas para você ver ou
processar depois.</translation>
    </message>
    <message>
        <source>When you have a list of possible lottery entries, you can
check them against past results, save them to file, or
print them directly onto your lottery coupons.

If the number of entries is too large, Vandor can produce
a much shorter list which is guaranteed to win at least
a smaller prize if the full list holds the jackpot.</source>
        <translation>Quando tiver uma lista de apostas possíveis, você pode
conferi-las com os resultados anteriores, salvá-las em arquivo ou
imprimi-las diretamente nos seus volantes.

Se o número de apostas for grande demais, o Vandor pode gerar
uma lista bem mais curta que garante ganhar pelo menos
um prêmio menor se a lista completa contiver o prêmio principal.</translation>
    </message>
    <message>
        <source>Vandor tools include:

Winning filters - a list of the filters which have won
most jackpots in the past.

Winning numbers - the number sets which have done best in
past draws.

The Line analyser - finds the filters which match any
specified line.</source>
        <translation>As ferramentas do Vandor incluem:

Filtros vencedores - uma lista dos filtros que ganharam
mais prêmios principais no passado.

Dezenas vencedoras - os conjuntos de dezenas que se saíram melhor
nos sorteios anteriores.

O Analisador de Jogos - encontra os filtros que correspondem a
qualquer jogo indicado.</translation>
    </message>
    <message>
        <source>Getting started:

The &quot;Quick Start Wizard&quot; helps you to build and use
a set of filters.

It takes you through easy to follow steps to generate
and test a list of lottery entries.

Good luck!</source>
        <translation>Para começar:

O &quot;Assistente de Início Rápido&quot; ajuda você a montar e usar
um conjunto de filtros.

Ele guia você por passos fáceis de seguir para gerar
e testar uma lista de apostas.

Boa sorte!</translation>
    </message>
    <message>
        <source>Vandor - A Quick Guide</source>
        <translation>Vandor - Um Guia Rápido</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Avançar &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again.</source>
        <translation>Não mostrar esta tela novamente.</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Início Rápido</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemplos</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateDraws</name>
    <message>
        <source>Update Draws</source>
        <translation>Atualizar Sorteios</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateServer</name>
    <message>
        <source>Update Server</source>
        <translation>Servidor de Atualização</translation>
    </message>
    <message>
        <source>The address of the web server that offers new lotteries, the latest draws and news (for example http://127.0.0.1:8000). Leave it empty to work offline.</source>
        <translation>O endereço do servidor web que oferece novas loterias, os últimos sorteios e notícias (por exemplo http://127.0.0.1:8000). Deixe vazio para trabalhar off-line.</translation>
    </message>
    <message>
        <source>none: work offline</source>
        <translation>nenhum: trabalhar off-line</translation>
    </message>
    <message>
        <source>The update server&apos;s address must begin with http:// or https:// and name a host.</source>
        <translation>O endereço do servidor de atualização deve começar com http:// ou https:// e indicar um host.</translation>
    </message>
    <message>
        <source>&amp;Check for updates now</source>
        <translation>&amp;Verificar atualizações agora</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUser</name>
    <message>
        <source>User defined - %1</source>
        <translation>Definido pelo usuário - %1</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Definir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWebMessages</name>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Notícias, Dicas e Sugestões</translation>
    </message>
    <message>
        <source>&amp;Visit The Vandor Web Site</source>
        <translation>&amp;Visitar o Site da Vandor</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWeekdays</name>
    <message>
        <source>Set Draws to Play</source>
        <translation>Definir os Sorteios a Apostar</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>&amp;Apostar em todos os sorteios</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Apostar s&amp;omente nos sorteios selecionados</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Domingo</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Segunda-feira</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Terça-feira</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Quarta-feira</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Q&amp;uinta-feira</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>S&amp;exta-feira</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sá&amp;bado</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinCount</name>
    <message>
        <source>Winning Lines</source>
        <translation>Jogos Premiados</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinDraw</name>
    <message>
        <source>Jackpot</source>
        <translation>Prêmio principal</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Cinco acertos + extra</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Cinco acertos</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Quatro acertos + extra</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Quatro acertos</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Três acertos + extra</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Três acertos</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Dois acertos + extra</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Dois acertos</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Um acerto + extra</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Um acerto</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Só a extra</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Resultado - Sorteio da Loteria</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw shown (a noun).</extracomment>
        <translation>Sorteio</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Sorteio:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Dezenas:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Extra:</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Prêmios</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Nº de ganhadores</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Prêmios pagos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFiltSetup</name>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtros Vencedores - Configuração</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Basear os filtros vencedores em</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFilters</name>
    <message>
        <source>Filters
in set</source>
        <translation>Filtros
no conjunto</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Prêmios principais
cobertos</translation>
    </message>
    <message>
        <source>Draw
history</source>
        <translation>Histórico de
sorteios</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Carregar Filtros</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>Confi&amp;gurar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%1 filter sets allowing between %2 and %3 filters to fail.</source>
        <translation>
            <numerusform>%1 conjunto de filtros que permite reprovar entre %2 e %3 filtros.</numerusform>
            <numerusform>%1 conjuntos de filtros que permitem reprovar entre %2 e %3 filtros.</numerusform>
        </translation>
    </message>
    <message>
        <source>No filter set covers enough of the draws.</source>
        <translation>Nenhum conjunto de filtros cobre sorteios suficientes.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinline</name>
    <message>
        <source>Six</source>
        <extracomment>Rows of the prize table: how many main numbers are correct.</extracomment>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 bolas extras corretas</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 bola extra correta</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 bolas extras corretas</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Editor do Resultado</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw being edited (a noun).</extracomment>
        <translation>Sorteio</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Sorteio:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Extra:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Dezenas:</translation>
    </message>
    <message>
        <source>Winners and winnings</source>
        <translation>Ganhadores e prêmios</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Ganhadores</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Prêmios pagos</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Prêmio principal</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Amounts may be typed with &quot;.&quot; or &quot;,&quot; groups.</source>
        <translation>Os valores podem ser digitados com separadores &quot;.&quot; ou &quot;,&quot;.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinners</name>
    <message>
        <source>Winning Entries</source>
        <translation>Apostas Premiadas</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Ver Sorteio</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Exibir:</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Apostas premiadas:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Sorteios conferidos:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Apostas conferidas:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Winning draws</source>
        <translation>Sorteios premiados</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinsets</name>
    <message>
        <source>&lt;pre&gt;  Numbers  Jackpots   Draw history
  in set   covered&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;  Dezenas  Prêmios    Histórico de
  no conj. princ.     sorteios&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Numbers:%1</source>
        <translation>Dezenas:%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 number sets with between %2 and %3 numbers selected from each set.</source>
        <translation>
            <numerusform>%1 conjunto de dezenas com entre %2 e %3 dezenas selecionadas de cada conjunto.</numerusform>
            <numerusform>%1 conjuntos de dezenas com entre %2 e %3 dezenas selecionadas de cada conjunto.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Carregar Conjunto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monospace</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CMainFrame</name>
    <message>
        <source>Save As</source>
        <translation>Salvar Como</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Barra de Ferramentas Padrão</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (somente leitura)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ChartView</name>
    <message>
        <source>No number pairs found.</source>
        <translation>Nenhum par de dezenas encontrado.</translation>
    </message>
    <message>
        <source>No number triads found.</source>
        <translation>Nenhum trio de dezenas encontrado.</translation>
    </message>
    <message>
        <source>No numbers found.</source>
        <translation>Nenhuma dezena encontrada.</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Máx. %1</translation>
    </message>
    <message>
        <source>Min %1</source>
        <translation>Mín. %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CommandTable</name>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Abrir &amp;Loteria</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Abrir outra loteria</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Abrir Loteria</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Editar Loteria</translation>
    </message>
    <message>
        <source>Change the settings of the current lottery</source>
        <translation>Alterar as configurações da loteria atual</translation>
    </message>
    <message>
        <source>Edit Lottery</source>
        <translation>Editar Loteria</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>No&amp;va Loteria</translation>
    </message>
    <message>
        <source>Create a lottery of your own</source>
        <translation>Criar uma loteria própria</translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation>Nova Loteria</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>&amp;Abrir Arquivo de Filtros</translation>
    </message>
    <message>
        <source>Use another filter file of this lottery size</source>
        <translation>Usar outro arquivo de filtros deste tamanho de loteria</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Abrir Arquivo de Filtros</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>&amp;Novo Arquivo de Filtros</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Começar um novo arquivo de filtros</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Novo Arquivo de Filtros</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>E&amp;xportar um Arquivo de Trabalho</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copiar um arquivo de trabalho para outra pasta</translation>
    </message>
    <message>
        <source>Export a Working File</source>
        <translation>Exportar um Arquivo de Trabalho</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importar um Arquivo de Trabalho</translation>
    </message>
    <message>
        <source>Copy a working file into the data folder</source>
        <translation>Copiar um arquivo de trabalho para a pasta de dados</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importar um Arquivo de Trabalho</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Enviar para a &amp;Impressora</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Imprimir os jogos atuais</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Imprimir Jogos</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Enviar para &amp;Arquivo</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Gravar os jogos atuais em um arquivo de texto</translation>
    </message>
    <message>
        <source>Lines to File</source>
        <translation>Jogos para Arquivo</translation>
    </message>
    <message>
        <source>Send to &amp;CSV File...</source>
        <translation>Enviar para Arquivo &amp;CSV...</translation>
    </message>
    <message>
        <source>Write the current lines to a CSV file, one column per number</source>
        <translation>Gravar os jogos atuais em um arquivo CSV, uma coluna por dezena</translation>
    </message>
    <message>
        <source>Lines to CSV File</source>
        <translation>Jogos para Arquivo CSV</translation>
    </message>
    <message>
        <source>Print the group statistics</source>
        <translation>Imprimir as estatísticas de grupos</translation>
    </message>
    <message>
        <source>Print Group Statistics</source>
        <translation>Imprimir Estatísticas de Grupos</translation>
    </message>
    <message>
        <source>Write the group statistics to a text file</source>
        <translation>Gravar as estatísticas de grupos em um arquivo de texto</translation>
    </message>
    <message>
        <source>Group Statistics to File</source>
        <translation>Estatísticas de Grupos para Arquivo</translation>
    </message>
    <message>
        <source>Print the draws statistics</source>
        <translation>Imprimir as estatísticas dos sorteios</translation>
    </message>
    <message>
        <source>Print Draws Statistics</source>
        <translation>Imprimir Estatísticas dos Sorteios</translation>
    </message>
    <message>
        <source>Write the draws statistics to a text file</source>
        <translation>Gravar as estatísticas dos sorteios em um arquivo de texto</translation>
    </message>
    <message>
        <source>Draws Statistics to File</source>
        <translation>Estatísticas dos Sorteios para Arquivo</translation>
    </message>
    <message>
        <source>Print the number statistics</source>
        <translation>Imprimir as estatísticas das dezenas</translation>
    </message>
    <message>
        <source>Print Number Statistics</source>
        <translation>Imprimir Estatísticas das Dezenas</translation>
    </message>
    <message>
        <source>Write the number statistics to a text file</source>
        <translation>Gravar as estatísticas das dezenas em um arquivo de texto</translation>
    </message>
    <message>
        <source>Number Statistics to File</source>
        <translation>Estatísticas das Dezenas para Arquivo</translation>
    </message>
    <message>
        <source>Print the number pair statistics</source>
        <translation>Imprimir as estatísticas dos pares de dezenas</translation>
    </message>
    <message>
        <source>Print Pair Statistics</source>
        <translation>Imprimir Estatísticas dos Pares</translation>
    </message>
    <message>
        <source>Write the number pair statistics to a text file</source>
        <translation>Gravar as estatísticas dos pares de dezenas em um arquivo de texto</translation>
    </message>
    <message>
        <source>Pair Statistics to File</source>
        <translation>Estatísticas dos Pares para Arquivo</translation>
    </message>
    <message>
        <source>Print the number triad statistics</source>
        <translation>Imprimir as estatísticas dos trios de dezenas</translation>
    </message>
    <message>
        <source>Print Triad Statistics</source>
        <translation>Imprimir Estatísticas dos Trios</translation>
    </message>
    <message>
        <source>Write the number triad statistics to a text file</source>
        <translation>Gravar as estatísticas dos trios de dezenas em um arquivo de texto</translation>
    </message>
    <message>
        <source>Triad Statistics to File</source>
        <translation>Estatísticas dos Trios para Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Save your work and quit Sorvanta</source>
        <translation>Salvar o seu trabalho e sair do Sorvanta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Assistente de &amp;Início Rápido</translation>
    </message>
    <message>
        <source>Build a filter set step by step</source>
        <translation>Montar um conjunto de filtros passo a passo</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistente de Início Rápido</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtros &amp;Quentes e Frios</translation>
    </message>
    <message>
        <source>Choose filters by how hot or cold their groups are</source>
        <translation>Escolher filtros pelo quanto os seus grupos estão quentes ou frios</translation>
    </message>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Filtros Quentes e Frios</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Conjuntos de &amp;Dezenas Quentes</translation>
    </message>
    <message>
        <source>Find the number sets that covered recent draws</source>
        <translation>Encontrar os conjuntos de dezenas que cobriram os sorteios recentes</translation>
    </message>
    <message>
        <source>Hot Number Sets</source>
        <translation>Conjuntos de Dezenas Quentes</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Remover os Filtros Atuais</translation>
    </message>
    <message>
        <source>Clear every filter of the current filter set</source>
        <translation>Limpar todos os filtros do conjunto de filtros atual</translation>
    </message>
    <message>
        <source>Remove Current Filters</source>
        <translation>Remover os Filtros Atuais</translation>
    </message>
    <message>
        <source>&amp;Copy filter set</source>
        <translation>&amp;Copiar o conjunto de filtros</translation>
    </message>
    <message>
        <source>Copy the current filter set to the clipboard</source>
        <translation>Copiar o conjunto de filtros atual para a área de transferência</translation>
    </message>
    <message>
        <source>Copy Filter Set</source>
        <translation>Copiar o Conjunto de Filtros</translation>
    </message>
    <message>
        <source>&amp;Paste filter set</source>
        <translation>C&amp;olar o conjunto de filtros</translation>
    </message>
    <message>
        <source>Take a filter set from the clipboard</source>
        <translation>Pegar um conjunto de filtros da área de transferência</translation>
    </message>
    <message>
        <source>Paste Filter Set</source>
        <translation>Colar o Conjunto de Filtros</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Carregar Conjunto de &amp;Filtros</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Carregar um conjunto de filtros salvo</translation>
    </message>
    <message>
        <source>Load Filter Set</source>
        <translation>Carregar Conjunto de Filtros</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Carregar Conjunto de &amp;Jogos</translation>
    </message>
    <message>
        <source>Load a saved set of lines</source>
        <translation>Carregar um conjunto de jogos salvo</translation>
    </message>
    <message>
        <source>Load Line Set</source>
        <translation>Carregar Conjunto de Jogos</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Salvar os Filtros Atuais</translation>
    </message>
    <message>
        <source>Save the current filter set under a title</source>
        <translation>Salvar o conjunto de filtros atual com um título</translation>
    </message>
    <message>
        <source>Save Current Filters</source>
        <translation>Salvar os Filtros Atuais</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Sa&amp;lvar os Jogos Atuais</translation>
    </message>
    <message>
        <source>Save the current lines under a title</source>
        <translation>Salvar os jogos atuais com um título</translation>
    </message>
    <message>
        <source>Save Current Lines</source>
        <translation>Salvar os Jogos Atuais</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>E&amp;xcluir Conjunto de Filtros</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Excluir um conjunto de filtros salvo</translation>
    </message>
    <message>
        <source>Delete Filter Set</source>
        <translation>Excluir Conjunto de Filtros</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>Excl&amp;uir Conjunto de Jogos</translation>
    </message>
    <message>
        <source>Delete a saved set of lines</source>
        <translation>Excluir um conjunto de jogos salvo</translation>
    </message>
    <message>
        <source>Delete Line Set</source>
        <translation>Excluir Conjunto de Jogos</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>&amp;Editor de Jogos</translation>
    </message>
    <message>
        <source>View and edit the current lines</source>
        <translation>Ver e editar os jogos atuais</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Editor de Jogos</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Show and type dates day first</source>
        <translation>Mostrar e digitar as datas com o dia primeiro</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Dia primeiro</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/DD/AAAA</translation>
    </message>
    <message>
        <source>Show and type dates month first</source>
        <translation>Mostrar e digitar as datas com o mês primeiro</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mês primeiro</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Previsão em Um Clique</translation>
    </message>
    <message>
        <source>Predict and reduce in one step</source>
        <translation>Prever e reduzir em um só passo</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analisador de Jogos</translation>
    </message>
    <message>
        <source>Analyse one line group by group</source>
        <translation>Analisar um jogo grupo por grupo</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analisador de Jogos</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Ver e editar os sorteios anteriores</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Deze&amp;nas Sorteadas</translation>
    </message>
    <message>
        <source>Chart of the winning numbers; choose number filters</source>
        <translation>Gráfico das dezenas sorteadas; escolha filtros de dezenas</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Dezenas Sorteadas</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>&amp;Filtros Vencedores</translation>
    </message>
    <message>
        <source>Filter sets that would have caught past jackpots</source>
        <translation>Conjuntos de filtros que teriam pegado prêmios principais anteriores</translation>
    </message>
    <message>
        <source>Winning Filters</source>
        <translation>Filtros Vencedores</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>&amp;Janela de Filtros</translation>
    </message>
    <message>
        <source>Bring the Filters window to the front</source>
        <translation>Trazer a janela Filtros para a frente</translation>
    </message>
    <message>
        <source>Filters Window</source>
        <translation>Janela de Filtros</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Estatísticas de &amp;Grupos</translation>
    </message>
    <message>
        <source>Bring the Group Statistics window to the front</source>
        <translation>Trazer a janela Estatísticas de Grupos para a frente</translation>
    </message>
    <message>
        <source>Group Statistics</source>
        <translation>Estatísticas de Grupos</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Estatísticas dos &amp;Sorteios</translation>
    </message>
    <message>
        <source>Bring the Draws Statistics window to the front</source>
        <translation>Trazer a janela Estatísticas dos Sorteios para a frente</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Estatísticas dos Sorteios</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Estatísticas das &amp;Dezenas</translation>
    </message>
    <message>
        <source>Bring the Winning Numbers window to the front</source>
        <translation>Trazer a janela Dezenas Sorteadas para a frente</translation>
    </message>
    <message>
        <source>Number Statistics</source>
        <translation>Estatísticas das Dezenas</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Pares de Dezenas</translation>
    </message>
    <message>
        <source>Bring the Winning Pairs window to the front</source>
        <translation>Trazer a janela Pares Sorteados para a frente</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Pares de Dezenas</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>&amp;Trios de Dezenas</translation>
    </message>
    <message>
        <source>Bring the Winning Triads window to the front</source>
        <translation>Trazer a janela Trios Sorteados para a frente</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Trios de Dezenas</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>&amp;Importar Dados do Histórico</translation>
    </message>
    <message>
        <source>Read past draws from a text file</source>
        <translation>Ler os sorteios anteriores de um arquivo de texto</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importar Dados do Histórico</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;xportar Dados do Histórico</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Gravar os sorteios anteriores em um arquivo de texto</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Exportar Dados do Histórico</translation>
    </message>
    <message>
        <source>Import &amp;Results File...</source>
        <translation>Importar Arquivo de &amp;Resultados...</translation>
    </message>
    <message>
        <source>Read past draws from a results file (CSV) as lotteries publish them</source>
        <translation>Ler os sorteios anteriores de um arquivo de resultados (CSV) como as loterias os publicam</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importar Arquivo de Resultados</translation>
    </message>
    <message>
        <source>&amp;Update Draws</source>
        <translation>Atuali&amp;zar Sorteios</translation>
    </message>
    <message>
        <source>Download the lottery&apos;s published results and add the new draws</source>
        <translation>Baixar os resultados publicados da loteria e adicionar os novos sorteios</translation>
    </message>
    <message>
        <source>Update Draws</source>
        <translation>Atualizar Sorteios</translation>
    </message>
    <message>
        <source>Export Results &amp;File...</source>
        <translation>Exportar Arquivo de Res&amp;ultados...</translation>
    </message>
    <message>
        <source>Write the past draws to a CSV results file</source>
        <translation>Gravar os sorteios anteriores em um arquivo de resultados CSV</translation>
    </message>
    <message>
        <source>Export Results File</source>
        <translation>Exportar Arquivo de Resultados</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation>Organizar as janelas de modo que se sobreponham</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Lado a Lado</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Organizar as janelas lado a lado</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Lado a Lado</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barra de Ferramentas &amp;Padrão</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas padrão</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Barra de Ferramentas Padrão</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Barra de Ferramentas de &amp;Sorteios</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas de sorteios</translation>
    </message>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Barra de Ferramentas de Sorteios</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>O conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da Ajuda</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Índ&amp;ice...</translation>
    </message>
    <message>
        <source>The index of the help</source>
        <translation>O índice da ajuda</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Índice da Ajuda</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Tour Guiado</translation>
    </message>
    <message>
        <source>A guided tour of Sorvanta</source>
        <translation>Um tour guiado pelo Sorvanta</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Tour Guiado</translation>
    </message>
    <message>
        <source>&amp;Data and File Management</source>
        <translation>&amp;Dados e Gerenciamento de Arquivos</translation>
    </message>
    <message>
        <source>Help on the data folder and its files</source>
        <translation>Ajuda sobre a pasta de dados e os seus arquivos</translation>
    </message>
    <message>
        <source>Data and File Management</source>
        <translation>Dados e Gerenciamento de Arquivos</translation>
    </message>
    <message>
        <source>Filte&amp;r Categories</source>
        <translation>Categorias de Filt&amp;ros</translation>
    </message>
    <message>
        <source>Help on the filter categories</source>
        <translation>Ajuda sobre as categorias de filtros</translation>
    </message>
    <message>
        <source>Filter Categories</source>
        <translation>Categorias de Filtros</translation>
    </message>
    <message>
        <source>&amp;Filters Window</source>
        <translation>Janela de &amp;Filtros</translation>
    </message>
    <message>
        <source>Help on the Filters window</source>
        <translation>Ajuda sobre a janela Filtros</translation>
    </message>
    <message>
        <source>Help on the line analyser</source>
        <translation>Ajuda sobre o analisador de jogos</translation>
    </message>
    <message>
        <source>Line &amp;Editor</source>
        <translation>&amp;Editor de Jogos</translation>
    </message>
    <message>
        <source>Help on the line editor</source>
        <translation>Ajuda sobre o editor de jogos</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
    <message>
        <source>Help on the statistics windows</source>
        <translation>Ajuda sobre as janelas de estatísticas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Vandor Support</source>
        <translation>S&amp;uporte Vandor</translation>
    </message>
    <message>
        <source>Write to Vandor support</source>
        <translation>Escrever para o suporte da Vandor</translation>
    </message>
    <message>
        <source>Vandor Support</source>
        <translation>Suporte Vandor</translation>
    </message>
    <message>
        <source>&amp;Vandor Web Site</source>
        <translation>Site da &amp;Vandor</translation>
    </message>
    <message>
        <source>Open the Vandor web site</source>
        <translation>Abrir o site da Vandor</translation>
    </message>
    <message>
        <source>Vandor Web Site</source>
        <translation>Site da Vandor</translation>
    </message>
    <message>
        <source>&amp;News, Hints and Tips</source>
        <translation>&amp;Notícias, Dicas e Sugestões</translation>
    </message>
    <message>
        <source>Read the latest news, hints and tips</source>
        <translation>Ler as últimas notícias, dicas e sugestões</translation>
    </message>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Notícias, Dicas e Sugestões</translation>
    </message>
    <message>
        <source>&amp;Update Server...</source>
        <translation>Servidor de &amp;Atualização...</translation>
    </message>
    <message>
        <source>Set the update server that offers lotteries, draws and news</source>
        <translation>Definir o servidor de atualização que oferece loterias, sorteios e notícias</translation>
    </message>
    <message>
        <source>Update Server</source>
        <translation>Servidor de Atualização</translation>
    </message>
    <message>
        <source>&amp;About Vandor...</source>
        <translation>S&amp;obre o Vandor...</translation>
    </message>
    <message>
        <source>Program information, version and copyright</source>
        <translation>Informações do programa, versão e copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help on the window in use</source>
        <translation>Ajuda sobre a janela em uso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>Trans&amp;ferência de Arquivos</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>Imprimir &amp;Jogos</translation>
    </message>
    <message>
        <source>Print &amp;Group Statistics</source>
        <translation>Imprimir Estatísticas de &amp;Grupos</translation>
    </message>
    <message>
        <source>Print Draws &amp;Statistics</source>
        <translation>Imprimir Estatísticas dos &amp;Sorteios</translation>
    </message>
    <message>
        <source>Print N&amp;umber Statistics</source>
        <translation>Imprimir Estatísticas das &amp;Dezenas</translation>
    </message>
    <message>
        <source>Print Number P&amp;air Statistics</source>
        <translation>Imprimir Estatísticas dos &amp;Pares</translation>
    </message>
    <message>
        <source>Print Number &amp;Triad Statistics</source>
        <translation>Imprimir Estatísticas dos Tr&amp;ios</translation>
    </message>
    <message>
        <source>&amp;Zorvex</source>
        <translation>&amp;Zorvex</translation>
    </message>
    <message>
        <source>Da&amp;te Format...</source>
        <translation>Forma&amp;to da Data...</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nálise</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Vandor on the Web</source>
        <translation>&amp;Vandor na Web</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Idio&amp;ma...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Escolher o idioma do programa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsCheckOnOpen</name>
    <message>
        <source>Checking %1 for new draws…</source>
        <translation>Verificando se %1 tem novos sorteios…</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Depois</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Check %1 for new draws each time this lottery opens?</source>
        <translation>Verificar se %1 tem novos sorteios sempre que esta loteria for aberta?</translation>
    </message>
    <message>
        <source>Check %1 for new draws of %2 each time the lottery opens? Lottery Settings &gt; Results Source changes the answer.</source>
        <translation>Verificar em %1 se há novos sorteios de %2 sempre que a loteria for aberta? Configurações da Loteria &gt; Fonte dos Resultados muda a resposta.</translation>
    </message>
    <message>
        <source>The check for new draws was stopped; the history is unchanged.</source>
        <translation>A verificação de novos sorteios foi interrompida; o histórico não mudou.</translation>
    </message>
    <message>
        <source>The check for new draws failed: %1</source>
        <translation>A verificação de novos sorteios falhou: %1</translation>
    </message>
    <message>
        <source>%1 has no new draws.</source>
        <translation>%1 não tem novos sorteios.</translation>
    </message>
    <message>
        <source>%1 has a new draw; Update Draws brings it in.</source>
        <translation>%1 tem um novo sorteio; Atualizar Sorteios o traz.</translation>
    </message>
    <message>
        <source>%1 has %2 new draws; Update Draws brings them in.</source>
        <translation>%1 tem %2 novos sorteios; Atualizar Sorteios os traz.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsToolBar</name>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Barra de Ferramentas de Sorteios</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Usar:</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Sorteios de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Total de sorteios:</translation>
    </message>
    <message>
        <source>Choose the first date in a calendar</source>
        <translation>Escolher a primeira data em um calendário</translation>
    </message>
    <message>
        <source>Choose the last date in a calendar</source>
        <translation>Escolher a última data em um calendário</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <translation>Selecionar Sorteios</translation>
    </message>
    <message>
        <source>All Draws</source>
        <translation>Todos os Sorteios</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GroupBand</name>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Actual (%1 draws)</source>
        <translation>Real (%1 sorteios)</translation>
    </message>
    <message>
        <source>Actual Intervals (all draws)</source>
        <translation>Intervalos (todos os sorteios)</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Column headers: &quot;Expected: every N draws&quot;, &quot;Actual: drawn / every&quot;.</extracomment>
        <translation>A cada</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Saiu</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Draw History Intervals</source>
        <translation>Intervalos no Histórico</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GuiOnline</name>
    <message>
        <source>No update server is set, so there is no news or web site to show.

Set the server&apos;s address in Help &gt; Vandor on the Web &gt; Update Server....</source>
        <translation>Nenhum servidor de atualização definido, então não há notícias nem site para mostrar.

Defina o endereço do servidor em Ajuda &gt; Vandor na Web &gt; Servidor de Atualização....</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::HelpWindow</name>
    <message>
        <source>Sorvanta Help</source>
        <translation>Ajuda do Sorvanta</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>O idioma do sistema (%1)</translation>
    </message>
    <message>
        <source>A new choice applies when the program starts next.</source>
        <translation>Uma nova escolha vale a partir da próxima vez que o programa for iniciado.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ReductionController</name>
    <message>
        <source>Stopped. </source>
        <translation>Interrompido. </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines instead of %2; every line of the full list was checked again (seed %3).</source>
        <translation>
            <numerusform>%1 jogo em vez de %2; todos os jogos da lista completa foram conferidos de novo (semente %3).</numerusform>
            <numerusform>%1 jogos em vez de %2; todos os jogos da lista completa foram conferidos de novo (semente %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every line of the full list has %1 correct numbers in the reduced list: nothing to improve.</source>
        <translation>Nem todo jogo da lista completa tem %1 acertos na lista reduzida: não há o que melhorar.</translation>
    </message>
    <message>
        <source>No shorter list was found in the time.</source>
        <translation>Nenhuma lista mais curta foi encontrada no tempo.</translation>
    </message>
    <message>
        <source>No list with this guarantee can be shorter.</source>
        <translation>Nenhuma lista com esta garantia pode ser mais curta.</translation>
    </message>
    <message numerus="yes">
        <source>No list with this guarantee can be shorter than %1 lines.</source>
        <translation>
            <numerusform>Nenhuma lista com esta garantia pode ter menos de %1 jogo.</numerusform>
            <numerusform>Nenhuma lista com esta garantia pode ter menos de %1 jogos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::StatisticsRows</name>
    <message>
        <source>of lines give 10 - 100 entries having</source>
        <translation>dos jogos dão 10 - 100 apostas com</translation>
    </message>
    <message>
        <source>%1 correct.</source>
        <translation>%1 acertos.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::WizardButton</name>
    <message>
        <source>Load some</source>
        <translation>Carregar alguns</translation>
    </message>
</context>
</TS>
