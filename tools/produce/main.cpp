// Produces the cart of a data folder as a disc order would, into a folder:
// restores the cart file of the data folder, runs the production of every
// shipping group it holds and prints the files written, the photo-print
// lines of order.txt and the error history. Only one program at a time
// uses a data folder. Exit code 0 when every job succeeded, 1 when one
// failed, 2 on wrong arguments, 3 when another program uses the data folder.
//   produce <data-folder> <output-folder>
#include "KXAPMStatus.h"
#include "KXDataFolderLock.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXOptimizeJob.h"
#include "KXOptimizer.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXOrderSource.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        QTextStream(stdout) << "usage: produce <data-folder> <output-folder>\n"
                               "Restores the cart of the data folder and produces every shipping group\n"
                               "into the output folder as a disc order would; prints the files written,\n"
                               "the photo-print lines of order.txt and the error history.\n"
                               "Exit code 0 when every job succeeded, 1 when one failed, 2 on wrong arguments,\n"
                               "3 when another program (tav, process-order, produce) uses the data folder.\n";
        return 0;
    }
    if (argc != 3) {
        QTextStream(stderr) << "usage: produce <data-folder> <output-folder>\n";
        return 2;
    }
    // The data folder is the program's own for this run; no window is shown.
    qputenv("TAV_DATA_HOME", QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAV_PROMPTS", "defaults");
    QApplication application(argc, argv);
    const QString dataFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    KXDataFolderLock dataFolderLock(dataFolder);
    if (!dataFolderLock.tryLock()) {
        QTextStream(stderr) << "produce: the data folder " << dataFolder << " is in use by "
                            << (dataFolderLock.holder().isEmpty() ? QStringLiteral("another program")
                                                                  : dataFolderLock.holder())
                            << "\n";
        return 3;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(output)) {
        QTextStream(stderr) << "produce: cannot make " << output << "\n";
        return 2;
    }

    KXOrderSaver::instance()->restoreRecentOrder();
    KXImageDiskHandling::instance()->useTempDir(output);
    KXAPMStatus status;
    status.setOrderSource(KXOrderSource(1, 1));
    KXOptimizer optimizer(status);
    // The drawing that jobs hand to the GUI thread runs here at once.
    QObject::connect(&optimizer, &KXOptimizer::pleasePrepareInMainThread, &optimizer,
                     [](KXOptimizeJob* job, KXErrorHistory* history) {
                         job->preparationFinishedInMainThread(job->prepareInMainThread(history));
                     },
                     Qt::DirectConnection);
    optimizer.collectOptimizeJobs(KXOrderGroup::instance()->orderedShippingGroups());
    KXErrorHistory history;
    const bool produced = optimizer.run(&history);

    QTextStream out(stdout);
    out << "jobs: " << optimizer.jobs().size() << ", costs: " << optimizer.preparationCosts() << "\n";
    for (const QFileInfo& file : QDir(output).entryInfoList(QDir::Files, QDir::Name))
        out << "file: " << file.fileName() << " " << file.size() << "\n";
    for (const QString& line : optimizer.imageStuff())
        out << "order.txt: " << line << "\n";
    for (const QString& error : history.toStringList())
        out << "error: " << error << "\n";
    return produced ? 0 : 1;
}
