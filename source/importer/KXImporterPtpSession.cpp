/*
 * Talks to one camera through libgphoto2: open() finds the driver and the port and starts the
 * connection, then listFiles() walks the folders and fetch() copies single files to local paths.
 * The camera calls share one context, whose cancel function asks the caller's stop test. Library
 * result codes are carried along until a method ends, where fail() turns a negative one into a
 * German text and false. open() must have succeeded before files are listed or fetched.
 */
#include "KXImporterPtpSession.h"

#include "KXImporterPtpDrivers.h"

#include <QCoreApplication>
#include <QFile>

#include <gphoto2/gphoto2-abilities-list.h>
#include <gphoto2/gphoto2-camera.h>
#include <gphoto2/gphoto2-context.h>
#include <gphoto2/gphoto2-file.h>
#include <gphoto2/gphoto2-list.h>
#include <gphoto2/gphoto2-port-info-list.h>
#include <gphoto2/gphoto2-port-result.h>
#include <gphoto2/gphoto2-result.h>

#include <fcntl.h>
#include <unistd.h>

namespace {
QString sessionTr(const char* text)
{
    return QCoreApplication::translate("KXImporterPtpSession", text);
}

// The library calls this while it waits; the cancel answer makes the running camera call end with
// an error, which fail() then words as a stop.
GPContextFeedback askStop(GPContext*, void* data)
{
    const auto* context = static_cast<const KXImporterPtpSession::Context*>(data);
    return context->stopped() ? GP_CONTEXT_FEEDBACK_CANCEL : GP_CONTEXT_FEEDBACK_OK;
}

// The root already ends in a slash: "/" and "DCIM" give "/DCIM", and "/DCIM" and "100CANON" give
// "/DCIM/100CANON".
QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}
}

KXImporterPtpSession::Context::Context(const std::function<bool()>& stop) : myContext(gp_context_new()), myStop(stop)
{
    // The library keeps this pointer and hands it to askStop() as its data, so the context must
    // stay at its address; that is why it cannot be copied.
    gp_context_set_cancel_func(myContext, askStop, this);
}

KXImporterPtpSession::Context::~Context()
{
    gp_context_unref(myContext);
}

KXImporterPtpSession::KXImporterPtpSession(const std::function<bool()>& stop) : myContext(stop)
{
    gp_camera_new(&myCamera);
}

KXImporterPtpSession::~KXImporterPtpSession()
{
    // Only a camera whose init succeeded is exited. The context is a member and is released after
    // this body, so it is still there for the exit call.
    if (myOpen)
        gp_camera_exit(myCamera, myContext.get());
    gp_camera_unref(myCamera);
}

// Groups the codes by what the user can do about them: close another program, check the cable, or
// accept that a device or a file cannot be read. KXImporterPtpCamera::detect() uses it too,
// without a session.
QString KXImporterPtpSession::errorText(int result)
{
    switch (result) {
    case GP_ERROR_IO_USB_CLAIM:
    case GP_ERROR_IO_LOCK:
    case GP_ERROR_CAMERA_BUSY:
        return sessionTr("Die Kamera wird von einem anderen Programm verwendet. Bitte schließen Sie es und wählen Sie die "
                  "Kamera erneut.");
    case GP_ERROR_MODEL_NOT_FOUND:
    case GP_ERROR_NOT_SUPPORTED:
        return sessionTr("Dieses Gerät kann nicht als Kamera gelesen werden.");
    case GP_ERROR_IO_USB_FIND:
    case GP_ERROR_UNKNOWN_PORT:
    case GP_ERROR_IO_INIT:
    case GP_ERROR_IO:
    case GP_ERROR_IO_READ:
    case GP_ERROR_IO_WRITE:
    case GP_ERROR_TIMEOUT:
        return sessionTr("Die Verbindung zur Kamera ist unterbrochen. Bitte prüfen Sie das Kabel und ob die Kamera "
                  "eingeschaltet ist.");
    // Happens when a file is deleted on the camera between the listing and its fetch.
    case GP_ERROR_DIRECTORY_NOT_FOUND:
    case GP_ERROR_FILE_NOT_FOUND:
        return sessionTr("Eine Datei ist nicht mehr auf der Kamera.");
    case GP_ERROR_CANCEL:
        return sessionTr("Das Lesen der Kamera wurde abgebrochen.");
    // The number is shown so that an unexpected failure can still be told apart.
    default:
        return sessionTr("Die Kamera konnte nicht gelesen werden (Fehler %1).").arg(result);
    }
}

bool KXImporterPtpSession::fail(int result, QString* error) const
{
    // A stop asked for by the caller is no failure of the camera.
    *error = myContext.stopped() ? errorText(GP_ERROR_CANCEL) : errorText(result);
    return false;
}

