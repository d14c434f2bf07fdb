#include "KXEditorSettings.h"
#include "KXLocrMapDialog.h"
#include "KXPromptScript.h"
#include "KXWarningCapture.h"
#include "KXWebEngineModule.h"
#include "KXWebView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString MISSING_MODULE = QStringLiteral("libKXWebEngineThatIsNotThere.so");

// A program without the web engine module: no web view, and the section
// dialog says that the map cannot be shown instead of crashing.
class KXLocrMapDialogWithoutWebEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        KXWebEngineModule::setFileName(MISSING_MODULE);
        KXEditorSettings::instance()->setLastLocrMapConfig(KXLocrMapConfig());
    }
    void TearDown() override
    {
        KXWebEngineModule::setFileName(QString());
        KXPromptScript::reset();
    }
};

TEST_F(KXLocrMapDialogWithoutWebEngineTest, CreateWebViewGivesNoneAndNamesTheMissingFile)
{
    QWidget parent;
    KXWarningCapture capture;
    EXPECT_EQ(KXWebView::createWebView(&parent), nullptr);
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(MISSING_MODULE));
}

TEST_F(KXLocrMapDialogWithoutWebEngineTest, DialogSaysTheMapCannotBeShownAndTakesNoSection)
{
    KXLocrMapDialog dialog;
    dialog.setMapConfig(KXLocrMapConfig());
    EXPECT_EQ(dialog.webView(), nullptr);
    const auto* notice = dialog.findChild<QLabel*>(QStringLiteral("mapUnavailableNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Die Karte kann nicht angezeigt werden.")));
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.tryToAccept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getMapConfig().isDefault());
    EXPECT_TRUE(KXEditorSettings::instance()->lastLocrMapConfig().isDefault());
}

TEST_F(KXLocrMapDialogWithoutWebEngineTest, ChangedNetworkSettingsHaveNoPageToReload)
{
    KXLocrMapDialog dialog;
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::acceptedDialog(); });
    dialog.buttonBox()->button(QDialogButtonBox::RestoreDefaults)->click();
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("KXPreferencesDialog")).size(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
