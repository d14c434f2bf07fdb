/*
 * Builds a Qt state machine whose regions hang under one parallel root, so that one leaf of each
 * is active at the same time. run() stores the controller, builds the regions and starts the
 * machine, in that order. From then on a controller signal triggers a transition, the entered leaf
 * emits stateEntered, and the matching set...State() slot passes the value on to the listeners.
 * One signal can move two regions: an invocation leaves both notStarted and none, and
 * cancelClicked or nextClicked leads back to them.
 */
#include "KXAutoBookStateController.h"

#include "KXAppearanceConfig.h"
#include "KXAutoBookController.h"
#include "KXAutoBookState.h"
#include "KXAutoBookStateListenerAbstract.h"

#include <QStateMachine>

namespace {
using Customer = KXAutoBookCustomerState::State;
using InvokedFrom = KXAutoBookInvokedFromState::State;
using Screen = KXAutoBookScreenState::State;
}

KXAutoBookStateController::KXAutoBookStateController() = default;

KXAutoBookStateController::~KXAutoBookStateController()
{
    // The machine is also a child of this object, but ~QObject would delete it only after
    // myListeners is gone. Deleting it here takes it down while the members still exist; if run()
    // was never called, the pointer is null and nothing happens.
    delete myStateMachine;
}

void KXAutoBookStateController::addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    myListeners.append(listener);
}

void KXAutoBookStateController::removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    // Removes every entry for the listener, so one call is enough even if it was registered twice.
    myListeners.removeAll(listener);
}

void KXAutoBookStateController::run(KXAutoBookController* controller, KXAutoBookRankingController* ranking)
{
    // A later call is ignored altogether, including the controller and ranking it passes.
    if (myStateMachine)
        return;
    // Must be set before createStateMachine(), because the regions take it as the source of their
    // signals.
    myAutoBookController = controller;
    myRankingController = ranking;
    createStateMachine();
    myStateMachine->start();
}

void KXAutoBookStateController::setCustomerState(KXAutoBookCustomerState::State::Value value)
{
    // The loop walks the member list itself, so a listener must not add or remove listeners from
    // within setState().
    for (KXAutoBookStateListenerAbstract* listener : myListeners)
        listener->setState(value);
}

void KXAutoBookStateController::setInvokedFromState(KXAutoBookInvokedFromState::State::Value value)
{
    for (KXAutoBookStateListenerAbstract* listener : myListeners)
        listener->setState(value);
}

void KXAutoBookStateController::setScreenState(KXAutoBookScreenState::State::Value value)
{
    for (KXAutoBookStateListenerAbstract* listener : myListeners)
        listener->setState(value);
}

void KXAutoBookStateController::createStateMachine()
{
    myStateMachine = new QStateMachine(this);
    // A parallel state enters all its child regions together. It has no parent yet; addState()
    // below hands it to the machine, which then owns it and everything beneath it.
    auto* root = new QState(QState::ParallelStates);
    createCustomerRegion(root);
    createInvokedFromRegion(root);
    createScreenRegion(root);
    myStateMachine->addState(root);
    // Qt accepts only a child of the machine as its initial state, so this has to follow
    // addState().
    myStateMachine->setInitialState(root);
}

void KXAutoBookStateController::createCustomerRegion(QState* root)
{
    auto* region = new KXAutoBookState(QStringLiteral("customerStates"), root);
    QList<KXAutoBookCustomerState*> leaves;
    // The leaves are later looked up by enum value, so this list must follow the enum's order from
    // 0 without gaps. The same holds for the loops in the other two regions.
    for (Customer::Value value : {Customer::WhiteLabel, Customer::Brand}) {
        leaves << new KXAutoBookCustomerState(value, region);
        connect(leaves.last(), &KXAutoBookCustomerState::stateEntered, this,
                &KXAutoBookStateController::setCustomerState);
    }
    // Fixed for the life of the process: the region has no transitions.
    region->setInitialState(KXAppearanceConfig::instance()->isWhiteLabelTAV() ? leaves[Customer::WhiteLabel]
                                                                              : leaves[Customer::Brand]);
}

