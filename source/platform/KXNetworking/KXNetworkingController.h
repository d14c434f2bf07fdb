#pragma once

#include "KXNetworkingResult.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class KXNetworkingAction;

// Runs networking actions one after the other, synchronously, and keeps the
// result of the last one run (the first failing one stops the run). It owns
// its actions. run() shows the action's progress text while it runs and a
// failure as a German warning; runSilent() shows nothing. The progress
// texts shown are recorded (the last MAX_RECORDED_TEXTS of them, so that
// a long run of the program does not collect them without end), the
// warnings go through the prompt catalogue, so tests see both.
class KXNetworkingController
{
public:
    static constexpr int MAX_RECORDED_TEXTS = 64;

    explicit KXNetworkingController(KXNetworkingAction* action);
    explicit KXNetworkingController(const QList<KXNetworkingAction*>& actions);
    ~KXNetworkingController();
    KXNetworkingController(const KXNetworkingController&) = delete;
    KXNetworkingController& operator=(const KXNetworkingController&) = delete;

    // True when every action succeeded.
    bool run();
    bool runSilent();
    KXNetworkingResult result() const { return myResult; }
    KXNetworkingError error() const { return myResult.error(); }
    int errorCode() const { return myResult.errorCode(); }

    static QStringList shownProgressTexts();
    static void clearShownProgressTexts();

private:
    bool runActions(bool silent);

    std::vector<std::unique_ptr<KXNetworkingAction>> myActions;
    KXNetworkingResult myResult;
};
