#pragma once

#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// The step indicator of a wizard: one mark per step that a screen of the
// wizard belongs to, showing whether the step is still ahead, done or the
// current one (the step of the page shown, drawn in the highlight colour,
// whatever the screens reported). Steps are keyed by Id; several screens
// may share one step.
class KXWizardStatusWidget : public QWidget
{
    Q_OBJECT

public:
    enum Id {
        Login = 0,
        Addresses = 1,
        Payment = 2,
        Shipment = 3,
        OrderCheck = 4,
        Final = 5,
        MyAccount = 8,
        ImporterSelectTarget = 9,
        ImporterClusters = 11,
        ImporterRating = 12,
        ImporterFinish = 13
    };
    Q_ENUM(Id)
    enum Status { Constructed = 0, Shown = 1, Done = 2 };
    Q_ENUM(Status)

    explicit KXWizardStatusWidget(QWidget* parent = nullptr);

    // Adds a mark for the step unless it has one; marks keep the order of
    // their first addition.
    void addStep(Id id, const QString& title = QString());
    bool hasStep(Id id) const { return myMarks.contains(id); }
    Status status(Id id) const { return myStatus.value(id, Constructed); }
    // The step marked as the current one; -1 for none.
    int currentStep() const { return myCurrent; }
    // "current", "done" or "ahead": how the step's mark is drawn.
    QString markState(Id id) const;

public slots:
    void setStatus(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status);
    // The step of the page the wizard shows now; -1 for none.
    void setCurrentStep(int id);

private:
    void updateMark(Id id);
    QHBoxLayout* myLayout;
    QMap<Id, QLabel*> myMarks;
    QMap<Id, Status> myStatus;
    int myCurrent = -1;
};
