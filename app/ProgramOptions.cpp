#include "ProgramOptions.h"

#include "CodePageCheck.h"
#include "StartFile.h"

#include <QStringList>

#include <cstdio>

namespace {

constexpr int ExitBadUsage = 2;

QString usage() {
    return programText(QT_TRANSLATE_NOOP(
                           "fenwold",
                           "使い方: fenwold [--encoding NAME] [ファイル]\n\n"
                           "VB6 のプロジェクト (.vbp) とフォーム (.frm) を読み、Form_Resize のコードを書くウィンドウを"
                           "開きます。\n"
                           "プロジェクト ファイルはそのフォームをメイン ウィンドウに一覧します。フォーム ファイルは\n"
                           "フォーム全体の Form_Resize のウィンドウだけで開き、そのウィンドウを閉じるとプログラムが"
                           "終わります。\n\n"
                           "オプション:\n"
                           "  --encoding NAME  .vbp と .frm の文字コード (既定: windows-31j、UTF-8 の BOM "
                           "があれば UTF-8)\n"
                           "                   例: %1\n"
                           "  --help           この使い方を表示する\n"
                           "  --version        バージョンを表示する\n\n"
                           "メイン ウィンドウとコード作成画面は日本語で、フォーム全体のウィンドウはロケールの言語"
                           " (日本語以外では英語) で表示します。\n"
                           "終了コード: 0 成功、1 フォームを開けなかった、2 使い方の誤り\n"
                           "詳しくは man fenwold を参照してください。\n"))
        .arg(commonCodePageNames().join(QStringLiteral(", ")));
}

void write(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

int badUsage(const QString& error) {
    write(stderr, QStringLiteral("fenwold: %1\n\n").arg(error) + usage());
    return ExitBadUsage;
}

} // namespace

std::optional<int> answerInformationOption(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ProgramArguments parsed = parseProgramArguments(arguments, true);
    if (parsed.help) {
        write(stdout, usage());
        return 0;
    }
    if (parsed.version) {
        std::fputs("fenwold " FENWOLD_VERSION "\n", stdout);
        return 0;
    }
    if (!parsed.usageError.isEmpty())
        return badUsage(parsed.usageError);
    return std::nullopt;
}

std::optional<int> answerUsageError(const ProgramArguments& arguments) {
    if (arguments.usageError.isEmpty())
        return std::nullopt;
    return badUsage(arguments.usageError);
}
