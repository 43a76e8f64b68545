#include "Usage.h"

#include "CodePageCheck.h"
#include "ResizeRule.h"

#include <QCoreApplication>

#include <array>

namespace {

// The summary and details are source texts of the "fenwold-cli" translation context.
struct CommandText {
    CliCommand command;
    const char* name;
    const char* synopsis;
    const char* summary;
    const char* details;
    // The command's own options, one line each; none when it has no option of its own.
    const char* options = nullptr;
};

constexpr std::array<CommandText, 10> CommandTexts{{
    {CliCommand::Forms, "forms", "forms PROJECT.vbp",
     QT_TRANSLATE_NOOP("fenwold-cli", "プロジェクトのフォーム ファイルを一覧表示する"),
     QT_TRANSLATE_NOOP("fenwold-cli",
                       "プロジェクト ファイルの Form= 項目が指すフォーム ファイルのフル パスを、文字コード順に 1 "
                       "行ずつ出力します。\n"
                       "データベースは使いません。フォームの項目がないとき、一覧のファイルがないときは、\n"
                       "そのことを標準エラーに書きます (終了コードは 0)。プロジェクトでないファイルは失敗です。\n")},
    {CliCommand::Import, "import", "import FORM.frm",
     QT_TRANSLATE_NOOP("fenwold-cli", "フォームを読み込み OBJTBL を置き換える"),
     QT_TRANSLATE_NOOP(
         "fenwold-cli",
         "フォーム ファイルのオブジェクトを 1 つのトランザクションで OBJTBL に格納し (以前の行は削除)、\n"
         "オブジェクト一覧のラベルを OBJNAME 順に 1 行ずつ出力します。失敗したときは以前の行が残ります。\n")},
    {CliCommand::Objects, "objects", "objects [--json]",
     QT_TRANSLATE_NOOP("fenwold-cli", "OBJTBL の行を格納順に出力する"),
     QT_TRANSLATE_NOOP("fenwold-cli", "1 行目に 11 個の列名、続いて格納された順に 1 行ずつ、タブ区切りで出力します。\n"
                                      "値の中の \\ タブ CR LF は \\\\ \\t \\r \\n と書きます。\n"
                                      "--json を付けると、列名をキーとするオブジェクトの配列を出力します。\n"
                                      "値のないこと (無し) は null と書きます。\n")},
    {CliCommand::Code, "code", "code LABEL RULE...",
     QT_TRANSLATE_NOOP("fenwold-cli", "オブジェクトの Form_Resize コードを出力する"),
     QT_TRANSLATE_NOOP("fenwold-cli", "オブジェクト一覧のラベル (例: lstObj, Picture1(3)) のオブジェクトについて、"
                                      "新しく開いたコード作成画面で\n"
                                      "RULE のボタンを指定の順に押したときのテキストを出力します "
                                      "(行の区切りは CR LF、最後に改行)。\n"
                                      "RULE (1 つ以上):\n")},
    {CliCommand::InitDb, "init-db", "init-db [PATH]",
     QT_TRANSLATE_NOOP("fenwold-cli", "OBJTBL を持つ空のデータベースを作る"),
     QT_TRANSLATE_NOOP(
         "fenwold-cli",
         "PATH (省略時は --db の指定、それもなければ既定のデータベース) に、\n"
         "空の OBJTBL を持つデータベースを作り、そのパスを出力します。既にあるファイルは上書きしません。\n")},
    {CliCommand::Plan, "plan", "plan FORM.frm",
     QT_TRANSLATE_NOOP("fenwold-cli", "フォーム全体のオブジェクトが従う RULE を推定する"),
     QT_TRANSLATE_NOOP(
         "fenwold-cli",
         "大きさを持つオブジェクトごとに 1 行、ラベルと RULE (code と同じ語) を出力します。\n"
         "親の右端 (下端) の近くで終わり、親の幅 (高さ) の大部分を占めるものは width (height)、\n"
         "右端 (下端) まで並んで続くコントロールの組は、組全体が親の右側 (下側) 半分にあれば right (bottom)、\n"
         "その組のすぐ手前のテキスト、リストなどは組まで width (height)、それ以外は固定です。\n"
         "大きさの変わらないフォームや親の中では何も動きません。\n"
         "出力を編集して procedure と preview の --plan に渡せます。ファイルにないオブジェクトは固定です。\n"
         "フォームに apply で書いたプロシージャがあれば、その RULE から始めます (新しいコントロールだけ推定し、\n"
         "変わったことをコメント行に書きます)。\n")},
    {CliCommand::Procedure, "procedure", "procedure FORM.frm",
     QT_TRANSLATE_NOOP("fenwold-cli", "フォーム全体の Form_Resize プロシージャを出力する"),
     QT_TRANSLATE_NOOP("fenwold-cli",
                       "Private Sub Form_Resize() から End Sub まで (行の区切りは CR LF) を出力します。\n"
                       "最小化中と、幅や高さが負になる大きさ未満では何もしません。前提はコメントに書きます。\n"),
     QT_TRANSLATE_NOOP("fenwold-cli",
                       "  --plan FILE      plan の形式の RULE (省略時はフォームのプロシージャにある RULE、"
                       "なければ推定した RULE)\n"
                       "  --output FILE    フォームの文字コードと改行でファイルに書く (標準出力は UTF-8)\n")},
    {CliCommand::Preview, "preview", "preview FORM.frm --size WxH",
     QT_TRANSLATE_NOOP("fenwold-cli", "プロシージャを実行した結果の配置を出力する"),
     QT_TRANSLATE_NOOP(
         "fenwold-cli",
         "procedure が出力するプロシージャを解釈し、フォームのクライアント領域を W x H twip にして実行し、\n"
         "大きさを持つオブジェクトごとにラベル、Left、Top、Width、Height をフォーム ファイルの単位 (twip) で\n"
         "出力します。ScaleMode がピクセルのフォームやピクチャ ボックスでも、フォーム ファイルは中のコントロールを\n"
         "twip で持ちます。実行時のピクセルは 1 ピクセル 15 twip として換算します。\n"
         "プロシージャの誤り、負の大きさ、子の後での親の大きさの変更は失敗 (終了コード 1) です。\n"),
     QT_TRANSLATE_NOOP("fenwold-cli",
                       "  --size WxH       クライアント領域の幅と高さ (twip、例: 9000x6000)\n"
                       "  --json           {\"label\": ..., \"left\": ...} の配列で出力する\n"
                       "  --png FILE       設計時の大きさと新しい大きさのフォームを並べた画像を書く\n"
                       "  --plan FILE      plan の形式の RULE (省略時はフォームのプロシージャにある RULE、"
                       "なければ推定した RULE)\n")},
    {CliCommand::Apply, "apply", "apply FORM.frm|PROJECT.vbp",
     QT_TRANSLATE_NOOP("fenwold-cli", "プロシージャをフォーム ファイルに書き込む"),
     QT_TRANSLATE_NOOP(
         "fenwold-cli",
         "procedure のプロシージャを、フォームのコードにある Fenwold のプロシージャと置き換えて (なければコードの\n"
         "最後に足して) 書き込みます。ほかのバイトはそのままで、フォームの文字コードと改行で書きます。\n"
         "プロシージャは RULE をコメントに持ち、次の plan、procedure、preview、apply はそこから始めます。\n"
         "Fenwold が書いていない、または書いた後で変更された Form_Resize は拒否します (終了コード 1)。\n"
         "最初に書き込む前のファイルを FORM.frm.bak に残します (既にあれば上書きしません)。\n"
         "プロジェクト ファイルならその全フォームについて、フォームごとに 1 行結果を出力します。\n"),
     QT_TRANSLATE_NOOP("fenwold-cli", "  --plan FILE      plan の形式の RULE (フォーム ファイル 1 つのとき)\n"
                                      "  --replace        Fenwold が書いていない Form_Resize も置き換える\n"
                                      "  --no-backup      .bak を残さない\n"
                                      "  --dry-run        書き込まず、変わる部分を unified diff (UTF-8) で出力する\n"
                                      "  --check          書き込まず、変わるフォームがあれば終了コード 1 にする\n")},
    {CliCommand::Help, "help", "help [COMMAND]", QT_TRANSLATE_NOOP("fenwold-cli", "使い方を表示する"),
     QT_TRANSLATE_NOOP("fenwold-cli", "コマンドの使い方を表示します。\n")},
}};

QString translated(const char* source) {
    return QCoreApplication::translate("fenwold-cli", source);
}

// The --encoding line of the options, in the usage of the tool and of each command that reads VB files.
QString encodingOption() {
    return QCoreApplication::translate("fenwold-cli",
                                       "  --encoding NAME  .vbp と .frm の文字コード (既定: windows-31j、UTF-8 の BOM "
                                       "があれば UTF-8)\n"
                                       "                   例: %1\n")
        .arg(encodingExamples());
}

} // namespace

