#pragma once

#include "KXArticle.h"
#include "KXAreaAbstractList.h"
#include "KXConfiguredTemplate.h"
#include "KXDockWidgetManager.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include "KXCalendarDesignSelectionWidget.h"

class KXCalendariumFlow;
class KXModel;
class KXModelCalendar;

// Runs the calendar design selection inside the editor: its page takes the
// page canvas's place in the editor's main stack while the docks, the
// storyboard and the details dock are hidden; an accepted design is
// applied to the calendar (a design calendar as a whole, a creative one
// page by page keeping the pages' photos, as one undo step) before the
// editor comes back. Created once by the editor controller.
class KXCalendarDesignSelectionController : public QObject
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionController();

    // Shows the page for the open calendar; returnToEditor is what the
    // page's back button does: true back to the editor, false home.
    // Another product leaves everything as it is.
    void selectDifferentTemplateCategoryGroupForCalendar(bool returnToEditor);
    // The page is the main stack's current widget.
    bool calendarAssistantIsRunning() const;
    KXModel* photoFunModel() const;
    // The layouts a calendar strip can hang under (Block, Linear, 3-Monat)
    // when the calendar has one, else none.
    KXCalendariumFlow calendariumFlow() const;
    KXArticle article() const;
    // Null before the first entry.
    KXCalendarDesignSelectionWidget* selectionPage() const { return myPage; }

    // The steps of accepting a design.
    void initCalendarModel(KXCalendarDesignSelectionWidget* page);
    void initDesignCalendar(const KXConfiguredTemplate& design);
    void initCreativeCalendar(const KXConfiguredTemplate& design, const KXConfiguredTemplate& background,
                              const QString& cssStyle);
    // The layout for a page of the type that holds the areas; the design
    // itself when none fits.
    KXConfiguredTemplate findMostSuitableTemplate(const KXAreaAbstractList& areas,
                                                  const KXConfiguredTemplate& reference, int pageType) const;
    // Puts the calendar strip on or takes it off, as the page shows it.
    void updateWoodenStripAddOn() const;

    // The design a new calendar of the article opens with: the first of the
    // design list (highest rank first, a design calendar in its default
    // colour). Its month-page template; invalid without designs.
    static KXConfiguredTemplate firstDesign(const KXArticle& article);
    // Applies firstDesign to the open calendar as accepting it on the page
    // does; false (and no change) for another product or without designs.
    bool applyFirstDesign();

signals:
    void templatesInBookChanged();
    void calendarAssistantIsRunningChanged();

protected slots:
    void exit();
    void exitAccept();
    void onReject(bool returnToEditor);
    void onCalendarAssistantIsRunningChanged();

private:
    KXModelCalendar* calendarModel() const;
    void createPage(QWidget* mainStack);

    // The stack owns the page; should it go with the stack, the next entry makes a new one.
    QPointer<KXCalendarDesignSelectionWidget> myPage;
    QSet<KXDockWidgetManager::DockWidgetType> mySavedDocks;
    QPointer<QWidget> myPreviousCentralWidget;
    bool myStoryboardWasVisible = false;
};
