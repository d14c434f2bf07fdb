#pragma once

#include <QString>

// Writes a product's project id with a tag to the log, so a project's way
// through the program can be followed.
class KXProjectIdentifier
{
public:
    static void log(const QString& projectId, const QString& tag);
};
