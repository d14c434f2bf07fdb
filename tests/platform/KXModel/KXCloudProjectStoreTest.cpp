// A project saved to the cloud photo store and opened from it on another
// computer (a fresh data folder) is the same project with the same photos.
#include "KXAreaBackground.h"
#include "KXAreaFoto.h"
#include "KXCloudProjectChoiceDialog.h"
#include "KXCloudProjectStore.h"
#include "KXCloudUploadQueue.h"
#include "KXCredentials.h"
#include "KXLoopbackServer.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXPicVaultDatabase.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXServerAddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The same address and password go into the server's account list and into the login in SetUp, so
// the two must match. EMAIL is also the key under which the tests look into the server's store
// directly.
const QString EMAIL = QStringLiteral("erika@example.org");
const QString PASSWORD = QStringLiteral("Wolke-2468!x");

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with bytes known not to be empty therefore also proves that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the path it was given, so that a list of photos can be written and named in one
// expression. The colour tells the photos apart by content, and the one odd pixel keeps the
// picture from being a plain area.
QString writePhoto(const QString& path, const QColor& color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    image.setPixel(3, 4, qRgb(1, 2, 3));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Plays two computers in one process: the data folder is whatever TAV_DATA_HOME names, first
// firstComputer and later, in the tests that fetch, secondComputer. The server is a loopback one
// whose store the tests can also read and fill directly. The client side consists of singletons
// that outlive a test, so SetUp and TearDown have to mirror each other.
class CloudProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The spies on the project manager's loadFile take its load mode.
        qRegisterMetaType<KXModelLoadMode>("KXModelLoadMode");
        // Kept so that TearDown can put it back; the variable belongs to the whole process and
        // would otherwise still name a deleted folder in later tests.
        myOldDataHome = qgetenv("TAV_DATA_HOME");
        qputenv("TAV_DATA_HOME", firstComputer.path().toUtf8());
        // The scenario is taken from the server and handed back with only the accounts replaced,
        // so its other settings stay as they were.
        KXLoopbackScenario scenario = server.scenario();
        scenario.cloudAccounts = QJsonArray{QJsonObject{{QStringLiteral("email"), EMAIL},
                                                        {QStringLiteral("password"), PASSWORD},
                                                        {QStringLiteral("first_name"), QStringLiteral("Erika")},
                                                        {QStringLiteral("last_name"), QStringLiteral("Muster")}}};
        server.setScenario(scenario);
        // Has to come before the login at the end of SetUp, which is meant for the loopback
        // server.
        KXServerAddress::setBaseUrl(server.baseUrl());
        KXRequest::clearRecording();
        // Stands in for the user, since nobody is there to answer a dialog. The function holds
        // this, so TearDown must take it out before the fixture is gone.
        KXRequest::setAnswerer([this](const KXPrompt& prompt) {
            // The first project of the list, opened with "Öffnen"; yes to
            // sending missing files again.
            if (auto* choice = qobject_cast<KXCloudProjectChoiceDialog*>(prompt.dialog)) {
                // The button is really clicked, so the dialog's own handling sets the result; the
                // answer then only passes on what the dialog decided.
                choice->findChild<QPushButton*>(QStringLiteral("cloudProjectOpen"))->click();
                return choice->result() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog()
                                                             : KXPromptAnswer::cancelled();
            }
            if (prompt.kind == KXPrompt::YesNoQuestion) {
                // Looks at the server's list at the very moment of the question, which cannot be
                // made up for after the retry. Any yes/no question overwrites the value, so the
                // last one counts.
                myListedWhenAsked = !server.cloud().projects().listing(EMAIL).isEmpty();
                return KXPromptAnswer::pressed(QMessageBox::Yes);
            }
            return KXRequest::defaultAnswer(prompt);
        });
        // A failed login is fatal here: googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(KXPicVaultDatabase::instance()->login(KXCredentials(EMAIL, PASSWORD), nullptr, nullptr, false));
    }
    void TearDown() override
    {
        // The upload is stopped and waited for before the logout and the change of address, so
        // that no transfer is still running when its account and server go away.
        KXCloudProjectStore::instance()->cancelUpload();
        // qWaitFor keeps the event loop turning, which a plain sleep would not do, and returns as
        // soon as the upload has ended; 10000 ms is only the upper limit.
        EXPECT_TRUE(QTest::qWaitFor([] { return !KXCloudProjectStore::instance()->isUploading(); }, 10000));
        KXPicVaultDatabase::instance()->logout();
        KXRequest::setAnswerer(nullptr);
        KXServerAddress::setBaseUrl(QUrl());
        qputenv("TAV_DATA_HOME", myOldDataHome);
    }

    // A book of one double page with two photo areas and a background
    // photo, saved in the first computer's data folder.
    std::unique_ptr<KXModel> savedBook()
    {
        auto model = std::make_unique<KXModel>();
        model->setArticleId(1002);
        model->setTitle(QStringLiteral("Sommer am See"));
        model->setProjectId(QStringLiteral("p-cloud-1"));
        KXPage* page = model->addScene()->addPage(2);
        // The blank and the "ä" in the first name are there on purpose: that name must be changed
        // for the store, while "see.png" and "himmel.png" pass unchanged.
        const QStringList photos{writePhoto(photoFolder.filePath(QStringLiteral("strand ä.png")), Qt::yellow),
                                 writePhoto(photoFolder.filePath(QStringLiteral("see.png")), Qt::blue),
                                 writePhoto(photoFolder.filePath(QStringLiteral("himmel.png")), Qt::cyan)};
        page->addArea<KXAreaFoto>(2)->setFoto(KXFoto(photos.at(0)));
        page->addArea<KXAreaFoto>(2)->setFoto(KXFoto(photos.at(1)));
        page->backgroundArea()->setFoto(KXFoto(photos.at(2)), 8);
        // The file name differs from the title "Sommer am See", so that the listing can show which
        // of the two it took.
        const QString file = firstComputer.filePath(QStringLiteral("sommer.vbk"));
        EXPECT_TRUE(KXModelSaver::save(*model, file));
        model->setFile(file);
        // The bytes are read now because the photo folder is deleted before the comparison. The
        // key is the bare file name, such as "see.png".
        for (const QString& photo : photos)
            myPhotoContents.insert(QFileInfo(photo).fileName(), fileBytes(photo));
        return model;
    }
    static bool uploadAndWait(KXModel* model)
    {
        // The spy exists before the upload starts, so a signal sent from within uploadProject is
        // counted too.
        QSignalSpy finished(KXCloudProjectStore::instance(), &KXCloudProjectStore::uploadFinished);
        if (!KXModelLoadController::instance()->uploadProject(model, false))
            return false;
        // wait() notices only signals that arrive while it waits, hence the second look at the
        // spy. True means that the upload has ended, not that it succeeded; callers check the
        // outcome themselves.
        return finished.wait(10000) || !finished.isEmpty();
    }

    KXLoopbackServer server;
    QTemporaryDir firstComputer;
    QTemporaryDir secondComputer;
    QTemporaryDir photoFolder;
    QMap<QString, QByteArray> myPhotoContents;
    QByteArray myOldDataHome;
    // Starts as true, so a test that expects false also proves that the question was asked.
    bool myListedWhenAsked = true;
};
}

