#include "KXOnlineProjectManager.h"

#include "KXLogger.h"
#include "KXModel.h"
#include "KXPicVaultDatabase.h"

void KXOnlineProjectManager::uploadProjectsByOrder(const QHash<KXModel*, KXOrderProjectInfo>& projects)
{
    myOrderedProjects = projects.size();
    for (auto project = projects.cbegin(); project != projects.cend(); ++project) {
        const QString file = project.key()->file();
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            KXLogger::instance()->log(QStringLiteral("PICVAULTS project of position %1 has no saved file")
                                          .arg(project.value().position()));
            continue;
        }
        KXPicVaultDatabase::instance()->uploadProjectFile(file, project.value().sessionId(), project.value().orderId(),
                                                          project.value().position());
    }
}

void KXOnlineProjectManager::onOrderWizardClosed()
{
    KXLogger::instance()->log(QStringLiteral("PICVAULTS order wizard closed"));
}
