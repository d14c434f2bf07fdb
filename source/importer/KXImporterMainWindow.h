#pragma once

#include "KXWizard.h"

#include <memory>

class KXClusterInfoOverlay;
class KXFotoListModel;
class KXFotoListView;
class KXImporterController;
class KXImporterEventListView;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The importer's one window: a wizard of four steps plus what the steps
// share, a navigation bar of labels and buttons, a progress frame with an
// abort button, a photo list and the overlay explaining the grouping. The
// steps place the shared widgets in their own layouts. Escape never closes
// the window; its close button does, after asking when a copy runs.
class KXImporterMainWindow : public KXWizard
{
    Q_OBJECT

public:
    enum NavigationBarLabels { AcceptIconLabel = 0, InfoTextLabel = 1 };
    enum NavigationBarButtons {
        FinishButton = 1,
        NextButton = 2,
        NextAlternativeButton = 3,
        RestartButton = 4,
        SkipButton = 5
    };

    explicit KXImporterMainWindow(KXImporterController* controller);
    ~KXImporterMainWindow() override;

    KXImporterController* importerController() const;
    KXFotoListModel* fotoListModel() const;
    KXFotoListView* fotoListView();
    // The same list, with its grouping by events.
    KXImporterEventListView* eventListView();
    QLabel* navigationBarLabel(NavigationBarLabels label) const;
    QPushButton* navigationBarButton(NavigationBarButtons button) const;
    void setNavigationBarWidgetsEnabled(bool enabled);
    void hideNavigationBarWidgets();

    QProgressBar* progressBar() const;
    QFrame* progressFrame() const;
    QLabel* progressTextLabel() const;
    void setProgressBarRange(int min, int max) const;
    void setProgressBarValue(int value) const;
    void setProgressBarVisible(bool visible);
    void setClusterInfoOverlayVisible(bool visible);
    KXClusterInfoOverlay* clusterInfoOverlay() const;
    // True once per program version, and stored at once.
    bool showOverlayOnScreenVisible() const;

signals:
    // The window closes while its last step is shown.
    void closedOnItsLastStep();
    void nextAlternativeClicked();
    void wizardRestarted();

public slots:
    // Escape closes the grouping's explanation when it shows, never the window.
    void reject() override;
    void increaseProgress(int theSteps) const;
    void onWizardRestart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createClusterInfoOverlay();
    void createNavigationBar();
    void createProgressBar();
    void registerParentNavigationButtons();
    void loadWindowIcon();

    class Private;
    std::unique_ptr<Private> d;
};
