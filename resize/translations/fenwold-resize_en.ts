<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-resize</name>
    <message>
        <source>パラメータエラー: オブジェクト %1 はデータベース &apos;%2&apos; の OBJTBL にありません</source>
        <translation>parameter error: the object %1 is not in OBJTBL of the database &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 はフォーム自身で、フォームには追従する親オブジェクトがありません。フォーム上のコントロールを選んでください</source>
        <translation>%1 is the form itself, and a form has no owner to follow. Choose a control on the form</translation>
    </message>
    <message>
        <source>%1 の親オブジェクト %2 が OBJTBL にありません。フォームを取り込み直してください</source>
        <translation>the owner %2 of %1 is not in OBJTBL. Import the form again</translation>
    </message>
    <message>
        <source>オーバーフローしました: %1 の %2 が 32 ビットに収まりません。フォームファイルの位置と大きさを確かめてください</source>
        <translation>overflow: the %2 of %1 does not fit in 32 bits. Check the positions and sizes in the form file</translation>
    </message>
    <message>
        <source>差分 (%1) + フォームの枠 (%2)</source>
        <translation>the difference (%1) + the form&apos;s frame (%2)</translation>
    </message>
    <message>
        <source>ダイアログを閉じ、オブジェクトを選び直してください</source>
        <translation>Close the dialog and choose the object again</translation>
    </message>
    <message>
        <source>オブジェクトを読み込めなかったため、コードを作成できません。</source>
        <translation>No code is written, as the object could not be loaded. </translation>
    </message>
    <message>
        <source>%1 は OBJTBL にないため、コードを作成できません。</source>
        <translation>No code is written, as %1 is not in OBJTBL. </translation>
    </message>
    <message>
        <source>フォーム自身には追従する親オブジェクトがないため、コードを作成できません。フォーム上のコントロールを選んでください</source>
        <translation>No code is written, as the form itself has no owner to follow. Choose a control on the form</translation>
    </message>
    <message>
        <source>親オブジェクト %1 が OBJTBL にないため、コードを作成できません。フォームを取り込み直してください</source>
        <translation>No code is written, as the owner %1 is not in OBJTBL. Import the form again</translation>
    </message>
    <message>
        <source>「%1」のコードは、実行すると実行時エラー %2 になるため作成しません</source>
        <translation>The code of &quot;%1&quot; is not written, as running it would raise run-time error %2</translation>
    </message>
    <message>
        <source>%1 (%2) には実行時の %3 プロパティがありません。</source>
        <translation>%1 (%2) has no %3 property at run time. </translation>
    </message>
    <message>
        <source>%1 (%2) の %3 プロパティは実行時には読み取り専用です。</source>
        <translation>The %3 property of %1 (%2) is read-only at run time. </translation>
    </message>
    <message>
        <source>親オブジェクト %1 (%2) には実行時の %3 プロパティがありません。</source>
        <translation>The owner %1 (%2) has no %3 property at run time. </translation>
    </message>
</context>
</TS>
