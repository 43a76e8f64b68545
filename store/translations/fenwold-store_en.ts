<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-store</name>
    <message>
        <source>ファイル &apos;%1&apos; は既に存在します。上書きしません。</source>
        <translation>The file &apos;%1&apos; already exists. It is not overwritten.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; を作成できません: %2</source>
        <translation>Cannot create the database &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>テーブル OBJTBL の作成</source>
        <translation>creating the table OBJTBL</translation>
    </message>
    <message>
        <source>データ フォルダー &apos;%1&apos; を作成できません</source>
        <translation>Cannot create the data folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>テーブル OBJTBL の確認</source>
        <translation>the check of the table OBJTBL</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; にテーブル OBJTBL がありません。fenwold-cli init-db で作ったデータベースに置き換えてください。</source>
        <translation>The database &apos;%1&apos; has no table OBJTBL. Replace it with a database made by fenwold-cli init-db.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; は閉じられています。</source>
        <translation>The database &apos;%1&apos; is closed.</translation>
    </message>
    <message>
        <source>トランザクションの開始</source>
        <translation>the start of the transaction</translation>
    </message>
    <message>
        <source>コミット</source>
        <translation>the commit</translation>
    </message>
    <message>
        <source>ロールバック</source>
        <translation>the rollback</translation>
    </message>
    <message>
        <source>OBJTBL の全行の削除</source>
        <translation>the deletion of every row of OBJTBL</translation>
    </message>
    <message>
        <source>OBJTBL への行 %1 の追加</source>
        <translation>the addition of the row %1 to OBJTBL</translation>
    </message>
    <message>
        <source>OBJTBL の一覧</source>
        <translation>the listing of OBJTBL</translation>
    </message>
    <message>
        <source>OBJTBL の検索 (%1, %2)</source>
        <translation>the search of OBJTBL (%1, %2)</translation>
    </message>
    <message>
        <source>Null の使い方が不正です: 列 %1 に値がありません (データベース &apos;%2&apos;)。</source>
        <translation>Invalid use of Null: the column %1 has no value (database &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>結果の読み込み</source>
        <translation>reading the result</translation>
    </message>
    <message>
        <source>カレント レコードがありません (データベース &apos;%1&apos; の結果)。</source>
        <translation>No current record (a result of the database &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>カレント レコードがありません: 列 %1 (データベース &apos;%2&apos;)。</source>
        <translation>No current record: column %1 (database &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>結果に列 %1 がありません (データベース &apos;%2&apos;)。</source>
        <translation>The result has no column %1 (database &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>オーバーフローしました: 列 %1 の値 %2 は 32 ビット整数に収まりません (データベース &apos;%3&apos;)。</source>
        <translation>Overflow: the value %2 of the column %1 does not fit a 32-bit integer (database &apos;%3&apos;).</translation>
    </message>
    <message>
        <source>型が一致しません: 列 %1 の値 &apos;%2&apos; は整数ではありません (データベース &apos;%3&apos;)。</source>
        <translation>Type mismatch: the value &apos;%2&apos; of the column %1 is not an integer (database &apos;%3&apos;).</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>objtbl.sql から作ったデータベースに置き換えてください。</source>
        <translation>Replace it with a database made from objtbl.sql.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は Access/Jet のデータベース ファイルです。このプログラムでは使えません。objtbl.sql から作った SQLite のデータベースに置き換えてください。</source>
        <translation>&apos;%1&apos; is an Access/Jet database file, which this program cannot use. Replace it with an SQLite database made from objtbl.sql.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は SQLite のデータベース ファイルではないか、壊れています。%2</source>
        <translation>&apos;%1&apos; is no SQLite database file, or it is damaged. %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はフォルダーです。%2</source>
        <translation>&apos;%1&apos; is a folder. %2</translation>
    </message>
    <message>
        <source>データベース ファイル &apos;%1&apos; が見つかりません。fenwold-cli init-db で作成してください。</source>
        <translation>The database file &apos;%1&apos; does not exist. Create it with fenwold-cli init-db.</translation>
    </message>
    <message>
        <source>データベース ファイル &apos;%1&apos; を開けません。ファイルの読み書きの権限を確認してください。</source>
        <translation>Cannot open the database file &apos;%1&apos;. Check the permissions to read and write the file.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; はロックされています (%2)。別のプログラムが使用中です。しばらくしてからもう一度実行してください。</source>
        <translation>The database &apos;%1&apos; is locked (%2): another program is using it. Try again in a while.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; のフォルダーに書き込めません (%2)。フォルダーの書き込み権限を確認してください。</source>
        <translation>Cannot write to the folder of the database &apos;%1&apos; (%2). Check the permission to write to the folder.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; は読み取り専用のため書き込めません (%2)。ファイルの書き込み権限を確認してください。</source>
        <translation>Cannot write to the database &apos;%1&apos;, which is read-only (%2). Check the permission to write the file.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; で%2に失敗しました: %3。db.mdb が objtbl.sql から作られたものか確認してください。</source>
        <translation>The database &apos;%1&apos; failed at %2: %3. Check that db.mdb was made from objtbl.sql.</translation>
    </message>
</context>
</TS>
