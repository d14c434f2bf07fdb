#pragma once

#include <QMetaType>

// How well a photo's resolution suits its area: 0 unknown, 1 bad, 2 fair, 3 good.
enum class KXQualityScale : int { Unknown = 0, Bad = 1, Fair = 2, Good = 3 };
Q_DECLARE_METATYPE(KXQualityScale)
