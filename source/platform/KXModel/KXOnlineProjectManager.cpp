/*
 * Passes the saved files of ordered products to the upload queue and tells the program whether it
 * may quit while transfers still run. Each product either becomes a queued upload, carrying its
 * session, order id and cart position, or is entered as a failure on the same queue that the quit
 * check asks about. The transfers go on after the call has returned.
 */
#include "KXOnlineProjectManager.h"

#include "KXLogger.h"
#include "KXModel.h"
#include "KXPicVaultDatabase.h"
#include "KXCloudProjectStore.h"
#include "KXCloudUploadQueue.h"
#include "KXRequest.h"

#include <QCoreApplication>
#include <algorithm>

void KXOnlineProjectManager::uploadProjectsByOrder(const QHash<KXModel*, KXOrderProjectInfo>& projects)
{
    // Counts what was handed over, including products that fail below for want of a file.
    myOrderedProjects = projects.size();
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    // By position, so that the store receives them in the cart's order.
    QList<KXModel*> models = projects.keys();
    // The keys of a QHash come in no fixed order, so without sorting the upload order could differ
    // from run to run.
    std::sort(models.begin(), models.end(), [&projects](KXModel* a, KXModel* b) {
        return projects.value(a).position() < projects.value(b).position();
    });
    for (KXModel* model : qAsConst(models)) {
        const KXOrderProjectInfo info = projects.value(model);
        const QString file = model->file();
        const QString label = model->title().isEmpty() ? QFileInfo(file).fileName() : model->title();
        // The second test catches a product that was saved once but whose file has since been
        // moved or deleted.
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            KXLogger::instance()->log(QStringLiteral("PICVAULTS project of position %1 has no saved file")
                                          .arg(info.position()));
            cloud->orderUploads()->addFailure(
                {label, QString(), QStringLiteral("project"), {}},
                QCoreApplication::translate("KXOnlineProjectManager", "Das Projekt ist nicht gespeichert."));
            // One missing file does not hold back the other products.
            continue;
        }
        cloud->uploadProjectFile(file, info.sessionId(), info.orderId(), info.position(), label);
    }
}

bool KXOnlineProjectManager::unfinishedUploads() const
{
    // Order uploads and store uploads are tracked by separate objects, so both have to be idle.
    return KXPicVaultDatabase::instance()->orderUploads()->isRunning() || KXCloudProjectStore::instance()->isUploading();
}

bool KXOnlineProjectManager::checkRunningUploads() const
{
    if (!unfinishedUploads())
        return true;
    return KXRequest().yesNoQuestion(
        QCoreApplication::translate("KXOnlineProjectManager", "BRIX picVaults"),
        QCoreApplication::translate("KXOnlineProjectManager",
                                    "Es werden noch Dateien zu BRIX picVaults übertragen. Wenn Sie das Programm jetzt "
                                    "beenden, wird die Übertragung abgebrochen.\n\nMöchten Sie trotzdem beenden?"),
        QString(), false, QStringLiteral("quitWithRunningUploads"));
}

void KXOnlineProjectManager::onOrderWizardClosed()
{
    KXLogger::instance()->log(QStringLiteral("PICVAULTS order wizard closed"));
}
