<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Perl のヘッダー行だけの新しいスクリプトを始める</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>スクリプト ファイルを開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>スクリプトをファイルに保存する</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>禁止マーク</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>赤い禁止マーク。クリックしても何も起こりません</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>選択範囲をクリップボードに切り取る</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>選択範囲をクリップボードにコピーする</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>クリップボードのテキストをカーソル位置に貼り付ける</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>プログラムを終了する。保存していないテキストは破棄されます</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>スクリプト内のテキストを検索する</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>バージョン情報を表示する</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>書体(&amp;F)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>サブ</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>プログラムの終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>&quot;%1&quot; が見つかりません</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>%1 を開いています: %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>%1 を保存しています: %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>編集中の Perl スクリプト</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>時間のかかる読み込みまたは保存の進行状況</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Print テンプレート</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Open テンプレート</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Insert Value テンプレート</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>New Sub テンプレート</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>End Sub テンプレート</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Text テンプレート</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>HTML テンプレート</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>print 文を挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>書き込み用にファイルを開く文を挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>空の文字列を設定する変数を挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>サブルーチンの始まりを挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>サブルーチンを終える閉じ括弧を挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>プレーンテキストのページの CGI ヘッダーを挿入します: %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>HTML ページの CGI ヘッダーを挿入します: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>プログラム: Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>メール: editor@example.org</translation>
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
        <translation>開けるファイルは 1 つだけです。%1 個指定されました。</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>ファイル名が空です。</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>行番号ではありません: %1 (行は 1 から数えます)。</translation>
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
        <translation>使い方: %1 [オプション] [ファイル]
Perl の CGI スクリプトを編集します。ファイルを指定すると起動時に開きます。

オプション:
  -h, --help     このヘルプを表示して終了する。
  -v, --version  バージョンを表示して終了する。
  +行番号        ファイルを開き、カーソルを「行番号」行目の先頭に置く。
  -style 名前    古典的なスタイルの代わりに Qt のスタイル「名前」を使う。

ファイル:行番号 は、ファイルが存在し、ファイル:行番号 という名前の
ファイルがなければ +行番号 と同じです。
Qt のその他のオプション (-platform、-display など) も使えます。
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>ウィンドウを作成できませんでした: どのディスプレイにも接続できません。</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>%1 の中断された保存によるバックアップがあります: %2。その保存より前のファイルのバイトを保持しています。ファイルに上書きコピーすれば元に戻せます。不要なら削除してください。</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>%1 の中断された保存によるバックアップが複数あります:
%2それぞれ、その保存より前のファイルのバイトを保持しています。必要なものをファイルに上書きコピーすれば元に戻せます。不要なら削除してください。</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>%1 の中断された保存による未完成のバックアップがあります: %2。その保存はファイルを変更する前に止まっており、このコピーは不完全かもしれません。ファイルに上書きコピーしないでください。削除してかまいません。</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>%1 の中断された保存による未完成のバックアップがあります:
%2それらの保存はファイルを変更する前に止まっており、これらのコピーは不完全かもしれません。ファイルに上書きコピーしないでください。削除してかまいません。</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>%1 の中断された保存による新しいファイルがあります: %2。その保存が書き込んでいたテキストを保持していますが、一部だけかもしれません。その保存はファイルを変更していません。内容を確認してから、残すか削除してください。</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>%1 の中断された保存による新しいファイルがあります:
%2それぞれ、その保存が書き込んでいたテキストを保持していますが、一部だけかもしれません。それらの保存はファイルを変更していません。内容を確認してから、残すか削除してください。</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>モジュール %2 の %3 で例外 %1 が発生しました。
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーション エラー</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>単語単位(&amp;W)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>次を検索(&amp;F)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>検索する文字列(&amp;N):</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>濃紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>色(&amp;R):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>読み取り専用で開く(&amp;R)</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>読み取り専用(&amp;R)</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>テキストがエディターの容量を超えています</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>書き込みエラー</translation>
    </message>
</context>
</TS>
