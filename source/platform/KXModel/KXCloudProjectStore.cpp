/*
 * Moves whole projects between the open model and the cloud photo store: one upload at a time,
 * while each fetch carries its own state. An upload goes from uploadProject() through the
 * "projectcreate" request, writeCloudCopy(), the queue and queueFinished() to the "projectcommit"
 * request, and reports through finishUpload(). Between these callbacks its state lives in myModel,
 * myProjectId, myNames and myCopyFolder, which myUploading guards against a second start. A fetch
 * keeps its state in a shared KXCloudFetch and loads file after file through fetchNext() into a
 * ".part" folder that is renamed at the end.
 */
#include "KXCloudProjectStore.h"

#include "KXCloudUploadQueue.h"
#include "KXDirectoryConfig.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXNetworkClient.h"
#include "KXOnlineProjectManager.h"
#include "KXPicVaultDatabase.h"
#include "KXRequestDiskAccess.h"
#include "KXServerAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

// Names the project file in the temporary copy, in the upload query and in the fetched bundle
// alike. fetchProject() refuses a stored project that lists no file of this name, so changing it
// would shut out projects stored before.
const QString KXCloudProjectStore::PROJECT_FILE_NAME = QStringLiteral("data.vbk");

// One project on its way from the store into a local folder.
struct KXCloudFetch
{
    KXCloudProjectStore::Project project;
    // Collects the files while they arrive; removed with all its content when the fetch fails.
    QString partFolder;
    QString target;
    // Index of the next file to request. Once it equals the number of files, all of them have
    // arrived and the folder can be renamed.
    int next = 0;
    // Becomes null when the receiver is destroyed; the fetch then stops before its next file and
    // done is not called.
    QPointer<QObject> context;
    KXCloudProjectStore::FetchDone done;
};

namespace {
// A name the store gave that stays one plain file name of the folder.
bool isPlainName(const QString& name)
{
    // Refusing separators and a leading dot also rules out "." and "..", so a name joined to the
    // part folder cannot point outside it.
    return !name.isEmpty() && name.size() <= 200 && !name.startsWith(QLatin1Char('.'))
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Turns a project name into a folder name: "A/B: C" becomes "A_B_ C", an empty name becomes
// "Projekt" and ".x" becomes "Projekt.x". The result has at most 80 characters, before
// fetchProject() adds a number and the ending.
QString safeFolderName(const QString& name)
{
    QString safe = name.simplified();
    safe.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QStringLiteral("Projekt"));
    return safe.left(80);
}
}

KXCloudProjectStore::KXCloudProjectStore() : myQueue(new KXCloudUploadQueue(this))
{
    // The queue is used again for every upload, so its end is connected once here and not in
    // uploadProject().
    connect(myQueue, &KXCloudUploadQueue::finished, this, &KXCloudProjectStore::queueFinished);
}

// Defined here because the header only declares QTemporaryDir, and the unique_ptr member needs the
// complete type to delete it.
KXCloudProjectStore::~KXCloudProjectStore() = default;

// Posts a JSON body to the store and hands on its answer. Callers tell success by an empty error
// text alone, so a refusal has to come with some text.
void KXCloudProjectStore::call(const QString& name, QJsonObject body, QObject* context, const CallDone& done) const
{
    body.insert(QStringLiteral("token"), KXPicVaultDatabase::instance()->token());
    KXNetworkRequest request;
    request.url = KXServerAddress::url(QStringLiteral("picvaults/") + name);
    request.method = KXNetworkRequest::Method::Post;
    request.contentType = "application/json";
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.carriesSecret = true;
    KXNetworkClient::forCurrentThread()->start(request, context, [done](const KXNetworkAnswer& answer) {
        if (!answer.isOk()) {
            done(QJsonObject(), answer.transportError().errorMessage());
            return;
        }
        // A body that is not a JSON object gives an empty object here, which has no "ok" and so
        // counts as refused.
        const QJsonObject object = QJsonDocument::fromJson(answer.body).object();
        if (object.value(QStringLiteral("ok")).toBool()) {
            done(object, QString());
            return;
        }
        const QString message = object.value(QStringLiteral("message")).toString();
        // The fallback text keeps a refusal without a message from looking like success to the
        // callers.
        done(object, message.isEmpty() ? tr("BRIX picVaults hat die Anfrage nicht angenommen.") : message);
    });
}