TEST_F(CloudProjects, OpenedOnAnotherComputerWithTheSameFileAndPhotos)
{
    std::unique_ptr<KXModel> book = savedBook();
    ASSERT_TRUE(uploadAndWait(book.get()));
    const QString cloudId = book->externalProjectId();
    ASSERT_FALSE(cloudId.isEmpty());
    EXPECT_TRUE(KXModelLoadController::onlineProjectManager()->isUploadedOrScheduledForUpload(book.get()));
    // Kept as the server holds it, to be compared byte for byte with the file that arrives on the
    // second computer.
    QByteArray storedProjectFile;
    ASSERT_TRUE(server.cloud().projects().content(EMAIL, cloudId, KXCloudProjectStore::PROJECT_FILE_NAME,
                                                  &storedProjectFile));
    // Listed under the name the project was saved as, not its title or product.
    const QJsonArray listed = server.cloud().projects().listing(EMAIL);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("sommer"));
    // From here on nothing in memory can stand in for what has to come from the server.
    book.reset();
    // The other computer has neither the project nor the photos.
    ASSERT_TRUE(photoFolder.remove());
    qputenv("TAV_DATA_HOME", secondComputer.path().toUtf8());
    // The spy is set up before the download is started, because the signal carries the only word
    // of where the project was put.
    QSignalSpy opened(KXModelLoadController::onlineProjectManager(), &KXOnlineProjectManager::loadFile);

    ASSERT_TRUE(KXModelLoadController::instance()->downloadProject());

    ASSERT_TRUE(opened.wait(10000));
    const QFileInfo projectFile = opened.first().first().value<QFileInfo>();
    // The added slash makes this a test for the folder itself; without it a neighbour whose name
    // merely begins the same would pass.
    EXPECT_TRUE(projectFile.absoluteFilePath().startsWith(secondComputer.path() + QLatin1Char('/')))
        << projectFile.absoluteFilePath().toStdString();
    EXPECT_EQ(fileBytes(projectFile.absoluteFilePath()), storedProjectFile);
    std::unique_ptr<KXModel> opening(
        KXModelLoadController::instance()->loadProjectFromFile(projectFile, KXModelLoadNormal, false));
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->title(), QStringLiteral("Sommer am See"));
    EXPECT_EQ(opening->externalProjectId(), cloudId);
    // ~0 has every bit set, so no kind of photo is masked out: two from the photo areas and one
    // from the background make the three expected below.
    const KXFotoList photos = opening->fotos(~0);
    ASSERT_EQ(photos.size(), 3);
    QMap<QString, QByteArray> arrived;
    for (const KXFoto& photo : photos) {
        // Each photo must lie in the fetched project's own folder; a path still pointing into the
        // first computer's photo folder fails here.
        EXPECT_TRUE(photo.path().startsWith(projectFile.absolutePath() + QLatin1Char('/'))) << photo.path().toStdString();
        // mid(5) drops the number and its dash, five characters together: a name such as
        // "0002-see.png" becomes "see.png". With a prefix of another length the lookups below
        // would find nothing and compare empty bytes.
        arrived.insert(QFileInfo(photo.path()).fileName().mid(5), fileBytes(photo.path()));
    }
    // The store names a photo "<number>-<name>", its name made plain.
    EXPECT_EQ(arrived.value(QStringLiteral("strand__.png")), myPhotoContents.value(QStringLiteral("strand ä.png")));
    EXPECT_EQ(arrived.value(QStringLiteral("see.png")), myPhotoContents.value(QStringLiteral("see.png")));
    EXPECT_EQ(arrived.value(QStringLiteral("himmel.png")), myPhotoContents.value(QStringLiteral("himmel.png")));
    // Nothing of the fetch is left beside the project's folder.
    EXPECT_EQ(QDir(projectFile.absolutePath() + QStringLiteral("/..")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{projectFile.dir().dirName()});
}

