#include "KXBookTemplateListModel.h"

#include <QMimeData>

namespace {
const QString DESIGN_ELEMENT_ID = QStringLiteral("text/tav.bookTemplatesDesignElementId");
const QString DOUBLE_PAGE_INDEX = QStringLiteral("text/tav.bookTemplatesDoublePageIndex");
}

bool KXBookTemplateListModel::containsBookTemplate(const QMimeData* mimeData)
{
    return mimeData && !mimeData->data(DESIGN_ELEMENT_ID).trimmed().isEmpty();
}

bool KXBookTemplateListModel::readMimeData(const QMimeData* mimeData, KXDesignStyle& bookTemplate,
                                           int& doublePageIndex, int& alternativeIndex)
{
    if (!containsBookTemplate(mimeData))
        return false;
    const QString id = QString::fromUtf8(mimeData->data(DESIGN_ELEMENT_ID)).trimmed();
    bookTemplate = KXDesignStyle(KXDesignElementID(id), QString(), true);
    const QStringList indexes = QString::fromUtf8(mimeData->data(DOUBLE_PAGE_INDEX)).trimmed().split(QLatin1Char('/'));
    bool ok = false;
    const int index = indexes.value(0).toInt(&ok);
    if (ok)
        doublePageIndex = index;
    const int alternative = indexes.value(1).toInt(&ok);
    if (ok)
        alternativeIndex = alternative;
    return true;
}

void KXBookTemplateListModel::writeMimeData(const KXDesignStyle& bookTemplate, int doublePageIndex,
                                            int alternativeIndex, QMimeData* mimeData)
{
    mimeData->setData(DESIGN_ELEMENT_ID, bookTemplate.designElementID().toString().toUtf8());
    mimeData->setData(DOUBLE_PAGE_INDEX, QStringLiteral("%1/%2").arg(doublePageIndex).arg(alternativeIndex).toUtf8());
}
