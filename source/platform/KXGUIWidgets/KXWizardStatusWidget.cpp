#include "KXWizardStatusWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace {
const char* statusName(KXWizardStatusWidget::Status status)
{
    switch (status) {
    case KXWizardStatusWidget::Shown:
        return "shown";
    case KXWizardStatusWidget::Done:
        return "done";
    default:
        return "ahead";
    }
}
}

KXWizardStatusWidget::KXWizardStatusWidget(QWidget* parent) : QWidget(parent), myLayout(new QHBoxLayout(this))
{
    setProperty("cssstyle", QStringLiteral("WizardStatusWidget"));
    myLayout->setContentsMargins(0, 0, 0, 0);
    myLayout->addStretch(10);
}

void KXWizardStatusWidget::addStep(Id id, const QString& title)
{
    if (myMarks.contains(id))
        return;
    auto* mark = new QLabel(title.isEmpty() ? QString::number(myMarks.size() + 1) : title, this);
    mark->setAlignment(Qt::AlignCenter);
    myLayout->insertWidget(myLayout->count() - 1, mark);
    myMarks.insert(id, mark);
    updateMark(id);
}

void KXWizardStatusWidget::setStatus(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status)
{
    myStatus.insert(id, status);
    updateMark(id);
}

void KXWizardStatusWidget::updateMark(Id id)
{
    QLabel* mark = myMarks.value(id);
    if (!mark)
        return;
    // The style sheets colour a mark by this property.
    mark->setProperty("wizardstep", QLatin1String(statusName(status(id))));
    mark->style()->unpolish(mark);
    mark->style()->polish(mark);
}
