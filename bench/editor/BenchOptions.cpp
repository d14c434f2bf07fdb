#include "BenchOptions.h"

#include <QDir>

namespace {
const QString PHOTOS = QStringLiteral("photos");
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

QString BenchOptions::photos() const
{
    return myParser->value(PHOTOS);
}

int BenchOptions::repetitions() const
{
    return qMax(1, myParser->value(myRepetitionsName).toInt());
}
