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
    // Writes the text as UTF-8 (no byte-order mark) to the file, replacing
    // it as a whole: a failed write leaves the old file as it was.
    static bool writeUTF8File(const QString& path, const QString& text);
};
