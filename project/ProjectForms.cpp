#include "ProjectForms.h"

#include "CodeUnitSort.h"
#include "FolderNames.h"
#include "ItemReader.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <unordered_map>

QString ProjectDirectory(const QString& projectPath) {
    const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return projectPath;
    return projectPath.left(slash + 1);
}

// A folder below the project directory: its names, listed on first use, and the folders reached
// from it, each kept under the part that leads there (an entry's index, or a step such as "..").
class FormPathResolver::Folder {
public:
    explicit Folder(QString path) : m_path(std::move(path)) {}

    qsizetype match(QStringView name) {
        if (!m_names)
            m_names = std::make_unique<FolderNames>(m_path);
        return m_names->match(name);
    }
    QStringView name(qsizetype entry) const { return m_names->name(entry); }

    // The folder at path, reached from this one through an entry or a step.
    Folder& below(qsizetype entry, QStringView step, const QString& path) {
        std::unique_ptr<Folder>& child = entry >= 0 ? m_byEntry[entry] : m_bySteps[step.toString()];
        if (!child)
            child = std::make_unique<Folder>(path);
        return *child;
    }

private:
    QString m_path;
    std::unique_ptr<FolderNames> m_names;
    std::unordered_map<qsizetype, std::unique_ptr<Folder>> m_byEntry;
    std::unordered_map<QString, std::unique_ptr<Folder>> m_bySteps;
};

FormPathResolver::FormPathResolver() = default;

FormPathResolver::~FormPathResolver() = default;

FormPathResolver::Folder& FormPathResolver::top(const QString& projectDirectory) {
    std::unique_ptr<Folder>& folder = m_tops[projectDirectory];
    if (!folder)
        folder = std::make_unique<Folder>(projectDirectory);
    return *folder;
}

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isStep(QStringView part) {
    return part.isEmpty() || part == u"." || part == u"..";
}

// The parts of a relative path before its last separator, that separator included.
QStringView folderPartOf(QStringView relativePath) {
    const auto lastSeparator = std::find_if(relativePath.rbegin(), relativePath.rend(), isSeparator);
    return relativePath.first(relativePath.rend() - lastSeparator);
}

} // namespace

// The folder that a path's parts before its last separator lead to. Most entries of a project lie
// in the folder of the entry before, so the parts are walked once per folder as written.
const FormPathResolver::Reached& FormPathResolver::reach(const QString& projectDirectory, QStringView folderPart) {
    if (m_reachedFor != projectDirectory) {
        // One resolver nearly always serves one project.
        m_reached.clear();
        m_lastReached = nullptr;
        m_reachedFor = projectDirectory;
    }
    if (m_lastReached && m_lastReachedPart == folderPart)
        return *m_lastReached;
    const auto [at, inserted] = m_reached.try_emplace(folderPart.toString());
    Reached& reached = at->second;
    if (inserted) {
        reached.found.reserve(projectDirectory.size() + folderPart.size() + 16);
        reached.found += projectDirectory;
        Folder* folder = &top(projectDirectory);
        for (qsizetype partStart = 0; partStart < folderPart.size();) {
            const auto separator = std::find_if(folderPart.begin() + partStart, folderPart.end(), isSeparator);
            const qsizetype partEnd = separator - folderPart.begin();
            const QStringView part = folderPart.sliced(partStart, partEnd - partStart);
            qsizetype entry = -1;
            if (isStep(part)) {
                reached.found += part;
            } else {
                entry = folder->match(part);
                if (entry < 0) {
                    reached.found.clear();
                    folder = nullptr;
                    break;
                }
                reached.found += folder->name(entry);
            }
            reached.found += QLatin1Char('/');
            folder = &folder->below(entry, part, reached.found);
            partStart = partEnd + 1;
        }
        reached.folder = folder;
    }
    m_lastReached = &reached;
    m_lastReachedPart = at->first;
    return reached;
}

