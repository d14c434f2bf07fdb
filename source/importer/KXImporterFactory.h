#pragma once

class KXImporterController;
class KXImporterMainWindow;
class KXImporterScreenAbstract;

// Builds the importer window with its four steps in order and wires the
// steps to the controller.
class KXImporterFactory
{
public:
    explicit KXImporterFactory(KXImporterController* controller) : myController(controller) {}
    virtual ~KXImporterFactory() = default;

    KXImporterMainWindow* createMainWindow() const;

    KXImporterScreenAbstract* createScreenChooseTarget(KXImporterMainWindow* window) const;
    KXImporterScreenAbstract* createScreenConfigureClusters(KXImporterMainWindow* window) const;
    KXImporterScreenAbstract* createScreenConfigureRating(KXImporterMainWindow* window) const;
    KXImporterScreenAbstract* createScreenFinish(KXImporterMainWindow* window) const;

private:
    KXImporterController* myController;
};
