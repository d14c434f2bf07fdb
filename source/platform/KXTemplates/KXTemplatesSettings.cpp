/*
 * Keeps the path of the preview photo under a single key, where an empty path stands for no photo.
 */
#include "KXTemplatesSettings.h"

#include "KXRequestDiskAccess.h"

#include <QCoreApplication>

namespace {
const QString KEY = QStringLiteral("previewFoto");
}

QString KXTemplatesSettings::previewFoto() const
{
    return value(KEY).toString();
}

void KXTemplatesSettings::setPreviewFoto(const QString& path)
{
    // Clearing deletes the entry instead of storing an empty string, so setFoto() can hand on an
    // empty path, whether to remove the photo or after a cancelled dialog.
    if (path.isEmpty())
        deleteEntry(KEY);
    else
        writeEntry(KEY, path, true);
}

void KXTemplatesSettings::setFoto(QWidget*)
{
    if (!previewFoto().isEmpty()) {
        setPreviewFoto(QString());
        return;
    }
    setPreviewFoto(KXRequestDiskAccess::instance()->getOpenFileName(
        0, QString(), QCoreApplication::translate("KXTemplatesSettings", "Vorschaufoto wählen"),
        QCoreApplication::translate("KXTemplatesSettings", "Bilder (*.jpg *.jpeg *.png *.bmp)")));
}
