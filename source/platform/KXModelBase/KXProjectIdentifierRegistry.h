#pragma once

#include "KXProjectIdentifier.h"
#include "KXSettings.h"
#include "KXSingleton.h"

// The project ids that became final: a project's id is final once the
// project was saved under it, and stays so across runs.
class KXProjectIdentifierRegistry : public KXSettings, public KXSingleton<KXProjectIdentifierRegistry>
{
    friend class KXSingleton<KXProjectIdentifierRegistry>;

public:
    void finalize(const KXProjectIdentifier& id);
    bool isFinal(const KXProjectIdentifier& id) const;
    // The id as the registry knows it, final or not.
    KXProjectIdentifier identifier(const QString& projectId) const
    {
        return KXProjectIdentifier(projectId, isFinal(KXProjectIdentifier(projectId)));
    }

private:
    KXProjectIdentifierRegistry() : KXSettings(QStringLiteral("ProjectIds")) {}
};
