#pragma once

#include <QObject>

class QWidget;

// Tells once that a page has been painted the first time: the page or one
// of the widgets on it when it was watched. One watcher per page, shared
// by everything that waits for that paint; it lives as long as the page.
class KXFirstPaintWatcher : public QObject
{
    Q_OBJECT

public:
    // The page's watcher, made on the first call.
    static KXFirstPaintWatcher* of(QWidget* page);
    bool hasPainted() const { return myPainted; }

signals:
    // After the paint and its flush to the screen, in the next turn of the
    // event loop; receivers are called in the order they connected.
    void painted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KXFirstPaintWatcher(QWidget* page);

    bool myPainted = false;
    bool mySeen = false;
};
