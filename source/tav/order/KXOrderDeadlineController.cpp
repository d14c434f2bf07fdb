#include "KXOrderDeadlineController.h"

const QString KXOrderDeadlineController::KEY_XMAS = QStringLiteral("ip-order-times");
