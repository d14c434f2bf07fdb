/*
 * Creates the check box of a field and hands it to adopt; the state methods then look it up anew
 * through editor(), so without a box the getters answer unchecked and disabled and the setters do
 * nothing.
 */
#include "KXCustomerWidgetHandlerCheckBox.h"

#include <QCheckBox>

QWidget* KXCustomerWidgetHandlerCheckBox::createEditWidget(KXWizard* wizard)
{
    auto* box = new QCheckBox(type().description(), page());
    box->setProperty("cssstyle", QStringLiteral("order_checkBox"));
    return adopt(box, wizard);
}

Qt::CheckState KXCustomerWidgetHandlerCheckBox::checkState() const
{
    auto* box = qobject_cast<QCheckBox*>(editor());
    return box ? box->checkState() : Qt::Unchecked;
}

void KXCustomerWidgetHandlerCheckBox::setCheckState(Qt::CheckState state)
{
    if (auto* box = qobject_cast<QCheckBox*>(editor()))
        box->setCheckState(state);
}

bool KXCustomerWidgetHandlerCheckBox::isEnabled() const
{
    QWidget* box = editor();
    return box && box->isEnabled();
}

void KXCustomerWidgetHandlerCheckBox::setEnabled(bool enabled)
{
    if (QWidget* box = editor())
        box->setEnabled(enabled);
}
