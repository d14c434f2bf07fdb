#include "KXApplicationConfig.h"
#include "KXArticle.h"
#include "KXCSSSkinManager.h"
#include "KXGUISettings.h"
#include "KXBasisSettings.h"
#include "KXFileReplacer.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectWriteInBackground.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXStartScreenHtmlController.h"
#include "KXVersionConfig.h"
#include "KXTestMainWindow.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

struct CaptionCase
{
    const char* caption;
    bool masterMode;
    const char* expected;  // %V the version
    // As ./run.sh sets it when it started the local order server.
    const char* localOrderServer = "";
};

class WindowCaption : public ::testing::TestWithParam<CaptionCase>
{
protected:
    void SetUp() override
    {
        QFile file(dir.filePath(QStringLiteral("default.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<tav><windowtitle>Fotobuch</windowtitle></tav>");
        file.close();
        ASSERT_TRUE(KXApplicationConfig::instance()->loadFrom(file.fileName()));
        KXKeyAccount::instance()->set(QStringLiteral("10422"), QString(), QUrl());
    }
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXApplicationConfig::instance()->reload();
        qunsetenv("TAV_LOCAL_ORDER_SERVER");
    }
    QTemporaryDir dir;
};

TEST_P(WindowCaption, IsComposedOfTitleVersionAccountBuildDocumentAndTheLocalOrderServer)
{
    KXBasisSettings::instance()->setRunOption(GetParam().masterMode ? 8 : 0);
    qputenv("TAV_LOCAL_ORDER_SERVER", GetParam().localOrderServer);
    const QString expected = QString::fromUtf8(GetParam().expected).replace(QStringLiteral("%V"), KXVersionConfig::versionString());
    EXPECT_EQ(KXMainWindow::composeCaption(QString::fromUtf8(GetParam().caption)), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowCaption,
                         ::testing::Values(CaptionCase{"", false, "Fotobuch %V (x64)"},
                                           CaptionCase{"Urlaub", false, "Fotobuch %V (x64) - Urlaub[*]"},
                                           CaptionCase{"", true, "Fotobuch %V (10422) (x64)"},
                                           CaptionCase{"Urlaub", true, "Fotobuch %V (10422) (x64) - Urlaub[*]"},
                                           CaptionCase{"", false,
                                                       "Fotobuch %V (x64) – Bestellungen gehen an den lokalen Testserver",
                                                       "/home/erika/.local/share/tav/order-server"},
                                           CaptionCase{"Urlaub", false,
                                                       "Fotobuch %V (x64) - Urlaub[*] – Bestellungen gehen an den "
                                                       "lokalen Testserver",
                                                       "/daten/order-server"}));

struct FitCase
{
    QRect frame;
    QRect window;
    QRect available;
    QRect expected;
};

class WindowFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitting, FrameIsShrunkToTheAreaAndMovedInside)
{
    EXPECT_EQ(KXMainWindow::findFittingRect(GetParam().frame, GetParam().window, GetParam().available),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitting,
    ::testing::Values(
        // The result is the client area (what setGeometry takes): the frame
        // lands on the fitted place, the client area inside it, below the
        // title bar.
        // fits: stays where it is
        FitCase{{100, 100, 800, 600}, {104, 130, 792, 566}, {0, 0, 1440, 900}, {104, 130, 792, 566}},
        // too large: shrunk by as much as the frame had to, its frame moved to the area's corner
        FitCase{{-50, -20, 2000, 1000}, {-46, 10, 1992, 966}, {0, 0, 1440, 900}, {4, 30, 1432, 866}},
        // the screen's own size at 1280 x 800 with a title bar: the title bar stays on the screen
        FitCase{{0, -20, 1280, 820}, {0, 0, 1280, 800}, {0, 0, 1280, 800}, {0, 20, 1280, 780}},
        // fits in size but hangs out to the right and below: moved back inside
        FitCase{{1000, 700, 800, 600}, {1004, 730, 792, 566}, {0, 0, 1440, 900}, {643, 329, 792, 566}}));

TEST(MainWindow, EveryMoveAndResizeWritesExactlyOneStatisticsLine)
{
    KXMainWindow* window = KXMainWindow::instance();
    // Well above the least size of whatever an earlier test built into the
    // window: a layout whose height follows its width may ask for more at
    // the second size, and the window would grow once more by itself.
    const QSize first =
        window->minimumSizeHint().expandedTo(window->minimumSize()).expandedTo(QSize(400, 300)) + QSize(0, 400);
    const QSize second = first + QSize(100, 50);
    window->resize(first);
    window->move(10, 10);
    window->show();
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    window->resize(second);
    window->move(40, 50);
    QStringList lines;
    for (const auto& call : logged)
        lines << call.at(0).toString();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("STATISTICS:WINDOW ACTION:RESIZE FROM:%1x%2 TO:%3x%4 GLOBAL:")
                                           .arg(first.width())
                                           .arg(first.height())
                                           .arg(second.width())
                                           .arg(second.height())));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("STATISTICS:WINDOW ACTION:MOVE FROM:10,10 TO:40,50 GLOBAL:")));
}

class ClosingTheWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTestMainWindow::build();
        KXMainWindow::instance()->show();
        KXPromptScript::reset();
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        KXOrderGroup::instance()->removeAll();
    }
};

TEST_F(ClosingTheWindow, WithAnEmptyCartNothingIsAsked)
{
    EXPECT_TRUE(KXMainWindow::instance()->close());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

TEST_F(ClosingTheWindow, CancellingTheCartQuestionKeepsWindowAndCart)
{
    KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(1001), 1);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    EXPECT_FALSE(KXMainWindow::instance()->close());
    EXPECT_TRUE(KXMainWindow::instance()->isVisible());
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 1);
}

namespace {
bool failingCopy(const QString&, const QString&)
{
    return false;
}

struct PendingWriteCase
{
    const char* name;
    bool writeFails;
};

class ClosingWithASaveBeingWritten : public ClosingTheWindow, public ::testing::WithParamInterface<PendingWriteCase>
{
};
}

// The save action returns before its file is written: quitting waits for
// the write, and stays when it failed, with the failure shown.
TEST_P(ClosingWithASaveBeingWritten, WaitsForTheWriteAndStaysWhenItFailed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("buch.vbk"));
    KXModel book;
    for (int i = 0; i < 100; ++i)
        book.addScene()->addPage(8);
    book.setTitle(QStringLiteral("vorher"));
    ASSERT_TRUE(KXModelSaver::save(book, path));
    book.setFile(path);
    book.setTitle(QStringLiteral("nachher"));
    if (GetParam().writeFails)
        KXFileReplacer::setFileOperations(failingCopy, nullptr);

    ASSERT_TRUE(KXProjectWriteInBackground::instance()->start(&book));
    const bool closed = KXMainWindow::instance()->close();
    KXFileReplacer::setFileOperations(nullptr, nullptr);

    EXPECT_EQ(closed, !GetParam().writeFails);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("saveFailed")).size(), GetParam().writeFails ? 1 : 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().contains("nachher"), !GetParam().writeFails);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingWithASaveBeingWritten,
                         ::testing::Values(PendingWriteCase{"Written", false}, PendingWriteCase{"Failed", true}),
                         [](const ::testing::TestParamInfo<PendingWriteCase>& info) { return std::string(info.param.name); });

// The main window being ready switches the skin manager's automation on:
// the window, larger than its small screen with all its tool bars, tells
// the size it fits to, chooses the skin of that size and is fitted into
// its screen a second later.
TEST(MainWindow, SkinAutomationSwitchedOnTellsTheSizeTheWindowFitsTo)
{
    KXTestMainWindow::build();
    KXMainWindow* window = KXMainWindow::instance();
    KXCSSSkinManager* skins = KXCSSSkinManager::instance();
    skins->setAutomation(false);
    const QRect screen = window->availableGeometry();
    window->resize(screen.size() + QSize(300, 200));
    window->show();
    ASSERT_TRUE(window->weAreBiggerThanOurScreen());
    QSignalSpy told(window, &KXMainWindow::resizing);

    window->enableSkinAutomation(false);
    EXPECT_EQ(told.count(), 0);
    KXGUISettings::instance()->mainWindowReady();

    EXPECT_TRUE(skins->automation());
    ASSERT_GE(told.count(), 1);
    EXPECT_EQ(told.first().first().toSize(), window->findFittingRect().size());
    EXPECT_EQ(skins->skin(), QStringLiteral("small"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->weAreBiggerThanOurScreen(), 3000);
}

// Escape first hands the keyboard to the start page's web view, in any mode.
TEST(MainWindow, EscapeGivesTheStartPageTheKeyboardFocus)
{
    KXTestMainWindow::build();
    KXMainWindow* window = KXMainWindow::instance();
    QSignalSpy focus(KXStartScreenHtmlController::instance(), &KXStartScreenHtmlController::focusRequested);
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(focus.count(), 0);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(focus.count(), 1);
}
