#include "KXOrderWizardScreenMyAccountShowFotoPacks.h"

const QString KXOrderWizardScreenMyAccountShowFotoPacks::SPACING = QStringLiteral("&nbsp;&nbsp;&nbsp;");
