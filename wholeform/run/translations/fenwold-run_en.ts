<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-layout</name>
    <message>
        <source>Exit Sub は If の中にだけ書けます</source>
        <translation>Exit Sub can only stand inside an If</translation>
    </message>
    <message>
        <source>文の終わりに余分な &quot;%1&quot; があります</source>
        <translation>an extra &quot;%1&quot; at the end of the statement</translation>
    </message>
    <message>
        <source>&quot;%1&quot; がありません</source>
        <translation>&quot;%1&quot; expected</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <translation>%1 expected</translation>
    </message>
    <message>
        <source>変数名</source>
        <translation>a variable name</translation>
    </message>
    <message>
        <source>%1 は既に使われている名前です</source>
        <translation>the name %1 is already in use</translation>
    </message>
    <message>
        <source>変数 %1 が宣言されていません</source>
        <translation>variable not defined: %1</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>an object name</translation>
    </message>
    <message>
        <source>インデックス</source>
        <translation>an index</translation>
    </message>
    <message>
        <source>オブジェクトが必要です: フォームに %1 がありません</source>
        <translation>object required: the form has no %1</translation>
    </message>
    <message>
        <source>プロパティ名</source>
        <translation>a property name</translation>
    </message>
    <message>
        <source>オブジェクトはこのプロパティをサポートしていません: %1</source>
        <translation>object doesn&apos;t support this property: %1</translation>
    </message>
    <message>
        <source>代入できるのはコントロールの Left Top Width Height、線の X1 Y1 X2 Y2 と変数だけです</source>
        <translation>only a control&apos;s Left, Top, Width and Height, a line&apos;s X1, Y1, X2 and Y2 and local variables can be assigned</translation>
    </message>
    <message>
        <source>Move の引数が多すぎます</source>
        <translation>too many arguments to Move</translation>
    </message>
    <message>
        <source>数値が大きすぎます</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>Move は式の中に書けません</source>
        <translation>Move cannot stand in an expression</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>行の区切りが CR LF ではありません</source>
        <translation>the line does not end in CR LF</translation>
    </message>
    <message>
        <source>%1 で始まっていません</source>
        <translation>it does not start with %1</translation>
    </message>
    <message>
        <source>End Sub の後に行があります</source>
        <translation>there are lines after End Sub</translation>
    </message>
    <message>
        <source>使えない文字があります</source>
        <translation>a character that cannot be used</translation>
    </message>
    <message>
        <source>End Sub がありません</source>
        <translation>End Sub expected</translation>
    </message>
    <message>
        <source>twip とピクセル以外の ScaleMode には対応していません</source>
        <translation>a ScaleMode other than twips and pixels is not supported</translation>
    </message>
    <message>
        <source>オブジェクトはこのプロパティをサポートしていません: %1 (%2)</source>
        <translation>object doesn&apos;t support this property: %1 (%2)</translation>
    </message>
    <message>
        <source>Screen のこのプロパティは使えません</source>
        <translation>this property of Screen cannot be used</translation>
    </message>
    <message>
        <source>0 で除算しました</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>プロパティの値が不正です: %1</source>
        <translation>invalid property value: %1</translation>
    </message>
    <message>
        <source>プロパティの値が不正です: %1 の %2 が負になります (%3)</source>
        <translation>invalid property value: the %2 of %1 would be negative (%3)</translation>
    </message>
    <message>
        <source>%1 の大きさを、その中のオブジェクトより後に変えています</source>
        <translation>the size of %1 is changed after the objects inside it</translation>
    </message>
    <message>
        <source>%1 (%2) には Move メソッドがありません</source>
        <translation>%1 (%2) has no Move method</translation>
    </message>
</context>
</TS>
