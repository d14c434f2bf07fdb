// Child process of the registry kill test: starts from a history of
// 20,000 imported photos, then registers one more photo at a time (each a
// save of the whole file). It prints "saving <n>" before the n-th save and
// "<n>" once it is written; the test kills it at a random moment.
#include "KXAlreadyImportedFotosRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const int HISTORY = 20000;
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir photos;
    const QString registry = KXAlreadyImportedFotosRegistry::instance()->saveLocation().absoluteFilePath();
    KXAlreadyImportedFotosRegistry::deleteInstance();
    QFile history(registry);
    if (!history.open(QIODevice::WriteOnly))
        return 2;
    history.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fotos>\n");
    for (int i = 0; i < HISTORY; ++i)
        history.write(QStringLiteral("<foto name=\"OLD_%1.JPG\" epoch=\"%2\" size=\"%3\"/>\n")
                          .arg(i).arg(1600000000 + i).arg(1000 + i).toUtf8());
    history.write("</fotos>\n");
    history.close();
    KXAlreadyImportedFotosRegistry* imported = KXAlreadyImportedFotosRegistry::instance();
    for (unsigned n = 1;; ++n) {
        const QString path = photos.filePath(QStringLiteral("NEW_%1.JPG").arg(n));
        QFile photo(path);
        photo.open(QIODevice::WriteOnly);
        photo.write("jpeg");
        photo.close();
        std::printf("saving %u\n", n);
        std::fflush(stdout);
        imported->registerFotos({KXFoto(path)});
        std::printf("%u\n", n);
        std::fflush(stdout);
    }
}
