#pragma once

#include "KXDecorationClipart.h"
#include "KXDecorationMask.h"
#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <memory>

class QMimeData;

// The known cliparts and masks. Drags carry decorations by their design
// element ids, one per line, under mimeType().
class KXDecorationRegistry : public KXSingleton<KXDecorationRegistry>
{
    friend class KXSingleton<KXDecorationRegistry>;

public:
    static QString mimeType() { return QStringLiteral("application/x-kx-decoration-ids"); }
    // Takes the decoration; one of the same id goes.
    void add(KXAbstractDecoration* decoration);
    KXDecorationClipart* clipart(const KXDesignElementID& id) const;
    KXDecorationMask* mask(const KXDesignElementID& id) const;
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

    QHash<QString, std::shared_ptr<KXAbstractDecoration>> myDecorations;
    QHash<QString, QString> myImageFiles;
    QList<KXDesignElementID> myReadIds;
};