TEST_F(CloudProjects, RefusedPhotoIsSentAgainAndOnlyThenTheProjectIsListed)
{
    std::unique_ptr<KXModel> book = savedBook();
    // Tells the server to refuse the file with this name; the second attempt is expected to get
    // through without any further control call.
    server.control({{QStringLiteral("cloud_refuse"), QJsonObject{{QStringLiteral("file"), QStringLiteral("see.png")}}}});
    // One spy covers both attempts. uploadAndWait would not do here, as it returns after the first
    // signal.
    QSignalSpy finished(KXCloudProjectStore::instance(), &KXCloudProjectStore::uploadFinished);

    ASSERT_TRUE(KXModelLoadController::instance()->uploadProject(book.get(), false));

    // The failure, then (answered yes) the retry of that one photo.
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 2; }, 10000));
    // The signal's first argument is success and its second the message, which has to name the
    // refused photo.
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(finished.at(0).at(1).toString().contains(QStringLiteral("see.png"))) << finished.at(0).at(1).toString().toStdString();
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    // At the time of the question the other files had been sent, yet the account's list was still
    // empty: a project shows up only once it is complete.
    EXPECT_FALSE(myListedWhenAsked);
    // Three photos and the project file make four; sending "see.png" a second time must not count
    // as a fifth.
    EXPECT_EQ(KXCloudProjectStore::instance()->projectUploads()->total(), 4);
    // value(0) gives a default-made project if the store is empty, so the checks below fail
    // instead of reading past the end.
    const KXLoopbackCloudProjects::Project stored = server.cloud().projects().projects().value(0);
    EXPECT_TRUE(stored.committed);
    EXPECT_EQ(stored.files.size(), 4);
    EXPECT_EQ(book->externalProjectId(), stored.id);
}

