/*
 * Checks the way from the program's arguments to a running main window. addStartupFiles sorts the
 * arguments into a project and a photo folder, scheduleProgramStart arms a timer, and onTimeout
 * runs the start actions once, as soon as the pre-start phase no longer holds them back. Further
 * tests choose products on the start page and follow them into the editor, to a saved file and
 * back from the recent list. The fixture renews two of the singletons involved; others carry their
 * state from test to test, so tests set what they need first or count from an earlier value.
 */
#include "KXApplicationController.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXCalendarEventRegistry.h"
#include "KXContentControllerRegistry.h"
#include "KXCrashRecoveryController.h"
#include "KXEditorStartParameter.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
#include "KXPrestartMode.h"
#include "KXProgramInitializerInteractiveApplication.h"
#include "KXProgramStartHandler.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXPromptScript.h"
#include "KXRecentFilesManager.h"
#include "KXRequest.h"
#include "KXSplashScreenController.h"
#include "KXMenu.h"
#include "KXStartScreenConfig.h"
#include "KXStartScreenHtmlController.h"
#include "KXWelcomeWizardController.h"
#include "KXTestMainWindow.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class StartHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler remembers its arguments and whether it has started, so a used one would not
        // run the start actions again.
        KXProgramStartHandler::deleteInstance();
        // No mode current yet, as at a start.
        KXApplicationController::deleteInstance();
        // A folder with the bundle's extension; file.xvbk below is a plain file, so the two show
        // that the name alone is not enough.
        QDir(dir.path()).mkpath(QStringLiteral("bundle.xvbk"));
        QDir(dir.path()).mkpath(QStringLiteral("photos"));
        // The files stay empty, since sorting the arguments does not need readable contents.
        for (const char* name : {"a.vbk", "B.VBK", "c.pbf", "d.jpg", "file.xvbk"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString path(const char* name) const { return QFileInfo(dir.filePath(QString::fromLatin1(name))).absoluteFilePath(); }

    QTemporaryDir dir;
};

struct ArgumentCase
{
    QStringList arguments;
    const char* project;   // relative to the folder; nullptr none
    const char* directory; // relative to the folder; nullptr none
};

class StartArguments : public StartHandler, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(StartArguments, AreSortedIntoProjectAndPhotoFolder)
{
    QStringList arguments;
    // An empty argument is passed on unchanged: filePath would turn it into the temporary folder
    // itself, which is an existing folder and no longer an empty argument.
    for (const QString& argument : GetParam().arguments)
        arguments << (argument.isEmpty() ? argument : dir.filePath(argument));
    KXProgramStartHandler* handler = KXProgramStartHandler::instance();
    handler->addStartupFiles(arguments);
    EXPECT_EQ(handler->projectToLoad(), GetParam().project ? path(GetParam().project) : QString());
    EXPECT_EQ(handler->directoryToOpen(), GetParam().directory ? path(GetParam().directory) : QString());
}

// The extension counts regardless of case. A bundle folder leads to the data.vbk in it, even
// though none was made here, while a plain file of that kind, a picture, a missing project and an
// empty argument give nothing. Of two projects the later one wins, c.pbf over a.vbk, and a folder
// is kept beside the project.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartArguments,
    ::testing::Values(ArgumentCase{{"B.VBK"}, "B.VBK", nullptr},
                      ArgumentCase{{"bundle.xvbk"}, "bundle.xvbk/data.vbk", nullptr},
                      ArgumentCase{{"file.xvbk"}, nullptr, nullptr}, ArgumentCase{{"d.jpg"}, nullptr, nullptr},
                      ArgumentCase{{"missing.vbk"}, nullptr, nullptr}, ArgumentCase{{""}, nullptr, nullptr},
                      ArgumentCase{{"a.vbk", "c.pbf"}, "c.pbf", nullptr},
                      ArgumentCase{{"a.vbk", "photos"}, "a.vbk", "photos"}));

