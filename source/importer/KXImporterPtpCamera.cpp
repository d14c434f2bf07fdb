#include "KXImporterPtpCamera.h"

#include "KXImporterPtpSession.h"

#include <QUrlQuery>

#include <gphoto2/gphoto2-camera.h>
#include <gphoto2/gphoto2-list.h>

namespace {
const char* const SCHEME = "gphoto2";
const char* const PORT_KEY = "port";
}

KXImporterPtpCamera KXImporterPtpCamera::fromUrl(const QUrl& url)
{
    if (!isCameraUrl(url))
        return KXImporterPtpCamera();
    return KXImporterPtpCamera(url.path(), QUrlQuery(url).queryItemValue(QLatin1String(PORT_KEY), QUrl::FullyDecoded));
}

bool KXImporterPtpCamera::isCameraUrl(const QUrl& url)
{
    return url.scheme() == QLatin1String(SCHEME);
}

QUrl KXImporterPtpCamera::url() const
{
    QUrl url;
    url.setScheme(QLatin1String(SCHEME));
    url.setPath(myModel);
    QUrlQuery query;
    query.addQueryItem(QLatin1String(PORT_KEY), myPort);
    url.setQuery(query);
    return url;
}

bool KXImporterPtpCamera::detect(QList<KXImporterPtpCamera>* cameras, QString* error)
{
    cameras->clear();
    KXImporterPtpSession::Context context;
    CameraList* list = nullptr;
    gp_list_new(&list);
    int result = GP_OK;
    {
        // Detection loads the drivers, which is not safe beside another load.
        const std::lock_guard<std::mutex> lock(KXImporterPtpSession::driverMutex());
        result = gp_camera_autodetect(list, context.get());
    }
    for (int i = 0; result >= GP_OK && i < gp_list_count(list); ++i) {
        const char* model = nullptr;
        const char* port = nullptr;
        gp_list_get_name(list, i, &model);
        gp_list_get_value(list, i, &port);
        const QString portText = QString::fromUtf8(port);
        if (model && portText.startsWith(QLatin1String("usb:")))
            cameras->append(KXImporterPtpCamera(QString::fromUtf8(model), portText));
    }
    gp_list_free(list);
    if (result < GP_OK) {
        *error = KXImporterPtpSession::errorText(result);
        return false;
    }
    return true;
}
