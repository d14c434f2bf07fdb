// Child process of the crash recovery test: the whole interactive program,
// started as main() starts it, with a prompt answerer instead of a user and
// commands on standard input instead of clicks.
//
// Argument: what to do with the recovery dialog: "restore" presses
// "Wiederherstellung starten", anything else cancels it. Each offered
// project is printed as "offered <copy>". Every other prompt gets its
// default answer, and a message box is printed as "prompt <object name>"
// followed by "told <its text on one line>".
//
// Printed once the start actions are done: "started".
// Commands, one a line:
//   edit <title>  opens a new product with that title in the editor, lets
//                 the autosave timer fire at once and prints
//                 "autosaved <copy>" when the copy is written;
//   new <title>   opens a new product with that title in the editor, with
//                 no autosave yet;
//   grow <title>  gives the product that title and more double pages than
//                 a project file may hold, lets the autosave timer fire and
//                 prints "autosaved <copy>" when the save is over;
//   longtext <title>  gives the product that title and a text area with a
//                 text longer than a project file may hold, lets the
//                 autosave timer fire and prints "autosaved <copy>";
//   state         prints "state mode=<mode> title=<title> texts=<number of
//                 text areas with text> region=<folder>";
//   quit          closes the main window as the user does.
#include "KXApplication.h"
#include "KXApplicationController.h"
#include "KXAreaText.h"
#include "KXArticle.h"
#include "KXBackgroundJobManager.h"
#include "KXCrashRecoveryController.h"
#include "KXCrashRecoveryDialog.h"
#include "KXEditorLauncher.h"
#include "KXEditorStartParameter.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXProjectFileCheck.h"
#include "KXProgramConfig.h"
#include "KXProgramInitializer.h"
#include "KXRequest.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// What the armed timer does after its delay.
void autosave(KXModel* product)
{
    product->setChanged();
    KXSaveInBackground* autosave = KXSaveInBackground::instance();
    autosave->timer()->stop();
    autosave->onTimeout();
    // A big product's document is built between the turns of the loop first.
    while (autosave->isTakingSnapshot())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    KXBackgroundJobManager::instance()->waitUntilIdle(30000);
    // The job's message to the user comes through the event loop.
    QCoreApplication::processEvents();
    say(QStringLiteral("autosaved ") + KXModelLoadController::autoRestoreFile(*product));
}

KXModel* open(const QString& title)
{
    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(KXArticle::createFromArticleId(1001));
    KXEditorLauncher::instance()->enterEditorMode(parameter);
    KXModel* product = KXPhotoFunController::instance()->model();
    product->setTitle(title);
    return product;
}

void edit(const QString& title)
{
    autosave(open(title));
}

void addLongText(const QString& title)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    product->setTitle(title);
    KXPage* page = product->scenes().first()->pages().first();
    auto* text = page->addArea<KXAreaText>(KXAreaTypeText);
    text->setRect(QRectF(100, 100, 1000, 600));
    text->setHtml(QString(int(KXProjectFileCheck::MAX_TEXT_BYTES) + 1024, QLatin1Char('a')));
    autosave(product);
}

int textAreas(const KXModel* product)
{
    int count = 0;
    for (const KXScene* scene : product->scenes()) {
        for (const KXAreaAbstract* area : scene->areas()) {
            if (const auto* text = qobject_cast<const KXAreaText*>(area))
                count += text->hasContent() ? 1 : 0;
        }
    }
    return count;
}

void grow(const QString& title)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    product->setTitle(title);
    while (product->scenes().size() <= KXProjectFileCheck::MAX_DOUBLE_PAGES)
        product->addScene();
    autosave(product);
}

void state()
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const QString title = editor->hasProduct() ? editor->model()->title() : QString();
    const QString region =
        editor->hasProduct() ? QFileInfo(KXModelLoadController::autoRestoreFile(*editor->model())).absolutePath()
                             : QString();
    say(QStringLiteral("state mode=%1 title=%2 texts=%3 region=%4")
            .arg(KXApplicationController::instance()->currentModeID())
            .arg(title)
            .arg(editor->hasProduct() ? textAreas(editor->model()) : 0)
            .arg(region));
}

void runCommand(const QString& line)
{
    if (line.startsWith(QLatin1String("edit ")))
        edit(line.mid(5));
    else if (line.startsWith(QLatin1String("new ")))
        open(line.mid(4));
    else if (line.startsWith(QLatin1String("grow ")))
        grow(line.mid(5));
    else if (line.startsWith(QLatin1String("longtext ")))
        addLongText(line.mid(9));
    else if (line == QLatin1String("state"))
        state();
    else if (line == QLatin1String("quit"))
        KXMainWindow::instance()->close();
}
}

int main(int argc, char** argv)
{
    const bool restore = argc > 1 && qstrcmp(argv[1], "restore") == 0;
    KXPlatformIndependent::instance()->setup(QString::fromLocal8Bit(argv[0]));
    KXPlatformIndependent::instance()->setup();
    new KXApplication(argc, argv);
    KXProgramConfig::instance()->setProgramID(KXProgramID(1));

    KXRequest::setAnswerer([restore](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXCrashRecoveryDialog*>(prompt.dialog);
        if (!dialog) {
            if (!prompt.objectName.isEmpty()) {
                say(QStringLiteral("prompt ") + prompt.objectName);
                say(QStringLiteral("told ") + QString(prompt.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            }
            return KXRequest::defaultAnswer(prompt);
        }
        for (const KXCrashRecoveryEntry& entry : dialog->entries())
            say(QStringLiteral("offered ") + entry.id());
        if (!restore)
            return KXPromptAnswer::cancelled();
        dialog->startRecoverButton()->click();
        return KXPromptAnswer::acceptedDialog();
    });
    // Queued: "started" comes after the rest of the start actions.
    QObject::connect(KXCrashRecoveryController::instance(), &KXCrashRecoveryController::recoverableFilesChecked,
                     [] { QTimer::singleShot(0, [] { say(QStringLiteral("started")); }); });

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&commands, &QSocketNotifier::activated, [&pending, &commands] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            commands.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<int>(count));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            runCommand(line);
        }
    });
    const std::unique_ptr<KXProgramInitializer> initializer(createProgramInitializer());
    return initializer->run({});
}
