#pragma once

#include "KXAreaWithClipart.h"

// A clipart placed as an area of its own (area type 256). A pin made for
// a photo (following a map) carries that photo.
class KXAreaClipart : public KXAreaWithClipart
{
    Q_OBJECT

public:
    explicit KXAreaClipart(QObject* parent = nullptr) : KXAreaWithClipart(KXAreaTypeClipart, parent) {}
    bool hasContent() const override { return configuredClipart().isValid(); }
    void clearContent() override { setConfiguredClipart(KXConfiguredDecoration()); }
    KXFoto foto() const override { return myFoto; }
    // Undoable.
    void setFoto(const KXFoto& foto);

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXFoto myFoto;
};
