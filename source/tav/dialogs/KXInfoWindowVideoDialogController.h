#pragma once

#include "KXController.h"
#include "KXSingleton.h"

// Advertises videos in photo books once per run with an information window,
// while the user edits a book that can carry videos but holds none yet, and
// keeps the user's wish not to see it again.
class KXInfoWindowVideoDialogController : public KXController, public KXSingleton<KXInfoWindowVideoDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXInfoWindowVideoDialogController>;

public:
    void enable() { myDisabled = false; }
    void disable() { myDisabled = true; }
    bool isEnabled() const { return !myDisabled; }
    // Whether the window may still be shown in this run.
    bool showFlag() const { return myShow; }
    void checkAndDisplay();
    // The page list moves from row previousRow to currentRow.
    void checkOnPageChange(int previousRow, int currentRow);
    bool definedPageChangeHappened(int previousRow, int currentRow) const;
    bool thereAreVideosInThisBook() const;

public slots:
    // The book assistant's request: no condition, no log, no setting.
    void displayForAssistant();

private:
    KXInfoWindowVideoDialogController();
    bool necessaryConditionMet() const;
    void displayInfoDialog();

    bool myShow;
    bool myDisabled = false;
};
