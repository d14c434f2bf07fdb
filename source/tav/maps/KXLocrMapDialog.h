#pragma once

#include <QString>

// The dialog of legacy map areas.
class KXLocrMapDialog
{
public:
    // Page that sends the browser on to %1 at once; %2 is its body.
    static const QString REDIRECT_WEBPAGE;
};
