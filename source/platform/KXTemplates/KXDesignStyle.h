#pragma once

#include "KXDesignElementID.h"

#include <QMetaType>
#include <QString>

// A design style: a coordinated set of layouts, backgrounds and decorations
// applied to ranges of pages. A book template is a design style that brings
// the content of whole double pages.
class KXDesignStyle
{
public:
    KXDesignStyle() = default;
    KXDesignStyle(const KXDesignElementID& id, const QString& visibleName, bool bookTemplate = false)
        : myId(id), myName(visibleName), myBookTemplate(bookTemplate)
    {
    }
    bool isValid() const { return myId.isValid(); }
    bool isNull() const { return !isValid(); }
    KXDesignElementID designElementID() const { return myId; }
    QString visibleName() const { return myName; }
    bool isBookTemplate() const { return myBookTemplate; }
    bool operator==(const KXDesignStyle& other) const { return myId == other.myId; }

private:
    KXDesignElementID myId;
    QString myName;
    bool myBookTemplate = false;
};

Q_DECLARE_METATYPE(KXDesignStyle)
