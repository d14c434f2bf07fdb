/*
 * Stores the cloud projects of each owner and their files, with the bytes either in memory or,
 * when a folder is set, on disk. A project is opened by begin(), filled by keep() and published by
 * commit(); until then listing() and content() don't show it. The file list inside each project
 * decides which files exist, and the stored bytes are reached only through it. state() and
 * restore() carry the projects' descriptions across a restart, without the bytes.
 */
#include "KXLoopbackCloudProjects.h"

#include "KXLoopbackStateFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

namespace {
// A stored name stays inside its project's folder whatever the client sent.
QString storedName(const QString& name)
{
    // Slashes are replaced here rather than cut off, so the folder part stays in the name:
    // "img/a.jpg" becomes "img_a.jpg". A leading dot or an empty name gets a "_" in front, so ".."
    // can't lead out of the folder.
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return safe.isEmpty() || safe.startsWith(QLatin1Char('.')) ? QStringLiteral("_") + safe : safe;
}

// Key for the bytes in memory, built from the unchanged names, such as "P3/a.jpg". The project id
// in front keeps equal file names of two projects apart.
QString contentKey(const QString& projectId, const QString& fileName)
{
    return projectId + QLatin1Char('/') + fileName;
}
}

QString KXLoopbackCloudProjects::filePath(const QString& projectId, const QString& fileName) const
{
    return myFolder + QLatin1Char('/') + storedName(projectId) + QLatin1Char('/') + storedName(fileName);
}

// Returns the project's id, or an empty string when the given id is unknown or belongs to someone
// else. Beginning an existing project again keeps its id and owner but empties its file list.
QString KXLoopbackCloudProjects::begin(const QString& owner, const QString& name, const QString& existingId)
{
    Project project;
    if (!existingId.isEmpty()) {
        if (!myProjects.contains(existingId) || myProjects.value(existingId).owner != owner)
            return QString();
        project = myProjects.value(existingId);
        // Must run before the list is cleared, since the list supplies the keys of the bytes to
        // drop.
        for (const File& file : qAsConst(project.files))
            myContents.remove(contentKey(project.id, file.name));
    } else {
        project.id = QStringLiteral("P%1").arg(myNextId++);
        project.owner = owner;
    }
    project.name = name;
    // A project begun anew disappears from the listing until its next successful commit, so a
    // half-replaced one is never listed.
    project.committed = false;
    project.files.clear();
    myProjects.insert(project.id, project);
    return project.id;
}

// Takes a file only for an existing project of this owner and only with a name; false means that
// nothing was added to the project.
bool KXLoopbackCloudProjects::keep(const QString& owner, const QString& projectId, const QString& fileName,
                                   const QByteArray& content)
{
    auto project = myProjects.find(projectId);
    if (project == myProjects.end() || project->owner != owner || fileName.isEmpty())
        return false;
    if (myFolder.isEmpty()) {
        myContents.insert(contentKey(projectId, fileName), content);
    } else {
        QDir().mkpath(QFileInfo(filePath(projectId, fileName)).absolutePath());
        // The bytes are written before the list is changed, so a failed write leaves the project's
        // entries as they were.
        if (!KXLoopbackStateFolder::writeFile(filePath(projectId, fileName), content))
            return false;
    }
    // A file sent again replaces its entry and moves to the end. Going backwards keeps the
    // remaining indexes right while entries are removed.
    for (int i = project->files.size() - 1; i >= 0; --i)
        if (project->files.at(i).name == fileName)
            project->files.removeAt(i);
    project->files << File{fileName, content.size(), QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()};
    return true;
}

// Publishes the project when each named file has arrived. The caller must pass an empty list in
// missing, because its emptiness decides the result. With "a.jpg" stored and "a.jpg" and "b.jpg"
// named, missing becomes "b.jpg" and the commit fails.
bool KXLoopbackCloudProjects::commit(const QString& owner, const QString& projectId, const QStringList& names,
                                     QStringList* missing)
{
    auto project = myProjects.find(projectId);
    if (project == myProjects.end() || project->owner != owner)
        return false;
    QStringList have;
    for (const File& file : qAsConst(project->files))
        have << file.name;
    for (const QString& name : names)
        if (!have.contains(name))
            *missing << name;
    // An empty list of names never commits. The flag is set either way, so a failed commit also
    // hides a project that was listed before.
    project->committed = missing->isEmpty() && !names.isEmpty();
    return project->committed;
}

