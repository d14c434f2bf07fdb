/*
 * Passes options, set-up and teardown on to the registered initializers. Teardown runs in reverse
 * order, so an initializer can still count on those registered before it.
 */
#include "KXInitializer.h"

#include "KXCoreInitializer.h"

void KXInitializer::setupInstance()
{
    registerInitializer(KXCoreInitializer::instance());
}

void KXInitializer::registerInitializer(KXInitializerAbstract* initializer)
{
    // A second registration of the same object is ignored, or it would be set up twice.
    if (initializer && !myInitializers.contains(initializer))
        myInitializers.append(initializer);
}

// The list holds bare pointers and deletes none, so an object must be taken out before it dies.
void KXInitializer::unregisterInitializer(KXInitializerAbstract* initializer)
{
    myInitializers.removeAll(initializer);
}

void KXInitializer::addCommandLineOptionHandlers(KXCommandLineParserAbstract* parser)
{
    for (KXInitializerAbstract* initializer : qAsConst(myInitializers))
        initializer->addCommandLineOptionHandlers(parser);
}

void KXInitializer::setup(KXInitializerOption option)
{
    for (KXInitializerAbstract* initializer : qAsConst(myInitializers))
        initializer->setup(option);
    mySetUp = true;
}

void KXInitializer::teardown()
{
    for (auto it = myInitializers.crbegin(); it != myInitializers.crend(); ++it)
        (*it)->teardown();
    mySetUp = false;
}
