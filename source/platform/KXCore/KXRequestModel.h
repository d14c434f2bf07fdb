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
    // The photo book has as many pages as its article allows; pages more
    // than that were asked for (0 when it does not matter how many).
    void cannotAddMoreFotoBookPages(int requestedPages);
    // A template would take the place of what the user put on a page; true
    // to go on. background tells whether the template brings a background.
    bool askOverwriteContentWithLayout(bool background);
    // Photos were left out of an operation (a map already shows them);
    // count tells how many.
    void warnSomeFotosWereNotAdded(int count);
    // A photo without a position of its own was pinned where the map puts
    // such photos.
    void informPinWithoutPhotosPosition();

private:
    KXRequestModel() = default;
};
