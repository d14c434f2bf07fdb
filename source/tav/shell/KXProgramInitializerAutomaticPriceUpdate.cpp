/*
 * Prepares a splash screen but keeps it hidden, then fetches styles and translations one after the
 * other before handing over to the event loop. A one-shot timer starts the update job from inside
 * that loop, and teardown follows once the loop has been left. The process ends with exit code 0
 * whatever result the loop gave.
 */
#include "KXProgramInitializerAutomaticPriceUpdate.h"

#include "KXDesignStyleRegistry.h"
#include "KXDirectoryConfig.h"
#include "KXDlpArticleVariantRegistry.h"
#include "KXDlpCategoryTranslationRetriever.h"
#include "KXDlpController.h"
#include "KXFileSystemCache.h"
#include "KXInitializer.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXSplashScreenController.h"
#include "KXTemplateWhiteListGenerator.h"

#include <QApplication>
#include <QTimer>

void KXProgramInitializerAutomaticPriceUpdate::programModeDependentInit()
{
    initializeSplashScreenForAutomaticUpdate();
}

void KXProgramInitializerAutomaticPriceUpdate::initializeSplashScreenForAutomaticUpdate()
{
    KXSplashScreenController* splash = KXSplashScreenController::instance();
    splash->init();
    splash->setSplashMessage(QStringLiteral("Automatic Keyaccount Update launched..."));
    splash->hide();
}

int KXProgramInitializerAutomaticPriceUpdate::runApplication(const QStringList&)
{
    KXInitializer::instance()->setup(KXInitializerOption(23));
    KXDirectoryConfig::setUseWriteableResourceDir(false);
    KXFileSystemCache::instance()->createLsRFile();
    KXTemplateWhiteListGenerator whiteListGenerator;
    whiteListGenerator.generateWhiteListFile();
    KXDlpController::instance()->downloadStyleJSON(KXDesignStyleRegistry::instance()->collectAllDesignElementIds());
    KXDlpCategoryTranslationRetriever translationRetriever;
    translationRetriever.retrieveTranslations();
    KXDlpArticleVariantRegistry::instance();

    auto* timer = new QTimer();
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, KXProgramUpdateJobScheduler::instance(),
                     &KXProgramUpdateJobScheduler::scheduleAutomaticUpdateJob);
    // Timeouts are delivered by an event loop, so the job waits for exec() below and comes no
    // sooner than 500 ms from here, after the downloads above have been asked for.
    timer->start(500);

    QApplication::exec();
    KXInitializer::instance()->teardown();
    return 0;
}
