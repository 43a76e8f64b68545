<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-layout</name>
    <message>
        <source>%1 の所有者が見つかりません</source>
        <translation>the owner of %1 cannot be found</translation>
    </message>
    <message>
        <source>フォーム自身は動かしません</source>
        <translation>the form itself is not moved</translation>
    </message>
    <message>
        <source>%1 には実行時に %2 がありません</source>
        <translation>a %1 has no %2 at run time</translation>
    </message>
    <message>
        <source>VB のコードで名前を指せません (名前が不正か、VB の予約語か、同じラベルのオブジェクトが複数あります)</source>
        <translation>VB code cannot name it (the name is not valid, is a word VB keeps for itself, or more than one object has the label)</translation>
    </message>
    <message>
        <source>親オブジェクト %1 をコードで名前を指せません</source>
        <translation>VB code cannot name its owner %1</translation>
    </message>
    <message>
        <source>親オブジェクト %1 (%2) には実行時に %3 がありません</source>
        <translation>its owner %1 (%2) has no %3 at run time</translation>
    </message>
    <message>
        <source>Align が指定されていて、VB が位置と大きさを決めます</source>
        <translation>it is aligned, so VB sets its position and size</translation>
    </message>
    <message>
        <source>親オブジェクト %1 は Align が指定されていて、VB が大きさを決めます</source>
        <translation>its owner %1 is aligned, so VB sets its size</translation>
    </message>
    <message>
        <source>親オブジェクト %1 の ScaleMode (twip とピクセル以外、または原点の移動) には対応していません</source>
        <translation>the ScaleMode of its owner %1 (neither twips nor pixels, or a moved origin) is not supported</translation>
    </message>
    <message>
        <source>設計時の %1 が負です</source>
        <translation>its design %1 is negative</translation>
    </message>
    <message>
        <source>縦の線には横幅がありません (X1 = X2)</source>
        <translation>a vertical line has no width (X1 = X2)</translation>
    </message>
    <message>
        <source>横の線には高さがありません (Y1 = Y2)</source>
        <translation>a horizontal line has no height (Y1 = Y2)</translation>
    </message>
</context>
</TS>
