/*
 * Registers types with Qt's meta-type system by name, which queued signals and slots need to copy
 * their arguments from one thread to another. All the work happens in the constructor of one
 * static object.
 */
#include "KXMetaTypeInitializer.h"

#include "KXAreaAbstractList.h"
#include "KXDesignElementID.h"
#include "KXErrorHistory.h"
#include "KXImageCacheSizeDescription.h"
#include "KXImageFXs.h"
#include "KXNamedColorList.h"
#include "KXOptimizeJob.h"
#include "KXTemplateThumbnailContext.h"

#include <QMetaType>
#include <QSet>
#include <QVector>

// This definition is what triggers the registration; without it no constructor would run.
KXMetaTypeInitializer KXMetaTypeInitializer::initializer;

KXMetaTypeInitializer::KXMetaTypeInitializer()
{
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<KXImageFXs>("KXImageFXs");
    qRegisterMetaType<KXDesignElementID>("KXDesignElementID");
    qRegisterMetaType<QSet<KXDesignElementID>>("QSet<KXDesignElementID>");
    qRegisterMetaType<KXImageCacheSizeDescription>("KXImageCacheSizeDescription");
    qRegisterMetaType<KXTemplateThumbnailContext>("KXTemplateThumbnailContext");
    // The registered name differs from the C++ type here, so a lookup of KXColorList finds this
    // type.
    qRegisterMetaType<KXNamedColorList>("KXColorList");
    qRegisterMetaType<KXAreaAbstractList>("KXAreaAbstractList");
    // The production's requests for the GUI thread travel queued.
    qRegisterMetaType<KXErrorHistory*>("KXErrorHistory*");
    qRegisterMetaType<KXOptimizeJob*>("KXOptimizeJob*");
}
