<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Empezar un script nuevo con la línea de cabecera de Perl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Abrir un archivo de script</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Guardar el script en un archivo</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Señal de prohibición</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Una señal de prohibición roja; pulsarla no hace nada</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Cortar la selección al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copiar la selección al portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Pegar el texto del portapapeles en el cursor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Salir del programa; el texto no guardado se descarta</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Buscar texto en el script</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Mostrar el cuadro Acerca de</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>Subs</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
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
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>No se encuentra &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>Abriendo %1: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>Guardando %1: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>El script de Perl que se edita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>El progreso de una carga o un guardado largos</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Plantilla Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Plantilla Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Plantilla Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Plantilla New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Plantilla End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Plantilla Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Plantilla HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Inserta una instrucción print: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Inserta una instrucción que abre un archivo para escribir: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Inserta una variable con una cadena vacía: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Inserta el comienzo de una subrutina: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Inserta la llave de cierre que termina una subrutina: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Inserta la cabecera CGI de una página de texto plano: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Inserta la cabecera CGI de una página HTML: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Programado por Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>Correo: editor@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Only one FILE can be opened; %1 were given.</source>
        <translation>Solo se puede abrir un ARCHIVO; se dieron %1.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>El nombre del ARCHIVO está vacío.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>No es un número de línea: %1 (las líneas se cuentan desde 1).</translation>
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
        <translation>Uso: %1 [opciones] [ARCHIVO]
Edita scripts CGI en Perl; ARCHIVO, si se indica, se abre al empezar.

Opciones:
  -h, --help     Mostrar esta ayuda y salir.
  -v, --version  Mostrar la versión y salir.
  +LÍNEA         Abrir ARCHIVO con el cursor al principio de la línea LÍNEA.
  -style NOMBRE  Usar el estilo de Qt NOMBRE en lugar del clásico.

ARCHIVO:LÍNEA equivale a +LÍNEA si ARCHIVO existe
y ningún archivo se llama ARCHIVO:LÍNEA.
También se aceptan las demás opciones de Qt (-platform, -display, ...).
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>No se pudo crear la ventana: no se pudo acceder a ninguna pantalla.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Existe una copia de seguridad dejada por un guardado interrumpido de %1: %2. Contiene los bytes del archivo de antes de ese guardado; cópiela sobre el archivo para recuperarlos, o elimínela.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Existen copias de seguridad dejadas por guardados interrumpidos de %1:
%2Cada una contiene los bytes del archivo de antes de su guardado; copie la que desee sobre el archivo para recuperarlos, o elimínelas.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Existe una copia de seguridad sin terminar dejada por un guardado interrumpido de %1: %2. Ese guardado se detuvo antes de cambiar el archivo, y la copia puede estar incompleta: no la copie sobre el archivo. Se puede eliminar.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Existen copias de seguridad sin terminar dejadas por guardados interrumpidos de %1:
%2Esos guardados se detuvieron antes de cambiar el archivo, y las copias pueden estar incompletas: no las copie sobre el archivo. Se pueden eliminar.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Existe un archivo nuevo dejado por un guardado interrumpido de %1: %2. Contiene el texto que ese guardado estaba escribiendo, quizá solo una parte; ese guardado no cambió el archivo. Revíselo y después consérvelo o elimínelo.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>Existen archivos nuevos dejados por guardados interrumpidos de %1:
%2Cada uno contiene el texto que su guardado estaba escribiendo, quizá solo una parte; esos guardados no cambiaron el archivo. Revíselos y después consérvelos o elimínelos.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Excepción %1 en el módulo %2 en %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Sólo &amp;palabra completa</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Coincidir mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>A&amp;rriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>B&amp;uscar:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Abrir como sólo &amp;lectura</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>Sólo &amp;lectura</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>El texto excede la capacidad del editor</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
</TS>
