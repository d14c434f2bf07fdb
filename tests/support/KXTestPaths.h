#pragma once

#include <QString>

// Where a test finds the programs the build made beside it and the data of
// the checkout. Neither path is compiled into the test sources: a second
// clone's build then finds them in the compiler cache, and they can share
// a unity batch with the sources around them. Only KXTestPaths.cpp knows
// where the checkout lies.
namespace KXTestPaths {
// A program or library the build put into the folder of the running test
// program (every target's output folder is the build's bin folder).
QString built(const QString& fileName);
// A file or folder of the checkout, given by its path below the checkout's root.
QString source(const QString& pathInCheckout);
}
