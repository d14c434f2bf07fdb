#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be opened, read or written, in German. Qt's error
// strings and the system's are English; every text a user may read goes
// through here instead.
class KXFileErrorText
{
public:
    // The reason of the last failure of the device; a system error number
    // a raw write reported names it more closely.
    static QString of(const QFileDevice& device, int systemError = 0);
    // The reason for a system error number (errno).
    static QString ofSystemError(int code);
};
