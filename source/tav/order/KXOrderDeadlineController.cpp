#include "KXOrderDeadlineController.h"

#include "KXCopsUrlRegistry.h"

const QString KXOrderDeadlineController::KEY_XMAS = QStringLiteral("ip-order-times");

bool KXOrderDeadlineController::checkDeadlines() const
{
    return KXCopsUrlRegistry::instance()->hasUrl(KEY_XMAS);
}
