#pragma once

// Kinds of design areas, one bit each; kinds are combined by OR in searches.
// Each kind has its class (KXModelFactory::createArea).
enum KXAreaType : int {
    KXAreaTypePhoto = 2,
    KXAreaTypePhotoBackground = 4,
    KXAreaTypeLegacyMap = 8,
    KXAreaTypeLegacyMapBackground = 16,
    KXAreaTypeText = 32,
    KXAreaTypeCalendarium = 64,
    KXAreaTypeClipart = 256,
    KXAreaTypeSpineLogo = 0x200,
    KXAreaTypeSVG = 0x800,
    KXAreaTypeQRCode = 0x1000,
    KXAreaTypeText2 = 0x2000,
    KXAreaTypeTileMap = 0x4000
};
