/*
 * Shows a column of command links and turns a click on one into a jump of the looped wizard.
 * addLink() files button and screen under the same number; a click sends that number through the
 * signal mapper to showScreen(), which looks up the screen and emits pleaseGoto() for the wizard's
 * jumpTo(). Links must be added before the screen shows, because atShow() decides which of them
 * are visible.
 */
#include "KXOrderWizardScreenTrampolin.h"

#include "KXLoopedOrderWizard.h"
#include "KXOrderWizardScreenTrampolinTarget.h"

#include <QCommandLinkButton>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Queued connections carry the target by this name.
const int TRAMPOLIN_TARGET_META_TYPE =
    qRegisterMetaType<KXOrderWizardScreenTrampolin::TrampolinTarget>("KXOrderWizardScreenTrampolin::TrampolinTarget");
}

KXOrderWizardScreenTrampolin::KXOrderWizardScreenTrampolin(KXLoopedOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::MyAccount, KXOrderProcessor::TRAMPOLIN)
{
    // Only mentions the constant, whose initialisation has already registered the type, so that it
    // does not count as unused.
    Q_UNUSED(TRAMPOLIN_TARGET_META_TYPE)
    setWidget(createCommandLinkBox(wizard));
    connect(&myMapper, &QSignalMapper::mappedInt, this, &KXOrderWizardScreenTrampolin::showScreen);
    if (wizard)
        connect(this, &KXOrderWizardScreenTrampolin::pleaseGoto, wizard, &KXLoopedOrderWizard::jumpTo);
}

QWidget* KXOrderWizardScreenTrampolin::createCommandLinkBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    layout->addWidget(new QLabel(tr("Was möchten Sie tun?", "LABEL"), box));
    // Links get an area of their own, so those added later still land above the closing stretch.
    myLinkArea = new QWidget(box);
    myLinkLayout = new QVBoxLayout(myLinkArea);
    myLinkLayout->setContentsMargins(0, 0, 0, 0);
    myLinkLayout->setSpacing(5);
    layout->addWidget(myLinkArea);
    layout->addStretch(2);
    return box;
}

// Use each target number once. A second link with the same number replaces the screen in
// myTargets, and both buttons would then lead to the later one.
void KXOrderWizardScreenTrampolin::addLink(TrampolinTarget target, KXOrderWizardScreenTrampolinTarget* targetScreen,
                                           const QString& title, const QString& description, const QString& objectName)
{
    auto* button = new QCommandLinkButton(title, description, myLinkArea);
    button->setObjectName(objectName);
    connect(button, &QAbstractButton::clicked, &myMapper, qOverload<>(&QSignalMapper::map));
    myMapper.setMapping(button, int(target));
    myTargets.insert(int(target), targetScreen);
    myLinkLayout->addWidget(button);
}

// An unknown number or a null screen yields a null pointer, and the click does nothing.
void KXOrderWizardScreenTrampolin::showScreen(int target)
{
    if (KXOrderWizardScreenTrampolinTarget* screen = myTargets.value(target))
        emit pleaseGoto(screen);
}

bool KXOrderWizardScreenTrampolin::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenTrampolin"));
    // Asked anew at each showing, so a link follows the wizard's present options. A link without a
    // screen stays hidden.
    for (auto it = myTargets.cbegin(); it != myTargets.cend(); ++it) {
        auto* button = qobject_cast<QWidget*>(myMapper.mapping(it.key()));
        if (button)
            button->setVisible(it.value() && it.value()->appropriateForMyAccountWizard());
    }
    setBackEnabled(false);
    return true;
}
