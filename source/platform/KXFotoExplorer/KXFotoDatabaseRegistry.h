#pragma once

#include "KXSingleton.h"

#include <memory>

class KXFotoDatabaseCamera;

// The photo databases by type. Only the camera database exists here; every
// other type answers null.
class KXFotoDatabaseRegistry : public KXSingleton<KXFotoDatabaseRegistry>
{
    friend class KXSingleton<KXFotoDatabaseRegistry>;

public:
    ~KXFotoDatabaseRegistry();
    static int cameraDatabaseType() { return CAMERA_DATABASE_TYPE; }
    // The database of the type, prepared; null for a type that has none.
    KXFotoDatabaseCamera* database(int type);

private:
    static constexpr int CAMERA_DATABASE_TYPE = 2;
    KXFotoDatabaseRegistry();
    std::unique_ptr<KXFotoDatabaseCamera> myCameraDatabase;
};
