#include "KXBillRendererAPM.h"

const QString KXBillRendererAPM::LINEBREAK = QStringLiteral("<br>");
