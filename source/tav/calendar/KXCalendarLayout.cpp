/*
 * Builds a row of five checkable filter buttons and decides whether a calendarium's flow passes
 * them. The checked state lives in the buttons alone, and their position in myButtons is what
 * links a button to its meaning: the constructor appends them in the order of flowBits, and the
 * single-button queries, isChecked and checkButtons all index by that order. A click emits
 * onLayoutChanged so that the owner can filter again, while every change of state, by click or by
 * code, is logged.
 */
#include "KXCalendarLayout.h"

#include "KXCalendariumFlow.h"
#include "KXGUIWidgetsConfig.h"
#include "KXIconRegistry.h"
#include "KXLogger.h"
#include "KXToolButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVariant>

namespace {
// The flow bit of each button, in button order.
const int flowBits[] = {KXCalendariumFlow::Block, KXCalendariumFlow::List, KXCalendariumFlow::Linear,
                        KXCalendariumFlow::Family, KXCalendariumFlow::ThreeMonths};
}

KXCalendarLayout::KXCalendarLayout(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    myButtons << createButton(QCoreApplication::translate("BUTTON", "Block"),
                              QStringLiteral("ico_filter_kalendarium_block"))
              << createButton(QCoreApplication::translate("BUTTON", "Liste"),
                              QStringLiteral("ico_filter_kalendarium_liste"))
              << createButton(QCoreApplication::translate("BUTTON", "Linear"),
                              QStringLiteral("ico_filter_kalendarium_linear"))
              << createButton(QCoreApplication::translate("BUTTON", "Familie"),
                              QStringLiteral("ico_filter_kalendarium_familie"))
              << createButton(QCoreApplication::translate("BUTTON", "3-Monat"),
                              QStringLiteral("ico_filter_kalendarium_3monat"));
    for (KXToolButton* button : myButtons)
        row->addWidget(button);
}

KXToolButton* KXCalendarLayout::createButton(const QString& text, const QString& iconId)
{
    auto* button = new KXToolButton(this);
    button->setProperty("cssstyle", QStringLiteral("4thLevelToolButton"));
    button->setCheckable(true);
    button->setAttribute(Qt::WA_Hover, true);
    KXIconRegistry::setIcon(button, iconId);
    button->setIconSize(KXGUIWidgetsConfig::loadImageById(iconId, 'a').size());
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumHeight(button->minimumHeight() + 10);
    // logClick writes the object name, so the NAME in the log is the translated button text.
    button->setObjectName(text);
    // clicked is not emitted by setChecked, so checkButtons and resetButtons change the filter
    // without onLayoutChanged; code that calls them has to refresh its list itself.
    connect(button, &KXToolButton::clicked, this, &KXCalendarLayout::onLayoutChanged);
    connect(button, &KXToolButton::toggled, this, &KXCalendarLayout::logClick);
    return button;
}

bool KXCalendarLayout::blockChecked() const
{
    return myButtons.at(0)->isChecked();
}

bool KXCalendarLayout::listChecked() const
{
    return myButtons.at(1)->isChecked();
}

bool KXCalendarLayout::linearChecked() const
{
    return myButtons.at(2)->isChecked();
}

bool KXCalendarLayout::familyChecked() const
{
    return myButtons.at(3)->isChecked();
}

bool KXCalendarLayout::monthChecked() const
{
    return myButtons.at(4)->isChecked();
}

// Compares each button with the first, which gives true for all on and for all off. With Block and
// Liste on and the other three off it is false, and the filter takes effect.
bool KXCalendarLayout::ignoreFlow() const
{
    const bool first = myButtons.first()->isChecked();
    return std::all_of(myButtons.cbegin(), myButtons.cend(),
                       [first](const KXToolButton* button) { return button->isChecked() == first; });
}

// The checked buttons are alternatives: with Block and Liste on, a flow that has either bit
// passes. A flow with none of the five bits passes only while ignoreFlow holds.
bool KXCalendarLayout::isChecked(const KXCalendariumFlow& flow) const
{
    if (ignoreFlow())
        return true;
    for (int i = 0; i < myButtons.size(); ++i) {
        if (myButtons.at(i)->isChecked() && flow.testFlag(flowBits[i]))
            return true;
    }
    return false;
}

// Sets every button, so one whose bit is missing from the flow is unchecked rather than left as it
// was.
void KXCalendarLayout::checkButtons(const KXCalendariumFlow& flow)
{
    for (int i = 0; i < myButtons.size(); ++i)
        myButtons.at(i)->setChecked(flow.testFlag(flowBits[i]));
}

void KXCalendarLayout::resetButtons()
{
    checkButtons(KXCalendariumFlow());
}

void KXCalendarLayout::logClick(bool on)
{
    // sender() is set only while a signal is being delivered; a direct call would log an empty
    // name.
    const QObject* button = sender();
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:changeFilter NAME:%1 VALUE:%2")
                                        .arg(button ? button->objectName() : QString(),
                                             on ? QStringLiteral("set") : QStringLiteral("unset")));
}
