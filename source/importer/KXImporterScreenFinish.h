#pragma once

#include "KXImporterScreenAbstract.h"

class QGridLayout;
class QLabel;

// The last step: reports how the import went and offers two ways on:
// the target folder with its event folders in the slideshow program (when
// it is not installed the button and the text say that the desktop's file
// manager shows the folder instead), or a further import.
// Opening the folders leaves the importer open; its window's close button
// ends it.
class KXImporterScreenFinish : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    // The slideshow program's id in the installation settings.
    static const int VISTROLA_PROGRAM_ID = 2;

    KXImporterScreenFinish(KXImporterController* controller, KXImporterMainWindow* window,
                           KXWizardStatusWidget::Id statusId);

    bool showRankingDoneInfos() const;
    QString navigationBarInfoText() const;
    QString headingText() const;
    QLabel* infoLabel() const { return myInfoLabel; }
    // Whether the slideshow program can be started.
    bool slideshowInstalled() const;

    void afterShow() override;
    void updateNavigationBarLayout() override;
    // The Finish button opens the folders: the wizard does not finish.
    bool accept() override;

public slots:
    void onOpenVistrola();

private:
    void setupWidget();
    QWidget* createNavigationBarFrame();
    QString slideshowPromotion() const;
    QString targetFolderText() const;

    QGridLayout* myNavigationBarLayout = nullptr;
    QLabel* myInfoLabel = nullptr;
    // What the Finish button offered when the screen was shown.
    bool mySlideshowOffered = false;
};
