#include "ProgramOptions.h"

#include <cstdio>
#include <string_view>

std::optional<int> answerInformationOption(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--version") {
            std::fputs("fenwold " FENWOLD_VERSION "\n", stdout);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(
                "使い方: fenwold [ファイル]\n\n"
                "VB6 のプロジェクト (.vbp) とフォーム (.frm) を読み、Form_Resize のコードを書くウィンドウを"
                "開きます。\n"
                "プロジェクト ファイルはそのフォームをメイン ウィンドウに一覧し、フォーム ファイルはフォーム全体の "
                "Form_Resize のウィンドウで開きます。\n\n"
                "  --encoding NAME  .vbp と .frm の文字コード (既定は windows-31j)\n"
                "  --help      この説明を表示する\n"
                "  --version   バージョンを表示する\n\n"
                "詳しくは man fenwold を参照してください。\n",
                stdout);
            return 0;
        }
    }
    return std::nullopt;
}
