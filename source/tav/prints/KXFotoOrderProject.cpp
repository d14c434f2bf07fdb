/*
 * Answers questions about photo use and disk space from the photos of its list model, which lives
 * exactly as long as the project, while the safe container is created when first asked for.
 */
#include "KXFotoOrderProject.h"

#include "KXDirectoryConfig.h"
#include "KXFotoAccess.h"
#include "KXFotoSafeContainer.h"
#include "KXOrderListModel.h"

#include <QCoreApplication>
#include <QDir>

KXFotoOrderProject::KXFotoOrderProject() : KXProject(nullptr), myListModel(new KXOrderListModel) {}

KXFotoOrderProject::~KXFotoOrderProject()
{
    // Pointers handed out by listModel() end here; the container is destroyed after this body, so
    // it outlives the model.
    delete myListModel;
}

KXFotoSafeContainer* KXFotoOrderProject::safeContainer() const
{
    if (!mySafeContainer) {
        // The process id keeps programs running side by side in separate folders.
        const QString folder = QDir(KXDirectoryConfig::temporaryDirectory())
                                   .filePath(QStringLiteral("FotoMode_%1").arg(QCoreApplication::applicationPid()));
        mySafeContainer = std::make_unique<KXFotoSafeContainer>(folder);
    }
    return mySafeContainer.get();
}

qint64 KXFotoOrderProject::diskSpaceUseInKB() const
{
    qint64 total = 0;
    for (const KXFoto& foto : myListModel->fotos())
        total += KXFotoAccess::diskSpaceUseInKB(foto);
    return total;
}

bool KXFotoOrderProject::isHere(const KXFotoList& fotos) const
{
    return myListModel->fotos().intersects(fotos);
}

int KXFotoOrderProject::countFotoUsagesHere(const KXFotoList& fotos, bool flag) const
{
    if (flag)
        return 0;
    int count = 0;
    for (const KXFoto& foto : fotos) {
        if (myListModel->contains(foto))
            ++count;
    }
    return count;
}
