// The model-load controller's transfers with the cloud photo store.
#include "KXModelLoadController.h"

#include "KXCloudProjectChoiceDialog.h"
#include "KXCloudUploadQueue.h"
#include "KXDirectoryConfig.h"
#include "KXModel.h"
#include "KXOnlineProjectManager.h"
#include "KXPicVaultDatabase.h"
#include "KXRequest.h"
#include "KXRequestDiskAccess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

namespace {
// Runs uploads, downloads and listings of projects through the shared KXCloudProjectStore and
// tells the user how they went. Each public transfer method only starts the work and returns;
// results arrive later, in callbacks or through the store's uploadFinished signal. An upload is
// started first and then followed by a progress dialog, and a retry after failures goes through
// the same following again. A download first fetches the project list, then lets the user choose,
// then fetches that project and emits loadFile for it on the online project manager.
QString cloudTitle()
{
    return QCoreApplication::translate("KXModelLoadController", "BRIX picVaults");
}

// Free functions have no tr(), so the controller's translation context is named here. Place
// markers such as %1 stay in the returned text for the caller to fill.
QString cloudText(const char* source)
{
    return QCoreApplication::translate("KXModelLoadController", source);
}

// A progress dialog that lives while the work runs and ends with it.
QProgressDialog* transferProgress(const QString& label, QObject* owner)
{
    // Minimum and maximum both 0 make the bar a busy indicator until a caller sets a real maximum.
    auto* progress = new QProgressDialog(label, cloudText("Abbrechen"), 0, 0, QApplication::activeWindow());
    progress->setObjectName(QStringLiteral("cloudTransferProgress"));
    progress->setWindowTitle(cloudTitle());
    progress->setMinimumDuration(0);
    // Without these two, reaching the maximum would reset and hide the dialog, although the end of
    // a transfer is decided by its callback and not by the bar.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Closing frees the dialog, so a caller that keeps using it must hold a QPointer or turn this
    // off.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    return progress;
}
}

QString KXModelLoadController::cloudProjectsFolder()
{
    // The folder name is a plain literal, unlike the translated title, so it stays the same when
    // the language changes.
    return KXDirectoryConfig::dataHome() + QStringLiteral("/BRIX picVaults");
}

// True means only that the upload was started; its outcome is told in followProjectUpload().
bool KXModelLoadController::uploadProject(KXModel* model, bool update)
{
    QString refusal;
    if (!KXCloudProjectStore::instance()->uploadProject(model, update, &refusal)) {
        KXRequest().warning(cloudTitle(), refusal, QString(), nullptr, QStringLiteral("onlineProjectTransferFailed"));
        return false;
    }
    emit onlineProjectManager()->onlineProjectStateChanged();
    followProjectUpload();
    return true;
}

// Must run before the store signals uploadFinished, since the result is received only through the
// connection made here.
void KXModelLoadController::followProjectUpload()
{
    KXCloudProjectStore* store = KXCloudProjectStore::instance();
    KXCloudUploadQueue* queue = store->projectUploads();
    QPointer<QProgressDialog> progress = transferProgress(cloudText("Das Projekt wird zu BRIX picVaults übertragen …"), this);
    const auto show = [queue, progress]() {
        if (!progress)
            return;
        // Failed files count as done, so the bar moves on past them: 7 uploaded and 2 failed of 10
        // show 9 of 10.
        const int done = queue->uploaded().size() + queue->failures().size();
        // A maximum of 0 would bring back the busy indicator, hence at least 1. It is set before
        // the value because the bar ignores values outside its range.
        progress->setMaximum(qMax(1, queue->total()));
        progress->setValue(done);
        // The label is filled in last, so a "%2" inside it is not taken for a place marker.
        progress->setLabelText(cloudText("Das Projekt wird zu BRIX picVaults übertragen …\n%1 von %2 Dateien: %3")
                                   .arg(done)
                                   .arg(queue->total())
                                   .arg(queue->currentLabel()));
    };
    // Context of the two connections below that belong to this run; deleting it drops both, and a
    // retry gets a new one.
    auto* following = new QObject(this);
    connect(queue, &KXCloudUploadQueue::progressChanged, following, show);
    connect(progress, &QProgressDialog::canceled, store, &KXCloudProjectStore::cancelUpload);
    connect(store, &KXCloudProjectStore::uploadFinished, following, [this, following, progress](bool ok, const QString& result) {
        following->deleteLater();
        if (progress)
            progress->close();
        emit onlineProjectManager()->onlineProjectStateChanged();
        if (ok) {
            KXRequest().information(cloudTitle(), result);
            return;
        }
        // Only what failed goes again, into the same stored project.
        if (KXCloudProjectStore::instance()->projectUploads()->failures().isEmpty()
            || !KXRequest().yesNoQuestion(cloudTitle(), result + QStringLiteral("\n\n")
                                                            + cloudText("Möchten Sie die fehlenden Dateien erneut übertragen?"),
                                          QString(), true, QStringLiteral("onlineProjectRetry")))
            return;
        // The retry is followed with a new dialog and context, and only when the store accepted
        // it.
        if (KXCloudProjectStore::instance()->retryUpload())
            followProjectUpload();
    });
}

