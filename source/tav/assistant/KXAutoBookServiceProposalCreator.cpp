#include "KXAutoBookServiceProposalCreator.h"

#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXFotoSettings.h"
#include "KXGUISettings.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
#include "KXProgramStartHandler.h"
#include "KXProposalPhotoCheck.h"
#include "KXRoot.h"
#include "KXStartPageFactory.h"
#include "KXTemplateRegistryWatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

KXAutoBookServiceProposalCreator::KXAutoBookServiceProposalCreator(const QString& targetPath, QObject* parent)
    : QObject(parent), myTargetPath(targetPath)
{
}

namespace {
// Unattended: what would be a message goes to the log and to standard
// error, where whoever started the run reads it.
void tellTheCaller(const QString& line)
{
    KXLogger::instance()->log(QStringLiteral("BOOKPROPOSAL: ") + line);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}
}

void KXAutoBookServiceProposalCreator::startBuildingProposal()
{
    // The photos as a drop checks them, before anything is built: without
    // a folder or a readable photo nothing is, and nothing is written.
    KXProgramStartHandler* handler = KXProgramStartHandler::instance();
    KXProposalPhotoCheck check(handler->bookProposalSourcePaths());
    check.run();
    for (const QString& line : check.reportLines())
        tellTheCaller(line);
    if (!check.canBuild()) {
        tellTheCaller(check.failure());
        QCoreApplication::exit(1);
        return;
    }

    // What the windowed start sets up before its window, as far as the editor needs it.
    KXActionRegistry::instance()->addActionFactory(new KXActionFactoryTAV());
    KXTemplateRegistryWatcher::instance()->initTemplateRegistry();
    KXStartPageFactory().registerProductChecker();
    KXRoot::instance()->createEverything();
    KXGUISettings::instance()->restoreWindowGeometry(KXMainWindow::instance());

    // Unattended, nobody answers where the photos lie: the proposal's folder is the place.
    KXFotoSettings* fotoSettings = KXFotoSettings::instance();
    if (!fotoSettings->picturesHomeWasChosenByUser() && !handler->bookProposalSourcePaths().isEmpty()) {
        fotoSettings->setPicturesHome(QDir(handler->bookProposalSourcePaths().last()).absolutePath());
        fotoSettings->setPicturesHomeWasChosenByUser(true);
    }
    handler->createBookProposalOf(check.usable());
    if (myTargetPath.isEmpty())
        return;
    QCoreApplication::exit(saveProposal() ? 0 : 1);
}

bool KXAutoBookServiceProposalCreator::saveProposal() const
{
    const KXModel* proposal = KXPhotoFunController::instance()->model();
    if (!proposal) {
        qWarning().noquote() << "book proposal for" << myTargetPath << "not built";
        return false;
    }
    // A folder takes the proposal under the product's title.
    QString file = myTargetPath;
    if (QFileInfo(file).isDir())
        file = QDir(file).filePath(proposal->title() + QStringLiteral(".vbk"));
    QString error;
    if (!KXModelSaver::save(*proposal, file, &error)) {
        qWarning().noquote() << "book proposal not saved to" << file << error;
        return false;
    }
    return true;
}
