<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-import</name>
    <message>
        <source>%1: ファイルが %2 %3 行目 &quot;%4&quot; の途中で終わっています。ファイルが途中で切れていないか確認してください</source>
        <translation>%1: the file ends inside %2 line %3 &quot;%4&quot;. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>%1: %2 %3 行目 &quot;%4&quot;。この行を直してから、もう一度開いてください</source>
        <translation>%1: %2 line %3 &quot;%4&quot;. Correct this line and open the file again</translation>
    </message>
    <message>
        <source>ファイルにこれ以上データがありません: %1 の %2 行目の Begin %3 %4 に対応する End がありません。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file: the Begin %3 %4 on line %2 of %1 has no End. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません (End に対応する Begin がありません)</source>
        <translation>subscript out of range (an End without its Begin)</translation>
    </message>
    <message>
        <source>オーバーフローしました (入れ子が深すぎます)</source>
        <translation>overflow (the objects are nested too deeply)</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1 は VB のプロジェクトファイルで、フォームファイル (.frm) ではありません。プロジェクトのフォームは「プロジェクトのオープン（フォームの検索）」か fenwold-cli forms で一覧し、そこからフォームを選んでください</source>
        <translation>bad file format: %1 is a VB project file, not a form file (.frm). List the project&apos;s forms with fenwold-cli forms and choose a form from there</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1 は VB のフォームファイル (.frm) ではありません (VERSION または Begin VB.Form で始まっていません)。VB で保存したフォームファイルを選んでください</source>
        <translation>bad file format: %1 is not a VB form file (.frm): it does not start with VERSION or Begin VB.Form. Choose a form file that VB saved</translation>
    </message>
    <message>
        <source>ファイルにこれ以上データがありません (フォームのヘッダーに %1 がありません): %2 %3 行目。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file (the form&apos;s header has no %1): %2 line %3. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません (所有者となるオブジェクトがありません)</source>
        <translation>subscript out of range (no object to be the owner)</translation>
    </message>
</context>
</TS>
