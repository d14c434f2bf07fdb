#pragma once

#include "KXInitializerAbstract.h"
#include "KXSingleton.h"

#include <QList>

// Registry of initializers. Its own core initializer (run option, verbose
// logging, start folder) is registered first; the others in the order in
// which they register, which is static-initialisation order.
class KXInitializer : public KXInitializerAbstract, public KXSingleton<KXInitializer>
{
    friend class KXSingleton<KXInitializer>;

public:
    void registerInitializer(KXInitializerAbstract* initializer);
    void unregisterInitializer(KXInitializerAbstract* initializer);
    void addCommandLineOptionHandlers(KXCommandLineParserAbstract* parser) override;
    void setup(KXInitializerOption option) override;
    void teardown() override;
    bool isSetUp() const { return mySetUp; }

protected:
    void setupInstance() override;

private:
    KXInitializer() = default;
    QList<KXInitializerAbstract*> myInitializers;
    bool mySetUp = false;
};