bool KXModelLoadController::downloadProject()
{
    if (!KXPicVaultDatabase::instance()->isLoggedIn()) {
        KXRequest().warning(cloudTitle(), cloudText("Bitte melden Sie sich zuerst bei BRIX picVaults an."), QString(),
                            nullptr, QStringLiteral("onlineProjectTransferFailed"));
        return false;
    }
    // The reply comes later, so true tells that the listing was requested, not that a project was
    // chosen or has arrived.
    KXCloudProjectStore::instance()->listProjects(
        this, [this](bool ok, const QList<KXCloudProjectStore::Project>& projects, const QString& error) {
            if (!ok)
                KXRequest().warning(cloudTitle(), error, QString(), nullptr,
                                    QStringLiteral("onlineProjectTransferFailed"));
            else if (projects.isEmpty())
                KXRequest().information(cloudTitle(), cloudText("In Ihrem BRIX picVaults-Konto liegen noch keine Projekte."));
            else
                chooseAndFetch(projects);
        });
    return true;
}

void KXModelLoadController::chooseAndFetch(const QList<KXCloudProjectStore::Project>& projects)
{
    KXCloudProjectChoiceDialog dialog(projects, QApplication::activeWindow());
    // An index outside 0 to size - 1 counts as no choice, just like a cancelled dialog.
    if (!KXRequest::execDialog(&dialog) || dialog.chosenIndex() < 0 || dialog.chosenIndex() >= projects.size())
        return;
    const KXCloudProjectStore::Project project = projects.at(dialog.chosenIndex());
    // The progress dialog is the fetch's context: closing it ends the fetch.
    auto* progress = transferProgress(cloudText("Das Projekt „%1“ wird aus BRIX picVaults geladen …").arg(project.name), this);
    // The cancel button only hides the dialog, while closing the window also emits canceled.
    // Deleting on that signal covers both ways, so deletion on close is turned off.
    progress->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(progress, &QProgressDialog::canceled, progress, &QObject::deleteLater);
    KXCloudProjectStore::instance()->fetchProject(
        project, cloudProjectsFolder(), progress,
        [this, progress](bool ok, const QString& projectFile, const QString& error) {
            // Deletion is deferred because the dialog is the context of the callback now running.
            progress->deleteLater();
            if (!ok) {
                KXRequest().warning(cloudTitle(), error, QString(), nullptr,
                                    QStringLiteral("onlineProjectTransferFailed"));
                return;
            }
            emit onlineProjectManager()->loadFile(QFileInfo(projectFile), KXModelLoadNormal);
            emit onlineProjectManager()->onlineProjectStateChanged();
        });
}

bool KXModelLoadController::showOnlineProjects(const KXModel* current)
{
    // The id is copied into the callback, so the product need not exist any more when the list
    // arrives.
    const QString currentId = current ? current->externalProjectId() : QString();
    KXCloudProjectStore::instance()->listProjects(
        this, [currentId](bool ok, const QList<KXCloudProjectStore::Project>& projects, const QString& error) {
            if (!ok) {
                KXRequest().warning(cloudTitle(), error, QString(), nullptr,
                                    QStringLiteral("onlineProjectTransferFailed"));
                return;
            }
            QStringList lines;
            // The project whose id equals that of the current product is marked: "Urlaub" becomes
            // "Urlaub (geöffnet)", the others keep their plain names.
            for (const KXCloudProjectStore::Project& project : projects)
                lines << (project.id == currentId ? cloudText("%1 (geöffnet)").arg(project.name) : project.name);
            KXRequest().information(cloudTitle(),
                                    lines.isEmpty() ? cloudText("In Ihrem BRIX picVaults-Konto liegen noch keine Projekte.")
                                                    : cloudText("Ihre Projekte in BRIX picVaults:\n%1")
                                                          .arg(KXRequestDiskAccess::listedLines(lines)));
        });
    return true;
}
