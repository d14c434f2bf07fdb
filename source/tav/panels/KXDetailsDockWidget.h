#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXDockWidget.h"

#include <memory>

class QLabel;
class QStackedWidget;

// The right dock of the editor: one details page per kind of selection plus
// the two general pages (arranging, decorating), one page visible at a time.
// The visible page's action of the details group stays checked.
class KXDetailsDockWidget : public KXDockWidget
{
    Q_OBJECT

public:
    enum StackItem {
        NoDetail = 0,
        LayoutDetail = 1,
        SceneDetail = 2,
        DecorationDetail = 4,
        SceneCalendarDetail = 8,
        SceneBookDetail = 16,
        FotoDetail = 32,
        TextDetail = 64,
        MapsDetail = 128,
        ClipartDetail = 256,
        CalendariumDetail = 512,
        OsmDetail = 1024
    };
    // Every page but the two general ones.
    static const int CONTENT_DETAILS = 0x7FA;
    // The pages a selection may open the dock with by itself.
    static const int AUTOMATICALLY_OPENED_DETAILS = 0x7E0;
    static const int DETAILS_ACTION_GROUP = 54;
    static const int CONTENT_ACTION = 601;
    static const int LAYOUT_ACTION = 602;
    static const int DECORATION_ACTION = 603;

    explicit KXDetailsDockWidget(QWidget* parent);
    ~KXDetailsDockWidget() override;

    using KXDockWidget::raise;
    using KXDockWidget::windowTitle;

    // Adding an item again replaces its page and title.
    void addStackItem(StackItem item, QWidget* widget, const QString& title);
    QStackedWidget* stackedWidget() const;

    // The double-page page that fits the edited product's article class.
    StackItem sceneDetail() const;
    StackItem stackItemFor(const KXAreaType& areaType) const;
    StackItem appropriateStackItem(const KXAreaAbstractList& areas) const;
    StackItem currentStackItem() const;
    QWidget* stackWidget(StackItem item) const;
    QString windowTitle(StackItem item) const;
    StackItem typeOf(QWidget* widget) const;
    StackItem mostRecentContentDetail() const;

    int actionForCurrentStackItem() const;
    void checkCurrentStackItemControl();

    void raise(StackItem item);
    void hardRaiseAppropriateDetail(const KXAreaType& areaType);
    void softRaiseAppropriateDetail(const KXAreaAbstractList& areas);
    void showAndRaiseIfNecessary(const KXAreaAbstractList& areas);
    void showAndRaiseUnconditionally();
    void raiseLayoutDetail();
    void raiseDecorationDetail();
    void raiseContentDetail();

    bool isContentDetail(StackItem item) const;
    void recordMostRecentContent(StackItem item);
    bool itIsNotDangerousToOpen(const KXAreaAbstractList& areas) const;
    void uncheckAllDetailsActions();
    void expandDisclosureForDetail() const;

    QLabel* osmAttributionLabel() const;

protected slots:
    void updateOsmText();

protected:
    bool event(QEvent* event) override;

private:
    // Gives back to a window that has become smaller what the dock takes beyond its share.
    void fitIntoWindow();
    QWidget* createOsmPage(QWidget* parent);

    class Private;
    std::unique_ptr<Private> d;
};
