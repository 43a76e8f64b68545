<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-wholeform</name>
    <message>
        <source>メニューには大きさがありません</source>
        <translation>A menu has no size</translation>
    </message>
    <message>
        <source>タイマーは実行時に見えず、大きさがありません</source>
        <translation>A timer is invisible at run time and has no size</translation>
    </message>
    <message>
        <source>実行時に見えないコントロールです (フォーム ファイルに大きさがありません)</source>
        <translation>A control invisible at run time (the form file holds no size for it)</translation>
    </message>
    <message>
        <source>そのオブジェクトはありません</source>
        <translation>There is no such object</translation>
    </message>
    <message>
        <source>クライアント領域: %1 x %2 twip (デザイン時 %3 x %4)</source>
        <translation>Client area: %1 x %2 twips (design %3 x %4)</translation>
    </message>
    <message>
        <source>実際の大きさ (Ctrl+0)</source>
        <translation>Actual size (Ctrl+0)</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>枠に合わせる (Ctrl+ホイール)</source>
        <translation>Fit to the pane (Ctrl+wheel)</translation>
    </message>
    <message>
        <source>計画ファイル (*.plan *.txt)|*.plan;*.txt</source>
        <translation>Plan files (*.plan *.txt)|*.plan;*.txt</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>文字コード(&amp;K):</source>
        <translation>Code page(&amp;K):</translation>
    </message>
    <message>
        <source>この文字コードで読み直す(&amp;E)</source>
        <translation>R&amp;ead again in this code page</translation>
    </message>
    <message>
        <source>推定した計画に戻す(&amp;I)</source>
        <translation>Back to the &amp;inferred plan</translation>
    </message>
    <message>
        <source>計画を開く(&amp;O)...</source>
        <translation>&amp;Open plan...</translation>
    </message>
    <message>
        <source>計画を保存(&amp;S)...</source>
        <translation>&amp;Save plan...</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>フォームに書き込む(&amp;W)</source>
        <translation>&amp;Write into the form</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1  フォーム全体の Form_Resize</source>
        <translation>%1  Form_Resize of the whole form</translation>
    </message>
    <message>
        <source>フォームが大きくなると重なるコントロール: %1</source>
        <translation>Controls that overlap as the form grows: %1</translation>
    </message>
    <message>
        <source>%1 に Form_Resize を書き込みます。元のファイルは %2 に残します。よろしいですか?</source>
        <translation>Form_Resize is written into %1. The file as it is now stays as %2. Write it?</translation>
    </message>
    <message>
        <source>%1 に書き込みました</source>
        <translation>Written into %1</translation>
    </message>
    <message>
        <source>%1 はすでにこの Form_Resize を持っています</source>
        <translation>%1 already holds this Form_Resize</translation>
    </message>
    <message>
        <source>書き込むものはありません (大きさの変わらないフォームか、規則がありません)</source>
        <translation>Nothing to write (a form that keeps its size, or no rule)</translation>
    </message>
    <message>
        <source>知らない文字コードです: %1</source>
        <translation>Unknown code page: %1</translation>
    </message>
    <message>
        <source>%1 行目からの %2 は Fenwold が書いた後で変更されています。置き換えますか? 置き換える前の %3 は %4 に残します</source>
        <translation>The %2 from line %1 was changed after Fenwold wrote it. Replace it? %3 as it is now is kept in %4.</translation>
    </message>
    <message>
        <source>%1 行目からの %2 は Fenwold が書いたものではありません。置き換えますか? 置き換える前の %3 は %4 に残します</source>
        <translation>The %2 from line %1 was not written by Fenwold. Replace it? %3 as it is now is kept in %4.</translation>
    </message>
    <message>
        <source>%1 に Form_Resize を書き込みます。Fenwold が最初に書き込む前のファイルは %2 にあります。よろしいですか?</source>
        <translation>Write Form_Resize into %1? The file from before Fenwold first wrote it is in %2.</translation>
    </message>
    <message>
        <source>%1 に書き込みました。置き換えたプロシージャは %2 に残しています</source>
        <translation>Written into %1; the replaced procedure is kept in %2.</translation>
    </message>
    <message>
        <source>%1 は書き込む前に変わっていました。もう一度確かめてください</source>
        <translation>%1 changed before it was written; look at it again.</translation>
    </message>
    <message>
        <source>エラー番号: %1</source>
        <translation>Error number: %1</translation>
    </message>
    <message>
        <source>右クリックで、親が大きくなった分のうち従う割合を選べます (1/2 など)</source>
        <translation>Right-click a rule to choose the share of the owner&apos;s growth it follows (1/2 and so on)</translation>
    </message>
    <message>
        <source>従わない</source>
        <translation>Not followed</translation>
    </message>
    <message>
        <source>大きくなった分すべて (%1)</source>
        <translation>All of the growth (%1)</translation>
    </message>
    <message>
        <source>大きくなった分の %1/%2 (%3)</source>
        <translation>%1/%2 of the growth (%3)</translation>
    </message>
    <message>
        <source>横幅は常に
親オブジェクトとの
差分を保持する</source>
        <translation>Keeps the
width&apos;s gap
to the owner</translation>
    </message>
    <message>
        <source>高さは常に
親オブジェクトとの
差分を保持する</source>
        <translation>Keeps the
height&apos;s gap
to the owner</translation>
    </message>
    <message>
        <source>親オブジェクト
右端からの
位置を保持</source>
        <translation>Keeps its place
from the owner&apos;s
right edge</translation>
    </message>
    <message>
        <source>親オブジェクト
下端からの
位置を保持</source>
        <translation>Keeps its place
from the owner&apos;s
bottom edge</translation>
    </message>
    <message>
        <source>－</source>
        <translation>–</translation>
    </message>
    <message>
        <source>%1  「%2」</source>
        <translation>%1  “%2”</translation>
    </message>
</context>
</TS>
