#pragma once

#include "KXImportEventGrouping.h"
#include "KXImporterScreenAbstract.h"

#include <QStringList>

class QCheckBox;
class QGridLayout;
class QLabel;
class KXLabel;
class QSlider;

// Step 2: the copy runs while the user sees its progress; the copies are
// grouped into events (by capture-time gaps, or by the number of events
// the slider asks for) and shown under one header per event, whose name
// the user may edit there. Next moves the copies into one folder per event.
class KXImporterScreenConfigureClusters : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    KXImporterScreenConfigureClusters(KXImporterController* controller, KXImporterMainWindow* window,
                                      KXWizardStatusWidget::Id statusId);

    // The capture-time gap threshold of the grouping shown now.
    double clusterCutThreshold() const { return myGrouping.threshold(); }
    bool clusterRenamed() const { return myClusterRenamed; }
    bool isImportComplete() const { return myImportComplete; }
    const KXImportEventGrouping& grouping() const { return myGrouping; }
    QSlider* slider() const { return mySlider; }
    QLabel* countLabel() const { return myCountLabel; }
    QCheckBox* applyGroupingCheckBox() const { return myApplyGrouping; }
    // The pictures beside the slider: a click asks for one event less or more.
    KXLabel* fewerEventsPicture() const { return myFewer; }
    KXLabel* moreEventsPicture() const { return myMore; }

    bool atNext() override;
    void afterShow() override;
    void updateNavigationBarLayout() override;

public slots:
    void importTaskProgress(int currentStep, int totalSteps);
    void importTaskComplete();
    void sliderChanged(int value);
    void onLinkClick();
    void changeApplyGrouping(bool apply);
    void clusterCountDecrement();
    void clusterCountIncrement();

private:
    void updateClusters();
    void updateClusterSlider(int photoCount);
    void showEvents();
    void renameEvent(int event, const QString& name);
    void setGroupingEnabled(bool on);
    void setupWidget();
    QWidget* createNavigationBarFrame();

    KXImportEventGrouping myGrouping;
    QStringList myClusterNames;
    bool myClusterRenamed = false;
    bool myImportComplete = false;
    bool myThresholdHasPriority = false;
    QGridLayout* myMainLayout = nullptr;
    QGridLayout* myNavigationBarLayout = nullptr;
    QSlider* mySlider = nullptr;
    QLabel* myCountLabel = nullptr;
    QCheckBox* myApplyGrouping = nullptr;
    KXLabel* myFewer = nullptr;
    KXLabel* myMore = nullptr;
};
