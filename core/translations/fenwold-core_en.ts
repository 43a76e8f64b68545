<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-core</name>
    <message>
        <source>%1 %2 行目: 文字コード %3 では読めないバイトがあります</source>
        <translation>%1 line %2: bytes that the code page %3 cannot read</translation>
    </message>
    <message>
        <source>%1 %2 行目: 文字コード %3 で読むと、その文字コードの文字らしくありません</source>
        <translation>%1 line %2: read in the code page %3, the text does not look like text of that code page</translation>
    </message>
    <message>
        <source>。次の文字コードなら読めます: %1</source>
        <translation>. These code pages read it: %1</translation>
    </message>
    <message>
        <source>メモリが不足しています</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>システム エラー: %1 (%2 %3)</source>
        <translation>system error: %1 (%2 %3)</translation>
    </message>
    <message>
        <source>内部エラー: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>内部エラー</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>ファイルが見つかりません: %1。ファイルの場所を確認してください</source>
        <translation>file not found: %1. Check where the file is</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます (%1 文字): %2。短いパスの場所に移してから開いてください</source>
        <translation>file name too long (%1 characters): %2. Move it to a place with a shorter path and open it again</translation>
    </message>
    <message>
        <source>パス名が無効です: %1 はフォルダーです。ファイルを選んでください</source>
        <translation>invalid path name: %1 is a folder. Choose a file</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1 (%2)。ファイルの読み取り権限を確認してください</source>
        <translation>cannot open the file: %1 (%2). Check that you may read it</translation>
    </message>
    <message>
        <source>デバイス I/O エラー: %1 (%2)。ファイルを確認して、もう一度実行してください</source>
        <translation>device I/O error: %1 (%2). Check the file and try again</translation>
    </message>
    <message>
        <source>ファイルの終わりを超えて読み込もうとしました: %1 %2 行目。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file: %1 line %2. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です: オブジェクト名 &quot;%1&quot; の括弧が閉じていません</source>
        <translation>invalid procedure call or argument: the parenthesis of the object name &quot;%1&quot; is not closed</translation>
    </message>
</context>
</TS>
