#pragma once

#include "KXModel.h"
#include "KXModelSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// A product of one double page with the given title, saved below the folder
// (the folders on the way are made) for a test to open; gives the file's
// absolute path.
inline QString writeSavedProduct(const QString& folder, const QString& relativePath, const QString& title)
{
    const QString path = QFileInfo(QDir(folder).filePath(relativePath)).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    KXModel model;
    model.setTitle(title);
    model.setArticleId(1001);
    model.addScene();
    EXPECT_TRUE(KXModelSaver::save(model, path));
    return path;
}
