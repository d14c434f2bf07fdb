#pragma once

#include "KXSettings.h"

#include <QObject>

// The photo source of recognised faces. Its search root is the folder
// below which faces are looked for.
class KXFotoSourceControllerFaces : public QObject, public KXSettings
{
    Q_OBJECT

public:
    explicit KXFotoSourceControllerFaces(QObject* parent = nullptr)
        : QObject(parent), KXSettings(QStringLiteral("FaceRecognition")) {}

    QString searchRootFolder() const { return value(QStringLiteral("searchRootFolder")).toString(); }
    void setSearchRootFolder(const QString& folder) { writeEntry(QStringLiteral("searchRootFolder"), folder, true); }
    // Keeps the current search root across the next reset of the face
    // settings (after an update).
    void retainFaceRecognitionSearchRootFolder();
    QString retainedSearchRootFolder() const { return value(QStringLiteral("retainedSearchRootFolder")).toString(); }
};
