<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-layout</name>
    <message>
        <source>%1 がないため、そこにある文字と絵は描かれません</source>
        <translation>%1 is missing: the texts and pictures it holds are not drawn</translation>
    </message>
    <message>
        <source>%1 を読めないため (%2)、そこにある文字と絵は描かれません</source>
        <translation>%1 cannot be read (%2): the texts and pictures it holds are not drawn</translation>
    </message>
    <message>
        <source>%1 は途中で切れているため、%2 個の項目が描かれません</source>
        <translation>%1 is cut short: %2 of its entries are not drawn</translation>
    </message>
</context>
</TS>
