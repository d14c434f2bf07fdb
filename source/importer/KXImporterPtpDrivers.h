#pragma once

#include <mutex>

struct _CameraAbilitiesList;

// The camera drivers of libgphoto2, loaded once for the program's life. The
// library opens every driver to learn which cameras it reads, and closes
// them again: at every look for cameras (every two seconds) that loaded
// every driver anew, and what a driver keeps was left as memory of unloaded
// code that neither a leak check nor a debugger can name. The drivers and
// port libraries are opened here first, so that they stay loaded.
class KXImporterPtpDrivers
{
public:
    // Loading drivers and port libraries is not safe from two threads at once.
    static std::mutex& mutex();
    // What every driver reads, kept; the caller holds mutex(). Null when the
    // drivers cannot be loaded, with the library's result in *result (tried
    // again at the next call).
    static _CameraAbilitiesList* abilities(int* result);
};
