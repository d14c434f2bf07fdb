#include "KXLocrMapDialog.h"

const QString KXLocrMapDialog::REDIRECT_WEBPAGE = QStringLiteral(
    "<html><head><meta http-equiv=\"refresh\" content=\"0; URL=%1\"></head><body>%2</body></html>");
