#include "KXExiv2Setup.h"

#include <QMutex>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

void KXExiv2Setup::prepareOnce()
{
    static QMutex mutex;
    static bool prepared = false;
    QMutexLocker lock(&mutex);
    if (prepared)
        return;
    Exiv2::XmpParser::initialize();
    // The library's own warnings about odd files would flood the log.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    try {
        Exiv2::XmpProperties::registerNs("urn:tav:photo:1.0/", xmpPrefix());
    } catch (const std::exception&) {
        // Registered before: nothing to do.
    }
    prepared = true;
}

#pragma GCC diagnostic pop