// The start-up list reaches the start handler without "/c1r8", however
// often it is given; the rest keeps its order.
TEST_F(StartHandler, TheInteractiveStartHandsOnEveryArgumentButC1r8InOrder)
{
    KXProgramInitializerInteractiveApplication interactive;
    // The switch stands at the start, in the middle and at the end, so removing just one
    // occurrence would not pass.
    interactive.loadStartupFiles({QStringLiteral("/c1r8"), path("a.vbk"), QStringLiteral("/c1r8"), path("photos"),
                                  QStringLiteral("/c1r8")});
    EXPECT_EQ(KXProgramStartHandler::instance()->startupArguments(), (QStringList{path("a.vbk"), path("photos")}));
}

TEST_F(StartHandler, ProgramAddressesGoToTheApplicationControllerAtOnce)
{
    // In the editor a start-screen request waits for the start page; at start no editor is shown.
    KXApplicationController* application = KXApplicationController::instance();
    if (application->currentModeID() == KXProgramModeEditor) {
        if (KXModel* product = KXPhotoFunController::instance()->model())
            product->setModified(false);
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    }
    KXStartScreenHtmlController* startPage = KXStartScreenHtmlController::instance();
    // The start page may have recorded actions in earlier tests, so the later count is compared
    // with this one.
    const int before = startPage->startedActions().size();
    KXProgramStartHandler::instance()->addStartupFiles({QStringLiteral("TAV-app://open/tav-start?x=1")});
    ASSERT_EQ(startPage->startedActions().size(), before + 1);
    // What follows "open/" is turned into an action address of its own, with tav-start as the
    // scheme; nothing of it is kept as a project.
    EXPECT_EQ(startPage->startedActions().last().scheme(), QStringLiteral("tav-start"));
    EXPECT_TRUE(KXProgramStartHandler::instance()->projectToLoad().isEmpty());
}

TEST_F(StartHandler, StartActionsRunInOrderOnceThePrestartPhaseEnds)
{
    KXTestMainWindow::build();
    KXModel product;
    product.setArticleId(1001);
    product.setTitle(QStringLiteral("Start"));
    // This project is really loaded, unlike the empty files of the fixture, so it has to be a
    // complete product.
    ASSERT_TRUE(KXModelSaver::save(product, path("start.vbk")));

    QStringList order;
    // The recording ends with the test: later tests emit these signals too.
    QObject recording;
    QObject::connect(KXCrashRecoveryController::instance(), &KXCrashRecoveryController::recoverableFilesChecked,
                     &recording, [&order] { order << QStringLiteral("crash"); });
    QObject::connect(KXWelcomeWizardController::instance(), &KXWelcomeWizardController::welcomeWizardRequested,
                     &recording, [&order] { order << QStringLiteral("welcome"); });
    QObject::connect(KXPhotoFunController::instance(), &KXPhotoFunController::modelChanged, &recording,
                     [&order] { order << QStringLiteral("project"); });
    KXFotoExplorerWidget* explorer = KXContentControllerRegistry::fotoSelectionController()->fotoExplorerWidget();
    ASSERT_NE(explorer, nullptr);
    QObject::connect(explorer, &KXFotoExplorerWidget::nodeSelected, &recording,
                     [&order, folder = QDir(path("photos")).absolutePath()](const KXFotoSourceNode& node) {
                         if (node.url().toLocalFile() == folder)
                             order << QStringLiteral("folder");
                     });
    QObject::connect(KXProgramUpdateJobScheduler::instance(), &KXProgramUpdateJobScheduler::startupUpdateJobScheduled,
                     &recording, [&order] { order << QStringLiteral("update"); });

    KXProgramStartHandler* handler = KXProgramStartHandler::instance();
    handler->addStartupFiles({path("start.vbk"), path("photos")});
    // Holding is set before scheduling, so the first timeout finds the phase still active: nothing
    // runs, and the timer goes from 0 to 500 ms to ask again.
    KXPrestartMode::instance()->setHolding(true);
    handler->scheduleProgramStart();
    EXPECT_EQ(handler->startTimer()->interval(), 0) << "the first turn of the event loop starts";
    // Called directly instead of through the event loop, so the test decides when the timeout
    // happens and does not wait 500 ms.
    handler->onTimeout();
    EXPECT_TRUE(order.isEmpty());
    EXPECT_TRUE(handler->startTimer()->isActive());
    EXPECT_EQ(handler->startTimer()->interval(), 500) << "a held pre-start phase is asked again";

    KXPrestartMode::instance()->setHolding(false);
    handler->onTimeout();
    EXPECT_EQ(order, (QStringList{"crash", "welcome", "project", "folder", "update"}));
    // Started: the poll ends and the start actions never run again.
    EXPECT_FALSE(handler->startTimer()->isActive());
    handler->onTimeout();
    EXPECT_EQ(order.size(), 5);
    EXPECT_TRUE(KXMainWindow::instance()->isVisible());
    EXPECT_EQ(KXPhotoFunController::instance()->model()->title(), QStringLiteral("Start"));
}