QJsonArray KXLoopbackCloudProjects::listing(const QString& owner) const
{
    QList<Project> owned;
    for (const Project& project : myProjects)
        if (project.owner == owner && project.committed)
            owned << project;
    // Sorts by the number behind the "P", so that P2 comes before P10; comparing the ids as text
    // would put P10 first.
    std::sort(owned.begin(), owned.end(),
              [](const Project& a, const Project& b) { return a.id.mid(1).toInt() < b.id.mid(1).toInt(); });
    QJsonArray list;
    for (const Project& project : owned) {
        QJsonArray files;
        for (const File& file : project.files)
            files.append(QJsonObject{{QStringLiteral("name"), file.name},
                                     {QStringLiteral("size"), double(file.size)},
                                     {QStringLiteral("sha256"), QString::fromLatin1(file.sha256)}});
        list.append(QJsonObject{{QStringLiteral("id"), project.id},
                                {QStringLiteral("name"), project.name},
                                {QStringLiteral("files"), files}});
    }
    return list;
}

// False leaves bytes untouched and covers a foreign or uncommitted project, an unknown file and
// one that can't be read.
bool KXLoopbackCloudProjects::content(const QString& owner, const QString& projectId, const QString& fileName,
                                      QByteArray* bytes) const
{
    const Project project = myProjects.value(projectId);
    if (project.owner != owner || !project.committed)
        return false;
    // Asks the project's list and not the storage, so a file left on disk from before the project
    // was begun anew isn't handed out.
    const bool known = std::any_of(project.files.cbegin(), project.files.cend(),
                                   [&fileName](const File& file) { return file.name == fileName; });
    if (!known)
        return false;
    if (myFolder.isEmpty()) {
        *bytes = myContents.value(contentKey(projectId, fileName));
        return true;
    }
    QFile file(filePath(projectId, fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// Unlike listing(), this holds the projects of all owners, uncommitted ones too, and adds the
// owner and the commit flag that restore() needs.
QJsonObject KXLoopbackCloudProjects::state() const
{
    QJsonArray projects;
    for (const Project& project : myProjects) {
        QJsonArray files;
        for (const File& file : project.files)
            files.append(QJsonObject{{QStringLiteral("name"), file.name},
                                     {QStringLiteral("size"), double(file.size)},
                                     {QStringLiteral("sha256"), QString::fromLatin1(file.sha256)}});
        projects.append(QJsonObject{{QStringLiteral("id"), project.id},
                                    {QStringLiteral("owner"), project.owner},
                                    {QStringLiteral("name"), project.name},
                                    {QStringLiteral("committed"), project.committed},
                                    {QStringLiteral("files"), files}});
    }
    // The counter is saved as well, so that a restored store doesn't give an id out twice.
    return {{QStringLiteral("next_id"), myNextId}, {QStringLiteral("projects"), projects}};
}

void KXLoopbackCloudProjects::restore(const QJsonObject& state)
{
    // A missing, zero or negative counter becomes 1, so new ids start at P1 at the lowest.
    myNextId = qMax(1, state.value(QStringLiteral("next_id")).toInt(1));
    for (const QJsonValue& value : state.value(QStringLiteral("projects")).toArray()) {
        const QJsonObject entry = value.toObject();
        Project project;
        project.id = entry.value(QStringLiteral("id")).toString();
        project.owner = entry.value(QStringLiteral("owner")).toString();
        project.name = entry.value(QStringLiteral("name")).toString();
        project.committed = entry.value(QStringLiteral("committed")).toBool();
        for (const QJsonValue& fileValue : entry.value(QStringLiteral("files")).toArray()) {
            const QJsonObject file = fileValue.toObject();
            // The size comes back from a JSON number, which is a double and exact for whole
            // numbers up to 2^53.
            project.files << File{file.value(QStringLiteral("name")).toString(),
                                  qint64(file.value(QStringLiteral("size")).toDouble()),
                                  file.value(QStringLiteral("sha256")).toString().toLatin1()};
        }
        // An entry without an id is skipped, since the id is the key it would be found by.
        if (!project.id.isEmpty())
            myProjects.insert(project.id, project);
    }
}
