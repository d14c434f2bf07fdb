/*
 * Checks how the section dialog behaves when its web engine module cannot be loaded. SetUp points
 * KXWebEngineModule at a file name that does not exist, so dialogs made afterwards have no web
 * view and show a notice instead. Because no page has to load, the dialog's opening geometry and
 * its headline bar are checked here as well. The module name is shared by the process, so it must
 * be set before a dialog is made and reset after each test.
 */
#include "KXDialogHeadline.h"
#include "KXEditorSettings.h"
#include "KXLocrMapDialog.h"
#include "KXPromptScript.h"
#include "KXWarningCapture.h"
#include "KXWebEngineModule.h"
#include "KXWebView.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLayout>
#include <QSignalSpy>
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
        // Comes before any test body makes a view or a dialog, since the name has to be in place
        // when the module is looked for.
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
    // Has to exist before the call below, or the warning would be missed.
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
    // An ASSERT, because the notice is dereferenced next.
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Die Karte kann nicht angezeigt werden.")));
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    // Called directly, because click() on a disabled button does nothing and would not show that
    // accepting itself refuses.
    dialog.tryToAccept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getMapConfig().isDefault());
    EXPECT_TRUE(KXEditorSettings::instance()->lastLocrMapConfig().isDefault());
}

TEST_F(KXLocrMapDialogWithoutWebEngineTest, ChangedNetworkSettingsHaveNoPageToReload)
{
    KXLocrMapDialog dialog;
    // The accepted answer is the one that makes a dialog with a page reload it, so here it leads
    // to the step that has no view.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::acceptedDialog(); });
    dialog.buttonBox()->button(QDialogButtonBox::RestoreDefaults)->click();
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("KXPreferencesDialog")).size(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The dialog opens in the dialogs' preferred geometry: at least 520 x 420,
// at most its own maximum and nine tenths of the screen, centred on it.
TEST_F(KXLocrMapDialogWithoutWebEngineTest, OpensInThePreferredGeometryCentredOnTheScreen)
{
    KXLocrMapDialog dialog;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = dialog.size();
    EXPECT_GE(size.width(), 520);
    EXPECT_GE(size.height(), 420);
    // The smaller limit counts: a screen 1000 wide allows 900, while one 1920 wide would allow
    // 1728 and the dialog's maximum of 1050 applies.
    EXPECT_LE(size.width(), qMin(1050, int(screen.width() * 0.9)));
    EXPECT_LE(size.height(), qMin(750, int(screen.height() * 0.9)));
    const QPoint centre = dialog.geometry().center();
    // QRect::center() rounds to whole pixels, so a centred dialog may be off by one.
    EXPECT_LE(qAbs(centre.x() - screen.center().x()), 1);
    EXPECT_LE(qAbs(centre.y() - screen.center().y()), 1);
}

} // namespace

namespace {
// The section dialog's headline bar: its four items in order, each in its
// own cell centred at the bottom, the title following the dialog's.
TEST_F(KXLocrMapDialogWithoutWebEngineTest, TheHeadlineShowsTitleSpacerPriceListAndHelp)
{
    KXLocrMapDialog dialog;
    KXDialogHeadline* headline = dialog.headlineBar();
    ASSERT_NE(headline, nullptr);
    QLayout* row = headline->layout();
    // An ASSERT, since itemAt() gives null beyond the last item and the lines below dereference
    // it.
    ASSERT_EQ(row->count(), 4);
    // Gives an empty text for an item without a widget, as qobject_cast passes null through.
    const auto widgetText = [row](int index) -> QString {
        QWidget* widget = row->itemAt(index)->widget();
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        return QString();
    };
    EXPECT_EQ(widgetText(0), QStringLiteral("Kartenausschnitt wählen"));
    EXPECT_NE(row->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(widgetText(2), QStringLiteral("Preisliste"));
    EXPECT_EQ(widgetText(3), QStringLiteral("Hilfe"));
    // Index 1 is the spacer and is left out.
    for (int index : {0, 2, 3})
        EXPECT_EQ(row->itemAt(index)->alignment(), Qt::AlignHCenter | Qt::AlignBottom) << index;

    // Renames the dialog after the bar was made, so the bar has to follow the change and not just
    // copy the first title.
    dialog.setWindowTitle(QStringLiteral("Anderer Ausschnitt"));
    EXPECT_EQ(headline->title()->text(), QStringLiteral("Anderer Ausschnitt"));
    QSignalSpy prices(headline, &KXDialogHeadline::priceListRequested);
    qobject_cast<QAbstractButton*>(row->itemAt(2)->widget())->click();
    EXPECT_EQ(prices.count(), 1);
}
} // namespace