// Characters outside the listed set become "_", and the running number keeps photos apart whose
// file names are equal: a second photo "Straße 1.jpg" gets "0002-Stra_e_1.jpg". The map is keyed
// by path, so a photo used twice has one entry, under its last number.
QMap<QString, QString> KXCloudProjectStore::photoNames(const KXModel& model)
{
    QMap<QString, QString> names;
    int number = 0;
    for (const KXFoto& photo : model.fotos(~0)) {
        QString name = QFileInfo(photo.path()).fileName();
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        names.insert(photo.path(), QStringLiteral("%1-%2").arg(++number, 4, 10, QLatin1Char('0')).arg(name));
    }
    return names;
}

// Returning true only means that the upload has started. A refusal leaves the state of the last
// upload untouched, since all checks come before the first change.
bool KXCloudProjectStore::uploadProject(KXModel* model, bool update, QString* refusal)
{
    if (myUploading) {
        *refusal = tr("Es wird bereits ein Projekt zu BRIX picVaults übertragen.");
        return false;
    }
    if (!model) {
        *refusal = tr("Es ist kein Projekt geöffnet.");
        return false;
    }
    if (!KXPicVaultDatabase::instance()->isLoggedIn() || KXServerAddress::baseUrl().isEmpty()) {
        *refusal = tr("Bitte melden Sie sich zuerst bei BRIX picVaults an.");
        return false;
    }
    // Held as a QPointer, because the model may be closed while the requests are under way.
    myModel = model;
    myUploading = true;
    // The queue's counts and failures must cover this upload alone, as queueFinished() judges
    // success by them.
    myQueue->clear();
    myNames.clear();
    // Listed under the name the user saved the project as, not its product's.
    const QString name = model->projectName();
    QJsonObject body{{QStringLiteral("name"), name.isEmpty() ? tr("Projekt") : name}};
    if (update && !model->externalProjectId().isEmpty())
        body.insert(QStringLiteral("project_id"), model->externalProjectId());
    call(QStringLiteral("projectcreate"), body, this, [this](const QJsonObject& answer, const QString& error) {
        if (!error.isEmpty()) {
            finishUpload(false, error);
            return;
        }
        // The store's answer decides the id, for an update as well; the file queries and the
        // commit all use this one.
        myProjectId = answer.value(QStringLiteral("project_id")).toString();
        QString failure;
        // The order matters: writeCloudCopy() dereferences myModel, so the check for a closed
        // project has to come first.
        if (myProjectId.isEmpty() || !myModel || !writeCloudCopy(&failure)) {
            finishUpload(false, failure.isEmpty() ? tr("Das Projekt konnte nicht vorbereitet werden.") : failure);
            return;
        }
        myQueue->start();
    });
    return true;
}

// Writes the project file as the store shall hold it and queues it with its photos. The photos are
// sent from their own paths; only the project file is copied.
bool KXCloudProjectStore::writeCloudCopy(QString* error)
{
    // Replacing the pointer also deletes the folder of an earlier upload that did not complete.
    myCopyFolder = std::make_unique<QTemporaryDir>(KXDirectoryConfig::temporaryDirectory()
                                                   + QStringLiteral("/cloudproject-XXXXXX"));
    if (!myCopyFolder->isValid()) {
        *error = tr("Der temporäre Ordner ist nicht beschreibbar.");
        return false;
    }
    KXAreaFileContext context;
    // The same map names the photos inside the document and in the queue below, so the references
    // match the stored files.
    context.photoNames = photoNames(*myModel);
    QDomDocument document = KXModelSaver::toDocument(*myModel, context);
    // Only the copy carries the id at this point. The open model gets it in queueFinished(), after
    // the commit has succeeded.
    document.documentElement().setAttribute(QStringLiteral("externalprojectid"), myProjectId);
    const QString copy = myCopyFolder->filePath(PROJECT_FILE_NAME);
    QFile file(copy);
    // The flush brings out errors of buffered data, such as a full disk, before the file is
    // queued.
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toByteArray(2)) < 0 || !file.flush()) {
        *error = tr("Die Projektdatei konnte nicht geschrieben werden.");
        return false;
    }
    file.close();
    const QString title = myModel->title().isEmpty() ? PROJECT_FILE_NAME : myModel->title();
    const auto query = [this](const QString& name) {
        return QList<QPair<QString, QString>>{{QStringLiteral("project"), myProjectId}, {QStringLiteral("name"), name}};
    };
    myQueue->add({title, copy, QStringLiteral("cloudproject"), query(PROJECT_FILE_NAME)});
    // myNames gathers every file of the project for the commit. It stays as it is during a retry,
    // so that the commit also lists files that arrived in the first round.
    myNames << PROJECT_FILE_NAME;
    for (auto photo = context.photoNames.cbegin(); photo != context.photoNames.cend(); ++photo) {
        myQueue->add({QFileInfo(photo.key()).fileName(), photo.key(), QStringLiteral("cloudproject"),
                      query(photo.value())});
        myNames << photo.value();
    }
    return true;
}

