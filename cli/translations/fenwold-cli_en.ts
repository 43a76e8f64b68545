<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>fenwold-apply</name>
    <message>
        <source>ファイル形式が不正です: %1</source>
        <translation>invalid file format: %1</translation>
    </message>
    <message>
        <source>%1 に Attribute の行がありません (VB はどのフォームにも Attribute VB_Name を書きます)</source>
        <translation>%1 has no Attribute lines (VB writes Attribute VB_Name into every form)</translation>
    </message>
    <message>
        <source>%1 の %2 行目の %3 に End Sub がありません</source>
        <translation>%3 on line %2 of %1 has no End Sub</translation>
    </message>
    <message>
        <source>%1 のコードの場所は、文字コード %2 では分かりません</source>
        <translation>where the code of %1 begins cannot be told in the code page %2</translation>
    </message>
    <message>
        <source>%1。プロシージャにあるプランは読めないため、推定したプランから始めます</source>
        <translation>%1. The plan its procedure may carry cannot be read, so the inferred plan is used</translation>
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
        <source>プロシージャを %1 で書けません</source>
        <translation>the procedure cannot be written in %1</translation>
    </message>
    <message>
        <source>%1 を読めませんでした</source>
        <translation>could not read %1</translation>
    </message>
    <message>
        <source>%1 の属性を設定できませんでした</source>
        <translation>could not set the permissions of %1</translation>
    </message>
    <message>
        <source>%1 は読んだ後で変更されました。何も書き込んでいません。もう一度実行してください</source>
        <translation>%1 changed after it was read; nothing was written. Run the command again</translation>
    </message>
    <message>
        <source>バックアップ %1 を作れませんでした</source>
        <translation>could not create the backup %1</translation>
    </message>
    <message>
        <source>%1 を開けませんでした</source>
        <translation>could not open %1</translation>
    </message>
    <message>
        <source>%1 はファイルではありません</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>前回の一時ファイル %1 を削除できませんでした</source>
        <translation>could not remove the temporary file %1 left by an earlier run</translation>
    </message>
    <message>
        <source>%1 は読み取り専用です。書き込めません</source>
        <translation>%1 is read-only; it cannot be written</translation>
    </message>
    <message>
        <source>フォルダー %1 を開けませんでした</source>
        <translation>could not open the folder %1</translation>
    </message>
    <message>
        <source>フォルダー %1 は読み取り専用です。書き込めません</source>
        <translation>the folder %1 is read-only; nothing can be written in it</translation>
    </message>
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
        <source>%1 は別のプロセス (%2) が書き込み中です。何も書き込んでいません</source>
        <translation>%1 is being written by another process (%2); nothing was written</translation>
    </message>
    <message>
        <source>%1 の書き込みのロックを作れませんでした</source>
        <translation>could not lock %1 for writing</translation>
    </message>
    <message>
        <source>%1 の横に一時ファイルを作れませんでした</source>
        <translation>could not create a temporary file beside %1</translation>
    </message>
    <message>
        <source>%1 は置き換えましたが、フォルダー %2 をディスクに書き込めませんでした。停電があると元のファイルに戻ることがあります</source>
        <translation>%1 was replaced, but the folder %2 could not be flushed to the disk; a power cut may bring the old file back</translation>
    </message>
    <message>
        <source>%1 の番号付きバックアップを作れませんでした</source>
        <translation>could not make a numbered backup of %1</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>アクセスが拒否されました</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイル システムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>%1 は別のプロセスが書き込み中です。何も書き込んでいません</source>
        <translation>%1 is being written by another process; nothing was written</translation>
    </message>
    <message>
        <source>%1 を書き込めませんでした</source>
        <translation>could not write %1</translation>
    </message>
    <message>
        <source>%1 をディスクに書き込めませんでした</source>
        <translation>could not flush %1 to the disk</translation>
    </message>
    <message>
        <source>%1 を置き換えられませんでした</source>
        <translation>could not replace %1</translation>
    </message>
    <message>
        <source>。元のファイルはそのままです</source>
        <translation>; the file is as it was</translation>
    </message>
