<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-import</name>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です (%1)</source>
        <translation>invalid procedure call or argument (%1)</translation>
    </message>
    <message>
        <source>キャプションが短すぎます</source>
        <translation>the caption is too short</translation>
    </message>
    <message>
        <source>Begin の後にオブジェクト名がありません</source>
        <translation>no object name after Begin</translation>
    </message>
    <message>
        <source>Begin の後に型とオブジェクト名が必要です</source>
        <translation>Begin needs a type and an object name</translation>
    </message>
    <message>
        <source>型が一致しません</source>
        <translation>type mismatch</translation>
    </message>
    <message>
        <source>オーバーフローしました</source>
        <translation>overflow</translation>
    </message>
</context>
</TS>
