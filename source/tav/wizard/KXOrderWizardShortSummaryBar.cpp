/*
 * Keeps one rich-text label in step with the order. The wizard's updateStatus and the order
 * group's pricesChanged both lead to update(), which renders the whole text afresh and emits it;
 * the label is just one listener of that signal. The wizard must not be null.
 */
#include "KXOrderWizardShortSummaryBar.h"

#include "KXOrderGroup.h"
#include "KXOrderRendererShortOrderSummary.h"
#include "KXOrderWizard.h"

#include <QLabel>
#include <QVBoxLayout>

KXOrderWizardShortSummaryBar::KXOrderWizardShortSummaryBar(QWidget* parent, KXOrderWizard* wizard)
    : QFrame(parent), myWizard(wizard), myLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("OrderWizardShortSummary"));
    setProperty("cssstyle", QStringLiteral("OrderWizardPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    myLabel->setTextFormat(Qt::RichText);
    myLabel->setWordWrap(true);
    layout->addWidget(myLabel);
    connect(this, &KXOrderWizardShortSummaryBar::contentChanged, myLabel, &QLabel::setText);
    connect(wizard, &KXOrderWizard::updateStatus, this, &KXOrderWizardShortSummaryBar::update);
    connect(KXOrderGroup::instance(), &KXOrderGroup::pricesChanged, this, &KXOrderWizardShortSummaryBar::update);
    // Must follow the connections: the first text reaches the label only through contentChanged.
    update();
}

QString KXOrderWizardShortSummaryBar::text() const
{
    return myLabel->text();
}

// Hides QWidget::update(), so here the name stands for new text, not a repaint.
void KXOrderWizardShortSummaryBar::update()
{
    // A renderer of its own each time: it keeps nothing between two.
    emit contentChanged(KXOrderRendererShortOrderSummary().render(myWizard->apmStatus()));
}
