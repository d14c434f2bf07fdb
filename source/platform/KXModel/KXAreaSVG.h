#pragma once

#include "KXAreaAbstract.h"
#include "KXDesignElementID.h"

// A vector design of a template placed on a page (area type 0x800): the
// design element it shows and the style sheet that colours it. Templates
// that change the page show through such areas.
class KXAreaSVG : public KXAreaAbstract
{
    Q_OBJECT

public:
    explicit KXAreaSVG(QObject* parent = nullptr) : KXAreaAbstract(KXAreaTypeSVG, parent) {}

    KXDesignElementID design() const { return myDesign; }
    void setDesign(const KXDesignElementID& design);
    QString currentCssSheetName() const { return myCssSheet; }
    void setCssSheetName(const QString& name);
    bool hasContent() const override { return myDesign.isValid(); }
    void clearContent() override { setDesign(KXDesignElementID()); }

protected:
    KXGraphicsItem* createOutputGraphicsItem() const override;
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXDesignElementID myDesign;
    QString myCssSheet;
};
