<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>新建一个含有 Perl 首行的脚本</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>打开脚本文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>将脚本保存到文件</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>禁止标志</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>红色禁止标志；单击它没有任何作用</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>将所选内容剪切到剪贴板</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>将所选内容复制到剪贴板</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>在光标处粘贴剪贴板中的文本</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>结束程序；未保存的文本将被丢弃</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>在脚本中查找文本</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>显示“关于”对话框</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>字体(&amp;F)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>子程序</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>退出程序(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>找不到“%1”</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>正在打开 %1：%2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>正在保存 %1：%2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>正在编辑的 Perl 脚本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>较长的载入或保存的进度</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Print 模板</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Open 模板</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Insert Value 模板</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>New Sub 模板</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>End Sub 模板</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Text 模板</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>HTML 模板</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>插入一条 print 语句：%1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>插入一条以写入方式打开文件的语句：%1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>插入一个值为空字符串的变量：%1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>插入子程序的开头：%1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>插入结束子程序的右花括号：%1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>插入纯文本页面的 CGI 头：%1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>插入 HTML 页面的 CGI 头：%1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>由 Zindle Developers 编写</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>电子邮件：editor@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Only one FILE can be opened; %1 were given.</source>
        <translation>只能打开一个文件；给出了 %1 个。</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>文件名为空。</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>不是行号：%1（行号从 1 开始）。</translation>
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
        <translation>用法：%1 [选项] [文件]
编辑 Perl CGI 脚本；如给出文件，启动时打开它。

选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本并退出。
  +行号          打开文件，并将光标置于第“行号”行的开头。
  -style 名称    使用名为“名称”的 Qt 样式代替经典样式。

若文件存在且没有名为“文件:行号”的文件，则 文件:行号 与 +行号 相同。
也接受 Qt 的其他选项（-platform、-display 等）。
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>无法创建窗口：无法连接到任何显示器。</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>存在 %1 的一次中断保存留下的备份：%2。它保存着该次保存之前的文件字节；将其复制覆盖该文件即可恢复，或将其删除。</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>存在 %1 的中断保存留下的多个备份：
%2每个都保存着其保存之前的文件字节；将需要的那个复制覆盖该文件即可恢复，或将它们删除。</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>存在 %1 的一次中断保存留下的未完成备份：%2。该次保存在修改文件之前就已停止，这份副本可能不完整：请不要将其复制覆盖该文件。可以将其删除。</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>存在 %1 的多次中断保存留下的未完成备份：
%2这些保存在修改文件之前就已停止，这些副本可能不完整：请不要将其复制覆盖该文件。可以将其删除。</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>存在 %1 的一次中断保存留下的新文件：%2。它保存着该次保存正在写入的文本，可能只是其中一部分；该次保存没有修改该文件。请查看它，然后保留或删除。</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>存在 %1 的多次中断保存留下的新文件：
%2每个都保存着其保存正在写入的文本，可能只是其中一部分；这些保存没有修改该文件。请查看它们，然后保留或删除。</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>模块 %2 中 %3 处发生异常 %1。
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>向上(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>向下(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>查找下一个(&amp;F)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>颜色(&amp;R)：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>以只读方式打开(&amp;R)</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>只读(&amp;R)</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>文本超出编辑框容量</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>写入错误</translation>
    </message>
</context>
</TS>
