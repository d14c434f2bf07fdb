#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The projects that users keep in the loopback cloud photo store, each
// with its files (the project file and its photos) under the names the
// client gave them. A project shows in the list only once committed, that
// is when every file the commit names has arrived; an upload anew of the
// same project replaces its files. With a folder the files live there as
// <folder>/<project id>/<file> (and the state says what they are);
// without one in memory.
class KXLoopbackCloudProjects
{
public:
    struct File
    {
        QString name;
        qint64 size = 0;
        QByteArray sha256;
    };
    struct Project
    {
        QString id;
        QString owner;
        QString name;
        bool committed = false;
        QList<File> files;
    };

    void setFolder(const QString& folder) { myFolder = folder; }
    // A project of the owner's for the name, or its existing one (by id)
    // begun anew; empty when the id is not the owner's.
    QString begin(const QString& owner, const QString& name, const QString& existingId);
    // Keeps a file of a begun project; false when it is not the owner's.
    bool keep(const QString& owner, const QString& projectId, const QString& fileName, const QByteArray& content);
    // Commits the project when all the named files arrived; the names
    // missing otherwise.
    bool commit(const QString& owner, const QString& projectId, const QStringList& names, QStringList* missing);
    // The owner's committed projects: [{id, name, files: [{name, size, sha256}]}].
    QJsonArray listing(const QString& owner) const;
    // The content of a file of a committed project of the owner's.
    bool content(const QString& owner, const QString& projectId, const QString& fileName, QByteArray* bytes) const;
    QList<Project> projects() const { return myProjects.values(); }

    QJsonObject state() const;
    void restore(const QJsonObject& state);

private:
    QString filePath(const QString& projectId, const QString& fileName) const;

    QString myFolder;
    QHash<QString, Project> myProjects;
    QHash<QString, QByteArray> myContents;
    int myNextId = 1;
};