</context>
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
<context>
    <name>fenwold-core</name>
    <message>
        <source>ファイル名が長すぎます (%1 文字): %2。短いパスの場所に移してから開いてください</source>
        <translation>file name too long (%1 characters): %2. Move it to a place with a shorter path and open it again</translation>
    </message>
    <message>
        <source>パス名が無効です: %1 はフォルダーです。ファイルを選んでください</source>
        <translation>invalid path name: %1 is a folder. Choose a file</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1 (%2)。ファイルの読み取り権限を確認してください</source>
        <translation>cannot open the file: %1 (%2). Check that you may read it</translation>
    </message>
    <message>
        <source>デバイス I/O エラー: %1 (%2)。ファイルを確認して、もう一度実行してください</source>
        <translation>device I/O error: %1 (%2). Check the file and try again</translation>
    </message>
    <message>
        <source>ファイルの終わりを超えて読み込もうとしました: %1 %2 行目。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file: %1 line %2. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です: オブジェクト名 &quot;%1&quot; の括弧が閉じていません</source>
        <translation>invalid procedure call or argument: the parenthesis of the object name &quot;%1&quot; is not closed</translation>
    </message>
    <message>
        <source>%1 %2 行目: 文字コード %3 では読めないバイトがあります</source>
        <translation>%1 line %2: bytes that the code page %3 cannot read</translation>
    </message>
    <message>
        <source>%1 %2 行目: 文字コード %3 で読むと、その文字コードの文字らしくありません</source>
        <translation>%1 line %2: read in the code page %3, the text does not look like text of that code page</translation>
    </message>
    <message>
        <source>。次の文字コードなら読めます: %1</source>
        <translation>. These code pages read it: %1</translation>
    </message>
    <message>
        <source>メモリが不足しています</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>システム エラー: %1 (%2 %3)</source>
        <translation>system error: %1 (%2 %3)</translation>
    </message>
    <message>
        <source>内部エラー: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>内部エラー</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>ファイルが見つかりません: %1。ファイルの場所を確認してください</source>
        <translation>file not found: %1. Check where the file is</translation>
    </message>
</context>
<context>
    <name>fenwold-import</name>
    <message>
        <source>%1: %2 %3 行目 &quot;%4&quot;。この行を直してから、もう一度開いてください</source>
        <translation>%1: %2 line %3 &quot;%4&quot;. Correct this line and open the file again</translation>
    </message>
    <message>
        <source>ファイルにこれ以上データがありません: %1 の %2 行目の Begin %3 %4 に対応する End がありません。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file: the Begin %3 %4 on line %2 of %1 has no End. Check that the file is not cut short</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません (End に対応する Begin がありません)</source>
        <translation>subscript out of range (an End without its Begin)</translation>
    </message>
    <message>
        <source>オーバーフローしました (入れ子が深すぎます)</source>
        <translation>overflow (the objects are nested too deeply)</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1 は VB のプロジェクトファイルで、フォームファイル (.frm) ではありません。プロジェクトのフォームは「プロジェクトのオープン（フォームの検索）」か fenwold-cli forms で一覧し、そこからフォームを選んでください</source>
        <translation>bad file format: %1 is a VB project file, not a form file (.frm). List the project&apos;s forms with fenwold-cli forms and choose a form from there</translation>
    </message>
    <message>
        <source>ファイル形式が不正です: %1 は VB のフォームファイル (.frm) ではありません (VERSION または Begin VB.Form で始まっていません)。VB で保存したフォームファイルを選んでください</source>
        <translation>bad file format: %1 is not a VB form file (.frm): it does not start with VERSION or Begin VB.Form. Choose a form file that VB saved</translation>
    </message>
    <message>
        <source>ファイルにこれ以上データがありません (フォームのヘッダーに %1 がありません): %2 %3 行目。ファイルが途中で切れていないか確認してください</source>
        <translation>input past end of file (the form&apos;s header has no %1): %2 line %3. Check that the file is not cut short</translation>
    </message>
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
        <source>インデックスが有効範囲にありません (所有者となるオブジェクトがありません)</source>
        <translation>subscript out of range (no object to be the owner)</translation>
    </message>
    <message>
        <source>型が一致しません</source>
        <translation>type mismatch</translation>
    </message>
    <message>
        <source>オーバーフローしました</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>%1: ファイルが %2 %3 行目 &quot;%4&quot; の途中で終わっています。ファイルが途中で切れていないか確認してください</source>
        <translation>%1: the file ends inside %2 line %3 &quot;%4&quot;. Check that the file is not cut short</translation>
    </message>
