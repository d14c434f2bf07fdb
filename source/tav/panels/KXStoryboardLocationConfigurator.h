#pragma once

#include "KXStoryboardLocation.h"

#include <QHash>
#include <QToolBar>

class KXModel;
class QAction;
class QMenu;
class QToolButton;

// The menu button of the editor's bottom line through which the user picks
// where the storyboard sits.
class KXStoryboardLocationConfigurator : public QToolBar
{
    Q_OBJECT

public:
    explicit KXStoryboardLocationConfigurator(QWidget* parent = nullptr);
    void configure(KXModel* model);
    QAction* findAction(const KXStoryboardLocation& location) const;

public slots:
    void actionFired();
    void updateLocation(const KXStoryboardLocation& location);

signals:
    void locationChanged(const KXStoryboardLocation& where);

private:
    QAction* createAction(const KXStoryboardLocation& location);
    QMenu* createMenu(QWidget* parent);
    void createViewButton();

    QHash<QAction*, KXStoryboardLocation> myLocations;
};
