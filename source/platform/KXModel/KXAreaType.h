#pragma once

// Kinds of design areas, one bit each; kinds are combined by OR in searches.
enum KXAreaType : int {
    KXAreaPhoto = 2,
    KXAreaPhotoBackground = 4,
    KXAreaLegacyMap = 8,
    KXAreaLegacyMapBackground = 16,
    KXAreaText = 32,
    KXAreaCalendarium = 64,
    KXAreaClipart = 256,
    KXAreaSpineLogo = 0x200,
    KXAreaQRCode = 0x1000,
    KXAreaText2 = 0x2000,
    KXAreaTileMap = 0x4000
};
