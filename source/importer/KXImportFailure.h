#pragma once

#include "KXFoto.h"

#include <QString>

// A photo that was not copied, with the reason shown to the user.
struct KXImportFailure
{
    KXFoto source;
    QString reason;
};
