#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

#include <QFileInfo>

// Prompts of the product model.
class KXRequestModel : public KXRequest, public KXSingleton<KXRequestModel>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestModel>;

public:
    bool shouldWeLoadTheBackupFile(const QFileInfo& file, const QFileInfo& backup);

private:
    KXRequestModel() = default;
};
