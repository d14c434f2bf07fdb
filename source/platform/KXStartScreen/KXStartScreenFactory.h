#pragma once

class KXStartScreenControllerAbstract;
class QWidget;

// Builds a start page of one kind and gives its controller.
class KXStartScreenFactory
{
public:
    virtual ~KXStartScreenFactory() = default;
    virtual QWidget* createStartScreenWidget(QWidget* parent) = 0;
    virtual KXStartScreenControllerAbstract* startScreenController() = 0;
};
