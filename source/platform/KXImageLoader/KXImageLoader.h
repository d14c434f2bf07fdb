#pragma once

#include "KXMediaDescriptor.h"
#include "KXMetaData.h"
#include "KXSingleton.h"

// The image library's entry for what the program asks of a photo file as
// a whole.
class KXImageLoader : public KXSingleton<KXImageLoader>
{
    friend class KXSingleton<KXImageLoader>;

public:
    // The photo's metadata with its EXIF and XMP data, for a production
    // file made from it (KXImageFileHandler); empty for a file without
    // any. Safe from worker threads.
    KXMetaData copyMetaData(const KXMediaDescriptor& media) const;

private:
    KXImageLoader() = default;
};
