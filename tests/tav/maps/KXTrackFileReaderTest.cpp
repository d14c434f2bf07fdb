#include "KXHeartbeat.h"
#include "KXPromptScript.h"
#include "KXResponsiveWait.h"
#include "KXTrackFileReader.h"
#include "KXTrackXmlReader.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QSemaphore>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
QString writeGpx(const QTemporaryDir& dir, const QString& name, int points)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Lang</name><trkseg>");
    const QByteArray point = "<trkpt lat=\"47.5\" lon=\"9.5\"/>";
    file.write(point.repeated(points));
    file.write("</trkseg></trk></gpx>");
    return path;
}

bool aReadingWindowIsShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("KXResponsiveWait") && widget->isVisible())
            return true;
    }
    return false;
}
}

// A track file at the bounds is read beside the window: it answers while
// the file is read, and one beyond the bounds is refused with its reason.
TEST(TrackFileReader, ReadsBesideTheWindowAndNamesWhyAFileIsRefused)
{
    QTemporaryDir dir;
    KXPromptScript::reset();
    // The files are written first: only the reading counts for the window.
    const QString atTheBounds = writeGpx(dir, QStringLiteral("lang.gpx"), KXTrackXmlReader::MAX_POINTS);
    const QString beyond = writeGpx(dir, QStringLiteral("zu-lang.gpx"), KXTrackXmlReader::MAX_POINTS + 1);
    // The reading's window, while the file is read and when the refusal is told.
    bool windowWhileReading = false;
    bool windowWhenTold = true;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { windowWhileReading = windowWhileReading || aReadingWindowIsShown(); });
    look.start(20);
    KXRequest::setAnswerer([&](const KXPrompt&) {
        windowWhenTold = aReadingWindowIsShown();
        return KXPromptAnswer::cancelled();
    });
    KXHeartbeat heartbeat;

    const KXGPXConfiguredTrackList read = KXTrackFileReader::read(atTheBounds);
    // The refused reading waits behind other work until its window is up.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore held;
    pool->start([&held] { held.acquire(); });
    QTimer::singleShot(KXResponsiveWait::DIALOG_DELAY_MS + 200, [&held] { held.release(); });
    const KXGPXConfiguredTrackList refused = KXTrackFileReader::read(beyond);
    pool->setMaxThreadCount(threads);

    const qint64 longest = heartbeat.longestGapMs();
    // The address sanitizer runs the GUI thread several times slower: its
    // builds check the rest.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longest, KXHeartbeat::FAILS_BEYOND_MS);
#endif
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().track().points().size(), KXTrackXmlReader::MAX_POINTS);
    EXPECT_FALSE(refused.isValid());
    const QList<KXPrompt> failures = KXPromptScript::promptsNamed(QStringLiteral("readGPXFileFailed"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().text.contains(QStringLiteral("mehr als 500.000 Punkte")))
        << failures.first().text.toStdString();
    // A refusal closes the reading's window first.
    EXPECT_TRUE(windowWhileReading);
    EXPECT_FALSE(windowWhenTold);
    KXPromptScript::reset();
}
