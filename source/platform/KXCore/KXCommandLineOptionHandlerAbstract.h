#pragma once

#include <QStringList>

// Receives the values of its option while the command line is processed.
class KXCommandLineOptionHandlerAbstract
{
public:
    virtual ~KXCommandLineOptionHandlerAbstract() = default;
    virtual void handle(const QStringList& values) = 0;
};