// The splash goes as soon as the main window is up: one turn of the event
// loop after the start is scheduled, with nothing waited for.
TEST_F(StartHandler, TheFirstTurnOfTheEventLoopShowsTheWindowAndEndsTheSplash)
{
    KXTestMainWindow::build();
    // An earlier test may have left the window visible, which would make the check at the end pass
    // by itself.
    KXMainWindow::instance()->hide();
    KXSplashScreenController* splash = KXSplashScreenController::instance();
    splash->init();
    ASSERT_TRUE(splash->isShown());
    KXPrestartMode::instance()->setHolding(false);
    KXProgramStartHandler::instance()->scheduleProgramStart();
    // The timer's interval is 0, so this one pass through the event loop is enough to fire it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(KXProgramStartHandler::instance()->started());
    EXPECT_TRUE(KXMainWindow::instance()->isVisible());
    EXPECT_FALSE(splash->isShown());
}

TEST_F(StartHandler, AnUnwritableDataFolderIsWarnedInGermanAndLogged)
{
    QStringList logged;
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; the
    // static pointer lets it reach the local list.
    static QStringList* theLogged = nullptr;
    theLogged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
        *theLogged << line;
    });
    // This fixture does not clear the recorded prompts itself, and the next check needs an empty
    // record.
    KXPromptScript::reset();
    KXProgramStartHandler::instance()->warnIfDataFolderNotWritable();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty()) << "the test's own data folder is writable";

    // A file where the data folder should be: not even root writes below it.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray dataHome = qgetenv("TAV_DATA_HOME");
    qputenv("TAV_DATA_HOME", (path("blocker") + QStringLiteral("/data")).toUtf8());
    KXProgramStartHandler::instance()->warnIfDataFolderNotWritable();
    // Environment and message handler are put back before the ASSERTs below, which could otherwise
    // end the test, and with it the local list, while the handler is still installed.
    qputenv("TAV_DATA_HOME", dataHome);
    qInstallMessageHandler(previous);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Datenordner schreibgeschützt"));
    EXPECT_TRUE(prompts.first().text.contains(path("blocker") + QStringLiteral("/data")));
    EXPECT_TRUE(prompts.first().text.contains(QStringLiteral("automatische Speichern")));
    ASSERT_EQ(logged.filter(QStringLiteral("data folder not writable:")).size(), 1) << logged.join('\n').toStdString();
    KXPromptScript::reset();
}

TEST_F(StartHandler, EasyStartPageSchedulesNoUpdateJob)
{
    KXStartScreenConfig::instance()->setType(KXStartScreenEasy);
    QSignalSpy scheduled(KXProgramUpdateJobScheduler::instance(), &KXProgramUpdateJobScheduler::startupUpdateJobScheduled);
    KXProgramStartHandler::instance()->onTimeout();
    EXPECT_EQ(scheduled.count(), 0);
    // The type is shared by the whole process, so the HTML start page is set again for later
    // tests.
    KXStartScreenConfig::instance()->setType(KXStartScreenHtml);
}

