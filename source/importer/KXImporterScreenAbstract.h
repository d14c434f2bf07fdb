#pragma once

#include "KXImporterMainWindow.h"
#include "KXWizardScreen.h"

class KXImporterController;
class QLabel;
class QProgressBar;
class QPushButton;

// A step of the importer window: reaches the controller and the window's
// shared widgets. The window owns one navigation bar for all steps; each
// step moves the widgets it uses into its own bar when it is shown.
class KXImporterScreenAbstract : public KXWizardScreen
{
    Q_OBJECT

public:
    KXImporterScreenAbstract(KXImporterController* controller, KXImporterMainWindow* window,
                             KXWizardStatusWidget::Id statusId);

    KXImporterController* importerController() const { return myController; }
    KXImporterMainWindow* importerMainWindow() const { return myWindow; }
    KXImporterMainWindow* importerWizard() const { return myWindow; }

    QLabel* navigationBarLabel(KXImporterMainWindow::NavigationBarLabels label) const;
    QPushButton* navigationBarButton(KXImporterMainWindow::NavigationBarButtons button) const;
    void setNavigationBarLabelText(KXImporterMainWindow::NavigationBarLabels label, const QString& text);
    void setNavigationBarLabelVisible(KXImporterMainWindow::NavigationBarLabels label, bool visible);
    void setNavigationBarButtonText(KXImporterMainWindow::NavigationBarButtons button, const QString& text);
    void setNavigationBarButtonVisible(KXImporterMainWindow::NavigationBarButtons button, bool visible);
    void setNavigationBarButtonEnabled(KXImporterMainWindow::NavigationBarButtons button, bool enabled);
    void setNavigationBarButtonDefault(KXImporterMainWindow::NavigationBarButtons button, bool isDefault);
    void hideNavigationBarWidgets();
    QProgressBar* progressBar() const;
    // The slideshow program's name, kept on one line inside rich text.
    QString brixVistrolaString() const { return myBrixVistrola; }

    void afterShow() override;
    virtual void updateNavigationBarLayout() = 0;

private:
    KXImporterController* myController;
    KXImporterMainWindow* myWindow;
    QString myBrixVistrola;
};
