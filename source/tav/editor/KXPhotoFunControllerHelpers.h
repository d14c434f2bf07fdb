#pragma once

#include "KXAreaType.h"

// Ids that more than one source file of KXPhotoFunController uses, defined
// once. A named namespace: in a unity build the editor's sources share one
// unit, where anonymous names of other files (several have a PHOTOS_TAB or
// a TEXT_AREA_KINDS of their own) would clash with these.
namespace KXPhotoFunControllerDetail {
inline constexpr int PHOTO_BOOK_CLASS = 1;
inline constexpr int PHOTOS_TAB = 6;
inline constexpr int STORYBOARD_BOTTOM = 4;
inline constexpr int TEXT_AREA_KINDS = KXAreaTypeText | KXAreaTypeText2;
} // namespace KXPhotoFunControllerDetail
