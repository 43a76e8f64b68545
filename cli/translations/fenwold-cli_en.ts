<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-cli</name>
    <message>
        <source>--encoding には文字コードの名前が要ります (例: %1)</source>
        <translation>--encoding needs the name of a code page (for example: %1)</translation>
    </message>
    <message>
        <source>不明な文字コードです: %1 (例: %2)</source>
        <translation>unknown code page: %1 (known names include: %2)</translation>
    </message>
    <message>
        <source>--db はコマンドの前に指定してください</source>
        <translation>give --db before the command</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--encoding は VB のファイルを読むコマンドにだけ指定できます</source>
        <translation>--encoding is only for the commands that read VB files</translation>
    </message>
    <message>
        <source>ファイルを 1 つ指定してください</source>
        <translation>give exactly one file</translation>
    </message>
    <message>
        <source>引数は要りません: %1</source>
        <translation>this command takes no arguments: %1</translation>
    </message>
    <message>
        <source>パスは 1 つだけ指定できます</source>
        <translation>give at most one path</translation>
    </message>
    <message>
        <source>ラベルと、RULE を 1 つ以上指定してください</source>
        <translation>give a label and one RULE or more</translation>
    </message>
    <message>
        <source>不明な RULE です: %1</source>
        <translation>unknown RULE: %1</translation>
    </message>
    <message>
        <source>コマンドは 1 つだけ指定できます</source>
        <translation>give at most one command</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--db にはデータベース ファイルのパスが要ります</source>
        <translation>--db needs the path of a database file</translation>
    </message>
    <message>
        <source>--db のパスが空です</source>
        <translation>the path of --db is empty</translation>
    </message>
    <message>
        <source>コマンドを指定してください</source>
        <translation>give a command</translation>
    </message>
    <message>
        <source>fenwold-cli: プロジェクト ファイル &apos;%1&apos; にはフォームの項目 (Form=) がありません
</source>
        <translation>fenwold-cli: the project file &apos;%1&apos; has no form entries (Form=)
</translation>
    </message>
    <message numerus="yes">
        <source>fenwold-cli: 一覧のうち %n 個のフォーム ファイルがありません:
</source>
        <translation>
            <numerusform>fenwold-cli: %n listed form file does not exist:
</numerusform>
            <numerusform>fenwold-cli: %n listed form files do not exist:
</numerusform>
        </translation>
    </message>
    <message>
        <source>標準出力に書き込めませんでした</source>
        <translation>Could not write to standard output</translation>
    </message>
    <message>
        <source>プロジェクトのフォーム ファイルを一覧表示する</source>
        <translation>list the form files of a project</translation>
    </message>
    <message>
        <source>フォームを読み込み OBJTBL を置き換える</source>
        <translation>import a form, replacing the rows of OBJTBL</translation>
    </message>
    <message>
        <source>フォーム ファイルのオブジェクトを 1 つのトランザクションで OBJTBL に格納し (以前の行は削除)、
オブジェクト一覧のラベルを OBJNAME 順に 1 行ずつ出力します。失敗したときは以前の行が残ります。
</source>
        <translation>Stores the objects of the form file in OBJTBL in one transaction (the previous rows are deleted) and
writes the object list&apos;s labels, one a line, in OBJNAME order. On a failure the previous rows stay.
</translation>
    </message>
    <message>
        <source>OBJTBL の行を格納順に出力する</source>
        <translation>write the rows of OBJTBL in stored order</translation>
    </message>
    <message>
        <source>1 行目に 11 個の列名、続いて格納された順に 1 行ずつ、タブ区切りで出力します。
値の中の \ タブ CR LF は \\ \t \r \n と書きます。
--json を付けると、列名をキーとするオブジェクトの配列を出力します。
値のないこと (無し) は null と書きます。
</source>
        <translation>Writes the eleven column names on the first line, then one row a line in the order stored, separated
by tabs. Inside a value, \ tab CR LF are written \\ \t \r \n.
With --json, writes an array of objects keyed by the column names; a value that is absent (無し) is null.
</translation>
    </message>
    <message>
        <source>オブジェクトの Form_Resize コードを出力する</source>
        <translation>write Form_Resize code for an object</translation>
    </message>
    <message>
        <source>オブジェクト一覧のラベル (例: lstObj, Picture1(3)) のオブジェクトについて、新しく開いたコード作成画面で
RULE のボタンを指定の順に押したときのテキストを出力します (行の区切りは CR LF、最後に改行)。
RULE (1 つ以上):
</source>
        <translation>For the object of the object list&apos;s label (such as lstObj, Picture1(3)), writes the text that the code
