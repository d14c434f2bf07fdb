#pragma once

#include <QMetaType>

// How well a photo's resolution suits its area or print: -1 unknown (no
// absolute quality), 0 bad, 1 fair, 2 good. The values are those the
// quality colours and tooltips (KXQualityTypeManager) take.
enum class KXQualityScale : int { Unknown = -1, Bad = 0, Fair = 1, Good = 2 };
Q_DECLARE_METATYPE(KXQualityScale)
