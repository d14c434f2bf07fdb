// Child process of the user layouts kill test: adds one user layout after
// the other and saves the file each time, printing the number of the layout
// once the file holding it is written. The test kills it at random moments.
#include "KXAreaType.h"
#include "KXTemplateRegistry.h"
#include "KXUserTemplateHandler.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    for (int i = 0;; ++i) {
        KXUnconfiguredTemplate layout = KXUnconfiguredTemplate::create(8);
        layout.setDesignElementID(KXDesignElementID(QStringLiteral("kill-%1").arg(i)));
        layout.setName(QStringLiteral("Layout %1").arg(i));
        // Many areas, so that a write takes a moment.
        for (int j = 0; j < 200; ++j)
            layout.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.001 * j, 0.1, 0.2, 0.3)));
        KXTemplateRegistry::instance()->insertTemplate(layout, false, true);
        if (!KXUserTemplateHandler::instance()->saveUserTemplates())
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
