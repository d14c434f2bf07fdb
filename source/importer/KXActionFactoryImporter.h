#pragma once

#include "KXActionFactoryCommon.h"

// The importer carries out no action of the action framework; the registry
// still needs a factory before it creates the window's invisible actions.
class KXActionFactoryImporter : public KXActionFactoryCommon
{
    Q_OBJECT

public:
    using KXActionFactoryCommon::KXActionFactoryCommon;

    bool canHandle(int type) override;
    QObject* actionTarget(int type) override;
};
