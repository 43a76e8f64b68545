#include "NotProject.h"

#include <QCoreApplication>

Failure notProjectFailure(const QString& operand) {
    return Failure(Failure::InvalidFileFormat,
                   QCoreApplication::translate(
                       "fenwold-cli", "ファイル形式が不正です: %1 は VB のプロジェクト ファイル (.vbp) ではありま"
                                      "せん (Type= や Form= の行がありません)。VB で保存したプロジェクト ファイルを指定"
                                      "してください")
                       .arg(operand));
}
