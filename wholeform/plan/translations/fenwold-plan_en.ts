<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-layout</name>
    <message>
        <source>プランの %1 行目: %2</source>
        <translation>line %1 of the plan: %2</translation>
    </message>
    <message>
        <source>プラン ファイル %1 の %2 行目: %3</source>
        <translation>the plan file %1, line %2: %3</translation>
    </message>
    <message>
        <source>%1 には %2 と %3 を一緒に指定できません (両方に従うと、親が大きくなる速さの 2 倍で親からはみ出します)。どちらか一方にしてください</source>
        <translation>%1 cannot take %2 and %3 together (following both, it runs off its owner twice as fast as the owner grows). Keep one of them</translation>
    </message>
    <message>
        <source>%1 には %2 と %3 を一緒に指定できません (動かす割合と広げる割合の和が 1 を超え、親より速く伸びて親からはみ出します)。和を 1 以下にしてください</source>
        <translation>%1 cannot take %2 and %3 together (the share that moves it and the share that widens it add up to more than 1, so it grows faster than its owner and runs off it). Keep their sum at 1 or less</translation>
    </message>
    <message>
        <source>プラン ファイルではなくフォルダーです: %1</source>
        <translation>a folder, not a plan file: %1</translation>
    </message>
    <message>
        <source>プラン ファイルを開けません: %1</source>
        <translation>cannot open the plan file: %1</translation>
    </message>
    <message>
        <source>&apos; %1 は大きさが変わりません (BorderStyle で枠を動かせず、最大化ボタンもありません)。どのコントロールも固定にしました</source>
        <translation>&apos; %1 keeps its size (its BorderStyle lets the user neither drag its border nor maximize it): every control stays fixed</translation>
    </message>
    <message>
        <source>&apos; フォームが大きくなると、このプランでは次のコントロールが重なります: %1</source>
        <translation>&apos; As the form grows, this plan makes these controls overlap: %1</translation>
    </message>
    <message>
        <source>フォームにないラベルです: %1</source>
        <translation>the form has no object labelled %1</translation>
    </message>
    <message>
        <source>%1 は既に前の行にあります</source>
        <translation>%1 is already on an earlier line</translation>
    </message>
    <message>
        <source>不明な RULE です: %1</source>
        <translation>unknown RULE: %1</translation>
    </message>
    <message>
        <source>%1 は %2 に従えません: %3</source>
        <translation>%1 cannot follow %2: %3</translation>
    </message>
    <message>
        <source>%1 には既に %2 があります: %3</source>
        <translation>%1 already has %2: %3</translation>
    </message>
</context>
</TS>
