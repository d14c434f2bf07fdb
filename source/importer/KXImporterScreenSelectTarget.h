#pragma once

#include "KXFotoInfo.h"
#include "KXFotoSourceNode.h"
#include "KXImporterFolderScanner.h"
#include "KXImporterScreenAbstract.h"

#include <QDir>
#include <QHash>
#include <QUrl>

class KXFotoListModel;
class KXFotoListView;
class KXImporterSourceComboBox;
class KXImporterTargetChooser;
class QAbstractItemModel;
class QCheckBox;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QTextDocument;
class KXFotoDatabaseCamera;
class KXImporterCameraController;

// Step 1: where the photos come from, which of them to import and where
// they go. A folder is scanned off the GUI thread; photos imported before
// are hidden unless the user asks for them; an explanation page stands in
// for an empty list.
class KXImporterScreenSelectTarget : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    enum Page { ListPage = 0, SourceTargetPage, DuplicatesPage, EmptySourcePage, LoadingPage };

    KXImporterScreenSelectTarget(KXImporterController* controller, KXImporterMainWindow* window,
                                 KXWizardStatusWidget::Id statusId);
    ~KXImporterScreenSelectTarget() override;

    KXFotoSourceNode fotoSourceNode() const { return myCurrentSource; }
    QDir targetDirectory() const;
    KXFotoList selectedFotos() const;
    int numberOfDuplicates() const;
    int currentPage() const;
    // Whether the current source's photos are still being read (a folder's
    // scan or a device's read).
    bool isLoading() const { return myLoading || isCurrentSourceNodeWaitingForFotosLoadedFromDevice(); }

    KXImporterSourceComboBox* sourceComboBox() const { return mySourceComboBox; }
    KXFotoListView* fotoListView() const { return myFotoListView; }
    QCheckBox* showDuplicatesCheckBox() const { return myShowDuplicatesCheckBox; }
    QCheckBox* autostartCheckBox() const { return myAutostartCheckBox; }
    QStackedWidget* pages() const { return myPages; }
    // The empty-source explanation as the user reads it (plain text).
    QString emptySourceReason() const;
    QString duplicatesReason() const;
    // Why the current device's photos could not all be read; empty when
    // they could. Shown above the list, or in the empty-source page.
    QString deviceReadError() const { return myDeviceReadError; }
    QLabel* deviceReadErrorLabel() const { return myDeviceReadErrorLabel; }
    KXImporterTargetChooser* targetChooser() const { return myTargetChooser; }
    // The connected devices; the window's default is the polled mounts.
    void setDeviceModel(QAbstractItemModel* model);

    bool atNext() override;
    void afterShow() override;
    void updateNavigationBarLayout() override;

public slots:
    void setFotoSourceNode(const KXFotoSourceNode& node);
    void setTargetDirectory(const QDir& target);
    void onNextAlternativeClick();
    void onFotoSelectionChange(const KXFotoList& selected);
    void onAutostartStateChanged(int state);
    void changeDuplicatesVisibility(bool show);
    void onModelHasContent();
    void onSourceNodeChange(const KXFotoSourceNode& node);
    void fotoListReady();
    void onFotoSourceLoadingInProgress(const KXFotoSourceNode& node, bool inProgress);
    void onSourceControllersChange();

private:
    KXImporterCameraController* cameraController() const;
    bool isCurrentSourceNodeWaitingForFotosLoadedFromDevice() const;
    void deviceFotosReady(const KXFotoSourceNode& node);
    bool diskSpaceAvailable() const;
    void applyFilter();
    void adjustNoFotosExplanationMessage();
    void adjustDuplicatesCheckBox();
    void adjustAutostartCheckBox(const KXFotoSourceNode& node);
    KXFotoDatabaseCamera* cameraDatabase() const;
    QString fotosAreDuplicatesReasonText() const;
    QString folderIsEmptyReasonText() const;
    void setupWidget();
    QWidget* createSourceChooserWidget();
    QWidget* createSourceTargetExplanationFrame();
    QWidget* createExplanationFrameFotosAreDuplicates();
    QWidget* createExplanationFrameFolderIsEmpty();
    QWidget* createExplanationFrameFotosAreLoading();
    QWidget* createNavigationBarFrame();

    bool myLoading = false;
    KXFotoListView* myFotoListView = nullptr;
    KXFotoListModel* myFotoListModel = nullptr;
    KXFotoInfoList myAllInfos;
    KXImporterSourceComboBox* mySourceComboBox = nullptr;
    QUrl myCurrentSourceUrl;
    KXFotoSourceNode myCurrentSource;
    QLabel* myTargetDescription = nullptr;
    QGridLayout* myNavigationBarLayout = nullptr;
    QCheckBox* myAutostartCheckBox = nullptr;
    QCheckBox* myShowDuplicatesCheckBox = nullptr;
    QStackedWidget* myPages = nullptr;
    QLabel* myDuplicatesReason = nullptr;
    QString myDeviceReadError;
    QLabel* myDeviceReadErrorLabel = nullptr;
    QTextDocument* myEmptySourceReason = nullptr;
    KXImporterTargetChooser* myTargetChooser = nullptr;
    KXImporterFolderScanner myScanner;
    QAbstractItemModel* myOwnDeviceModel = nullptr;
    // Per device, whether its photos are still being read from it.
    QHash<KXFotoSourceNode, bool> myDeviceLoadingStates;
};
