#pragma once

#include "KXConfiguredTemplate.h"
#include "KXSingleton.h"

#include <QObject>

class KXMirrorRule;
class KXPage;
class QDir;

// The user's own layouts: turns the arrangement of a page into a layout,
// registers it (with its mirrored variants), puts it on the page as one
// undo step, shows it in the layouts tab and keeps the user layouts file
// (KXTemplateRegistry::userLayoutsFile) in step with the registry. In
// master mode it also saves all layouts of the open product as layout
// collections beside the project file. Holds no state.
class KXUserTemplateHandler : public QObject, public KXSingleton<KXUserTemplateHandler>
{
    Q_OBJECT
    friend class KXSingleton<KXUserTemplateHandler>;

public:
    void addLayoutTemplateToUserLayouts(KXPage* page);
    void deleteLayoutTemplateFromUserLayouts(const KXUnconfiguredTemplate& layout);
    // Rewrites the user layouts file from the registry; false (after the
    // disk-access prompt) when it could not be written.
    bool saveUserTemplates();
    // Writes the layouts of the product's pages of the type to the
    // collection file beside the project file; false when nothing or not
    // all of it could be written (the disk-access prompt said so).
    bool saveLayoutCollection(int pageType, const QString& suffix);

public slots:
    void saveUserLayout();
    void saveAllLayouts();

private:
    KXUserTemplateHandler() { setObjectName(QStringLiteral("KXUserTemplateHandler")); }
    static QString userLayoutsFile();
    static bool isInMasterMode();
    static bool requestMirrorRule(KXMirrorRule* rule);
    static void registerTemplateAndItsMirrors(const KXConfiguredTemplate& layout);
    static KXTemplateList findRelevantUserTemplates();
    static void showTemplateOnLeftSide(const KXConfiguredTemplate& layout);
    static bool makeLayoutCollectionContentRelative(KXUnconfiguredTemplateList& layouts, const QDir& folder);
};
