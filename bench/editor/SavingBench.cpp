// Saving a big photo book: how long the window cannot take its events.
// For 800 and 3,000 photos, five times each: the save as it runs in the GUI
// thread (document, text, check, write, backup copy), against the save the
// save action runs, whose GUI thread only builds the document and whose
// file is written in the background; there a 5 ms heartbeat timer of the
// GUI thread records the longest gap until the write has been reported.
// Goal: no block over 100 ms.
//
//   saving_bench [--repetitions <n>]

#include "BenchClock.h"
#include "BenchOptions.h"
#include "Heartbeat.h"
#include "Samples.h"

#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXProjectFileWriter.h"
#include "KXScene.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {
const int PHOTOS_PER_DOUBLE_PAGE = 4;
const double GOAL_MS = 100;

// Four photos and a caption on each double page; the photos need not exist
// for saving.
KXModel* createBook(int photos)
{
    auto* model = new KXModel;
    model->setArticleId(1001);
    model->setTitle(QStringLiteral("Speicher-Fotobuch"));
    int next = 0;
    for (int s = 0; next < photos; ++s) {
        KXScene* scene = model->addScene();
        for (int side = 0; side < 2; ++side) {
            KXPage* page = scene->addPage(2);
            page->setSize(QSizeF(2100, 2970));
            for (const QRectF& frame : {QRectF(150, 150, 1800, 1250), QRectF(150, 1500, 1800, 1250)}) {
                auto* photo = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
                photo->setRect(frame);
                photo->setFoto(KXFoto(QStringLiteral("/home/anna/Bilder/Urlaub/IMG_%1.jpg").arg(next++, 5, 10, QLatin1Char('0'))));
            }
        }
        auto* text = scene->leftPage()->addArea<KXAreaText>(KXAreaTypeText);
        text->setRect(QRectF(150, 2780, 1800, 150));
        text->setText(QStringLiteral("Urlaubstag %1").arg(s + 1));
    }
    return model;
}

struct BackgroundSave
{
    double longestBlockMs = 0;
    double untilWrittenMs = 0;
    bool written = false;
};

// The save action's way: the document in the GUI thread, the file on the
// writer's thread, the heartbeat between.
BackgroundSave saveInBackground(const KXModel& book, const QString& path)
{
    BackgroundSave result;
    KXProjectFileWriter* writer = KXProjectFileWriter::instance();
    QEventLoop loop;
    QElapsedTimer total;
    const QMetaObject::Connection done =
        QObject::connect(writer, &KXProjectFileWriter::written, &loop, [&](const QString&, bool ok, const QString&) {
            result.written = ok;
            loop.quit();
        });
    Heartbeat heartbeat;
    heartbeat.start();
    total.start();
    writer->write(KXModelSaver::prepare(book, path));
    loop.exec();
    heartbeat.stop();
    result.longestBlockMs = heartbeat.longestMs();
    result.untilWrittenMs = msSince(total);
    QObject::disconnect(done);
    return result;
}
}

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("TAV_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    BenchOptions shared(&options);
    shared.addRepetitions(QStringLiteral("Saves of each book in each way."));
    options.process(application);
    const int repetitions = shared.repetitions();
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    const QString loadBefore = loadAverage();

    QTemporaryDir folder;
    out << "| Photos | File | Save in the GUI thread: block | Save action: longest block | Save action: until written |"
           " Ratio of the block to the goal (100 ms) |\n|---|---|---|---|---|---|\n";
    for (int photos : {800, 3000}) {
        const std::unique_ptr<KXModel> book(createBook(photos));
        const QString path = folder.filePath(QStringLiteral("buch-%1.vbk").arg(photos));
        Samples inGuiThread;
        Samples block;
        Samples untilWritten;
        Samples ratio;
        for (int run = 0; run < repetitions; ++run) {
            QElapsedTimer clock;
            clock.start();
            if (!KXModelSaver::save(*book, path)) {
                fprintf(stderr, "The project file cannot be saved.\n");
                return 1;
            }
            inGuiThread.add(msSince(clock));
            const BackgroundSave background = saveInBackground(*book, path);
            if (!background.written) {
                fprintf(stderr, "The project file cannot be written in the background.\n");
                return 1;
            }
            block.add(background.longestBlockMs);
            untilWritten.add(background.untilWrittenMs);
            ratio.add(background.longestBlockMs / GOAL_MS);
        }
        out << "| " << photos << " | " << QFileInfo(path).size() / 1024 << " KB | " << inGuiThread.summary(1)
            << " ms | " << block.summary(1) << " ms | " << untilWritten.summary(1) << " ms | " << ratio.summary(2)
            << " |\n";
        out.flush();
    }
    out << "\n" << QThread::idealThreadCount() << " cores, load " << loadBefore << " before and " << loadAverage()
        << QStringLiteral(" after; median (min–max) of %1 runs\n").arg(repetitions);
    return 0;
}
