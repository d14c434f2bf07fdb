#pragma once

#include <QStringList>

// What the program is built from: one line per library it links (or, for
// FFmpeg, starts as a program of its own), each naming the library, its
// holders and its licence in parentheses at the end. The preferences show
// them under "Copyright-Hinweise"; the spell checker adds its own line.
class KXImageLoaderInfo
{
public:
    QStringList copyrights() const;
};
