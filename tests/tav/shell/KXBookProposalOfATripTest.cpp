#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXFoto.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXScenePictures.h"
#include "KXTestPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <gtest/gtest.h>

#include <memory>

// The unattended book proposal of a trip taken as people take photos: a
// few days, each moment shot three times a second apart, sharp, blurred
// (the camera moved) and far too dark. The book shows every day, each
// moment by its sharp shot, never a spoilt shot (not even to fill its
// pages when the trip has fewer moments than the book has pages) and never
// two shots of one moment on one double page.
namespace {

struct Trip
{
    const char* name;
    int days;
    int momentsADay;
    // Each retake of a moment: its exposure in stops below the sharp shot, 0 for a blurred one.
    QVector<double> retakes;
};

const QSize TRIP_SHOT(1800, 1350);

enum class Shot { Sharp, Blurred, Dark };

struct TripPhoto
{
    QString name;
    int day;
    int moment; // numbered through the trip
    Shot shot;
    double stops = 0;  // of a dark shot
    int index = 0;     // of the shot in its moment, 0 the sharp one
};

QVector<TripPhoto> tripPhotos(const Trip& trip)
{
    QVector<TripPhoto> photos;
    for (int day = 0; day < trip.days; ++day)
        for (int moment = 0; moment < trip.momentsADay; ++moment)
            for (int k = 0; k <= trip.retakes.size(); ++k) {
                const Shot shot = k == 0 ? Shot::Sharp : trip.retakes.at(k - 1) == 0 ? Shot::Blurred : Shot::Dark;
                photos << TripPhoto{QStringLiteral("IMG_%1_%2_%3.jpg").arg(day).arg(moment).arg(k), day,
                                    day * trip.momentsADay + moment, shot, k == 0 ? 0.0 : trip.retakes.at(k - 1), k};
            }
    return photos;
}

// Writes the photo with its capture time as the file's time (no EXIF). The
// sharp shot is the first, second or third (or later) of its moment in turn.
void writeTripPhoto(const QDir& folder, const TripPhoto& photo, int momentsADay, int shots)
{
    const QImage sharp = KXScenePictures::scene(KXScenePictures::dayOf(unsigned(photo.day)),
                                                unsigned(1000 + photo.moment), TRIP_SHOT);
    const QImage picture = photo.shot == Shot::Sharp     ? sharp
                           : photo.shot == Shot::Blurred ? KXScenePictures::blurred(sharp, 10)
                                                         : KXScenePictures::exposed(sharp, photo.stops);
    const QString path = folder.filePath(photo.name);
    picture.save(path, "JPEG", 88);
    const QDateTime taken = QDateTime(QDate(2024, 7, 10 + photo.day), QTime(9, 0), Qt::UTC)
                                .addSecs(qint64(photo.moment % momentsADay) * 50 * 60 + (photo.index + photo.moment) % shots);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(taken, QFileDevice::FileModificationTime);
}

// The photos' names on each double page of the book, the cover left out.
QList<QStringList> namesOnDoublePages(const KXModel& book)
{
    QList<QStringList> doublePages;
    const QList<KXScene*> scenes = book.scenes();
    for (int i = 1; i < scenes.size(); ++i) {
        QStringList names;
        for (const KXPage* page : scenes.at(i)->pages())
            for (const KXFoto& foto : page->findSomeAreas(KXAreaTypePhoto).fotos())
                names << QFileInfo(foto.path()).fileName();
        doublePages << names;
    }
    return doublePages;
}

// A program that did not end: what it wrote and, where gdb is installed, where
// each of its threads stands, so that a rare hang can be told apart.
std::string hungProgramReport(QProcess& program)
{
    QString report = QString::fromLocal8Bit(program.readAllStandardError());
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-batch"), QStringLiteral("-p"),
                                      QString::number(program.processId()), QStringLiteral("-ex"),
                                      QStringLiteral("thread apply all bt 25")});
    if (gdb.waitForFinished(60000))
        report += QString::fromLocal8Bit(gdb.readAllStandardOutput());
    return report.toStdString();
}

} // namespace

class BookProposalOfATrip : public ::testing::TestWithParam<Trip>
{
};