// Each step runs only while the result is not negative, so the first failure passes down to the
// single check at the end, and the port list is freed on each path. The mutex covers the drivers
// and the port list, not the contact with the camera itself.
bool KXImporterPtpSession::open(const KXImporterPtpCamera& camera, QString* error)
{
    int result = GP_OK;
    {
        const std::lock_guard<std::mutex> lock(KXImporterPtpDrivers::mutex());
        CameraAbilitiesList* abilitiesList = KXImporterPtpDrivers::abilities(&result);
        GPPortInfoList* ports = nullptr;
        gp_port_info_list_new(&ports);
        const int model = result < GP_OK ? result
                                         : gp_abilities_list_lookup_model(abilitiesList, camera.model().toUtf8().constData());
        // The lookup gives an index into the driver list, or a negative code for a model that no
        // driver knows.
        if (model < GP_OK) {
            result = GP_ERROR_MODEL_NOT_FOUND;
        } else {
            CameraAbilities abilities;
            gp_abilities_list_get_abilities(abilitiesList, model, &abilities);
            result = gp_camera_set_abilities(myCamera, abilities);
        }
        if (result >= GP_OK)
            result = gp_port_info_list_load(ports);
        const int port = result < GP_OK ? result : gp_port_info_list_lookup_path(ports, camera.port().toUtf8().constData());
        // The port was noted at detection. A camera plugged in again since then sits on another
        // one, say "usb:001,006" instead of "usb:001,005", and the old path is no longer found;
        // the user is then told to check the connection.
        if (result >= GP_OK && port < GP_OK) {
            result = GP_ERROR_IO_USB_FIND;
        } else if (result >= GP_OK) {
            GPPortInfo info;
            gp_port_info_list_get_info(ports, port, &info);
            result = gp_camera_set_port_info(myCamera, info);
        }
        gp_port_info_list_free(ports);
    }
    if (result >= GP_OK)
        result = gp_camera_init(myCamera, myContext.get());
    if (result < GP_OK)
        return fail(result, error);
    myOpen = true;
    return true;
}

bool KXImporterPtpSession::listFiles(QList<File>* files, QString* error)
{
    files->clear();
    return listFolder(QStringLiteral("/"), files, error);
}

// Appends the files of this folder, then calls itself for each subfolder. The first folder that
// fails ends the whole walk with false; files found until then stay in the list.
bool KXImporterPtpSession::listFolder(const QString& folder, QList<File>* files, QString* error)
{
    if (myContext.stopped())
        return fail(GP_ERROR_CANCEL, error);
    const QByteArray folderName = folder.toUtf8();
    CameraList* list = nullptr;
    gp_list_new(&list);
    int result = gp_camera_folder_list_files(myCamera, folderName.constData(), list, myContext.get());
    QStringList names;
    for (int i = 0; result >= GP_OK && i < gp_list_count(list); ++i) {
        const char* name = nullptr;
        gp_list_get_name(list, i, &name);
        names << QString::fromUtf8(name);
    }
    for (const QString& name : qAsConst(names)) {
        File file;
        file.folder = folder;
        file.name = name;
        CameraFileInfo info;
        // A camera that gives no details does not lose the file: it is listed with size -1 and an
        // invalid time. The field bits tell which values were really filled in, and a time of 0
        // counts as none.
        if (gp_camera_file_get_info(myCamera, folderName.constData(), name.toUtf8().constData(), &info,
                                    myContext.get()) >= GP_OK) {
            if (info.file.fields & GP_FILE_INFO_SIZE)
                file.size = qint64(info.file.size);
            if ((info.file.fields & GP_FILE_INFO_MTIME) && info.file.mtime > 0)
                file.modified = QDateTime::fromSecsSinceEpoch(info.file.mtime);
        }
        files->append(file);
    }
    QStringList folders;
    // The same list is used again for the subfolders; the file names were copied out of it above.
    gp_list_reset(list);
    if (result >= GP_OK)
        result = gp_camera_folder_list_folders(myCamera, folderName.constData(), list, myContext.get());
    for (int i = 0; result >= GP_OK && i < gp_list_count(list); ++i) {
        const char* name = nullptr;
        gp_list_get_name(list, i, &name);
        folders << joined(folder, QString::fromUtf8(name));
    }
    // Freed before the descent, so that a deep folder tree does not hold one list for each level.
    gp_list_free(list);
    if (result < GP_OK)
        return fail(result, error);
    for (const QString& sub : qAsConst(folders)) {
        if (!listFolder(sub, files, error))
            return false;
    }
    return true;
}

bool KXImporterPtpSession::fetch(const File& file, const QString& localPath, QString* error)
{
    const int output = ::open(QFile::encodeName(localPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        *error = sessionTr("Die Datei %1 der Kamera konnte nicht zwischengespeichert werden.").arg(file.name);
        return false;
    }
    // The library closes the descriptor it is given when the file goes.
    CameraFile* cameraFile = nullptr;
    int result = gp_file_new_from_fd(&cameraFile, output);
    // Without a file object the descriptor is still ours to close.
    if (result < GP_OK) {
        ::close(output);
        return fail(result, error);
    }
    result = gp_camera_file_get(myCamera, file.folder.toUtf8().constData(), file.name.toUtf8().constData(),
                                GP_FILE_TYPE_NORMAL, cameraFile, myContext.get());
    // Freed before the result is looked at, so the descriptor is closed on success and on failure.
    // After a failure a partial file can remain at the local path, and the caller removes it.
    gp_file_free(cameraFile);
    if (result < GP_OK)
        return fail(result, error);
    return true;
}
