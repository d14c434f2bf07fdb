#include "KXOrderPositionWidget.h"

const QString KXOrderPositionWidget::STR_BEGIN_HTML = QStringLiteral("<html>");
const QString KXOrderPositionWidget::STR_END_HTML = QStringLiteral("</html>");
