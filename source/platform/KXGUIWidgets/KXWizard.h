#pragma once

#include "KXWizardAbstract.h"
#include "KXWizardStatusWidget.h"

#include <memory>

class KXWizardScreen;

// A wizard whose pages belong to screen objects. Next asks the current
// screen's atNextWrapper() and moves on only on true, to the next screen on
// the current path (appropriate() true); Back likewise backwards. Every
// shown screen gets atShow(), then afterShow(), then, once the event loop
// turns, autoRun(). Next is enabled exactly when the current screen's
// checkIntegrity() answers true (after checkIntegrity() of the wizard).
class KXWizard : public KXWizardAbstract
{
    Q_OBJECT

public:
    KXWizard(KXWizardAbstractOptions options, const QString& name, QWidget* parent = nullptr);
    ~KXWizard() override;

    KXWizardScreen* findWizardScreen(QWidget* page) const;
    int indexOfScreen(KXWizardScreen* screen) const;
    KXWizardScreen* currentScreen() const;
    QList<KXWizardScreen*> screens() const;
    // Checks once after the wizard is built that every screen has a page;
    // false (and a log line) when one lacks it.
    bool checkOverallStatus();
    // Every screen back to status 0.
    void resetStatus();

public slots:
    void accept() override;
    void reject() override;
    virtual void showPage(QWidget* page);
    virtual void removePage(QWidget* page);
    virtual void back();
    virtual void next();
    // Goes on without asking the current screen.
    virtual void skip();
    virtual void setBackEnabled(QWidget* page, bool enabled);
    virtual void setFinishEnabled(QWidget* page, bool enabled);
    virtual void setNextEnabled(QWidget* page, bool enabled);
    virtual void setNextVisible(QWidget* page, bool visible);
    virtual void setNavigationVisible(QWidget* page, bool visible);
    virtual void setSummaryBarVisible(QWidget* page, bool visible);
    // Goes back to the first screen on the path that belongs to the step.
    virtual void backToScreenForStatus(KXWizardStatusWidget::Id id);
    virtual void cancelPressed();
    virtual void okPressed();

public:
    virtual bool appropriate(QWidget* page) const;
    // -1 when no later (earlier) screen is on the path.
    virtual int indexOfNextAppropriatePage() const;
    virtual int indexOfPreviousAppropriatePage() const;
    // Appends the screen's page; the wizard owns the screen from now on.
    // countsAsStep: the screen's step gets a mark in the step indicator.
    virtual void newScreen(KXWizardScreen* screen, bool countsAsStep);
    virtual void show();
    // Enables Next (Finish on a final screen) as the current screen says.
    virtual void checkIntegrity();
    virtual void gotoPage(KXWizardScreen* screen);
    virtual bool isCurrentScreen(KXWizardScreen* screen);
    // Jumps to the screen of that class name; false when there is none.
    virtual bool gotoPage(const QString& className);
    virtual void gotoFirstPage();
    virtual void resetData();

    void setVisible(bool visible) override;

protected:
    bool hasPreviousPage() const override;
    bool currentPageIsFinal() const override;
    bool currentPageDeclaredFinal() const override;
    void backClicked() override { back(); }
    void nextClicked() override { next(); }
    void finishClicked() override { okPressed(); }
    void cancelClicked() override { cancelPressed(); }

private:
    class Private;
    std::unique_ptr<Private> d;
};
