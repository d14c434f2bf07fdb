/*
 * The static object me enrols itself from its constructor; setup then asks for the application
 * controller first and loads the reloadable resources after it.
 */
#include "KXTavInitializer.h"

#include "KXApplicationController.h"
#include "KXInitializer.h"
#include "KXReloadableResourcesManager.h"

KXTavInitializer KXTavInitializer::me;

KXTavInitializer::KXTavInitializer()
{
    KXInitializer::instance()->registerInitializer(this);
}

KXTavInitializer::~KXTavInitializer() = default;

void KXTavInitializer::setup(KXInitializerOption)
{
    KXApplicationController::instance();
    KXReloadableResourcesManager::instance()->loadResources();
}

void KXTavInitializer::teardown()
{
}
