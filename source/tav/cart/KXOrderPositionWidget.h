#pragma once

#include <QString>

// A position row of the cart page.
class KXOrderPositionWidget
{
public:
    static const QString STR_BEGIN_HTML;
    static const QString STR_END_HTML;
    static QString embraceWithHtmlTag(const QString& text) { return STR_BEGIN_HTML + text + STR_END_HTML; }
};