dialog holds when opened afresh and its RULE buttons are clicked in the order given (lines separated by
CR LF, a line break at the end). width keeps the width&apos;s gap to the owner, height the height&apos;s gap,
right the distance from the owner&apos;s right edge, bottom the distance from its bottom edge.
RULE (one or more), with the caption of its button:
</translation>
    </message>
    <message>
        <source>OBJTBL を持つ空のデータベースを作る</source>
        <translation>create an empty database with OBJTBL</translation>
    </message>
    <message>
        <source>使い方を表示する</source>
        <translation>show the usage</translation>
    </message>
    <message>
        <source>コマンドの使い方を表示します。
</source>
        <translation>Shows the usage of a command.
</translation>
    </message>
    <message>
        <source>  --encoding NAME  .vbp と .frm の文字コード (既定: windows-31j、UTF-8 の BOM があれば UTF-8)
                   例: %1
</source>
        <translation>  --encoding NAME  the code page of .vbp and .frm files (default windows-31j; UTF-8 if a file has a BOM)
                   for example: %1
</translation>
    </message>
    <message>
        <source>  --help           この使い方を表示する
  --version        バージョンを表示する

コマンド:
</source>
        <translation>  --help           show this usage
  --version        show the version

Commands:
</translation>
    </message>
    <message>
        <source>
終了コード: 0 成功、1 失敗 (標準エラーに番号と説明)、2 使い方の誤り
</source>
        <translation>
Exit status: 0 success, 1 failure (its number and description on standard error), 2 wrong usage
</translation>
    </message>
    <message>
        <source>使い方: fenwold-cli [--db PATH] %1

%2</source>
        <translation>Usage: fenwold-cli [--db PATH] %1

%2</translation>
    </message>
    <message>
        <source>
オプション:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>フォーム全体のオブジェクトが従う RULE を推定する</source>
        <translation>infer the RULEs every object of a form should follow</translation>
    </message>
    <message>
        <source>フォーム全体の Form_Resize プロシージャを出力する</source>
        <translation>write the Form_Resize procedure of a whole form</translation>
    </message>
    <message>
        <source>Private Sub Form_Resize() から End Sub まで (行の区切りは CR LF) を出力します。
最小化中と、幅や高さが負になる大きさ未満では何もしません。前提はコメントに書きます。
</source>
        <translation>Writes the procedure from Private Sub Form_Resize() to End Sub (lines end in CR LF).
It does nothing while the form is minimized or smaller than a size at which a width or height would be negative.
What it assumes is written in its comments.
</translation>
    </message>
    <message>
        <source>プロシージャを実行した結果の配置を出力する</source>
        <translation>run the procedure and print where the objects end up</translation>
    </message>
    <message>
        <source>%1 には値が要ります</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--size は 幅x高さ (twip、例: 6000x4500) で指定してください: %1</source>
        <translation>give --size as WIDTHxHEIGHT (twips, for example 6000x4500): %1</translation>
    </message>
    <message>
        <source>フォーム ファイルを 1 つ指定してください</source>
        <translation>give one form file</translation>
    </message>
    <message>
        <source>--size を指定してください</source>
        <translation>give --size</translation>
    </message>
    <message>
        <source>procedure が出力するプロシージャを解釈し、フォームのクライアント領域を W x H twip にして実行し、
大きさを持つオブジェクトごとにラベル、Left、Top、Width、Height をフォーム ファイルの単位 (twip) で
出力します。ScaleMode がピクセルのフォームやピクチャ ボックスでも、フォーム ファイルは中のコントロールを
twip で持ちます。実行時のピクセルは 1 ピクセル 15 twip として換算します。
プロシージャの誤り、負の大きさ、子の後での親の大きさの変更は失敗 (終了コード 1) です。
</source>
        <translation>Runs the procedure that procedure writes with the form&apos;s client area at W x H twips and prints,
for every object with a size, its label, Left, Top, Width and Height in twips, the units of the
form file, also inside a form or picture box whose ScaleMode is pixels (the file keeps its controls
in twips there too; the pixels the program sees are counted 15 twips a pixel).
An error in the procedure, a negative size or an owner resized after its child is a failure (exit status 1).
</translation>
    </message>
    <message>
        <source>fenwold-cli: フォームが大きくなると、このプランでは次のコントロールが重なります: %1
</source>
        <translation>fenwold-cli: as the form grows, this plan makes these controls overlap: %1
</translation>
    </message>
    <message>
        <source>PATH (省略時は --db の指定、それもなければ既定のデータベース) に、
空の OBJTBL を持つデータベースを作り、そのパスを出力します。既にあるファイルは上書きしません。
</source>
        <translation>Creates a database with an empty OBJTBL at PATH (without it, the --db path, or else the default database)
and writes its path. An existing file is never overwritten.
</translation>
    </message>
    <message>
        <source>使い方: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS]

