#pragma once

#include "KXWebViewBackend.h"

#include <QString>

class QWidget;

// Loads the web engine module on the first web view of the run; it stays
// loaded until the program ends. The module is looked for next to this
// library, then next to the program.
class KXWebEngineModule
{
public:
    static const QString DEFAULT_FILE_NAME;

    // A backend with a new view under the parent; nullptr (and a warning
    // naming the file) when the module cannot be loaded.
    static KXWebViewBackend* createBackend(QWidget* parent, KXWebViewBackend::CertificatePolicy policy);

    // Another file name to look for (a test names a missing one); an empty
    // name restores the default. The next view loads anew.
    static void setFileName(const QString& fileName);

private:
    static KXWebViewBackend::Factory factory();
};
