#pragma once

#include "KXWizardStatusWidget.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

class KXWizard;
class QWidget;

// One step of a KXWizard: owns its page widget and answers the wizard's
// questions (may it go on, is it on the current path, may Next be enabled).
// It belongs to its wizard once handed to KXWizard::newScreen.
class KXWizardScreen : public QObject
{
    Q_OBJECT

public:
    KXWizardScreen(KXWizard* wizard, KXWizardStatusWidget::Id statusId);
    ~KXWizardScreen() override;

    // May the wizard go on to the next screen.
    virtual bool atNext();
    // What Next calls; by default atNext().
    virtual bool atNextWrapper();
    virtual void atBack();
    virtual bool atShow();
    virtual void afterShow();
    // Runs once the page is shown and the event loop turns again: for
    // screens that go on by themselves. Answers whether it started
    // something; the wizard does not use the answer.
    virtual bool autoRun();
    // Whether the screen is on the current path.
    virtual bool appropriate();
    virtual void setStatus(KXWizardStatusWidget::Status status);
    // May Next (or Finish on a final screen) be enabled.
    virtual bool checkIntegrity();
    virtual void cancel();
    // May the wizard finish on this screen.
    virtual bool accept();

    QWidget* widget() const;
    void setWidget(QWidget* page);
    KXWizard* wizard() const;
    KXWizardStatusWidget::Id statusId() const { return myStatusId; }
    KXWizardStatusWidget::Status status() const { return myStatus; }

    // One usage line in the log.
    void logThis(const QString& line) const;
    void setNextButtonText(const QString& text);
    void setNextButtonTooltip(bool show, const QString& tooltip);
    void setNextEnabled(bool enabled);
    void setBackEnabled(bool enabled);
    void setCancelEnabled(bool enabled);
    // The last screen of the path: it shows Finish instead of Next.
    void setFinal(bool final);
    bool final() const { return myFinal; }
    // The screen's work is done: it counts as done, its wizard may finish,
    // and a current screen moves its wizard on to the next screen.
    void finished();
    void cancelWizard();
    void setHeadingText(const QString& text);
    void setStatusText(const QString& text);
    QString statusText() const { return myStatusText; }
    void setStatusIcon(const QPixmap& icon);
    QPixmap statusIcon() const { return myStatusIcon; }

signals:
    void updateStatus(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status);

protected:
    // Calls atNext() while the Next button reads text, then gives the button
    // its previous text back, whatever atNext() answered. For screens whose
    // atNext() works synchronously for a while.
    bool atNextShowingNextButtonText(const QString& text);

private:
    bool isCurrent() const;
    QPointer<KXWizard> myWizard;
    QPointer<QWidget> myWidget;
    KXWizardStatusWidget::Id myStatusId;
    KXWizardStatusWidget::Status myStatus = KXWizardStatusWidget::Constructed;
    bool myFinal = false;
    QString myStatusText;
    QPixmap myStatusIcon;
};
