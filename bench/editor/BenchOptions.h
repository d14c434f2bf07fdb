#pragma once

#include <QCommandLineParser>
#include <QString>

// The command-line options the editor's benchmarks share: the folder of
// the camera-sized photos, written once and reused by every benchmark from
// the same place unless told otherwise, and the runs of each measurement.
class BenchOptions
{
public:
    static const int DEFAULT_REPETITIONS = 5;

    // The options are added to the parser, which reads them when processed.
    explicit BenchOptions(QCommandLineParser* parser);

    // --photos <folder>, by default the shared folder in the temporary folder.
    void addPhotos(const QString& description = QStringLiteral("Folder of the photo files (written when missing)."));
    // --repetitions <n> (or another name for it), 5 by default.
    void addRepetitions(const QString& description = QStringLiteral("Runs of every measurement."),
                        const QString& name = QStringLiteral("repetitions"));

    QString photos() const;
    // At least 1, whatever was given.
    int repetitions() const;

private:
    QCommandLineParser* myParser;
    QString myRepetitionsName;
};