TEST_P(BookProposalOfATrip, ShowsEveryDayAndEachMomentByItsSharpShotOnceOnADoublePage)
{
    const Trip& trip = GetParam();
    QTemporaryDir home;
    const QDir folder(home.filePath(QStringLiteral("Reise")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QVector<TripPhoto> photos = tripPhotos(trip);
    QtConcurrent::blockingMap(photos, [&folder, &trip](const TripPhoto& photo) {
        writeTripPhoto(folder, photo, trip.momentsADay, trip.retakes.size() + 1);
    });
    QHash<QString, TripPhoto> byName;
    for (const TripPhoto& photo : photos)
        byName.insert(photo.name, photo);

    const QString target = home.filePath(QStringLiteral("vorschlag.vbk"));
    QProcess tav;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAV_DATA_HOME"), home.filePath(QStringLiteral("daten")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // In the sanitizer build the leak check at the program's end may crash
    // its own tracer on a busy machine and turn the exit code into 1: the
    // program's leaks are checked by the tests that run it in process.
    const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizerOptions.isEmpty()
                                                           ? QStringLiteral("detect_leaks=0")
                                                           : sanitizerOptions + QStringLiteral(":detect_leaks=0"));
    tav.setProcessEnvironment(environment);
    tav.start(KXTestPaths::built(QStringLiteral("tav")),
              {QStringLiteral("-runoption"), QStringLiteral("9"), QStringLiteral("-createProposal"),
               QStringLiteral("-proposalSourcePath"), folder.path(), QStringLiteral("-proposalTargetPath"), target});
    ASSERT_TRUE(tav.waitForFinished(240000)) << hungProgramReport(tav);
    ASSERT_EQ(tav.exitStatus(), QProcess::NormalExit) << tav.readAllStandardError().toStdString();
    ASSERT_EQ(tav.exitCode(), 0) << tav.readAllStandardError().toStdString();
    std::unique_ptr<KXModel> book(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(target))));
    ASSERT_TRUE(book);

    const QList<QStringList> doublePages = namesOnDoublePages(*book);
    QSet<int> days;
    QSet<int> moments;
    QSet<QString> shown;
    int spoilt = 0;
    int count = 0;
    for (int d = 0; d < doublePages.size(); ++d) {
        QSet<int> momentsHere;
        for (const QString& name : doublePages.at(d)) {
            ASSERT_TRUE(byName.contains(name)) << name.toStdString();
            const TripPhoto& photo = byName.value(name);
            ++count;
            shown << name;
            days << photo.day;
            moments << photo.moment;
            spoilt += photo.shot == Shot::Sharp ? 0 : 1;
            EXPECT_FALSE(momentsHere.contains(photo.moment))
                << "double page " << d + 1 << " holds two shots of moment " << photo.moment;
            momentsHere << photo.moment;
        }
    }
    const int allMoments = trip.days * trip.momentsADay;
    EXPECT_EQ(days.size(), trip.days);
    EXPECT_EQ(spoilt, 0) << spoilt << " of " << count << " photos are blurred or dark";
    for (int moment : moments) {
        const TripPhoto& sharp = photos.at(moment * (trip.retakes.size() + 1));
        EXPECT_TRUE(shown.contains(sharp.name)) << "moment " << moment << " without its sharp shot";
    }
    // About as many photos as moments: not nearly every file.
    EXPECT_GE(count, allMoments * 9 / 10);
    EXPECT_LE(count, allMoments * 11 / 10);
}

// Forty moments fill the book's 24 pages; twenty do not, and the book takes
// no second shot to fill them. Shot again a stop or two darker, a moment of
// a bright day is still shown by its first, well exposed shot.
INSTANTIATE_TEST_SUITE_P(Trips, BookProposalOfATrip,
                         ::testing::Values(Trip{"FiveDaysOfEightMoments", 5, 8, {0, -3.5}},
                                           Trip{"FourDaysOfFiveMoments", 4, 5, {0, -3.5}},
                                           Trip{"TenDaysOfFiveMomentsShotAgainDarker", 10, 5, {-1, -2}},
                                           Trip{"TenDaysOfFourMomentsShotAgainALittleDarker", 10, 4, {-0.7, -1.4}}),
                         [](const ::testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });
