/*
 * Drives the online help windows against a loopback server and checks what was requested, shown
 * and logged. A test hands an address or a topic to a shared controller, lets the web view load
 * and then reads the page text or the server's journal. The help controller, the help system, the
 * server address and the retriever setting are shared by the tests, while server and retriever
 * objects live for one test only. So a test closes its windows and clears the shared settings
 * before those objects go away.
 */
#include "KXBrowserDialog.h"
#include "KXGenericKeyAccountController.h"
#include "KXActionRegistry.h"
#include "KXHelpSystem.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXLoopbackServer.h"
#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetrieverTAV.h"
#include "KXOnlineHelpController.h"
#include "KXPreferencesTerms.h"
#include "KXServerAddress.h"
#include "KXWebEngineWithoutSandbox.h"
#include "KXWebView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Takes the first argument of each recorded signal, in the order the signals came, so a test can
// compare the log line by line.
QStringList loggedLines(const QSignalSpy& spy)
{
    QStringList lines;
    for (const QList<QVariant>& line : spy)
        lines << line.at(0).toString();
    return lines;
}

// The text of the shown page, once it has loaded.
QString pageText(KXWebView* view)
{
    QString text;
    bool done = false;
    // The script's result comes back through the callback and not as a return value, so the loop
    // below keeps the event loop turning until it arrives. After 200 rounds of 50 ms, about 10
    // seconds, the text is returned empty, and the callers' checks on how it begins then fail.
    view->runJavaScript(QStringLiteral("document.body.innerText"), [&](const QVariant& result) {
        text = result.toString();
        done = true;
    });
    for (int i = 0; i < 200 && !done; ++i)
        QTest::qWait(50);
    return text;
}

QString pageText(KXBrowserDialog* dialog)
{
    return pageText(dialog->webView());
}
}

class OnlineHelpBrowser : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The dialog is already null when the test closed it itself. Otherwise closing only
        // schedules the deletion; sending the deferred delete events carries it out at once, so
        // the next test does not find this test's dialog in the shared controller.
        if (KXBrowserDialog* dialog = controller->dialog()) {
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KXKeyAccount::instance()->setGeneric(false, false);
    }
    QUrl videoHelp(const QString& id) const
    {
        // The slash at the end of "videohelp/" keeps the folder as the request's path, which the
        // journal then shows as "/videohelp/" with the parameters apart from it.
        return KXOnlineHelpConfig::join(server.baseUrl().resolved(QUrl(QStringLiteral("videohelp/"))),
                                        retriever.videoParameter(id));
    }

    // Server and retriever are made anew for each test with the fixture; the controller is the one
    // shared instance and carries its dialog from one test to the next unless it is closed.
    KXLoopbackServer server;
    KXOnlineHelpConfigRetrieverTAV retriever;
    KXOnlineHelpController* controller = KXOnlineHelpController::instance();
};

TEST_F(OnlineHelpBrowser, VideoHelpOfAnUnconfiguredGenericAccountSendsOnlyTheMasterAccount)
{
    KXKeyAccount::instance()->setGeneric(true, false);
    // An entry left in the store would make the account a configured one, and "keyaccount" would
    // then be sent beside the master account.
    KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("configuredKeyAccount"));
    controller->showVideoHelp(videoHelp(QStringLiteral("intro")));
    KXBrowserDialog* dialog = controller->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->webView(), nullptr);
    QSignalSpy loaded(dialog->webView(), &KXWebView::loadFinished);
    // wait() answers only to a signal that comes while it waits, so one already recorded has to be
    // counted first; otherwise a page that loaded early would cost the full 20 seconds and fail.
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(20000));
    // The page is the server's German video help; the journal tells what
    // the address asked for.
    const QString text = pageText(dialog);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Videohilfe"))) << text.toStdString();
    // The last matching request wins. Without any match the path stays empty, and the assertion
    // after the loop stops the test before the details are read.
    KXLoopbackJournal::Entry request;
    for (const KXLoopbackJournal::Entry& entry : server.journal()) {
        if (entry.path == QLatin1String("/videohelp/"))
            request = entry;
    }
    ASSERT_EQ(request.path, QStringLiteral("/videohelp/"));
    EXPECT_TRUE(request.details.contains(QStringLiteral("genericmasterkeyaccount")));
    // The details are looked up by whole key, so "genericmasterkeyaccount" does not count as
    // "keyaccount" although it ends with it.
    EXPECT_FALSE(request.details.contains(QStringLiteral("keyaccount")));
    EXPECT_EQ(request.details.value(QStringLiteral("id")).toString(), QStringLiteral("intro"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Videohilfe"));
}

TEST_F(OnlineHelpBrowser, ASecondPageReusesTheDialogAndClosesTheFirstInTheLog)
{
    // The spy has to listen before the first page opens, or the opening line VTDO would be missing
    // and all later positions would shift.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    controller->showVideoHelp(videoHelp(QStringLiteral("intro")));
    KXBrowserDialog* first = controller->dialog();
    controller->showProductHelp(server.baseUrl().resolved(QUrl(QStringLiteral("producthelp/?id=buch"))));
    // The same dialog now shows the product page under a new title. Replacing the page is what
    // logs the end of the video help, before the line for the product help.
    EXPECT_EQ(controller->dialog(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Produktdetails"));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->dialog(), nullptr);
    const QStringList lines = loggedLines(logged);
    // An assertion and not an expectation, because the lines are read by position below and a
    // shorter list would be read past its end.
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("VTDO"));
    // The number after "T=" differs from run to run, so only its form is checked: "VTDC: T=0"
    // matches, "VTDC: T=" does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^VTDC: T=\\d+$")).match(lines.at(1)).hasMatch()) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(2), QStringLiteral("PHDO"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^PHDC: T=\\d+$")).match(lines.at(3)).hasMatch()) << lines.at(3).toStdString();
}

// The video help plays a video, the one the build made for the server; it
// closes with "Schließen" as the help window does, and "zzgl.
// Versandkosten" under it shows the shipping costs, not the price list.
TEST_F(OnlineHelpBrowser, VideoHelpPlaysItsVideoClosesAndLeadsToTheShippingCosts)
{
    // The shipping costs address is not built in this test as the video's is, so the program gets
    // the loopback server and the retriever through the shared settings.
    KXServerAddress::setBaseUrl(server.baseUrl());
    KXOnlineHelpConfig::instance()->setRetriever(&retriever);
    controller->showVideoHelp(videoHelp(QStringLiteral("startpage")));
    KXBrowserDialog* dialog = controller->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->webView(), nullptr);
    QSignalSpy loaded(dialog->webView(), &KXWebView::loadFinished);
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(20000));
    double played = 0;
    // Asks for the position until it is above zero, up to 100 rounds with a pause of 100 ms each.
    // A video that is loaded but stands still reports 0, so only a position that has moved on
    // proves that it plays.
    for (int i = 0; i < 100 && played <= 0; ++i) {
        QTest::qWait(100);
        bool done = false;
        dialog->webView()->runJavaScript(QStringLiteral("document.getElementById('video').currentTime"),
                                         [&](const QVariant& time) {
                                             played = time.toDouble();
                                             done = true;
                                         });
        for (int j = 0; j < 100 && !done; ++j)
            QTest::qWait(20);
    }
    EXPECT_GT(played, 0) << "the video does not play";

    auto* hint = dialog->findChild<QLabel*>(QStringLiteral("buttonRowText"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(QStringLiteral("href=\"shippingcosts\">Versandkosten"))) << hint->text().toStdString();
    QSignalSpy priceList(controller, &KXOnlineHelpController::showPriceList);
    // Emits the label's signal with the link's target as its argument, as a click on the link
    // would, without having to find the link's place in the text.
    emit hint->linkActivated(QStringLiteral("shippingcosts"));
    EXPECT_EQ(priceList.count(), 0);
    // The shipping costs open in the help system's own dialog, so the video dialog stays open and
    // its close button can still be tested.
    ASSERT_NE(KXHelpSystem::instance()->dialog(), nullptr);
    EXPECT_EQ(KXHelpSystem::instance()->dialog()->url().path(), QStringLiteral("/help/versandkosten"));
    KXHelpSystem::instance()->dialog()->close();

    QPushButton* close = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // The caption depends on the loaded translation, so the German and the English one count,
        // the latter with or without its shortcut mark.
        if (button->text() == QStringLiteral("Schließen") || button->text() == QStringLiteral("&Close")
            || button->text() == QStringLiteral("Close"))
            close = button;
    }
    ASSERT_NE(close, nullptr);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->dialog(), nullptr);
    // The configuration holds a pointer to the fixture's retriever, so it is cleared before the
    // fixture goes away.
    KXOnlineHelpConfig::instance()->setRetriever(nullptr);
    KXServerAddress::setBaseUrl(QUrl());
}

