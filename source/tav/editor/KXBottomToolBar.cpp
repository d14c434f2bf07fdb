#include "KXBottomToolBar.h"

#include <QVariant>

KXBottomToolBar::KXBottomToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BottomToolbarWidget"));
    setProperty("cssstyle", QStringLiteral("BottomToolbarWidget"));
    setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}
