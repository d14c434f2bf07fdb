#pragma once

#include "KXAreaWithClipart.h"

// A clipart placed as an area of its own (area type 256).
class KXAreaClipart : public KXAreaWithClipart
{
    Q_OBJECT

public:
    explicit KXAreaClipart(QObject* parent = nullptr) : KXAreaWithClipart(KXAreaTypeClipart, parent) {}
    bool hasContent() const override { return configuredClipart().isValid(); }
    void clearContent() override { setConfiguredClipart(KXConfiguredDecoration()); }

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;
};
