#pragma once

#include "KXSingleton.h"

#include <QObject>

// Formats of the selected texts: font, size, style, alignment.
class KXTextFormatController : public QObject, public KXSingleton<KXTextFormatController>
{
    Q_OBJECT
    friend class KXSingleton<KXTextFormatController>;

public:
    // Sets the text controls up again from the current text format, after
    // the selected texts changed underneath them.
    void updateTextControls() { emit textControlsUpdated(); }

signals:
    void textControlsUpdated();

private:
    KXTextFormatController() { setObjectName(QStringLiteral("KXTextFormatController")); }
};
