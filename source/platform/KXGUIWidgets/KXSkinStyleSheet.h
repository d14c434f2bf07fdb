#pragma once

#include <QString>

// The program's own style sheets, bundled as "styles/<name>.qss" among the
// resources: the parts of the application's look that widgets take through
// their "cssstyle" property. A sheet names its pictures relative to the
// resources as "resource:<path>", which becomes the bundled file's path.
class KXSkinStyleSheet
{
public:
    // The sheet's rules; empty when it is not bundled.
    static QString load(const QString& name);
};
