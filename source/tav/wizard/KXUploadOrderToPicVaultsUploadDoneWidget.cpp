/*
 * Tells the user how the background upload of the order is going and offers to repeat failed
 * files. The page keeps no progress of its own: whenever the queue reports a change, update()
 * reads the queue again, sets the retry button, logs a new result and sends the text from
 * description() to the label. A retry changes only the queue, and its progress comes back the same
 * way.
 */
#include "KXUploadOrderToPicVaultsUploadDoneWidget.h"

#include "KXCloudUploadQueue.h"
#include "KXLogger.h"
#include "KXPicVaultDatabase.h"
#include "KXRequestDiskAccess.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

KXUploadOrderToPicVaultsUploadDoneWidget::KXUploadOrderToPicVaultsUploadDoneWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QFrame* header = createHeaderWidget(tr("BRIX picVaults"), tr("Das Zuhause für meine Fotos."));
    header->setProperty("cssstyle", QStringLiteral("white80"));
    grid->addWidget(header, 0, 0);
    auto* frame = new QFrame(this);
    frame->setProperty("cssstyle", QStringLiteral("white80"));
    auto* inner = new QGridLayout(frame);
    // Stays empty until the first update() sends a text.
    QLabel* label = createDescriptionLabel(QString(), false);
    label->setObjectName(QStringLiteral("picVaultsDoneLabel"));
    inner->addWidget(label, 0, 0, Qt::AlignVCenter);
    myRetryButton = createButton(tr("Erneut versuchen", "BUTTON"));
    myRetryButton->setObjectName(QStringLiteral("picVaultsRetryButton"));
    myRetryButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Hidden explicitly, so showing the page does not show the button too; update() alone decides
    // when it appears.
    myRetryButton->hide();
    inner->addWidget(myRetryButton, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    inner->setRowStretch(0, 2);
    inner->setRowStretch(1, 3);
    grid->addWidget(frame, 1, 0);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 4);
    connect(this, &KXUploadOrderToPicVaultsUploadDoneWidget::descriptionUpdated, label, &QLabel::setText);
    connect(myRetryButton, &QPushButton::clicked, this, [this]() {
        KXLogger::instance()->log(QStringLiteral("UPLOADTOPICVAULTS AT:uploaddone ACTION:retry"));
        uploads()->retryFailed();
    });
    // Tied to the queue that exists now, so the page follows the uploads as long as orderUploads()
    // keeps returning this same object.
    connect(uploads(), &KXCloudUploadQueue::progressChanged, this, &KXUploadOrderToPicVaultsUploadDoneWidget::update);
}

KXCloudUploadQueue* KXUploadOrderToPicVaultsUploadDoneWidget::uploads() const
{
    return KXPicVaultDatabase::instance()->orderUploads();
}

// Invalid account data together with a login stands for an account not confirmed yet. In the other
// cases the result is empty and the placeholder in the surrounding text simply vanishes.
QString KXUploadOrderToPicVaultsUploadDoneWidget::confirmationParagraph() const
{
    const KXPicVaultDatabase* database = KXPicVaultDatabase::instance();
    return !database->accountData().isValid() && database->isLoggedIn()
               ? tr("<br><br>Um Ihre Registrierung abzuschließen, bestätigen Sie bitte Ihre "
                    "E-Mail-Adresse, in der an Sie gesendeten Willkommens-E-Mail.<br><br>")
               : QString();
}

QString KXUploadOrderToPicVaultsUploadDoneWidget::failureDescription() const
{
    const QList<KXCloudUploadQueue::Failure> failures = uploads()->failures();
    QStringList lines;
    // Lists at most MAX_LISTED_FOTOS failures, while listedLines() also gets the full number.
    for (int i = 0; i < failures.size() && i < KXRequestDiskAccess::MAX_LISTED_FOTOS; ++i)
        lines << tr("%1: %2").arg(failures.at(i).file.label, failures.at(i).reason);
    // Escaping comes before the line breaks are turned into tags; the other way round the "<br>"
    // would be escaped and shown as text. Labels and reasons may contain "<" or "&".
    const QString listed = KXRequestDiskAccess::listedLines(lines, failures.size()).toHtmlEscaped();
    // The two numbers fill %1 and %2 first. The list and the closing paragraph then go in with a
    // single arg() call, so a file name containing "%4" stays as it is.
    return tr("<center><b>Nicht alle Dateien wurden übertragen.</b><br><br>Übertragen: %1 von %2 Dateien.<br>"
              "Nicht übertragen:<br>%3<br><br>Mit \"Erneut versuchen\" übertragen Sie die fehlenden Dateien noch "
              "einmal.%4</center>")
        .arg(uploads()->uploaded().size())
        .arg(uploads()->total())
        .arg(QString(listed).replace(QLatin1Char('\n'), QStringLiteral("<br>")), confirmationParagraph());
}

// The order of the cases matters: an empty queue is answered first, so it gets neither a progress
// text nor thanks, and failures are looked at only once the queue has finished.
QString KXUploadOrderToPicVaultsUploadDoneWidget::description() const
{
    const KXCloudUploadQueue* queue = uploads();
    if (queue->total() == 0)
        return tr("<center><b>Es gab keine Dateien zu übertragen.</b>%1</center>").arg(confirmationParagraph());
    if (!queue->isFinished()) {
        // Counts the files that had their turn, failed ones included: 3 uploaded and 1 failed out
        // of 10 show as 4 of 10.
        const int done = queue->uploaded().size() + queue->failures().size();
        return tr("<center><b>Ihre Projektdaten inklusive Fotos werden in Ihr BRIX picVaults-Konto übertragen.</b>"
                  "<br><br>%1 von %2 Dateien übertragen.<br>%3<br><br>Sie können dieses Fenster schließen; die "
                  "Übertragung läuft weiter, solange das Programm geöffnet ist.%4</center>")
            .arg(done)
            .arg(queue->total())
            .arg(queue->currentLabel().toHtmlEscaped(), confirmationParagraph());
    }
    if (!queue->allUploaded())
        return failureDescription();
    return tr("<center><b>Vielen Dank.</b><br><br>Ihre Projektdaten inklusive Fotos werden nun in Ihr BRIX "
              "picVaults-Konto übertragen.<br>Je nach Größe Ihres Projekts, kann es einige Minuten dauern, bis Sie "
              "Ihr Projekt online ansehen können.%1<br>Sie können dieses Fenster jetzt schließen.</center>")
        .arg(confirmationParagraph());
}

// Hides QWidget::update(), so a call through a QWidget pointer only repaints and does not refresh
// the text or the button.
void KXUploadOrderToPicVaultsUploadDoneWidget::update()
{
    const KXCloudUploadQueue* queue = uploads();
    myRetryButton->setVisible(queue->isFinished() && !queue->allUploaded());
    // Empty while files are still under way. Storing that empty value forgets the last result, so
    // a retry that ends with the same counts, say FILES:5 FAILED:2, is logged again, while
    // repeated signals after the end are not.
    const QString result = !queue->isFinished() ? QString()
                           : queue->allUploaded()
                               ? QStringLiteral("UPLOADTOPICVAULTS AT:uploaddone RESULT:complete FILES:%1")
                                     .arg(queue->total())
                               : QStringLiteral("UPLOADTOPICVAULTS AT:uploaddone RESULT:failed FILES:%1 FAILED:%2")
                                     .arg(queue->total())
                                     .arg(queue->failures().size());
    if (result != myLoggedResult && !result.isEmpty())
        KXLogger::instance()->log(result);
    myLoggedResult = result;
    emit descriptionUpdated(description());
}
