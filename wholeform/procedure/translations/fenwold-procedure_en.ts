<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-layout</name>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です: %1: %2</source>
        <translation>invalid procedure call or argument: %1: %2</translation>
    </message>
</context>
</TS>
