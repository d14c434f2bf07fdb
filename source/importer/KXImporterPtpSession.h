#pragma once

#include "KXImporterPtpCamera.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

struct _Camera;
struct _GPContext;

// One conversation with a camera through libgphoto2, on a worker thread:
// it opens the camera, lists its files and fetches them one by one. Every
// operation answers false with a German reason when the camera fails; the
// reason says what the user can do. A session stops waiting on the camera
// as soon as its stop test says so.
class KXImporterPtpSession
{
public:
    struct File
    {
        QString folder;   // on the camera, "/DCIM/100CANON"
        QString name;
        qint64 size = -1; // -1 when the camera does not tell
        QDateTime modified;
    };

    // A library context that asks the stop test whenever the camera is slow.
    class Context
    {
    public:
        explicit Context(const std::function<bool()>& stop = {});
        ~Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        _GPContext* get() const { return myContext; }
        bool stopped() const { return myStop && myStop(); }

    private:
        _GPContext* myContext;
        std::function<bool()> myStop;
    };

    explicit KXImporterPtpSession(const std::function<bool()>& stop = {});
    ~KXImporterPtpSession();
    KXImporterPtpSession(const KXImporterPtpSession&) = delete;
    KXImporterPtpSession& operator=(const KXImporterPtpSession&) = delete;

    bool open(const KXImporterPtpCamera& camera, QString* error);
    // Every file below the root folder, folder by folder.
    bool listFiles(QList<File>* files, QString* error);
    // Writes the file's bytes to the local path (created or replaced).
    bool fetch(const File& file, const QString& localPath, QString* error);

    static QString errorText(int result);

private:
    bool listFolder(const QString& folder, QList<File>* files, QString* error);
    bool fail(int result, QString* error) const;

    Context myContext;
    _Camera* myCamera = nullptr;
    bool myOpen = false;
};