FormPathResolver::Resolution FormPathResolver::resolve(const QString& projectDirectory, QStringView relativePath) {
    const auto asWritten = [&] {
        QString path = projectDirectory;
        path += relativePath;
        std::replace(path.begin() + projectDirectory.size(), path.end(), u'\\', u'/');
        return path;
    };
    // A project path without any "/" leaves no folder to look in.
    if (!projectDirectory.endsWith(QLatin1Char('/')))
        return {asWritten(), false};

    const QStringView folderPart = folderPartOf(relativePath);
    const QStringView leaf = relativePath.sliced(folderPart.size());
    const Reached& reached = reach(projectDirectory, folderPart);
    if (!reached.folder)
        return {asWritten(), false};
    if (isStep(leaf))
        return {reached.found + leaf.toString(), false};
    const qsizetype entry = reached.folder->match(leaf);
    if (entry < 0)
        return {asWritten(), false};
    const QStringView name = reached.folder->name(entry);
    QString found;
    found.reserve(reached.found.size() + name.size());
    found += reached.found;
    found += name;
    return {std::move(found), true};
}

namespace {

// The keys of the entries VB writes into a project, without blanks around the "=" as in a form's lines.
bool isProjectEntry(const QString& item) {
    static const QSet<QString> keys{
        QStringLiteral("Type"),         QStringLiteral("Form"),        QStringLiteral("Module"),
        QStringLiteral("Class"),        QStringLiteral("UserControl"), QStringLiteral("UserDocument"),
        QStringLiteral("PropertyPage"), QStringLiteral("Designer"),    QStringLiteral("Reference"),
        QStringLiteral("Object"),       QStringLiteral("IconForm"),    QStringLiteral("Startup"),
        QStringLiteral("ExeName32"),    QStringLiteral("Name"),        QStringLiteral("ResFile32"),
        QStringLiteral("RelatedDoc"),   QStringLiteral("Title")};
    const qsizetype equals = item.indexOf(u'=');
    return equals > 0 && keys.contains(item.first(equals));
}

} // namespace

void SortFormPaths(QStringList& paths) {
    sortByCodeUnits(paths);
}

namespace {

ProjectFormList readFormList(ItemReader& reader, const QString& projectPath) {
    static const QString iconFormMarker = QStringLiteral("IconForm=");
    static const QString formMarker = QStringLiteral("Form=");
    const QString projectDirectory = ProjectDirectory(projectPath);
    FormPathResolver resolver;
    ProjectFormList list;
    bool anyItem = false;
    bool anyEntry = false;
    while (!reader.AtEnd()) {
        const QString item = reader.ReadItem();
        anyEntry = anyEntry || isProjectEntry(item);
        anyItem = true;
        // Nearly every entry begins its item; an item without Form= holds no IconForm= either, nor
        // does one without an I.
        const qsizetype q = item.startsWith(formMarker) ? 0 : item.indexOf(formMarker);
        if (q < 0 || (item.contains(u'I') && item.contains(iconFormMarker)))
            continue;
        FormPathResolver::Resolution form =
            resolver.resolve(projectDirectory, QStringView(item).sliced(q + formMarker.size()));
        if (!form.found)
            list.missing.append(form.path);
        list.paths.append(std::move(form.path));
    }
    reader.Close();
    list.notProject = anyItem && !anyEntry;
    // Every path, found or as written, begins with the project directory.
    sortByCodeUnits(list.paths, projectDirectory.size());
    sortByCodeUnits(list.missing, projectDirectory.size());
    return list;
}

} // namespace

ProjectFormList ReadProjectFormList(const QString& projectPath, const AnsiCodePage& codePage) {
    ItemReader reader(projectPath, codePage);
    return readFormList(reader, projectPath);
}

ProjectFormList ReadProjectFormList(const QByteArray& bytes, const QString& projectPath, const AnsiCodePage& codePage) {
    ItemReader reader(bytes, projectPath, codePage);
    return readFormList(reader, projectPath);
}

QStringList ReadProjectFormPaths(const QString& projectPath, const AnsiCodePage& codePage) {
    return ReadProjectFormList(projectPath, codePage).paths;
}
