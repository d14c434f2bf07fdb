/*
 * Loads a log file into a read-only text field. The field stays empty until updateContent() is
 * called, and each call reads the whole file again.
 */
#include "KXLoggerView.h"

#include "KXGeneralSettings.h"
#include "KXLogger.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

KXLoggerView::KXLoggerView(QWidget* parent) : QDialog(parent), myText(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Protokoll"));
    myText->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myText);
}

void KXLoggerView::updateContent()
{
    // The logger's own path comes first; the one from the settings serves only when that is empty.
    QString path = KXLogger::instance()->logFile();
    if (path.isEmpty())
        path = KXGeneralSettings::instance()->logFile().absoluteFilePath();
    QFile file(path);
    // A file that cannot be opened clears the text.
    myText->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    myText->moveCursor(QTextCursor::End);
}

QString KXLoggerView::content() const
{
    return myText->toPlainText();
}
