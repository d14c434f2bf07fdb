#include "KXBrowserDialog.h"
#include "KXWebEngineWithoutSandbox.h"
#include "KXWebView.h"

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QProcess>
#include <QSignalSpy>
#include <QSurface>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QUrl writePage(const QTemporaryDir& folder, const QString& name, const QString& body)
{
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<html><body style=\"margin:0\">%1</body></html>").arg(body).toUtf8());
    return QUrl::fromLocalFile(file.fileName());
}

class BrowserDialogLinks : public ::testing::TestWithParam<bool>
{
};
}

TEST_P(BrowserDialogLinks, ReportsAFollowedLinkAndStaysOnItsPageUnlessLinksAreFollowed)
{
    const bool followLinks = GetParam();
    QTemporaryDir folder;
    const QUrl target = writePage(folder, "target.html", "Ziel");
    const QUrl start = writePage(folder, "start.html", "Start");

    KXBrowserDialog dialog(nullptr, true, followLinks);
    ASSERT_NE(dialog.webView(), nullptr);
    QSignalSpy loaded(dialog.webView(), &KXWebView::loadFinished);
    QSignalSpy links(&dialog, &KXBrowserDialog::linkActivated);
    dialog.setUrl(start);
    ASSERT_TRUE(loaded.wait(20000));

    dialog.webView()->runJavaScript(QStringLiteral("location.href = '%1';").arg(target.toString()), [](const QVariant&) {});
    ASSERT_TRUE(links.wait(20000));
    EXPECT_EQ(links.first().first().toString(), target.toString());
    // The target or (without following) the start page again; the view
    // may still report the target's aborted load before it is back.
    const QUrl expected = followLinks ? target : start;
    for (int i = 0; i < 100 && dialog.webView()->url() != expected; ++i)
        loaded.wait(200);
    EXPECT_EQ(dialog.url(), expected);
    EXPECT_EQ(dialog.webView()->url(), expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, BrowserDialogLinks, ::testing::Bool());

// The program starts without OpenGL; the engine draws its pages in a context
// shared with the widgets', which the first web view brings.
TEST(WebViewOpenGL, TheFirstWebViewSharesAnOpenGLContextWithTheWidgets)
{
    KXBrowserDialog dialog(nullptr, false, false);
    ASSERT_NE(dialog.webView(), nullptr);
    EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
    // Windows made from now on may hold OpenGL content.
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
}

// A window made before the first web view is a raster window; a page shown
// in it is on the screen all the same. On the X server (Xvfb), in a program
// of its own: the test programs draw on Qt's offscreen platform.
TEST(WebViewOpenGL, APageShowsOnTheScreenInAWindowMadeBeforeTheFirstWebView)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The helper checks the screen, not memory: under the sanitizers its exit
    // would report what D-Bus, which Qt's X11 platform brings and no test
    // program (all offscreen) loads, still holds.
    const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizerOptions.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                  : sanitizerOptions + QStringLiteral(":detect_leaks=0"));
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kxguiwidgets_web_view_on_screen_helper"),
                 QStringList());
    ASSERT_TRUE(helper.waitForFinished(90000));
    const QString output = QString::fromUtf8(helper.readAllStandardOutput());
    EXPECT_EQ(helper.exitCode(), 0) << output.toStdString() << helper.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("window surface %1").arg(int(QSurface::RasterSurface))))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("shown #ff0000"))) << output.toStdString();
}

TEST(BrowserDialogSize, TakesTheSizeOfThePageWithinTheScreen)
{
    QTemporaryDir folder;
    const QUrl page = writePage(folder, "box.html", "<div style=\"width:321px;height:234px\"></div>");
    KXBrowserDialog dialog(nullptr, false, false);
    ASSERT_NE(dialog.webView(), nullptr);
    dialog.setAdjustSizeEnabled(true);
    dialog.show();
    const QSize before = dialog.size();
    QSignalSpy loaded(dialog.webView(), &KXWebView::loadFinished);
    dialog.setUrl(page);
    ASSERT_TRUE(loaded.wait(20000));
    for (int i = 0; i < 100 && dialog.size() == before; ++i)
        QTest::qWait(50);
    EXPECT_NE(dialog.size(), before);
    EXPECT_LE(dialog.width(), 800);
}
