#pragma once

#include "KXAbstractDecorationList.h"
#include "KXClipartConfiguration.h"
#include "KXConfiguredDecoration.h"
#include "KXDecorationClipart.h"
#include "KXDecorationMask.h"
#include "KXJigKey.h"
#include "KXSingleton.h"
#include "KXXMLBasedRegistry.h"

#include <QHash>
#include <QList>
#include <memory>

class QMimeData;

// The known cliparts and masks. Drags carry decorations by their design
// element ids, one per line, under mimeType(). The user's own templates (a
// decoration with its colours, spot colour and mirroring) are kept as one
// XML file each in the folder "usertemplates" of the data folder and read
// again by init(). The bundled catalogue "decorations.xml" names each
// decoration's kind, picture and categories:
//   <clipart id="127515" file="cliparts/clipart_ballon.svg" categories="Urlaub,Kinder"/>
//   <mask id="227001" file="masks/mask_oval.svg" primary="#frames" restrictions="#linnencapable"/>
// (comma-separated internal names; types 1, 16 and 32). Pictures in the
// "cliparts" folder that the catalogue does not name are cliparts without
// categories. reloaded() follows every read that brought new decorations.
class KXDecorationRegistry : public KXXMLBasedRegistry, public KXSingleton<KXDecorationRegistry>
{
    friend class KXSingleton<KXDecorationRegistry>;

public:
    static QString mimeType() { return QStringLiteral("application/x-kx-decoration-ids"); }
    // Takes the decoration; one of the same id goes.
    void add(KXAbstractDecoration* decoration);
    // Adds a decoration that is new to the user (installed, saved by them):
    // it is the last added of its kind until asked for, and the lists reload.
    void insertDecoration(KXAbstractDecoration* decoration);
    // The decoration of the jig type added last by insertDecoration() or a
    // saved template; null when none came since the last question.
    KXAbstractDecoration* consumeLastAddedDecoration(int jigType);
    // All known decorations, ordered by id.
    KXAbstractDecorationList decorations() const;
    // The categories of all decorations.
    KXThematicCategorySet allCategories() const;
    KXDecorationClipart* clipart(const KXDesignElementID& id) const;
    KXDecorationMask* mask(const KXDesignElementID& id) const;
    // Any decoration of the id; null when unknown.
    KXAbstractDecoration* decoration(const KXDesignElementID& id) const { return find(id); }
    KXDecorationClipart* findClipart(const KXJigKey& key) const { return clipart(key.designElementID()); }

    // Keep a configured decoration as the user's own template; the key of
    // the new template, invalid when it could not be written. A clipart
    // and a masked frame become cliparts, a mask a mask.
    KXJigKey saveClipartTemplate(const KXAbstractDecoration* decoration, const KXClipartConfiguration& configuration);
    KXJigKey saveMaskFrameTemplate(const KXAbstractDecoration* decoration, const KXClipartConfiguration& configuration);
    KXJigKey saveMaskTemplate(const KXConfiguredDecoration& decoration);
    // The configuration a user template was saved with.
    KXClipartConfiguration templateConfiguration(const KXDesignElementID& id) const;
    static QString userTemplateFolder();
    // The known cliparts of the drag, in its order.
    QList<KXDecorationClipart*> findCliparts(const QMimeData* mimeData) const;
    // The first known mask of the drag, or none.
    KXDecorationMask* findMask(const QMimeData* mimeData) const;
    static void writeIds(const QList<KXDesignElementID>& ids, QMimeData* mimeData);

    // Reads the bundled cliparts (the "cliparts" resource folder: one image
    // file each, named after its design element id); again only after new
    // files came.
    void init();
    // The ids read by init() since the last call.
    QList<KXDesignElementID> consumeReadDecorations();
    // The known cliparts, ordered by id.
    QList<KXDecorationClipart*> cliparts() const;
    // The picture of a bundled decoration; empty when it has none.
    QString imageFile(const KXDesignElementID& id) const;

private:
    KXDecorationRegistry() = default;
    static QList<KXDesignElementID> readIds(const QMimeData* mimeData);
    KXAbstractDecoration* find(const KXDesignElementID& id) const;
    KXJigKey saveTemplate(const QString& kind, const KXAbstractDecoration* decoration,
                          const KXClipartConfiguration& configuration);
    void readUserTemplates();
    // The catalogue's decorations not known yet; answers how many came.
    int readCatalogue();
    void addUserTemplate(const QString& kind, const KXDesignElementID& id, const KXAbstractDecoration* base,
                         const KXClipartConfiguration& configuration);

    QHash<QString, std::shared_ptr<KXAbstractDecoration>> myDecorations;
    QHash<QString, QString> myImageFiles;
    QList<KXDesignElementID> myReadIds;
    QHash<QString, KXClipartConfiguration> myTemplateConfigurations;
    QHash<int, KXDesignElementID> myLastAdded;
};
