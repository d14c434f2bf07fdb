#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The folder in which the loopback order server keeps what a restart must
// not lose: "state.json", one JSON object with everything but the uploaded
// files, and "orders/<order id>/" with the files as they arrived. Every
// file is written beside its place, synced and renamed over the old one
// (then the folder is synced), so a server killed at any moment leaves the
// old or the new file, never a part of one. A folder made here is the
// owner's only: it holds passwords, sessions and request keys, as a
// server's database does. Every file written here, and the state found
// here, is the owner's only (0600), also in a folder made by someone else.
class KXLoopbackStateFolder
{
public:
    // Creates the folder when missing and reads its state: an empty object
    // for a new folder; false with *error for an unreadable state.
    bool open(const QString& path, QJsonObject* state, QString* error);
    bool isOpen() const { return !myPath.isEmpty(); }
    // Writes the state when it differs from the one last read or written.
    bool save(const QJsonObject& state);
    // Empty while no folder is open.
    QString ordersFolder() const;

    static bool writeFile(const QString& path, const QByteArray& bytes);
    // Makes an existing file the owner's only.
    static bool ownerOnly(const QString& path);

private:
    QString myPath;
    QByteArray myWritten;
};
