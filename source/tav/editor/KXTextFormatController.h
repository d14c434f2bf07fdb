#pragma once

#include "KXSingleton.h"

#include <QObject>

// Formats of the selected texts: font, size, style, alignment.
class KXTextFormatController : public QObject, public KXSingleton<KXTextFormatController>
{
    Q_OBJECT
    friend class KXSingleton<KXTextFormatController>;

private:
    KXTextFormatController() { setObjectName(QStringLiteral("KXTextFormatController")); }
};
