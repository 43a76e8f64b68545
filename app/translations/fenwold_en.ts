<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold</name>
    <message>
        <source>ファイルは 1 つだけ指定できます: %1</source>
        <translation>only one file can be given: %1</translation>
    </message>
    <message>
        <source>--encoding には文字コードの名前が要ります (例: %1)</source>
        <translation>--encoding needs the name of a code page (for example: %1)</translation>
    </message>
    <message>
        <source>不明な文字コードです: %1 (例: %2)</source>
        <translation>unknown code page: %1 (known names include: %2)</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>使い方: fenwold [--encoding NAME] [ファイル]

VB6 のプロジェクト (.vbp) とフォーム (.frm) を読み、Form_Resize のコードを書くウィンドウを開きます。
プロジェクト ファイルはそのフォームをメイン ウィンドウに一覧します。フォーム ファイルは
フォーム全体の Form_Resize のウィンドウだけで開き、そのウィンドウを閉じるとプログラムが終わります。

オプション:
  --encoding NAME  .vbp と .frm の文字コード (既定: windows-31j、UTF-8 の BOM があれば UTF-8)
                   例: %1
  --help           この使い方を表示する
  --version        バージョンを表示する

メイン ウィンドウとコード作成画面は日本語で、フォーム全体のウィンドウはロケールの言語 (日本語以外では英語) で表示します。
終了コード: 0 成功、1 フォームを開けなかった、2 使い方の誤り
詳しくは man fenwold を参照してください。
</source>
        <translation>Usage: fenwold [--encoding NAME] [FILE]

Opens the windows that read VB6 projects (.vbp) and forms (.frm) and write their Form_Resize code.
A project file lists its forms in the main window. A form file opens in the whole-form
Form_Resize window alone, and closing that window ends the program.

Options:
  --encoding NAME  the code page of .vbp and .frm files (default windows-31j; UTF-8 if a file has a BOM)
                   for example: %1
  --help           show this usage
  --version        show the version

The main window and the resize code dialog speak Japanese; the whole-form window speaks the
locale&apos;s language (English under any locale but Japanese).
Exit status: 0 success, 1 the form could not be opened, 2 wrong usage
See man fenwold for more.
</translation>
    </message>
</context>
</TS>
