#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QString>

class QWidget;

// Settings of the template previews: the user's own photo that previews
// show in their photo areas (persisted as a file path; empty for none).
class KXTemplatesSettings : public KXSettings, public KXSingleton<KXTemplatesSettings>
{
    friend class KXSingleton<KXTemplatesSettings>;

public:
    QString previewFoto() const;
    void setPreviewFoto(const QString& path);
    // Toggles the preview photo: a set one is removed; otherwise the user
    // picks an image file (a cancelled choice leaves none).
    void setFoto(QWidget* parent);

private:
    KXTemplatesSettings() : KXSettings(QStringLiteral("Templates")) {}
};