</context>
<context>
    <name>fenwold-layout</name>
    <message>
        <source>%1 がないため、そこにある文字と絵は描かれません</source>
        <translation>%1 is missing: the texts and pictures it holds are not drawn</translation>
    </message>
    <message>
        <source>%1 は途中で切れているため、%2 個の項目が描かれません</source>
        <translation>%1 is cut short: %2 of its entries are not drawn</translation>
    </message>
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
        <source>設計時の %1 が負です</source>
        <translation>its design %1 is negative</translation>
    </message>
    <message>
        <source>&apos; %1 は大きさが変わりません (BorderStyle で枠を動かせず、最大化ボタンもありません)。どのコントロールも固定にしました</source>
        <translation>&apos; %1 keeps its size (its BorderStyle lets the user neither drag its border nor maximize it): every control stays fixed</translation>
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
        <source>%1 は %2 に従えません: %3</source>
        <translation>%1 cannot follow %2: %3</translation>
    </message>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です: %1: %2</source>
        <translation>invalid procedure call or argument: %1: %2</translation>
    </message>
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
    <message>
        <source>&apos; フォームが大きくなると、このプランでは次のコントロールが重なります: %1</source>
        <translation>&apos; As the form grows, this plan makes these controls overlap: %1</translation>
    </message>
    <message>
        <source>VB のコードで名前を指せません (名前が不正か、VB の予約語か、同じラベルのオブジェクトが複数あります)</source>
        <translation>VB code cannot name it (the name is not valid, is a word VB keeps for itself, or more than one object has the label)</translation>
    </message>
    <message>
        <source>親オブジェクト %1 の ScaleMode (twip とピクセル以外、または原点の移動) には対応していません</source>
        <translation>the ScaleMode of its owner %1 (neither twips nor pixels, or a moved origin) is not supported</translation>
    </message>
    <message>
        <source>プランの %1 行目: %2</source>
        <translation>line %1 of the plan: %2</translation>
    </message>
    <message>
        <source>プラン ファイル %1 の %2 行目: %3</source>
        <translation>the plan file %1, line %2: %3</translation>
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
        <source>%1 には %2 と %3 を一緒に指定できません (両方に従うと、親が大きくなる速さの 2 倍で親からはみ出します)。どちらか一方にしてください</source>
        <translation>%1 cannot take %2 and %3 together (following both, it runs off its owner twice as fast as the owner grows). Keep one of them</translation>
    </message>
    <message>
        <source>縦の線には横幅がありません (X1 = X2)</source>
        <translation>a vertical line has no width (X1 = X2)</translation>
    </message>
    <message>
        <source>横の線には高さがありません (Y1 = Y2)</source>
        <translation>a horizontal line has no height (Y1 = Y2)</translation>
    </message>
    <message>
        <source>%1 には %2 と %3 を一緒に指定できません (動かす割合と広げる割合の和が 1 を超え、親より速く伸びて親からはみ出します)。和を 1 以下にしてください</source>
        <translation>%1 cannot take %2 and %3 together (the share that moves it and the share that widens it add up to more than 1, so it grows faster than its owner and runs off it). Keep their sum at 1 or less</translation>
    </message>
    <message>
        <source>%1 には既に %2 があります: %3</source>
        <translation>%1 already has %2: %3</translation>
    </message>
    <message>
        <source>代入できるのはコントロールの Left Top Width Height、線の X1 Y1 X2 Y2 と変数だけです</source>
        <translation>only a control&apos;s Left, Top, Width and Height, a line&apos;s X1, Y1, X2 and Y2 and local variables can be assigned</translation>
    </message>
    <message>
        <source>不明な RULE です: %1</source>
        <translation>unknown RULE: %1</translation>
    </message>
    <message>
        <source>%1 を読めないため (%2)、そこにある文字と絵は描かれません</source>
        <translation>%1 cannot be read (%2): the texts and pictures it holds are not drawn</translation>
    </message>
