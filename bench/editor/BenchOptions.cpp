/*
 * Registers the shared options on a borrowed parser and reads them back from it. The add calls
 * must come before the parser processes the command line, the getters after it.
 */
#include "BenchOptions.h"

#include <QDir>

namespace {
const QString PHOTOS = QStringLiteral("photos");
const QString CHECK = QStringLiteral("check");
}

BenchOptions::BenchOptions(QCommandLineParser* parser)
    : myParser(parser)
{
}

void BenchOptions::addPhotos(const QString& description)
{
    myParser->addOption({PHOTOS, description, QStringLiteral("folder"),
                         QDir::temp().filePath(QStringLiteral("tav-editor-bench-photos"))});
}

void BenchOptions::addRepetitions(const QString& description, const QString& name)
{
    myRepetitionsName = name;
    myParser->addOption({name, description, QStringLiteral("n"), QString::number(DEFAULT_REPETITIONS)});
}

void BenchOptions::addCheck(const QString& description)
{
    myParser->addOption({CHECK, description});
}

QString BenchOptions::photos() const
{
    return myParser->value(PHOTOS);
}

bool BenchOptions::checking() const
{
    // Lists only options actually given, so this is also false when addCheck() was never called.
    return myParser->optionNames().contains(CHECK);
}

int BenchOptions::repetitions() const
{
    if (checking())
        return CHECK_REPETITIONS;
    // Text that is no number becomes 0 in toInt(), so "abc", 0 and -4 all give one run.
    return qMax(1, myParser->value(myRepetitionsName).toInt());
}
