<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-apply</name>
    <message>
        <source>%1 行目からの %2 は Fenwold が書いた後で変更されています</source>
        <translation>the %2 from line %1 was changed after Fenwold wrote it</translation>
    </message>
    <message>
        <source>%1 行目からの %2 は Fenwold が書いたものではありません</source>
        <translation>the %2 from line %1 was not written by Fenwold</translation>
    </message>
    <message>
        <source>%1 は %2 行目と %3 行目の二か所で宣言されています。VB は同じ名前のプロシージャが二つあるフォームをコンパイルできません</source>
        <translation>%1 is declared twice, on line %2 and on line %3; VB refuses to compile a form with two (Ambiguous name detected)</translation>
    </message>
    <message>
        <source>書き込むと %1 が %2 行目と %3 行目の二か所で宣言されます。VB は同じ名前のプロシージャが二つあるフォームをコンパイルできません</source>
        <translation>writing would declare %1 twice, on line %2 and on line %3; VB refuses to compile a form with two (Ambiguous name detected)</translation>
    </message>
    <message>
        <source>プロシージャを %1 で書けません</source>
        <translation>the procedure cannot be written in %1</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1</source>
        <translation>invalid file format: %1</translation>
    </message>
    <message>
        <source>%1 に Attribute の行がありません (VB はどのフォームにも Attribute VB_Name を書きます)</source>
        <translation>%1 has no Attribute lines (VB writes Attribute VB_Name into every form)</translation>
    </message>
    <message>
        <source>%1 のコードの場所は、文字コード %2 では分かりません</source>
        <translation>where the code of %1 begins cannot be told in the code page %2</translation>
    </message>
    <message>
        <source>%1 の %2 行目の %3 に End Sub がありません</source>
        <translation>%3 on line %2 of %1 has no End Sub</translation>
    </message>
    <message>
        <source>新しいコントロールには RULE を推定しました: %1</source>
        <translation>new controls got inferred RULEs: %1</translation>
    </message>
    <message>
        <source>フォームにないラベルの RULE は外しました: %1</source>
        <translation>RULEs of labels no longer on the form were dropped: %1</translation>
    </message>
    <message>
        <source>従えなくなった RULE は外しました: %1</source>
        <translation>RULEs that can no longer be followed were dropped: %1</translation>
    </message>
    <message>
        <source>2 つ以上の行にあるラベルは最初の行の RULE に従います: %1</source>
        <translation>labels on more than one line follow the RULEs of the first: %1</translation>
    </message>
    <message>
        <source>%1。プロシージャにあるプランは読めないため、推定したプランから始めます</source>
        <translation>%1. The plan its procedure may carry cannot be read, so the inferred plan is used</translation>
    </message>
</context>
</TS>