</context>
<context>
    <name>fenwold-resize</name>
    <message>
        <source>パラメータエラー: オブジェクト %1 はデータベース &apos;%2&apos; の OBJTBL にありません</source>
        <translation>parameter error: the object %1 is not in OBJTBL of the database &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 はフォーム自身で、フォームには追従する親オブジェクトがありません。フォーム上のコントロールを選んでください</source>
        <translation>%1 is the form itself, and a form has no owner to follow. Choose a control on the form</translation>
    </message>
    <message>
        <source>%1 の親オブジェクト %2 が OBJTBL にありません。フォームを取り込み直してください</source>
        <translation>the owner %2 of %1 is not in OBJTBL. Import the form again</translation>
    </message>
    <message>
        <source>オーバーフローしました: %1 の %2 が 32 ビットに収まりません。フォームファイルの位置と大きさを確かめてください</source>
        <translation>overflow: the %2 of %1 does not fit in 32 bits. Check the positions and sizes in the form file</translation>
    </message>
    <message>
        <source>差分 (%1) + フォームの枠 (%2)</source>
        <translation>the difference (%1) + the form&apos;s frame (%2)</translation>
    </message>
    <message>
        <source>ダイアログを閉じ、オブジェクトを選び直してください</source>
        <translation>Close the dialog and choose the object again</translation>
    </message>
    <message>
        <source>オブジェクトを読み込めなかったため、コードを作成できません。</source>
        <translation>No code is written, as the object could not be loaded. </translation>
    </message>
    <message>
        <source>%1 は OBJTBL にないため、コードを作成できません。</source>
        <translation>No code is written, as %1 is not in OBJTBL. </translation>
    </message>
    <message>
        <source>フォーム自身には追従する親オブジェクトがないため、コードを作成できません。フォーム上のコントロールを選んでください</source>
        <translation>No code is written, as the form itself has no owner to follow. Choose a control on the form</translation>
    </message>
    <message>
        <source>親オブジェクト %1 が OBJTBL にないため、コードを作成できません。フォームを取り込み直してください</source>
        <translation>No code is written, as the owner %1 is not in OBJTBL. Import the form again</translation>
    </message>
    <message>
        <source>「%1」のコードは、実行すると実行時エラー %2 になるため作成しません</source>
        <translation>The code of &quot;%1&quot; is not written, as running it would raise run-time error %2</translation>
    </message>
    <message>
        <source>親オブジェクト %1 (%2) には実行時の %3 プロパティがありません。</source>
        <translation>The owner %1 (%2) has no %3 property at run time. </translation>
    </message>
    <message>
        <source>%1 (%2) には実行時の %3 プロパティがありません。</source>
        <translation>%1 (%2) has no %3 property at run time. </translation>
    </message>
    <message>
        <source>%1 (%2) の %3 プロパティは実行時には読み取り専用です。</source>
        <translation>The %3 property of %1 (%2) is read-only at run time. </translation>
    </message>
</context>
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
</context>
</TS>