void KXCloudProjectStore::queueFinished()
{
    // projectUploads() hands the queue out, so it can also finish without an upload of this class
    // under way.
    if (!myUploading)
        return;
    if (!myQueue->allUploaded()) {
        QStringList lines;
        for (const KXCloudUploadQueue::Failure& failure : myQueue->failures())
            lines << QStringLiteral("%1: %2").arg(failure.file.label, failure.reason);
        // Project id, names and copy folder are kept here, since retryUpload() continues with
        // them.
        finishUpload(false, tr("Nicht alle Dateien wurden übertragen (%1 von %2):\n%3")
                                .arg(myQueue->uploaded().size())
                                .arg(myQueue->total())
                                .arg(KXRequestDiskAccess::listedLines(lines)));
        return;
    }
    // Sent only when every file has arrived, with the complete list of names.
    call(QStringLiteral("projectcommit"),
         {{QStringLiteral("project_id"), myProjectId}, {QStringLiteral("files"), QJsonArray::fromStringList(myNames)}},
         this, [this](const QJsonObject&, const QString& error) {
             if (!error.isEmpty()) {
                 finishUpload(false, error);
                 return;
             }
             if (myModel) {
                 myModel->setExternalProjectId(myProjectId);
                 KXModelLoadController::onlineProjectManager()->scheduleForUpload(myModel);
             }
             // The queue has read the copy by now and no retry will need it.
             myCopyFolder.reset();
             finishUpload(true, tr("Das Projekt wurde in BRIX picVaults gespeichert."));
         });
}

void KXCloudProjectStore::finishUpload(bool ok, const QString& text)
{
    // Cleared before the signal, so that a receiver can start the next upload or a retry straight
    // away.
    myUploading = false;
    emit uploadFinished(ok, text);
}

// Continues an upload whose files partly failed, without a new "projectcreate". It needs the
// project id, the copy folder and at least one failure in the queue; the end comes through
// queueFinished() again.
bool KXCloudProjectStore::retryUpload()
{
    if (myUploading || myProjectId.isEmpty() || !myCopyFolder || myQueue->failures().isEmpty())
        return false;
    myUploading = true;
    myQueue->retryFailed();
    return true;
}

void KXCloudProjectStore::cancelUpload()
{
    if (myUploading)
        myQueue->cancel();
}

void KXCloudProjectStore::listProjects(QObject* context, const ListDone& done)
{
    if (!KXPicVaultDatabase::instance()->isLoggedIn()) {
        // Answers on a later turn of the event loop, so the caller is not called back from inside
        // its own call.
        QTimer::singleShot(0, context, [done]() {
            done(false, {}, tr("Bitte melden Sie sich zuerst bei BRIX picVaults an."));
        });
        return;
    }
    call(QStringLiteral("projects"), {}, context, [done](const QJsonObject& answer, const QString& error) {
        if (!error.isEmpty()) {
            done(false, {}, error);
            return;
        }
        QList<Project> projects;
        for (const QJsonValue& value : answer.value(QStringLiteral("projects")).toArray()) {
            // Counts the projects taken over; entries without an id are skipped and do not use up
            // the limit.
            if (projects.size() >= MAX_LISTED_PROJECTS)
                break;
            const QJsonObject entry = value.toObject();
            Project project;
            project.id = entry.value(QStringLiteral("id")).toString();
            project.name = entry.value(QStringLiteral("name")).toString();
            for (const QJsonValue& fileValue : entry.value(QStringLiteral("files")).toArray()) {
                const QJsonObject file = fileValue.toObject();
                project.files << File{file.value(QStringLiteral("name")).toString(),
                                      qint64(file.value(QStringLiteral("size")).toDouble())};
            }
            if (!project.id.isEmpty())
                projects << project;
        }
        done(true, projects, QString());
    });
}