TEST(ProductJourney, ChooseAProductSaveItAndReopenItFromTheRecentList)
{
    KXTestMainWindow::build();
    // Called for its effect: the manager has to exist before the product is saved in order to note
    // the file.
    KXRecentFilesManager::instance();
    QTemporaryDir dir;

    KXStartScreenHtmlController::instance()->startAction(QUrl(QStringLiteral("tav-start:editor?article=2001")));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    ASSERT_TRUE(editor->hasProduct());
    EXPECT_EQ(editor->model()->articleId(), 2001);
    EXPECT_EQ(KXApplicationController::instance()->currentModeID(), KXProgramModeEditor);

    const QString file = dir.filePath(QStringLiteral("Kalender"));
    // saveAs asks for a file name, so the answer has to wait in the queue. It is entered without
    // an extension, and the saved file is expected with .vbk added.
    KXRequest::queueAnswer(KXPromptAnswer::entered(file));
    ASSERT_TRUE(editor->saveAs());
    const QString saved = QFileInfo(file + QStringLiteral(".vbk")).absoluteFilePath();
    EXPECT_EQ(KXRecentFilesManager::instance()->recentFiles().value(0), saved);

    KXApplicationController::instance()->raiseHomePage();
    // With the model taken out of the editor, the product checked at the end has to come from the
    // saved file.
    editor->setModel(nullptr);
    QAction* entry = nullptr;
    // Found by the path in the action's data, so the visible label may change.
    for (QAction* action : KXRecentFilesManager::instance()->menu()->actions())
        if (action->data().toString() == saved)
            entry = action;
    ASSERT_TRUE(entry);
    entry->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->hasProduct());
    EXPECT_EQ(editor->model()->articleId(), 2001);
    EXPECT_EQ(editor->model()->file(), saved);
    KXPromptScript::reset();
}

// A new product from the start page's own link: a calendar begins with the
// choice of its design, any other product opens in the plain editor.
struct NewProductCase
{
    // Used as the suffix of the test name, so it has to be unique and free of spaces and hyphens.
    const char* name;
    int articleId;
    bool designSelection;
};

class NewProductFromTheStartPage : public ::testing::TestWithParam<NewProductCase>
{
};

TEST_P(NewProductFromTheStartPage, ACalendarBeginsWithTheDesignSelection)
{
    KXTestMainWindow::build();
    KXStartScreenHtmlController* page = KXStartScreenHtmlController::instance();
    // The link is read from the page's HTML instead of being written here, so the test fails if
    // the page no longer offers the product. For 2001 the captured part starts with
    // tav-start:editor?article=2001 and runs to the closing quote, with whatever parameters
    // follow.
    const QRegularExpression link(QStringLiteral("href=\"(tav-start:editor\\?article=%1[^\"]*)\"").arg(GetParam().articleId));
    const QRegularExpressionMatch found = link.match(page->pageHtml());
    ASSERT_TRUE(found.hasMatch());

    page->startAction(QUrl(found.captured(1)));

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    ASSERT_TRUE(editor->hasProduct());
    EXPECT_EQ(editor->model()->articleId(), GetParam().articleId);
    // Own entries can be made in the new calendar (the product with the
    // design selection) before any saving; a photo book has none.
    EXPECT_FALSE(editor->model()->projectId().isEmpty());
    EXPECT_EQ(KXCalendarEventRegistry::instance()->hasActiveProduct(), GetParam().designSelection);
    // The photo book has no active product in the registry, so the ids are compared for the
    // calendar alone.
    if (GetParam().designSelection)
        EXPECT_EQ(KXCalendarEventRegistry::instance()->activeModelId(), editor->model()->projectId());
    KXCalendarDesignSelectionController* selection = editor->calendarDesignSelectionController();
    EXPECT_EQ(selection->calendarAssistantIsRunning(), GetParam().designSelection);
    if (GetParam().designSelection) {
        // The selection can be left without a design.
        ASSERT_TRUE(selection->selectionPage());
        QPushButton* back = nullptr;
        for (QPushButton* button : selection->selectionPage()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Zurück"))
                back = button;
        ASSERT_TRUE(back);
        back->click();
        EXPECT_FALSE(selection->calendarAssistantIsRunning());
    }
    // Leaves the editor empty, so that the next case does not begin with this product.
    KXApplicationController::instance()->raiseHomePage();
    editor->setModel(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Products, NewProductFromTheStartPage,
                         ::testing::Values(NewProductCase{"WallCalendar", 2001, true},
                                           NewProductCase{"PhotoBook", 1001, false}),
                         [](const ::testing::TestParamInfo<NewProductCase>& info) { return std::string(info.param.name); });