オプション:
  --db PATH        使うデータベース ファイル (既定: ビルド フォルダーでは実行ファイルと同じフォルダーの db.mdb、
                   インストール後は ~/.local/share/fenwold/db.mdb で、初回に作る)
</source>
        <translation>Usage: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS]

Options:
  --db PATH        the database file to use (default: db.mdb beside the executable in the build folder,
                   ~/.local/share/fenwold/db.mdb once installed, made on first use)
</translation>
    </message>
    <message>
        <source>書き込みました</source>
        <translation>written</translation>
    </message>
    <message>
        <source>変わります</source>
        <translation>would change</translation>
    </message>
    <message>
        <source>最新です (変更なし)</source>
        <translation>already current (unchanged)</translation>
    </message>
    <message>
        <source>何もしません (大きさの変わらないフォームか、RULE がありません)</source>
        <translation>nothing to do (the form keeps its size or has no RULE)</translation>
    </message>
    <message>
        <source>拒否しました</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>失敗しました</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>フォーム ファイルかプロジェクト ファイルを 1 つ指定してください</source>
        <translation>give one form file or project file</translation>
    </message>
    <message>
        <source>--dry-run と --check は一緒に指定できません</source>
        <translation>--dry-run and --check cannot be given together</translation>
    </message>
    <message>
        <source>--plan はフォーム ファイル 1 つにだけ指定できます</source>
        <translation>--plan can only be given with one form file</translation>
    </message>
    <message>
        <source>大きさを持つオブジェクトごとに 1 行、ラベルと RULE (code と同じ語) を出力します。
親の右端 (下端) の近くで終わり、親の幅 (高さ) の大部分を占めるものは width (height)、
右端 (下端) まで並んで続くコントロールの組は、組全体が親の右側 (下側) 半分にあれば right (bottom)、
その組のすぐ手前のテキスト、リストなどは組まで width (height)、それ以外は固定です。
大きさの変わらないフォームや親の中では何も動きません。
出力を編集して procedure と preview の --plan に渡せます。ファイルにないオブジェクトは固定です。
フォームに apply で書いたプロシージャがあれば、その RULE から始めます (新しいコントロールだけ推定し、
変わったことをコメント行に書きます)。
</source>
        <translation>Prints one line per object with a size: its label and its RULEs (the words of code).
An object that ends near its owner&apos;s right (bottom) edge and spans most of its width (height)
gets width (height). Controls lined up to that edge get right (bottom) as a group when the whole
group lies in the owner&apos;s right (bottom) half; a text box, a list or the like just before such a
group grows up to it. Every other object stays, and nothing moves on a form or inside an owner
that keeps its size.
Edit the output and pass it to --plan of procedure and preview; an object the file does not name
stays fixed. When the form has a procedure written by apply, the plan starts from its RULEs (only
new controls are inferred, and comment lines say what changed).
</translation>
    </message>
    <message>
        <source>  --plan FILE      plan の形式の RULE (省略時はフォームのプロシージャにある RULE、なければ推定した RULE)
  --output FILE    フォームの文字コードと改行でファイルに書く (標準出力は UTF-8)
</source>
        <translation>  --plan FILE      the RULEs in the format of plan (default: those of the form&apos;s procedure, else the inferred RULEs)
  --output FILE    write to the file in the form&apos;s code page and line ends (standard output is UTF-8)
</translation>
    </message>
    <message>
        <source>  --size WxH       クライアント領域の幅と高さ (twip、例: 9000x6000)
  --json           {&quot;label&quot;: ..., &quot;left&quot;: ...} の配列で出力する
  --png FILE       設計時の大きさと新しい大きさのフォームを並べた画像を書く
  --plan FILE      plan の形式の RULE (省略時はフォームのプロシージャにある RULE、なければ推定した RULE)
</source>
        <translation>  --size WxH       the width and height of the client area (twips, for example 9000x6000)
  --json           print an array of {&quot;label&quot;: ..., &quot;left&quot;: ...}
  --png FILE       write a picture of the form at its design size beside the form at the new size
  --plan FILE      the RULEs in the format of plan (default: those of the form&apos;s procedure, else the inferred RULEs)
</translation>
    </message>
    <message>
        <source>プロシージャをフォーム ファイルに書き込む</source>
        <translation>write the procedure into the form file</translation>
    </message>
    <message>
        <source>procedure のプロシージャを、フォームのコードにある Fenwold のプロシージャと置き換えて (なければコードの
最後に足して) 書き込みます。ほかのバイトはそのままで、フォームの文字コードと改行で書きます。
プロシージャは RULE をコメントに持ち、次の plan、procedure、preview、apply はそこから始めます。
Fenwold が書いていない、または書いた後で変更された Form_Resize は拒否します (終了コード 1)。
最初に書き込む前のファイルを FORM.frm.bak に残します (既にあれば上書きしません)。
プロジェクト ファイルならその全フォームについて、フォームごとに 1 行結果を出力します。
</source>
        <translation>Writes the procedure that procedure prints into the form&apos;s code, in place of the one Fenwold wrote
