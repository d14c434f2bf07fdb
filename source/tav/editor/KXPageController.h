#pragma once

#include <QObject>

class KXAutoBookController;
class KXModel;
class KXPageNavigationController;
class KXScene;

// The editor's page operations on the edited product; every change is one
// undo step. It keeps no state and asks the editor each time.
class KXPageController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageController(QObject* parent = nullptr);
    // Double pages added or removed at once.
    static const int PAGE_CHUNK = 1;

public slots:
    // One more (fewer) double page at the end; while the book assistant runs
    // the count goes to it instead.
    void appendPageChunk();
    void removeLastPageChunk();

signals:
    void pageChunkAppended();

private:
    KXModel* model() const;
    KXPageNavigationController* pageNavigationController() const;
    KXAutoBookController* autoBookController() const;
};
