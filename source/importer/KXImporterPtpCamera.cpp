/*
 * Turns a camera's model and port into a URL and back, and asks libgphoto2 which cameras are on
 * USB. url() and fromUrl() share the scheme and the port key below, so what one writes the other
 * reads. detect() takes the kept drivers and a fresh port list under the drivers' mutex, then
 * copies the matches into the caller's list; the library's result code decides between true and a
 * reason in *error.
 */
#include "KXImporterPtpCamera.h"

#include "KXImporterPtpDrivers.h"
#include "KXImporterPtpSession.h"

#include <QUrlQuery>

#include <gphoto2/gphoto2-abilities-list.h>
#include <gphoto2/gphoto2-camera.h>
#include <gphoto2/gphoto2-list.h>
#include <gphoto2/gphoto2-port-info-list.h>

namespace {
const char* const SCHEME = "gphoto2";
const char* const PORT_KEY = "port";
}

KXImporterPtpCamera KXImporterPtpCamera::fromUrl(const QUrl& url)
{
    // A URL of another scheme gives an empty camera, for which isValid() is false.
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
    // Cleared first, so that a failed look leaves an empty list and not the cameras of an earlier
    // one.
    cameras->clear();
    KXImporterPtpSession::Context context;
    CameraList* list = nullptr;
    gp_list_new(&list);
    int result = GP_OK;
    {
        // The ports are read anew at each look (a camera may have come);
        // the drivers once. Not safe beside another load.
        const std::lock_guard<std::mutex> lock(KXImporterPtpDrivers::mutex());
        CameraAbilitiesList* drivers = KXImporterPtpDrivers::abilities(&result);
        if (drivers) {
            GPPortInfoList* ports = nullptr;
            gp_port_info_list_new(&ports);
            result = gp_port_info_list_load(ports);
            if (result >= GP_OK)
                result = gp_abilities_list_detect(drivers, ports, list, context.get());
            gp_port_info_list_free(ports);
        }
    }
    // A negative result from the steps above skips the loop. The texts belong to the list, so they
    // are copied before it is freed.
    for (int i = 0; result >= GP_OK && i < gp_list_count(list); ++i) {
        const char* model = nullptr;
        const char* port = nullptr;
        gp_list_get_name(list, i, &model);
        gp_list_get_value(list, i, &port);
        const QString portText = QString::fromUtf8(port);
        // "usb:" alone is the library's entry for any USB device, no camera.
        if (model && portText.startsWith(QLatin1String("usb:")) && portText != QLatin1String("usb:"))
            cameras->append(KXImporterPtpCamera(QString::fromUtf8(model), portText));
    }
    gp_list_free(list);
    if (result < GP_OK) {
        *error = KXImporterPtpSession::errorText(result);
        return false;
    }
    return true;
}
