#include "KXEditorMainWidget.h"

#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXSceneListView.h"

#include <QGridLayout>

KXEditorMainWidget::KXEditorMainWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EditorMainWidget"));
}

namespace {
QGridLayout* gridOf(QWidget* widget)
{
    return qobject_cast<QGridLayout*>(widget->layout());
}
}

void KXEditorMainWidget::setMainDisplay(QWidget* display)
{
    myMainDisplay = display;
}

void KXEditorMainWidget::setBottomTools(QWidget* tools)
{
    myBottomTools = tools;
}

void KXEditorMainWidget::setSuperStoryboard(KXSceneListView* storyboard)
{
    mySuperStoryboard = storyboard;
    if (storyboard) {
        storyboard->init(KXPhotoFunController::instance()->pageNavigationController()->superStoryBoardData());
        storyboard->setFixedWidth(130);
        storyboard->hide();
    }
}

void KXEditorMainWidget::setAutoBookCentralWidget(QWidget* widget)
{
    myAutoBookCentralWidget = widget;
}

void KXEditorMainWidget::setAutoBookEditorOverlay(QWidget* overlay)
{
    myAutoBookEditorOverlay = overlay;
}

void KXEditorMainWidget::updateLayout()
{
    QGridLayout* grid = gridOf(this);
    if (!grid)
        return;
    if (mySuperStoryboard) {
        grid->addWidget(mySuperStoryboard, 0, 0);
        // With the storyboard at the bottom its dock shows both storyboards.
        mySuperStoryboard->hide();
    }
    if (myMainDisplay)
        grid->addWidget(myMainDisplay, 0, 1);
    if (myBottomTools)
        grid->addWidget(myBottomTools, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
}
