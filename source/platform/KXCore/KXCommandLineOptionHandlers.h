/*
 * Handlers that receive option values while the command line is processed. Two of them keep what
 * they get, to be read through their getters after processing; one forwards the values to a
 * function and one sets a general setting.
 */
#pragma once

#include "KXCommandLineOptionHandlerAbstract.h"

#include <functional>

// Handler that runs a function with the option's values.
class KXCommandLineOptionHandlerGeneric : public KXCommandLineOptionHandlerAbstract
{
public:
    // The function must not be empty: handle() calls it unchecked, and an empty std::function
    // throws.
    explicit KXCommandLineOptionHandlerGeneric(std::function<void(const QStringList&)> function)
        : myFunction(std::move(function)) {}
    void handle(const QStringList& values) override { myFunction(values); }

private:
    std::function<void(const QStringList&)> myFunction;
};

// Gathers values over repeated calls, in the order they come, so several source paths can be
// given.
class KXCommandLineOptionHandlerCreateBookProposalSourcePath : public KXCommandLineOptionHandlerAbstract
{
public:
    void handle(const QStringList& values) override { mySourcePaths << values; }
    QStringList sourcePaths() const { return mySourcePaths; }

private:
    QStringList mySourcePaths;
};

// Keeps a single path: of several values the last one wins, and a call without values leaves the
// earlier path in place.
class KXCommandLineOptionHandlerCreateBookProposalTargetPath : public KXCommandLineOptionHandlerAbstract
{
public:
    void handle(const QStringList& values) override
    {
        if (!values.isEmpty())
            myTargetPath = values.last();
    }
    QString targetPath() const { return myTargetPath; }

private:
    QString myTargetPath;
};

// Switches the general settings' load warnings off for this start.
class KXCommandLineOptionHandlerSuppressLoadWarnings : public KXCommandLineOptionHandlerAbstract
{
public:
    void handle(const QStringList& values) override;
};
