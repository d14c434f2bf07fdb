/*
 * Gives the importer's steps a short way to the navigation bar and the progress bar, which belong
 * to the main window and are shared by the steps. The setters go through the two lookups
 * navigationBarLabel() and navigationBarButton(), and do nothing when these return null. Because
 * one step leaves its changes in the shared widgets, afterShow() resets the bar before the step
 * arranges it for itself.
 */
#include "KXImporterScreenAbstract.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace {
// Keeps the text on one line in a rich text label. It is inserted as it is, so markup characters
// in it take effect. The three values are filled in by one arg() call, so a "%1" inside the text
// is not replaced in turn.
QString toHtmlNoWrap(const QString& text)
{
    return QStringLiteral("%1%2%3").arg(QStringLiteral("<span style=\"white-space: nowrap;\">"), text,
                                         QStringLiteral("</span>"));
}
}

KXImporterScreenAbstract::KXImporterScreenAbstract(KXImporterController* controller, KXImporterMainWindow* window,
                                                   KXWizardStatusWidget::Id statusId)
    : KXWizardScreen(window, statusId), myController(controller), myWindow(window),
      myBrixVistrola(toHtmlNoWrap(tr("BRIX Vistrola")))
{
}

QLabel* KXImporterScreenAbstract::navigationBarLabel(KXImporterMainWindow::NavigationBarLabels label) const
{
    return myWindow ? myWindow->navigationBarLabel(label) : nullptr;
}

QPushButton* KXImporterScreenAbstract::navigationBarButton(KXImporterMainWindow::NavigationBarButtons button) const
{
    return myWindow ? myWindow->navigationBarButton(button) : nullptr;
}

// Also shows the label, since afterShow() has hidden it; a step that sets a text needs no second
// call.
void KXImporterScreenAbstract::setNavigationBarLabelText(KXImporterMainWindow::NavigationBarLabels label,
                                                         const QString& text)
{
    if (QLabel* widget = navigationBarLabel(label)) {
        widget->setText(text);
        widget->show();
    }
}

void KXImporterScreenAbstract::setNavigationBarLabelVisible(KXImporterMainWindow::NavigationBarLabels label,
                                                            bool visible)
{
    if (QLabel* widget = navigationBarLabel(label))
        widget->setVisible(visible);
}

void KXImporterScreenAbstract::setNavigationBarButtonText(KXImporterMainWindow::NavigationBarButtons button,
                                                          const QString& text)
{
    if (QPushButton* widget = navigationBarButton(button)) {
        widget->setText(text);
        widget->show();
    }
}

void KXImporterScreenAbstract::setNavigationBarButtonVisible(KXImporterMainWindow::NavigationBarButtons button,
                                                             bool visible)
{
    if (QPushButton* widget = navigationBarButton(button))
        widget->setVisible(visible);
}

// Changes only whether the button can be clicked; a hidden button stays hidden.
void KXImporterScreenAbstract::setNavigationBarButtonEnabled(KXImporterMainWindow::NavigationBarButtons button,
                                                             bool enabled)
{
    if (QPushButton* widget = navigationBarButton(button))
        widget->setEnabled(enabled);
}

// The default button is the one that Enter presses in a dialog.
void KXImporterScreenAbstract::setNavigationBarButtonDefault(KXImporterMainWindow::NavigationBarButtons button,
                                                             bool isDefault)
{
    if (QPushButton* widget = navigationBarButton(button))
        widget->setDefault(isDefault);
}

void KXImporterScreenAbstract::hideNavigationBarWidgets()
{
    if (myWindow)
        myWindow->hideNavigationBarWidgets();
}

QProgressBar* KXImporterScreenAbstract::progressBar() const
{
    return myWindow ? myWindow->progressBar() : nullptr;
}

// The order matters: hiding and enabling clear what the step before left behind, and
// updateNavigationBarLayout() comes last, so that what it shows or disables is not undone by the
// reset.
void KXImporterScreenAbstract::afterShow()
{
    KXWizardScreen::afterShow();
    hideNavigationBarWidgets();
    if (myWindow)
        myWindow->setNavigationBarWidgetsEnabled(true);
    updateNavigationBarLayout();
}
