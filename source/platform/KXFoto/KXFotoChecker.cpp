#include "KXFotoChecker.h"

#include <QSet>

KXFotoList KXFotoChecker::checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer*,
                                                  KXProgressDialogController*)
{
    KXFotoList checked;
    QSet<QString> seen;
    for (const KXFoto& foto : fotos) {
        if (foto.exists() && !seen.contains(foto.path())) {
            seen.insert(foto.path());
            checked << foto;
        }
    }
    return checked;
}