// "Hilfe" and F1 show the page of the window's topic in the program's own
// help window, whose links lead on; asked from there, the index.
TEST(HelpSystem, ShowsTheActiveWindowsTopicInTheProgramsHelpWindow)
{
    KXLoopbackServer server;
    KXServerAddress::setBaseUrl(server.baseUrl());
    KXOnlineHelpConfigRetrieverTAV retriever;
    KXOnlineHelpConfig::instance()->setRetriever(&retriever);
    QWidget assistant;
    // The topic is a property of the window and becomes the last part of the address:
    // "assistant_photobook" leads to "/help/assistant_photobook".
    assistant.setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("assistant_photobook"));
    assistant.show();
    QApplication::setActiveWindow(&assistant);

    KXHelpSystem* help = KXHelpSystem::instance();
    help->showHelp();
    KXBrowserDialog* dialog = help->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_EQ(dialog->url().path(), QStringLiteral("/help/assistant_photobook"));
    ASSERT_NE(dialog->webView(), nullptr);
    QSignalSpy loaded(dialog->webView(), &KXWebView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(pageText(dialog).startsWith(QStringLiteral("Hilfe › Fotobuch-Assistent"))) << pageText(dialog).toStdString();

    // With the help window itself active there is no assistant's topic to show, so the same dialog
    // moves on to "/help/index" instead of a second one opening.
    QApplication::setActiveWindow(dialog);
    help->showHelp();
    EXPECT_EQ(help->dialog(), dialog);
    EXPECT_EQ(dialog->url().path(), QStringLiteral("/help/index"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(help->dialog(), nullptr);
    KXOnlineHelpConfig::instance()->setRetriever(nullptr);
    KXServerAddress::setBaseUrl(QUrl());
}

// "Neuigkeiten" shows the provider's news page in the help window.
TEST(HelpSystem, TheNewsActionShowsTheProvidersNewsPage)
{
    KXLoopbackServer server;
    KXServerAddress::setBaseUrl(server.baseUrl());
    KXOnlineHelpConfigRetrieverTAV retriever;
    KXOnlineHelpConfig::instance()->setRetriever(&retriever);

    // Triggering the registered action also tests that it is connected to the help system, not
    // just that the page exists.
    KXActionRegistry::instance()->action(1169)->trigger();
    KXBrowserDialog* dialog = KXHelpSystem::instance()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->url().path(), QStringLiteral("/help/neuigkeiten"));
    ASSERT_NE(dialog->webView(), nullptr);
    QSignalSpy loaded(dialog->webView(), &KXWebView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(pageText(dialog).startsWith(QStringLiteral("Neuigkeiten"))) << pageText(dialog).toStdString();
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KXOnlineHelpConfig::instance()->setRetriever(nullptr);
    KXServerAddress::setBaseUrl(QUrl());
}

// The legal texts of the preferences are the provider's pages, which its
// content server holds beside the help.
TEST(PreferencesTerms, ShowTheProvidersTextFromItsServer)
{
    KXLoopbackServer server;
    KXServerAddress::setBaseUrl(server.baseUrl());
    KXOnlineHelpConfigRetrieverTAV retriever;
    KXOnlineHelpConfig::instance()->setRetriever(&retriever);
    {
        // The inner block destroys the widget while server and retriever are still set. 512 is
        // also the type under which the preferences open the terms and conditions.
        KXPreferencesTerms terms(nullptr, 512, false);
        EXPECT_EQ(terms.textUrl().path(), QStringLiteral("/help/agb"));
        ASSERT_NE(terms.webView(), nullptr);
        // The spy is in place before the widget is shown, so a load that starts with showing
        // cannot finish unseen.
        QSignalSpy loaded(terms.webView(), &KXWebView::loadFinished);
        terms.show();
        ASSERT_TRUE(loaded.wait(20000));
        const QString text = pageText(terms.webView());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Allgemeine Geschäftsbedingungen"))) << text.toStdString();
    }
    KXOnlineHelpConfig::instance()->setRetriever(nullptr);
    KXServerAddress::setBaseUrl(QUrl());
}
