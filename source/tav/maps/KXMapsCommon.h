#pragma once

#include "KXLogger.h"

#include <QString>
#include <QWidget>

// Small helpers the map widgets share. A source takes what it needs into its
// own file-local names with a using-declaration.
namespace KXMapsCommon {
inline void setCssStyle(QWidget* widget, const char* style)
{
    widget->setProperty("cssstyle", QString::fromLatin1(style));
}

inline void logOSM(const QString& line)
{
    KXLogger::instance()->logOSM(line);
}
}