void KXAutoBookStateController::createInvokedFromRegion(QState* root)
{
    KXAutoBookController* source = myAutoBookController;
    auto* region = new KXAutoBookState(QStringLiteral("invokedFromStates"), root);
    QList<KXAutoBookInvokedFromState*> leaves;
    for (InvokedFrom::Value value : {InvokedFrom::NotStarted, InvokedFrom::SplitPage, InvokedFrom::EditorNewProposal,
                                     InvokedFrom::EditorAddFotos}) {
        leaves << new KXAutoBookInvokedFromState(value, region);
        connect(leaves.last(), &KXAutoBookInvokedFromState::stateEntered, this,
                &KXAutoBookStateController::setInvokedFromState);
    }
    // Only notStarted reacts to the invocation signals. Once one of the other leaves is active, a
    // further invocation does not change it; the assistant has to be ended first.
    KXAutoBookInvokedFromState* notStarted = leaves[InvokedFrom::NotStarted];
    notStarted->addTransition(source, &KXAutoBookController::invokedFromSplitPage, leaves[InvokedFrom::SplitPage]);
    notStarted->addTransition(source, &KXAutoBookController::invokedFromEditorNewProposal,
                              leaves[InvokedFrom::EditorNewProposal]);
    notStarted->addTransition(source, &KXAutoBookController::invokedFromEditorAddFotos,
                              leaves[InvokedFrom::EditorAddFotos]);
    // mid(1) leaves out index 0, which is NotStarted, so each running leaf gets its way back.
    for (KXAutoBookInvokedFromState* running : leaves.mid(1)) {
        running->addTransition(source, &KXAutoBookController::cancelClicked, notStarted);
        running->addTransition(source, &KXAutoBookController::nextClicked, notStarted);
        running->addTransition(source, &KXAutoBookController::resetStates, notStarted);
    }
    // A leaf's own transition goes before that of its region, so these two take effect while
    // notStarted is active. It is then entered again and reported again. resetStates has no such
    // transition here and does nothing in that case.
    region->addTransition(source, &KXAutoBookController::cancelClicked, notStarted);
    region->addTransition(source, &KXAutoBookController::nextClicked, notStarted);
    region->setInitialState(notStarted);
}

void KXAutoBookStateController::createScreenRegion(QState* root)
{
    KXAutoBookController* source = myAutoBookController;
    auto* region = new KXAutoBookState(QStringLiteral("screenStates"), root);
    QList<KXAutoBookScreenState*> leaves;
    for (Screen::Value value : {Screen::FotoListWithoutFotos, Screen::FotoListWithFotos, Screen::ChoosingStyle,
                                Screen::StylePreview, Screen::NoAssistantScreen}) {
        leaves << new KXAutoBookScreenState(value, region);
        connect(leaves.last(), &KXAutoBookScreenState::stateEntered, this, &KXAutoBookStateController::setScreenState);
    }
    KXAutoBookScreenState* noFotos = leaves[Screen::FotoListWithoutFotos];
    KXAutoBookScreenState* withFotos = leaves[Screen::FotoListWithFotos];
    KXAutoBookScreenState* choosingStyle = leaves[Screen::ChoosingStyle];
    KXAutoBookScreenState* preview = leaves[Screen::StylePreview];
    KXAutoBookScreenState* none = leaves[Screen::NoAssistantScreen];

    // Photos appearing in the list are the only way out of noFotos to another assistant screen.
    noFotos->addTransition(source, &KXAutoBookController::fotoListShowsFotos, withFotos);
    withFotos->addTransition(source, &KXAutoBookController::fotoListShowsNoFotos, noFotos);
    withFotos->addTransition(source, &KXAutoBookController::changeScreenFromFotoListToChooseStyle, choosingStyle);
    // The preview can be reached directly from the photo list, without passing through the choice
    // of style.
    withFotos->addTransition(source, &KXAutoBookController::changeScreenFromFotoListToStylePreview, preview);
    choosingStyle->addTransition(source, &KXAutoBookController::changeScreenFromChooseStyleToFotoList, withFotos);
    choosingStyle->addTransition(source, &KXAutoBookController::styleSelected, preview);
    // When the list runs empty, the style choice and the preview also fall back to noFotos, since
    // both stand on a list with photos.
    choosingStyle->addTransition(source, &KXAutoBookController::fotoListShowsNoFotos, noFotos);
    preview->addTransition(source, &KXAutoBookController::changeScreenFromStylePreviewToFotoList, withFotos);
    preview->addTransition(source, &KXAutoBookController::fotoListShowsNoFotos, noFotos);
    // Losing the style in the preview leads to the style choice, not to the photo list.
    preview->addTransition(source, &KXAutoBookController::noStyleSelected, choosingStyle);
    for (KXAutoBookScreenState* screen : {noFotos, withFotos, choosingStyle, preview}) {
        screen->addTransition(source, &KXAutoBookController::cancelClicked, none);
        screen->addTransition(source, &KXAutoBookController::nextClicked, none);
        screen->addTransition(source, &KXAutoBookController::resetStates, none);
    }
    // Meant for the time when none is active, as that leaf has no transition of its own for these
    // signals; it is then entered anew.
    region->addTransition(source, &KXAutoBookController::cancelClicked, none);
    region->addTransition(source, &KXAutoBookController::nextClicked, none);
    // Each kind of invocation starts at noFotos, even if the list already holds photos. The
    // controller has to emit fotoListShowsFotos afterwards to reach withFotos.
    none->addTransition(source, &KXAutoBookController::invokedFromSplitPage, noFotos);
    none->addTransition(source, &KXAutoBookController::invokedFromEditorAddFotos, noFotos);
    none->addTransition(source, &KXAutoBookController::invokedFromEditorNewProposal, noFotos);
    region->setInitialState(none);
}
