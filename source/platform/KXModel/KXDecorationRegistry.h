#pragma once

#include "KXClipartConfiguration.h"
#include "KXConfiguredDecoration.h"
#include "KXDecorationClipart.h"
#include "KXDecorationMask.h"
#include "KXJigKey.h"
#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <memory>

class QMimeData;

// The known cliparts and masks. Drags carry decorations by their design
// element ids, one per line, under mimeType(). The user's own templates (a
// decoration with its colours, spot colour and mirroring) are kept as one
// XML file each in the folder "usertemplates" of the data folder and read
// again by init().
class KXDecorationRegistry : public KXSingleton<KXDecorationRegistry>
{
    friend class KXSingleton<KXDecorationRegistry>;

public:
    static QString mimeType() { return QStringLiteral("application/x-kx-decoration-ids"); }
    // Takes the decoration; one of the same id goes.
    void add(KXAbstractDecoration* decoration);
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
    void addUserTemplate(const QString& kind, const KXDesignElementID& id, const KXAbstractDecoration* base,
                         const KXClipartConfiguration& configuration);

    QHash<QString, std::shared_ptr<KXAbstractDecoration>> myDecorations;
    QHash<QString, QString> myImageFiles;
    QList<KXDesignElementID> myReadIds;
    QHash<QString, KXClipartConfiguration> myTemplateConfigurations;
};
