<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-apply</name>
    <message>
        <source>%1 は別のプロセスが書き込み中です。何も書き込んでいません</source>
        <translation>%1 is being written by another process; nothing was written</translation>
    </message>
    <message>
        <source>%1 は別のプロセス (%2) が書き込み中です。何も書き込んでいません</source>
        <translation>%1 is being written by another process (%2); nothing was written</translation>
    </message>
    <message>
        <source>%1 の書き込みのロックを作れませんでした</source>
        <translation>could not lock %1 for writing</translation>
    </message>
    <message>
        <source>%1 を開けませんでした</source>
        <translation>could not open %1</translation>
    </message>
    <message>
        <source>%1 を書き込めませんでした</source>
        <translation>could not write %1</translation>
    </message>
    <message>
        <source>%1 を読めませんでした</source>
        <translation>could not read %1</translation>
    </message>
    <message>
        <source>%1 はファイルではありません</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>%1 の横に一時ファイルを作れませんでした</source>
        <translation>could not create a temporary file beside %1</translation>
    </message>
    <message>
        <source>%1 の属性を設定できませんでした</source>
        <translation>could not set the permissions of %1</translation>
    </message>
    <message>
        <source>%1 をディスクに書き込めませんでした</source>
        <translation>could not flush %1 to the disk</translation>
    </message>
    <message>
        <source>バックアップ %1 を作れませんでした</source>
        <translation>could not create the backup %1</translation>
    </message>
    <message>
        <source>%1 は読んだ後で変更されました。何も書き込んでいません。もう一度実行してください</source>
        <translation>%1 changed after it was read; nothing was written. Run the command again</translation>
    </message>
    <message>
        <source>%1 を置き換えられませんでした</source>
        <translation>could not replace %1</translation>
    </message>
    <message>
        <source>%1 は置き換えましたが、フォルダー %2 をディスクに書き込めませんでした。停電があると元のファイルに戻ることがあります</source>
        <translation>%1 was replaced, but the folder %2 could not be flushed to the disk; a power cut may bring the old file back</translation>
    </message>
    <message>
        <source>前回の一時ファイル %1 を削除できませんでした</source>
        <translation>could not remove the temporary file %1 left by an earlier run</translation>
    </message>
    <message>
        <source>%1 は読み取り専用です。書き込めません</source>
        <translation>%1 is read-only; it cannot be written</translation>
    </message>
    <message>
        <source>フォルダー %1 を開けませんでした</source>
        <translation>could not open the folder %1</translation>
    </message>
    <message>
        <source>フォルダー %1 は読み取り専用です。書き込めません</source>
        <translation>the folder %1 is read-only; nothing can be written in it</translation>
    </message>
    <message>
        <source>%1 の番号付きバックアップを作れませんでした</source>
        <translation>could not make a numbered backup of %1</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>アクセスが拒否されました</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイル システムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>。元のファイルはそのままです</source>
        <translation>; the file is as it was</translation>
    </message>
</context>
</TS>
