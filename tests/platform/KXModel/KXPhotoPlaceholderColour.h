#pragma once

#include <QColor>

// What a photo area shows where its picture is not loaded (yet).
inline const QColor KX_PHOTO_PLACEHOLDER(0xdd, 0xe8, 0xf3);
