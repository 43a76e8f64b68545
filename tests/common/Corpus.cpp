/*
 * Finds test files below a fixed folder; a missing folder gives an empty path and so an empty
 * list, not an error.
 */
#include "Corpus.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

QString corpusDir() {
    const QDir dir(QStringLiteral(FENWOLD_CORPUS_DIR));
    return dir.exists() ? dir.absolutePath() : QString();
}

QStringList corpusFiles(const QString& suffix) {
    QStringList files;
    const QString root = corpusDir();
    if (root.isEmpty())
        return files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix, Qt::CaseInsensitive))
            files.append(path);
    }
    // QDirIterator promises no order, so sorting keeps test runs alike.
    std::sort(files.begin(), files.end());
    return files;
}
