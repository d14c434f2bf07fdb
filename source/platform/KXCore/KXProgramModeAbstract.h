#pragma once

#include <QObject>

class KXControllerAbstract;

// A program mode: its id and the controller behind it.
class KXProgramModeAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXProgramModeAbstract(int id, QObject* parent = nullptr) : QObject(parent), myId(id) {}
    int modeID() const { return myId; }
    KXControllerAbstract* controller() const { return myController; }
    void setController(KXControllerAbstract* controller) { myController = controller; }

private:
    int myId;
    KXControllerAbstract* myController = nullptr;
};
