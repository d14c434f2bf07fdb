#pragma once

#include "KXSingleton.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class KXCloudUploadQueue;
struct KXCloudFetch;
class KXModel;
class QTemporaryDir;

// The user's projects in the cloud photo store: saving the open product
// with its photos, the list of stored projects and fetching one into a
// local folder. Everything runs in the background of the GUI thread
// through the network client, each request with its cap and silence
// time-out; the answers come as callbacks and signals, never by waiting.
//
// A stored project is its project file "data.vbk", which names each photo
// by its name beside it, and the photos under those names. Fetched, it
// becomes a bundle folder "<name>.xvbk" that opens like any bundle.
class KXCloudProjectStore : public QObject, public KXSingleton<KXCloudProjectStore>
{
    Q_OBJECT
    friend class KXSingleton<KXCloudProjectStore>;

public:
    static const QString PROJECT_FILE_NAME;
    // What one project may bring: a fetch of more is refused.
    static constexpr int MAX_FILES = 20000;
    static constexpr qint64 MAX_FILE_BYTES = qint64(2) << 30;
    static constexpr qint64 MAX_PROJECT_BYTES = qint64(64) << 30;
    // Projects offered in the list at most.
    static constexpr int MAX_LISTED_PROJECTS = 500;

    struct File
    {
        QString name;
        qint64 size = 0;
    };
    struct Project
    {
        QString id;
        QString name;
        QList<File> files;
    };
    using ListDone = std::function<void(bool ok, const QList<Project>& projects, const QString& error)>;
    using FetchDone = std::function<void(bool ok, const QString& projectFile, const QString& error)>;

    // Starts saving the product with its photos (anew, or with update into
    // its stored project); false with *refusal when it cannot start.
    // uploadFinished tells the result.
    bool uploadProject(KXModel* model, bool update, QString* refusal);
    // Sends the files that failed again; false when there is nothing to retry.
    bool retryUpload();
    void cancelUpload();
    bool isUploading() const { return myUploading; }
    // The files of the running or last upload.
    KXCloudUploadQueue* projectUploads() const { return myQueue; }

    void listProjects(QObject* context, const ListDone& done);
    // Fetches the project into a new bundle folder below parentFolder:
    // every file into a folder beside it first, which becomes the bundle
    // only when all arrived whole.
    void fetchProject(const Project& project, const QString& parentFolder, QObject* context, const FetchDone& done);

    // The store's names of the product's photos: each photo path to its name
    // beside the stored project file.
    static QMap<QString, QString> photoNames(const KXModel& model);

signals:
    void uploadFinished(bool ok, const QString& text);

private:
    KXCloudProjectStore();
    ~KXCloudProjectStore() override;
    using CallDone = std::function<void(const QJsonObject& answer, const QString& error)>;
    void call(const QString& name, QJsonObject body, QObject* context, const CallDone& done) const;
    bool writeCloudCopy(QString* error);
    void queueFinished();
    void finishUpload(bool ok, const QString& text);
    void fetchNext(const std::shared_ptr<KXCloudFetch>& fetch);

    KXCloudUploadQueue* myQueue = nullptr;
    QPointer<KXModel> myModel;
    bool myUploading = false;
    QString myProjectId;
    QStringList myNames;
    std::unique_ptr<QTemporaryDir> myCopyFolder;
};
