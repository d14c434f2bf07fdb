#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// What a template thumbnail is drawn for: the template and the size wanted.
struct KXTemplateThumbnailContext
{
    QString templateId;
    QSize size;
    bool operator==(const KXTemplateThumbnailContext& o) const { return templateId == o.templateId && size == o.size; }
};
Q_DECLARE_METATYPE(KXTemplateThumbnailContext)
