#pragma once

#include "KXSingleton.h"

#include "KXHeadlineConfig.h"

#include <QAction>
#include <QMap>
#include <QObject>
#include <QPointer>

class QWidget;

// The window's headline bar: a button per headline item (home page,
// cart, preferences, ...) that triggers the item's action, and the menus of
// its configuration. It adapts to the program mode shown.
class KXHeadlineController : public QObject, public KXSingleton<KXHeadlineController>
{
    Q_OBJECT
    friend class KXSingleton<KXHeadlineController>;

public:
    void init(const QMap<int, QAction*>& items) { myItems = items; }
    QMap<int, QAction*> items() const { return myItems; }
    QWidget* createWidget(const KXHeadlineConfig& config, QWidget* parent, const QString& title);
    QWidget* widget() const { return myWidget; }
    KXHeadlineConfig config() const { return myConfig; }
    void updateBasedOnProgramMode(int modeId);
    int programMode() const { return myMode; }

signals:
    void programModeShown(int modeId);

private:
    KXHeadlineController() = default;
    int myMode = 0;
    QMap<int, QAction*> myItems;
    KXHeadlineConfig myConfig;
    QPointer<QWidget> myWidget;
};
