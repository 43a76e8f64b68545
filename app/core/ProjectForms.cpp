#include "ProjectForms.h"

#include "ItemReader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

QString ProjectDirectory(const QString& projectPath) {
    const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return projectPath;
    return projectPath.left(slash + 1);
}

const QStringList& FormPathResolver::entries(const QString& directory) {
    auto it = m_entries.find(directory);
    if (it == m_entries.end()) {
        QStringList names =
            QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end());
        it = m_entries.insert(directory, names);
    }
    return *it;
}

QString FormPathResolver::resolve(const QString& projectDirectory, const QString& relativePath) {
    QString relative = relativePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString asWritten = projectDirectory + relative;
    if (QFileInfo::exists(asWritten))
        return asWritten;

    // A directory that does not exist as written may still be a project path without any "/".
    if (!projectDirectory.endsWith(QLatin1Char('/')))
        return asWritten;
    QString found = projectDirectory;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i + 1 == parts.size();
        QString match;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            match = part;
        } else {
            const QStringList& names = entries(found);
            if (std::binary_search(names.begin(), names.end(), part)) {
                match = part;
            } else {
                for (const QString& name : names) {
                    if (name.compare(part, Qt::CaseInsensitive) == 0) {
                        match = name;
                        break;
                    }
                }
                if (match.isEmpty())
                    return asWritten;
            }
        }
        found += match;
        if (!last)
            found += QLatin1Char('/');
    }
    return found;
}

void SortFormPaths(QStringList& paths) {
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QString& a, const QString& b) { return QStringView(a).compare(b) < 0; });
}

QStringList ReadProjectFormPaths(const QString& projectPath) {
    static const QString iconFormMarker = QStringLiteral("IconForm=");
    static const QString formMarker = QStringLiteral("Form=");
    const QString projectDirectory = ProjectDirectory(projectPath);
    FormPathResolver resolver;
    QStringList formPaths;
    ItemReader reader(projectPath);
    while (!reader.AtEnd()) {
        const QString item = reader.ReadItem();
        if (item.contains(iconFormMarker))
            continue;
        const qsizetype q = item.indexOf(formMarker);
        if (q < 0)
            continue;
        formPaths.append(resolver.resolve(projectDirectory, item.mid(q + formMarker.size())));
    }
    reader.Close();
    SortFormPaths(formPaths);
    return formPaths;
}
