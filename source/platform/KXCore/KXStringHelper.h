#pragma once

#include <QString>

// Small text helpers shared by the libraries.
class KXStringHelper
{
public:
    // The text without characters an XML document cannot hold (control
    // characters other than tab, line feed and carriage return, unpaired
    // surrogates, U+FFFE and U+FFFF).
    static QString removeNonXMLCharacters(const QString& text);
};
