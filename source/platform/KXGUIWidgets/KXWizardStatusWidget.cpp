/*
 * Shows the steps of a wizard as a row of labels. Two inputs meet in updateMark(): the status
 * reported for each step and the single current step, which outranks it. Both are kept even for a
 * step without a mark, so a status may arrive before addStep() and is drawn once the mark exists.
 */
#include "KXWizardStatusWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

namespace {
// Drawn by the widget itself: no style sheet of the program knows the marks.
const char* CURRENT_MARK = "QLabel { background: palette(highlight); color: palette(highlighted-text); "
                           "border-radius: 3px; padding: 1px 6px; font-weight: bold; }";
const char* DONE_MARK = "QLabel { color: palette(text); padding: 1px 6px; }";
const char* AHEAD_MARK = "QLabel { color: palette(mid); padding: 1px 6px; }";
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
    // An untitled step is numbered by its place, not its Id: added after two others it reads 3.
    auto* mark = new QLabel(title.isEmpty() ? QString::number(myMarks.size() + 1) : title, this);
    mark->setAlignment(Qt::AlignCenter);
    // The stretch stays the last item and keeps the marks to one side: with two marks count() is
    // 3, so the new one goes in at index 2.
    myLayout->insertWidget(myLayout->count() - 1, mark);
    myMarks.insert(id, mark);
    updateMark(id);
}

void KXWizardStatusWidget::setStatus(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status)
{
    myStatus.insert(id, status);
    updateMark(id);
}

void KXWizardStatusWidget::setCurrentStep(int id)
{
    const int before = myCurrent;
    // Changed before the redraw, or markState() would still call the old step current.
    myCurrent = id;
    if (before >= 0)
        updateMark(static_cast<Id>(before));
    if (id >= 0)
        updateMark(static_cast<Id>(id));
}

QString KXWizardStatusWidget::markState(Id id) const
{
    if (id == myCurrent)
        return QStringLiteral("current");
    // Shown counts as ahead, just like Constructed.
    return status(id) == Done ? QStringLiteral("done") : QStringLiteral("ahead");
}

void KXWizardStatusWidget::updateMark(Id id)
{
    QLabel* mark = myMarks.value(id);
    if (!mark)
        return;
    const QString state = markState(id);
    mark->setProperty("wizardstep", state);
    mark->setStyleSheet(QLatin1String(state == QLatin1String("current") ? CURRENT_MARK
                                      : state == QLatin1String("done")  ? DONE_MARK
                                                                        : AHEAD_MARK));
}
