#pragma once

#include <QString>

// Renders the bills of the local price model.
class KXBillRendererAPM
{
public:
    // Line break inside the descriptions of base packages and add-ons.
    static const QString LINEBREAK;
};