namespace {
// The files are put into the store under exactly these names, and warning is a part of the text
// the user must then see.
struct UnfitProjectCase
{
    const char* name;
    QStringList files;
    QString warning;
};

// googletest finds this by argument lookup, so it must stay in the namespace of the struct;
// otherwise a failing case is printed as raw bytes.
void PrintTo(const UnfitProjectCase& unfit, std::ostream* os)
{
    *os << unfit.name;
}

// CloudProjects is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class UnfitCloudProject : public CloudProjects, public ::testing::WithParamInterface<UnfitProjectCase>
{
};
}

// A stored project whose files could not make a bundle is refused with a
// word and leaves no folder behind.
TEST_P(UnfitCloudProject, IsNotOpened)
{
    KXLoopbackCloudProjects& store = server.cloud().projects();
    // The project is built directly in the server's store, in the order begin, keep, commit,
    // because the client's own upload would choose the names itself.
    const QString id = store.begin(EMAIL, QStringLiteral("Fremd"), QString());
    for (const QString& file : GetParam().files)
        ASSERT_TRUE(store.keep(EMAIL, id, file, QByteArrayLiteral("<product/>")));
    QStringList missing;
    ASSERT_TRUE(store.commit(EMAIL, id, GetParam().files, &missing));
    qputenv("TAV_DATA_HOME", secondComputer.path().toUtf8());
    QSignalSpy opened(KXModelLoadController::onlineProjectManager(), &KXOnlineProjectManager::loadFile);
    // Drops the prompts from SetUp, so that a warning found below can only come from this
    // download.
    KXRequest::clearRecording();

    // True only means that the download was started; the refusal follows later as a warning.
    ASSERT_TRUE(KXModelLoadController::instance()->downloadProject());

    // The last prompt is looked at, since choosing the project comes before the warning.
    ASSERT_TRUE(QTest::qWaitFor([] {
        const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
        return !prompts.isEmpty() && prompts.last().kind == KXPrompt::Warning;
    }, 10000));
    EXPECT_TRUE(KXRequest::recordedPrompts().last().text.contains(GetParam().warning))
        << KXRequest::recordedPrompts().last().text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    // Hidden entries and plain files are listed as well, so a half-made or dotted leftover also
    // counts.
    EXPECT_TRUE(QDir(KXModelLoadController::cloudProjectsFolder())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    // Checked apart from the listing above, which does not see a file that "../" has carried out
    // of the projects folder.
    EXPECT_FALSE(QFileInfo::exists(secondComputer.filePath(QStringLiteral("evil.vbk"))));
}

// The first two cases include "data.vbk", so only the second name can be the reason for the
// refusal. The third has a harmless name and must be refused for what it lacks, with a different
// warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitCloudProject,
    ::testing::Values(UnfitProjectCase{"NameLeavingTheFolder",
                                       {QStringLiteral("data.vbk"), QStringLiteral("../evil.vbk")},
                                       QStringLiteral("nennt eine Datei, die nicht geladen werden kann")},
                      UnfitProjectCase{"HiddenName", {QStringLiteral("data.vbk"), QStringLiteral(".evil")},
                                       QStringLiteral("nennt eine Datei, die nicht geladen werden kann")},
                      UnfitProjectCase{"WithoutProjectFile", {QStringLiteral("foto.png")},
                                       QStringLiteral("unvollständig oder zu groß")}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
enum class ChoiceWay { OpenButton, DoubleClickOnTheSecond, OneClickOnTheSecond, CancelButton };

// The field result is what the dialog reports after the action, and chosen is the row expected
// then. For a cancelled dialog the row is not compared.
struct ChoiceCase
{
    const char* name;
    ChoiceWay way;
    int result;
    int chosen;
};

void PrintTo(const ChoiceCase& choice, std::ostream* os)
{
    *os << choice.name;
}

class CloudProjectChoice : public ::testing::TestWithParam<ChoiceCase>
{
};
}

// The list of stored projects opens one on "Öffnen" or a double click;
// one click only chooses; "Abbrechen" closes it without a project.
TEST_P(CloudProjectChoice, OpensOnOpenOrADoubleClickAndCancelsOnCancel)
{
    KXCloudProjectStore::Project summer;
    summer.id = QStringLiteral("p-1");
    summer.name = QStringLiteral("Sommer");
    KXCloudProjectStore::Project winter;
    winter.id = QStringLiteral("p-2");
    winter.name = QStringLiteral("Winter");
    KXCloudProjectChoiceDialog dialog({summer, winter}, nullptr);
    // show() rather than exec(), so that the test keeps control and can click by itself.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("cloudProjectList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(dialog.chosenIndex(), 0) << "the first project is chosen at the start";
    // The rectangle is in the coordinates of the viewport, which is why the mouse events below go
    // to list->viewport() and not to the list.
    const QPoint second = list->visualItemRect(list->item(1)).center();

    switch (GetParam().way) {
    case ChoiceWay::OpenButton:
        dialog.findChild<QPushButton*>(QStringLiteral("cloudProjectOpen"))->click();
        break;
    // The single click comes first, as with a real mouse: it chooses the second row, and the
    // double click then has to open that one.
    case ChoiceWay::DoubleClickOnTheSecond:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
        break;
    case ChoiceWay::OneClickOnTheSecond:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
        break;
    case ChoiceWay::CancelButton:
        dialog.findChild<QPushButton*>(QStringLiteral("cloudProjectCancel"))->click();
        break;
    }

    // A QDialog's result is Rejected from the start, so one click and "Abbrechen" give the same
    // value here; only the visibility checked next tells them apart.
    EXPECT_EQ(dialog.result(), GetParam().result);
    EXPECT_EQ(dialog.isVisible(), GetParam().way == ChoiceWay::OneClickOnTheSecond);
    if (GetParam().result == QDialog::Accepted || GetParam().way == ChoiceWay::OneClickOnTheSecond)
        EXPECT_EQ(dialog.chosenIndex(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloudProjectChoice,
    ::testing::Values(ChoiceCase{"OpenButton", ChoiceWay::OpenButton, QDialog::Accepted, 0},
                      ChoiceCase{"DoubleClickOnTheSecond", ChoiceWay::DoubleClickOnTheSecond, QDialog::Accepted, 1},
                      ChoiceCase{"OneClickOnTheSecond", ChoiceWay::OneClickOnTheSecond, QDialog::Rejected, 1},
                      ChoiceCase{"CancelButton", ChoiceWay::CancelButton, QDialog::Rejected, -1}),
    [](const auto& info) { return std::string(info.param.name); });
