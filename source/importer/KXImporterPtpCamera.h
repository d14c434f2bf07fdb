#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A camera or phone that libgphoto2 reaches over USB (PTP, and the like):
// its model, which chooses the driver, and its port ("usb:001,005"). The
// source node's URL carries both: "gphoto2:<model>?port=<port>", so that
// what is kept per device (the automatic start) stays with the model when
// the camera comes back on another port.
class KXImporterPtpCamera
{
public:
    KXImporterPtpCamera() = default;
    KXImporterPtpCamera(const QString& model, const QString& port) : myModel(model), myPort(port) {}

    static KXImporterPtpCamera fromUrl(const QUrl& url);
    static bool isCameraUrl(const QUrl& url);
    QUrl url() const;

    QString model() const { return myModel; }
    QString port() const { return myPort; }
    bool isValid() const { return !myModel.isEmpty() && !myPort.isEmpty(); }

    // The cameras on USB now. Ports of mass-storage devices are left out:
    // the desktop mounts those, and they are read as mounted folders.
    // False, with a German reason, when the library cannot look.
    static bool detect(QList<KXImporterPtpCamera>* cameras, QString* error);

    bool operator==(const KXImporterPtpCamera& other) const
    {
        return myModel == other.myModel && myPort == other.myPort;
    }

private:
    QString myModel;
    QString myPort;
};
