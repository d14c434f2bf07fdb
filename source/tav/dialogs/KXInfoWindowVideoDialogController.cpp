/*
 * Decides at two moments, a direct check and a move in the page list, whether to open the video
 * information window. Both paths pass the same conditions and meet in displayInfoDialog, which
 * clears myShow and stores the user's answer in the settings. The assistant's path skips all of
 * that and only runs the window without its footer.
 */
#include "KXInfoWindowVideoDialogController.h"

#include "KXApplicationController.h"
#include "KXArticle.h"
#include "KXGUISettings.h"
#include "KXInfoWindowVideoDialogOverview.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"

#include <QApplication>

namespace {
const int VIDEO_INFO_EDITOR_MODE = 2;
const qint64 VIDEO_INFO_ADD_ONS = 0x1000000;

void runVideoOverview(bool withFooter, KXInfoWindowVideoDialogOverview* overview)
{
    overview->setFooterVisible(withFooter);
    KXRequest::execDialog(overview);
}
}

// The stored wish is read once, here; a later change of the setting made elsewhere does not reach
// myShow.
KXInfoWindowVideoDialogController::KXInfoWindowVideoDialogController()
    : KXController(nullptr, nullptr), myShow(KXGUISettings::instance()->showInfoWindowVideoDialog())
{
}

void KXInfoWindowVideoDialogController::checkAndDisplay()
{
    if (!necessaryConditionMet())
        return;
    KXLogger::instance()->legacyLog(QStringLiteral("VDIOV"));
    displayInfoDialog();
}

void KXInfoWindowVideoDialogController::checkOnPageChange(int previousRow, int currentRow)
{
    if (!necessaryConditionMet() || !definedPageChangeHappened(previousRow, currentRow))
        return;
    KXLogger::instance()->legacyLog(QStringLiteral("VDIOP"));
    displayInfoDialog();
}

// Rows 7 to 8: the user has browsed into the book.
bool KXInfoWindowVideoDialogController::definedPageChangeHappened(int previousRow, int currentRow) const
{
    return previousRow == 7 && currentRow == 8;
}

bool KXInfoWindowVideoDialogController::thereAreVideosInThisBook() const
{
    const KXModel* model = KXPhotoFunController::instance()->model();
    return model && model->containsVideos();
}

void KXInfoWindowVideoDialogController::displayForAssistant()
{
    KXInfoWindowVideoDialogOverview overview(QApplication::activeModalWidget());
    runVideoOverview(false, &overview);
}

bool KXInfoWindowVideoDialogController::necessaryConditionMet() const
{
    if (!myShow || myDisabled)
        return false;
    // The main window must be the active one with no modal dialog open, so the information does
    // not come up over other work.
    if (!KXMainWindow::exists() || QApplication::activeWindow() != KXMainWindow::instance() ||
        QApplication::activeModalWidget())
        return false;
    if (KXApplicationController::instance()->currentModeID() != VIDEO_INFO_EDITOR_MODE)
        return false;
    const KXPhotoFunController* editor = KXPhotoFunController::instance();
    return editor->model() && !editor->article().findDependentArticles(KXArticleClass(VIDEO_INFO_ADD_ONS)).isEmpty();
}

void KXInfoWindowVideoDialogController::displayInfoDialog()
{
    // Leaving before myShow is cleared keeps the window available for another book opened in the
    // same run.
    if (thereAreVideosInThisBook())
        return;
    // Cleared before the window runs, so that a check triggered while it is open stops at
    // necessaryConditionMet instead of opening a second one.
    myShow = false;
    KXInfoWindowVideoDialogOverview overview(QApplication::activeModalWidget());
    runVideoOverview(true, &overview);
    KXGUISettings* settings = KXGUISettings::instance();
    settings->setShowInfoWindowVideoDialog(overview.showWindowInfoDialogNextTime());
    if (!overview.showWindowInfoDialogNextTime())
        KXLogger::instance()->legacyLog(QStringLiteral("VDISN"));
    settings->saveSettings();
}
