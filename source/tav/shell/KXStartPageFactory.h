#pragma once

#include "KXModeFactory.h"

class KXStartScreenControllerAbstract;
class KXStartScreenFactory;

// Creates the start page mode (1): the start page of the configured kind
// (2 easy, 4 HTML) with its controller, wired to the program.
class KXStartPageFactory : public KXModeFactory
{
public:
    KXStartPageFactory();
    KXStartScreenFactory* createFactory() const;
    void createMode() override;
    void connectController(KXStartScreenControllerAbstract* controller);
    // The start page lists the recent projects and opens the one chosen.
    void connectRecentProjects(KXStartScreenControllerAbstract* controller);
    void registerProductChecker();
};
