#pragma once

#include "KXAreaAbstractList.h"

#include <QColor>
#include <QObject>

class KXModel;

// Settings of areas that are not about their place: automatic image
// correction of photos, spell-check highlighting of texts, the custom
// colour of a double page's areas and the spot colour of texts. Every
// change of the product is one undo step; the highlighting is a view
// setting and is not undoable.
class KXAreaSettingController : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaSettingController(QObject* parent = nullptr);
    // Whether some photo with a valid photo uses one of the optimisations
    // (KXABOUsageIndicator flags).
    bool existFotoAreasWithABOSettings(int theABOUsageIndicator) const;

public slots:
    void setABKOnAreas(bool theABKStatus);
    void setABKOnArea(uint theAreaNumber, bool theABKStatus);
    void setABOStatusForFotosLike(int theABOUsageIndicator, bool theABOStatus);
    void setSyntaxHighlightingEnabled(bool on);
    void setCustomColor(QColor theColor);
    void enableSpotColor(bool enabled);

private:
    static KXModel* product();
    // Photo areas first, then photo background areas, each in page order.
    static KXAreaAbstractList fotoAreas(KXModel* model);
    static KXAreaAbstractList fotoAreasLike(KXModel* model, int aboUsageIndicator);
    static void setABK(const KXAreaAbstractList& areas, bool status);
};
