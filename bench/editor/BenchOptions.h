#pragma once

#include <QCommandLineParser>
#include <QString>

// The command-line options the editor's benchmarks share: the folder of
// the camera-sized photos, written once and reused by every benchmark from
// the same place unless told otherwise, the runs of each measurement and
// the short check mode of ./test.sh.
class BenchOptions
{
public:
    static const int DEFAULT_REPETITIONS = 5;
    // Three runs give a median that one slow run cannot move.
    static const int CHECK_REPETITIONS = 3;

    // The options are added to the parser, which reads them when processed.
    explicit BenchOptions(QCommandLineParser* parser);

    // --photos <folder>, by default the shared folder in the temporary folder.
    void addPhotos(const QString& description = QStringLiteral("Folder of the photo files (written when missing)."));
    // --repetitions <n> (or another name for it), 5 by default.
    void addRepetitions(const QString& description = QStringLiteral("Runs of every measurement."),
                        const QString& name = QStringLiteral("repetitions"));

    // --check: a short run that fails only beyond three times a goal.
    void addCheck(const QString& description = QStringLiteral("Short run; fails beyond three times a goal."));

    QString photos() const;
    bool checking() const;
    // At least 1, whatever was given; CHECK_REPETITIONS when checking.
    int repetitions() const;

private:
    QCommandLineParser* myParser;
    QString myRepetitionsName;
};