(or after the last line of the code when there is none). Every other byte stays; the procedure is
written in the form&apos;s code page and line ends. It carries its RULEs in comments, and the next plan,
procedure, preview and apply start from them. A Form_Resize that Fenwold did not write, or that
was changed after it wrote it, is refused (exit status 1). Before the first write the file is kept
as FORM.frm.bak (an existing one is never overwritten). For a project file, every form of it,
one line of result per form.
</translation>
    </message>
    <message>
        <source>  --plan FILE      plan の形式の RULE (フォーム ファイル 1 つのとき)
  --replace        Fenwold が書いていない Form_Resize も置き換える
  --no-backup      .bak を残さない
  --dry-run        書き込まず、変わる部分を unified diff (UTF-8) で出力する
  --check          書き込まず、変わるフォームがあれば終了コード 1 にする
</source>
        <translation>  --plan FILE      the RULEs in the format of plan (with one form file)
  --replace        replace a Form_Resize that Fenwold did not write too
  --no-backup      keep no .bak
  --dry-run        write nothing; print what would change as a unified diff (UTF-8)
  --check          write nothing; exit status 1 when any form would change
</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1 は VB のプロジェクト ファイル (.vbp) ではありません (Type= や Form= の行がありません)。VB で保存したプロジェクト ファイルを指定してください</source>
        <translation>bad file format: %1 is not a VB project file (.vbp): it has no Type= or Form= lines. Give a project file that VB saved</translation>
    </message>
    <message>
        <source>。--encoding NAME で文字コードを指定して、もう一度実行してください</source>
        <translation>. Give the code page with --encoding NAME and run the command again</translation>
    </message>
    <message>
        <source>fenwold-cli: %1 x %2 twip は、このレイアウトが縮む最小の大きさ %3 x %4 twip より小さいため、配置はその大きさのときと同じです
</source>
        <translation>fenwold-cli: %1 x %2 twips is below %3 x %4 twips, the least size down to which this layout shrinks; the controls are placed as at that size
</translation>
    </message>
    <message>
        <source>fenwold-cli: 幅 %1 twip は、このレイアウトが縮む最小の幅 %2 twip より小さいため、横の配置はその幅のときと同じです
</source>
        <translation>fenwold-cli: a width of %1 twips is below %2 twips, the least width down to which this layout shrinks; the controls are placed across as at that width
</translation>
    </message>
    <message>
        <source>fenwold-cli: 高さ %1 twip は、このレイアウトが縮む最小の高さ %2 twip より小さいため、縦の配置はその高さのときと同じです
</source>
        <translation>fenwold-cli: a height of %1 twips is below %2 twips, the least height down to which this layout shrinks; the controls are placed down as at that height
</translation>
    </message>
    <message>
        <source>--size の値が大きすぎます: %1 (幅と高さはそれぞれ 2147483647 twip まで)</source>
        <translation>--size is too large: %1 (the width and the height may be up to 2147483647 twips each)</translation>
    </message>
    <message>
        <source>プロジェクト ファイルの Form= 項目が指すフォーム ファイルのフル パスを、文字コード順に 1 行ずつ出力します。
データベースは使いません。フォームの項目がないとき、一覧のファイルがないときは、
そのことを標準エラーに書きます (終了コードは 0)。プロジェクトでないファイルは失敗です。
</source>
        <translation>Writes the full path of each form file that the project file&apos;s Form= entries name, one a line, in
character-code order. Uses no database. A project without form entries, and listed files that do not
exist, are reported on standard error (the exit status stays 0). A file that is no project is a failure.
</translation>
    </message>
    <message>
        <source> (置き換えるには --replace)</source>
        <translation> (--replace replaces it)</translation>
    </message>
    <message>
        <source>書き込みました。置き換えたプロシージャは %1 に残しています</source>
        <translation>written; the replaced procedure is kept in %1</translation>
    </message>
    <message>
        <source>fenwold-cli: %1 にはフォームがありません。何もしていません
</source>
        <translation>fenwold-cli: %1 has no forms; nothing was done
</translation>
    </message>
    <message numerus="yes">
        <source>fenwold-cli: %n 個のフォームを確かめました
</source>
        <translation>
            <numerusform>fenwold-cli: checked %n form
</numerusform>
            <numerusform>fenwold-cli: checked %n forms
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 は読み込むファイル %3 と同じファイルです。何も書き込んでいません</source>
        <translation>%1 %2 is the same file as %3, which is read; nothing was written</translation>
    </message>
    <message>
        <source>画像を作れませんでした: %1</source>
        <translation>could not make the picture: %1</translation>
    </message>
</context>
</TS>
