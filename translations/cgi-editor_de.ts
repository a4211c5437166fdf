<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Ein neues Skript mit der Perl-Kopfzeile beginnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Eine Skriptdatei öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Das Skript in einer Datei speichern</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Verbotszeichen</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Ein rotes Verbotszeichen; ein Klick darauf bewirkt nichts</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Den Text der Zwischenablage an der Schreibmarke einfügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Das Programm beenden; nicht gespeicherter Text wird verworfen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Text im Skript suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Das Info-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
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
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>„%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>%1 wird geöffnet: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>%1 wird gespeichert: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>Das bearbeitete Perl-Skript</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>Der Fortschritt eines langen Ladens oder Speicherns</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Vorlage Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Vorlage Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Vorlage Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Vorlage New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Vorlage End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Vorlage Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Vorlage HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Fügt eine print-Anweisung ein: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Fügt eine Anweisung ein, die eine Datei zum Schreiben öffnet: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Fügt eine Variable mit einer leeren Zeichenkette ein: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Fügt den Anfang einer Subroutine ein: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Fügt die schließende Klammer ein, die eine Subroutine beendet: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Fügt den CGI-Header einer Textseite ein: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Fügt den CGI-Header einer HTML-Seite ein: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Programmiert von Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>E-Mail: editor@example.org</translation>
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
        <translation>Nur eine DATEI kann geöffnet werden; %1 wurden angegeben.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>Der Name der DATEI ist leer.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>Keine Zeilennummer: %1 (Zeilen zählen ab 1).</translation>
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
        <translation>Aufruf: %1 [Optionen] [DATEI]
Bearbeitet Perl-CGI-Skripte; DATEI wird, falls angegeben, beim Start geöffnet.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
  +ZEILE         DATEI mit der Schreibmarke am Anfang der Zeile ZEILE öffnen.
  -style NAME    Den Qt-Stil NAME statt des klassischen verwenden.

DATEI:ZEILE wirkt wie +ZEILE, wenn DATEI existiert
und keine Datei DATEI:ZEILE heißt.
Qts weitere Optionen (-platform, -display, ...) werden ebenfalls angenommen.
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>Das Fenster konnte nicht erstellt werden: Keine Anzeige war erreichbar.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Eine Sicherung, die ein unterbrochenes Speichern von %1 hinterlassen hat, ist vorhanden: %2. Sie enthält die Bytes der Datei von vor diesem Speichern; kopieren Sie sie über die Datei, um sie zurückzuerhalten, oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Sicherungen, die unterbrochene Speichervorgänge von %1 hinterlassen haben, sind vorhanden:
%2Jede enthält die Bytes der Datei von vor ihrem Speichern; kopieren Sie die gewünschte über die Datei, um sie zurückzuerhalten, oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Eine unfertige Sicherung, die ein unterbrochenes Speichern von %1 hinterlassen hat, ist vorhanden: %2. Dieses Speichern endete, bevor es die Datei änderte, und die Kopie ist womöglich unvollständig: kopieren Sie sie nicht über die Datei. Sie kann gelöscht werden.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Unfertige Sicherungen, die unterbrochene Speichervorgänge von %1 hinterlassen haben, sind vorhanden:
%2Diese Speichervorgänge endeten, bevor sie die Datei änderten, und die Kopien sind womöglich unvollständig: kopieren Sie sie nicht über die Datei. Sie können gelöscht werden.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Eine neue Datei, die ein unterbrochenes Speichern von %1 hinterlassen hat, ist vorhanden: %2. Sie enthält den Text, den dieses Speichern schrieb, womöglich nur einen Teil davon; dieses Speichern hat die Datei nicht geändert. Sehen Sie sie sich an, dann behalten oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>Neue Dateien, die unterbrochene Speichervorgänge von %1 hinterlassen haben, sind vorhanden:
%2Jede enthält den Text, den ihr Speichern schrieb, womöglich nur einen Teil davon; diese Speichervorgänge haben die Datei nicht geändert. Sehen Sie sie sich an, dann behalten oder löschen Sie sie.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Ausnahme %1 in Modul %2 bei %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>&amp;Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text ist zu groß für das Eingabefeld</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
</context>
</TS>
