<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Начать новый сценарий со строкой заголовка Perl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Открыть файл сценария</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Сохранить сценарий в файл</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Запрещающий знак</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Красный запрещающий знак; щелчок по нему ничего не делает</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Вырезать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Вставить текст из буфера обмена в позицию курсора</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Завершить программу; несохранённый текст будет потерян</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Найти текст в сценарии</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Показать окно «О программе»</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>Subs</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>В&amp;ыход из программы</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Не удаётся найти «%1»</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>Открытие %1: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>Сохранение %1: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Сценарий</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>Редактируемый сценарий Perl</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>Ход долгой загрузки или сохранения</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Шаблон Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Шаблон Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Шаблон Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Шаблон New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Шаблон End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Шаблон Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Шаблон HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Вставляет оператор print: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Вставляет оператор, открывающий файл для записи: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Вставляет переменную с пустой строкой: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Вставляет начало подпрограммы: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Вставляет закрывающую скобку, завершающую подпрограмму: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Вставляет заголовок CGI страницы с простым текстом: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Вставляет заголовок CGI страницы HTML: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Разработано Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>Эл. почта: editor@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Only one FILE can be opened; %1 were given.</source>
        <translation>Можно открыть только один ФАЙЛ; указано: %1.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>Имя ФАЙЛА пусто.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>Не номер строки: %1 (строки нумеруются с 1).</translation>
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
        <translation>Использование: %1 [параметры] [ФАЙЛ]
Редактирование CGI-сценариев на Perl; ФАЙЛ, если указан, открывается при запуске.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
  +СТРОКА        Открыть ФАЙЛ с курсором в начале строки СТРОКА.
  -style ИМЯ     Использовать стиль Qt ИМЯ вместо классического.

ФАЙЛ:СТРОКА действует как +СТРОКА, если ФАЙЛ существует,
а файла с именем ФАЙЛ:СТРОКА нет.
Прочие параметры Qt (-platform, -display, ...) тоже принимаются.
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>Не удалось создать окно: не удалось подключиться ни к одному дисплею.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Существует резервная копия, оставленная прерванным сохранением %1: %2. В ней байты файла до этого сохранения; скопируйте её поверх файла, чтобы вернуть их, или удалите её.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Существуют резервные копии, оставленные прерванными сохранениями %1:
%2В каждой байты файла до её сохранения; скопируйте нужную поверх файла, чтобы вернуть их, или удалите их.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Существует незавершённая резервная копия, оставленная прерванным сохранением %1: %2. Это сохранение остановилось до того, как изменило файл, и копия может быть неполной: не копируйте её поверх файла. Её можно удалить.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Существуют незавершённые резервные копии, оставленные прерванными сохранениями %1:
%2Эти сохранения остановились до того, как изменили файл, и копии могут быть неполными: не копируйте их поверх файла. Их можно удалить.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Существует новый файл, оставленный прерванным сохранением %1: %2. В нём текст, который записывало это сохранение, возможно, лишь его часть; это сохранение не изменило файл. Просмотрите его, затем оставьте или удалите.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>Существуют новые файлы, оставленные прерванными сохранениями %1:
%2В каждом текст, который записывало его сохранение, возможно, лишь его часть; эти сохранения не изменили файл. Просмотрите их, затем оставьте или удалите.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Исключение %1 в модуле %2 по адресу %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только &amp;слово целиком</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С &amp;учётом регистра</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Что:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Морская волна</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Открыть только для &amp;чтения</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>Только для &amp;чтения</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст превышает ёмкость поля</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи</translation>
    </message>
</context>
</TS>
