/*
 * Creates the camera database on the first request and hands out the same registry-owned object
 * afterwards.
 */
#include "KXFotoDatabaseRegistry.h"

#include "KXFotoDatabaseCamera.h"

// Both need the complete database type for the unique_ptr; the header only declares it.
KXFotoDatabaseRegistry::KXFotoDatabaseRegistry() = default;
KXFotoDatabaseRegistry::~KXFotoDatabaseRegistry() = default;

KXFotoDatabaseCamera* KXFotoDatabaseRegistry::database(int type)
{
    if (type != CAMERA_DATABASE_TYPE)
        return nullptr;
    if (!myCameraDatabase) {
        myCameraDatabase = std::make_unique<KXFotoDatabaseCamera>();
        myCameraDatabase->prepare();
    }
    return myCameraDatabase.get();
}