// Checks the whole list before anything is created on disk, so a single unacceptable entry refuses
// the project.
void KXCloudProjectStore::fetchProject(const Project& project, const QString& parentFolder, QObject* context,
                                       const FetchDone& done)
{
    const auto refuse = [context, done](const QString& error) {
        QTimer::singleShot(0, context, [done, error]() { done(false, QString(), error); });
    };
    qint64 bytes = 0;
    bool hasProjectFile = false;
    for (const File& file : project.files) {
        if (!isPlainName(file.name) || file.size < 0 || file.size > MAX_FILE_BYTES)
            return refuse(tr("BRIX picVaults nennt eine Datei, die nicht geladen werden kann."));
        bytes += file.size;
        hasProjectFile = hasProjectFile || file.name == PROJECT_FILE_NAME;
    }
    // The limits themselves are still allowed: 32 files of 2 GiB make exactly the 64 GiB of
    // MAX_PROJECT_BYTES.
    if (!hasProjectFile || project.files.size() > MAX_FILES || bytes > MAX_PROJECT_BYTES)
        return refuse(tr("Das Projekt in BRIX picVaults ist unvollständig oder zu groß."));
    const QString base = QDir(parentFolder).filePath(safeFolderName(project.name));
    QString target = base + QStringLiteral(".xvbk");
    // With "Urlaub.xvbk" present the next try is "Urlaub_2.xvbk". A ".part" folder counts as taken
    // too, otherwise two fetches of one project would write into the same folder and a failure of
    // one would delete the files of the other.
    for (int number = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral(".part")); ++number)
        target = base + QStringLiteral("_%1.xvbk").arg(number);
    auto fetch = std::make_shared<KXCloudFetch>();
    fetch->project = project;
    fetch->target = target;
    fetch->partFolder = target + QStringLiteral(".part");
    fetch->context = context;
    fetch->done = done;
    if (!QDir().mkpath(fetch->partFolder))
        return refuse(tr("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(parentFolder)));
    fetchNext(fetch);
}

// Requests one file and calls itself from the answer until none is left. The callback holds the
// shared pointer, which keeps the fetch alive between the requests.
void KXCloudProjectStore::fetchNext(const std::shared_ptr<KXCloudFetch>& fetch)
{
    const auto fail = [fetch](const QString& error) {
        QDir(fetch->partFolder).removeRecursively();
        if (fetch->context)
            fetch->done(false, QString(), error);
    };
    if (!fetch->context)
        return fail(QString());
    // Part folder and target have the same parent, so this is a plain rename without copying.
    if (fetch->next == fetch->project.files.size()) {
        // The bundle appears whole or not at all.
        if (!QDir().rename(fetch->partFolder, fetch->target))
            return fail(tr("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(fetch->target)));
        fetch->done(true, QDir(fetch->target).filePath(PROJECT_FILE_NAME), QString());
        return;
    }
    const File file = fetch->project.files.at(fetch->next++);
    KXNetworkRequest request;
    request.url = KXServerAddress::url(QStringLiteral("picvaults/projectfile"));
    request.method = KXNetworkRequest::Method::Post;
    request.contentType = "application/json";
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("token"), KXPicVaultDatabase::instance()->token()},
                                             {QStringLiteral("project_id"), fetch->project.id},
                                             {QStringLiteral("name"), file.name}})
                       .toJson(QJsonDocument::Compact);
    request.downloadFile = QDir(fetch->partFolder).filePath(file.name);
    request.carriesSecret = true;
    // No more than the list said the file holds.
    request.limits.answerCapBytes = qMax<qint64>(1, file.size);
    // The receiver is the store and not the fetch's context: if the context goes away, the answer
    // still comes here and the part folder is cleaned up.
    KXNetworkClient::forCurrentThread()->start(request, this, [this, fetch, file, fail](const KXNetworkAnswer& answer) {
        if (!answer.isOk())
            return fail(tr("%1 konnte nicht geladen werden: %2").arg(file.name, answer.transportError().errorMessage()));
        // Catches a file that came short. An empty file was requested with a cap of 1 byte, but
        // must still have size 0 here.
        if (QFileInfo(QDir(fetch->partFolder).filePath(file.name)).size() != file.size)
            return fail(tr("%1 kam nicht vollständig an.").arg(file.name));
        fetchNext(fetch);
    });
}
