#pragma once

#include "KXDesignStyle.h"

#include <QList>

class QMimeData;

// Design styles in drags: one style per line as id, name and book-template
// flag separated by tabs, under mimeType().
class KXDesignStyleList : public QList<KXDesignStyle>
{
public:
    using QList<KXDesignStyle>::QList;
    static QString mimeType() { return QStringLiteral("application/x-kx-design-styles"); }
    static bool containsStyle(const QMimeData* mimeData);
    // The first style of the drag; a null style when it holds none.
    static KXDesignStyle firstStyleIn(const QMimeData* mimeData);
    void writeTo(QMimeData* mimeData) const;
};
Q_DECLARE_METATYPE(KXDesignStyleList)
