#pragma once

#include <QString>

// Cleans HTML that other programs put on the clipboard before it becomes
// the text of a text area.
class KXHtmlFilter
{
public:
    // The body's content without comments, scripts, styles, embedded
    // objects and event handlers.
    static QString filterClipboardText(const QString& html);
};
