<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Começar um novo script com a linha de cabeçalho do Perl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Abrir um arquivo de script</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Salvar o script em um arquivo</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Sinal de proibição</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Um sinal de proibição vermelho; clicar nele não faz nada</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Recortar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copiar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Colar o texto da área de transferência no cursor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Encerrar o programa; o texto não salvo é descartado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Localizar texto no script</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Mostrar a caixa Sobre</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>Subs</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Sai&amp;r do programa</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Não foi possível localizar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>Abrindo %1: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>Salvando %1: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>O script Perl em edição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>O andamento de um carregamento ou salvamento longo</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Modelo Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Modelo Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Modelo Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Modelo New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Modelo End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Modelo Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Modelo HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Insere uma instrução print: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Insere uma instrução que abre um arquivo para escrita: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Insere uma variável com uma string vazia: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Insere o início de uma sub-rotina: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Insere a chave de fechamento que termina uma sub-rotina: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Insere o cabeçalho CGI de uma página de texto simples: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Insere o cabeçalho CGI de uma página HTML: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Programado por Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>E-mail: editor@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Only one FILE can be opened; %1 were given.</source>
        <translation>Só um ARQUIVO pode ser aberto; %1 foram informados.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>O nome do ARQUIVO está vazio.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>Não é um número de linha: %1 (as linhas contam a partir de 1).</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]
Edit Perl CGI scripts; FILE, when given, is opened at start.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  +LINE          Open FILE with the caret at the start of line LINE.
  -style NAME    Use the Qt widget style NAME instead of the classic one.

FILE:LINE does as +LINE when FILE exists and no file is named FILE:LINE.
Qt&apos;s other options (-platform, -display, ...) are accepted too.
</source>
        <translation>Uso: %1 [opções] [ARQUIVO]
Edita scripts CGI em Perl; ARQUIVO, se informado, é aberto ao iniciar.

Opções:
  -h, --help     Mostrar esta ajuda e sair.
  -v, --version  Mostrar a versão e sair.
  +LINHA         Abrir ARQUIVO com o cursor no início da linha LINHA.
  -style NOME    Usar o estilo do Qt NOME em vez do clássico.

ARQUIVO:LINHA equivale a +LINHA quando ARQUIVO existe
e nenhum arquivo se chama ARQUIVO:LINHA.
As demais opções do Qt (-platform, -display, ...) também são aceitas.
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>Não foi possível criar a janela: nenhuma tela pôde ser acessada.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Existe um backup deixado por um salvamento interrompido de %1: %2. Ele contém os bytes do arquivo de antes desse salvamento; copie-o sobre o arquivo para recuperá-los, ou exclua-o.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Existem backups deixados por salvamentos interrompidos de %1:
%2Cada um contém os bytes do arquivo de antes do seu salvamento; copie o que desejar sobre o arquivo para recuperá-los, ou exclua-os.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Existe um backup inacabado deixado por um salvamento interrompido de %1: %2. Esse salvamento parou antes de alterar o arquivo, e a cópia pode estar incompleta: não a copie sobre o arquivo. Ela pode ser excluída.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Existem backups inacabados deixados por salvamentos interrompidos de %1:
%2Esses salvamentos pararam antes de alterar o arquivo, e as cópias podem estar incompletas: não as copie sobre o arquivo. Elas podem ser excluídas.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Existe um arquivo novo deixado por um salvamento interrompido de %1: %2. Ele contém o texto que esse salvamento estava gravando, talvez só parte dele; esse salvamento não alterou o arquivo. Examine-o e depois mantenha-o ou exclua-o.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>Existem arquivos novos deixados por salvamentos interrompidos de %1:
%2Cada um contém o texto que seu salvamento estava gravando, talvez só parte dele; esses salvamentos não alteraram o arquivo. Examine-os e depois mantenha-os ou exclua-os.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Exceção %1 no módulo %2 em %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Somente palavra &amp;inteira</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Para &amp;cima</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>C&amp;or:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Abrir como somente &amp;leitura</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>Somente &amp;leitura</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>O texto excede a capacidade do editor</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação</translation>
    </message>
</context>
</TS>
