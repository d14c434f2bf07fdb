#pragma once

#include <QStringList>

class KXCommandLineParserImporter;
class KXImporterController;
class QWidget;

// The whole importer run: reads the command line, switches logging on,
// builds the controller and the window, runs the event loop and tears
// everything down again. The launcher creates the QApplication first.
class KXImporterInitializer
{
public:
    // arguments: the command line to read; empty means the process's own.
    explicit KXImporterInitializer(const QStringList& arguments = QStringList()) : myArguments(arguments) {}
    virtual ~KXImporterInitializer();

    // The event loop's exit code.
    int run();
    void initializeLog();
    QWidget* startMainWindow(KXCommandLineParserImporter& parser);

private:
    QStringList myArguments;
    KXImporterController* myController = nullptr;
};