std::optional<CliCommand> commandNamed(const QString& name) {
    for (const CommandText& command : CommandTexts)
        if (name == QLatin1String(command.name))
            return command.command;
    return std::nullopt;
}

QString encodingExamples() {
    return commonCodePageNames().join(QStringLiteral(", "));
}

QString generalUsage() {
    QString usage =
        QCoreApplication::translate(
            "fenwold-cli", "使い方: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS]\n\n"
                           "オプション:\n"
                           "  --db PATH        使うデータベース ファイル (既定: ビルド フォルダーでは実行ファイルと"
                           "同じフォルダーの db.mdb、\n"
                           "                   インストール後は ~/.local/share/fenwold/db.mdb で、初回に作る)\n") +
        encodingOption() +
        QCoreApplication::translate("fenwold-cli", "  --help           この使い方を表示する\n"
                                                   "  --version        バージョンを表示する\n\n"
                                                   "コマンド:\n");
    for (const CommandText& command : CommandTexts)
        usage += QStringLiteral("  %1 %2\n").arg(QLatin1String(command.synopsis), -21).arg(translated(command.summary));
    usage += QCoreApplication::translate("fenwold-cli",
                                         "\n終了コード: 0 成功、1 失敗 (標準エラーに番号と説明)、2 使い方の誤り\n");
    return usage;
}

QString commandUsage(CliCommand command) {
    const auto found = std::find_if(CommandTexts.begin(), CommandTexts.end(),
                                    [command](const CommandText& text) { return text.command == command; });
    if (found == CommandTexts.end())
        return generalUsage();
    QString usage = QCoreApplication::translate("fenwold-cli", "使い方: fenwold-cli [--db PATH] %1\n\n%2")
                        .arg(QLatin1String(found->synopsis), translated(found->details));
    if (command == CliCommand::Code)
        for (const RuleFacts& ruleWord : RuleTable)
            usage +=
                QStringLiteral("  %1%2\n").arg(QLatin1String(ruleWord.word), -8).arg(ruleDescription(ruleWord.rule));
    if (found->options || readsVbFiles(command))
        usage += QCoreApplication::translate("fenwold-cli", "\nオプション:\n");
    if (found->options)
        usage += translated(found->options);
    if (readsVbFiles(command))
        usage += encodingOption();
    return usage;
}

QString versionText() {
    return QStringLiteral("fenwold-cli %1\n").arg(QStringLiteral(FENWOLD_VERSION));
}
