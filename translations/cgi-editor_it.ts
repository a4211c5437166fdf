<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Iniziare un nuovo script con la riga di intestazione Perl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Apri un file di script</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Salva lo script in un file</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Segnale di divieto</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Un segnale di divieto rosso; fare clic non ha effetto</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Taglia la selezione negli appunti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copia la selezione negli appunti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Incolla il testo degli appunti al cursore</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Chiudi il programma; il testo non salvato viene scartato</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Trova testo nello script</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Mostra la finestra Informazioni</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>Subs</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salva con nome...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>T&amp;rova</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Impossibile trovare &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>Apertura di %1: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>Salvataggio di %1: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>Lo script Perl in modifica</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>L&apos;avanzamento di un lungo caricamento o salvataggio</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Modello Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Modello Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Modello Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Modello New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Modello End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Modello Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Modello HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Inserisce un&apos;istruzione print: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Inserisce un&apos;istruzione che apre un file in scrittura: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Inserisce una variabile con una stringa vuota: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Inserisce l&apos;inizio di una subroutine: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Inserisce la parentesi graffa di chiusura che termina una subroutine: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Inserisce l&apos;intestazione CGI di una pagina di testo semplice: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Inserisce l&apos;intestazione CGI di una pagina HTML: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Programmato da Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>Email: editor@example.org</translation>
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
        <translation>Si può aprire un solo FILE; ne sono stati indicati %1.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>Il nome del FILE è vuoto.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>Non è un numero di riga: %1 (le righe si contano da 1).</translation>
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
        <translation>Uso: %1 [opzioni] [FILE]
Modifica script CGI in Perl; FILE, se indicato, viene aperto all&apos;avvio.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione ed esce.
  +RIGA          Apre FILE con il cursore all&apos;inizio della riga RIGA.
  -style NOME    Usa lo stile Qt NOME invece di quello classico.

FILE:RIGA equivale a +RIGA se FILE esiste e nessun file si chiama FILE:RIGA.
Sono accettate anche le altre opzioni di Qt (-platform, -display, ...).
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>Impossibile creare la finestra: nessun display raggiungibile.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Esiste un backup lasciato da un salvataggio interrotto di %1: %2. Contiene i byte del file di prima di quel salvataggio; copialo sopra il file per recuperarli, oppure eliminalo.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Esistono backup lasciati da salvataggi interrotti di %1:
%2Ognuno contiene i byte del file di prima del suo salvataggio; copia quello che vuoi sopra il file per recuperarli, oppure eliminali.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Esiste un backup incompiuto lasciato da un salvataggio interrotto di %1: %2. Quel salvataggio si è fermato prima di modificare il file, e la copia può essere incompleta: non copiarla sopra il file. Si può eliminare.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Esistono backup incompiuti lasciati da salvataggi interrotti di %1:
%2Quei salvataggi si sono fermati prima di modificare il file, e le copie possono essere incomplete: non copiarle sopra il file. Si possono eliminare.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Esiste un nuovo file lasciato da un salvataggio interrotto di %1: %2. Contiene il testo che quel salvataggio stava scrivendo, forse solo in parte; quel salvataggio non ha modificato il file. Esaminalo, poi tienilo o eliminalo.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>Esistono nuovi file lasciati da salvataggi interrotti di %1:
%2Ognuno contiene il testo che il suo salvataggio stava scrivendo, forse solo in parte; quei salvataggi non hanno modificato il file. Esaminali, poi tienili o eliminali.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Eccezione %1 nel modulo %2 a %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Solo parole &amp;intere</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;u</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Giù</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>T&amp;rova:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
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
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>Co&amp;lore:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Apri in sola &amp;lettura</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>Sola &amp;lettura</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Il testo supera la capacità dell&apos;editor</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura</translation>
    </message>
</context>
</TS>
