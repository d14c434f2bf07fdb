#pragma once

#include "KXWelcomeWizardPage.h"

#include <QDialog>
#include <QList>

class QStackedWidget;

// The welcome wizard: a modal window that shows its pages one after the
// other. Accepting the last page accepts the wizard; the close button or
// refusing rejects it.
class KXWelcomeWizard : public QDialog
{
    Q_OBJECT

public:
    KXWelcomeWizard(QWidget* parent, const QList<KXWelcomeWizardPage>& pages);

    QList<KXWelcomeWizardPage> pages() const { return myPages; }
    // Runs the wizard modally (or lets the prompt answerer answer it);
    // 1 when accepted, 0 otherwise.
    int run();

private:
    QWidget* createPageWidget(const KXWelcomeWizardPage& page, int index);
    void next();

    QList<KXWelcomeWizardPage> myPages;
    QStackedWidget* myStack = nullptr;
};
