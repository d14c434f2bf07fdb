#pragma once

#include <QString>

class KXPasswordQualityDisplayWidget;

// A screen that takes the editors of customer fields: it checks each
// change with the editor's text, and it feeds the password's quality
// display with the values it rates and shows the display's hints.
class KXCustomerFieldReceiver
{
public:
    virtual ~KXCustomerFieldReceiver() = default;

    virtual void checkFieldText(const QString& text) = 0;
    virtual void attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display) { Q_UNUSED(display) }
};
