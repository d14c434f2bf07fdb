#pragma once

#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// The step indicator of a wizard: one mark per step that a screen of the
// wizard belongs to, showing whether the step is still ahead, shown now or
// done. Steps are keyed by Id; several screens may share one step.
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

public slots:
    void setStatus(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status);

private:
    void updateMark(Id id);
    QHBoxLayout* myLayout;
    QMap<Id, QLabel*> myMarks;
    QMap<Id, Status> myStatus;
};
