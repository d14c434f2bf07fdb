/*
 * Keeps one close callback per video and runs it when that video is registered again or all are
 * freed.
 */
#include "KXVideoDecoderRegistry.h"

void KXVideoDecoderRegistry::registerDecoder(const QString& video, const std::function<void()>& close)
{
    const std::function<void()> replaced = myDecoders.take(video);
    if (replaced)
        replaced();
    myDecoders.insert(video, close);
}

void KXVideoDecoderRegistry::freeResources()
{
    // Emptying the table first keeps the loop unaffected if a callback registers a decoder.
    const QHash<QString, std::function<void()>> open = std::exchange(myDecoders, {});
    for (const std::function<void()>& close : open) {
        if (close)
            close();
    }
}
