/*
 * Lets the user choose which project of a crashed run to restore, delete one, or move an
 * unrestorable copy aside. The constructor splits the entries into restorable ones, shown with
 * radio button and delete button, and unreadable ones, shown with a reason and a button to keep
 * them. Widgets are stored under the entry's id, and the handlers use that id to find entry and
 * widgets again. Clicking a radio button sets the selected entry, which the caller reads after the
 * dialog is accepted; deleting and keeping aside take effect at once, even if the dialog is
 * cancelled later.
 */
#include "KXCrashRecoveryDialog.h"

#include "KXCrashDetector.h"
#include "KXCrashRecoveryController.h"
#include "KXFileHandler.h"
#include "KXShortText.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariant>

// The dialog's form.
class Ui_KXCrashRecoveryDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContens = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* startRecoverButton = nullptr;
    QPushButton* okRecoverButton = nullptr;
    QPushButton* cancelRecoverButton = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("KXCrashRecoveryDialog"));
        dialog->setModal(true);
        dialog->resize(559, 270);
        dialog->setStyleSheet(QString());
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label_2 = new QLabel(dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        verticalLayout->addWidget(label_2);
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        verticalLayout->addWidget(label);
        scrollArea = new QScrollArea(dialog);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        // Created without a parent because setWidget() below makes the scroll area its owner.
        scrollAreaWidgetContens = new QWidget();
        scrollAreaWidgetContens->setObjectName(QStringLiteral("scrollAreaWidgetContens"));
        scrollAreaWidgetContens->setProperty("cssstyle", QStringLiteral("scrollAreaWidgetContens"));
        verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContens);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        scrollArea->setWidget(scrollAreaWidgetContens);
        verticalLayout->addWidget(scrollArea);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        startRecoverButton = new QPushButton(dialog);
        startRecoverButton->setObjectName(QStringLiteral("startRecoverButton"));
        horizontalLayout->addWidget(startRecoverButton);
        okRecoverButton = new QPushButton(dialog);
        okRecoverButton->setObjectName(QStringLiteral("okRecoverButton"));
        horizontalLayout->addWidget(okRecoverButton);
        cancelRecoverButton = new QPushButton(dialog);
        cancelRecoverButton->setObjectName(QStringLiteral("cancelRecoverButton"));
        horizontalLayout->addWidget(cancelRecoverButton);
        verticalLayout->addLayout(horizontalLayout);
        // The texts are set after all widgets exist, because retranslateUi() accesses them without
        // checking for null.
        retranslateUi(dialog);
        QObject::connect(startRecoverButton, &QPushButton::clicked, dialog, &QDialog::accept);
        // OK and cancel both reject the dialog. OK is shown when nothing can be restored, so
        // confirming it must not start a recovery.
        QObject::connect(okRecoverButton, &QPushButton::clicked, dialog, &QDialog::reject);
        QObject::connect(cancelRecoverButton, &QPushButton::clicked, dialog, &QDialog::reject);
    }

    void retranslateUi(QDialog* dialog)
    {
        const auto tr = [](const char* text) { return QCoreApplication::translate("KXCrashRecoveryDialog", text); };
        dialog->setWindowTitle(tr("Automatisches Wiederherstellen"));
        label_2->setText(tr("Die Anwendung wurde beim letzten Programmlauf nicht korrekt beendet."));
        label->setText(tr("Klicken Sie auf 'Wiederherstellung starten', um mit dem automatischem "
                          "Wiederherstellungsprozess zu beginnen."));
        startRecoverButton->setText(tr("Wiederherstellung starten"));
        startRecoverButton->setShortcut(QKeySequence());
        okRecoverButton->setText(tr("OK"));
        cancelRecoverButton->setText(tr("Abbrechen"));
    }
};

KXCrashRecoveryDialog::KXCrashRecoveryDialog(QWidget* parent, const KXCrashRecoveryEntryList& entries)
    : QDialog(parent), myUi(std::make_unique<Ui_KXCrashRecoveryDialog>()), myEntries(entries)
{
    myUi->setupUi(this);
    myRadioGroup = new QButtonGroup(this);
    myRadioGroup->setExclusive(true);
    // Walking backwards keeps the indexes still to be visited valid while takeAt() removes
    // entries, and prepend() restores the order. With A, B, C, D where B and D are invalid, D is
    // taken first and B is put before it: myEntries holds A, C and myUnreadable holds B, D.
    for (int i = myEntries.size() - 1; i >= 0; --i) {
        if (!myEntries.at(i).isValid())
            myUnreadable.prepend(myEntries.takeAt(i));
    }
    // Each restorable entry but the last gets a line below it: with three entries, those at index
    // 0 and 1.
    for (int i = 0; i < myEntries.size(); ++i)
        addEntry(myEntries.at(i), i + 1 < myEntries.size());
    // click() is used rather than setChecked() because only a click emits clicked(), the signal
    // that sets mySelectedEntry. The first entry is thus preselected in the data as well as on
    // screen.
    if (!myEntries.isEmpty())
        myRadioButtons.value(myEntries.first().id())->click();
    for (const KXCrashRecoveryEntry& entry : qAsConst(myUnreadable))
        addUnreadableEntry(entry);
    myUi->verticalLayout_2->addStretch();
    if (myEntries.isEmpty())
        myUi->label->setText(QCoreApplication::translate(
            "KXCrashRecoveryDialog", "Ihre zuletzt bearbeiteten Projekte wurden automatisch gesichert, die Sicherung "
                                     "kann aber nicht wiederhergestellt werden. Legen Sie sie beiseite, so bleibt "
                                     "sie erhalten."));
    updateButtons();
}

// Defined here, where the form class is complete, because destroying the unique_ptr member needs
// the full type.
KXCrashRecoveryDialog::~KXCrashRecoveryDialog() = default;

// Builds one row and registers its buttons under the entry's id. The row is not destroyed on
// deletion: its widgets are hidden, while deleteEntryId() does the actual removal.
void KXCrashRecoveryDialog::addEntry(const KXCrashRecoveryEntry& entry, bool withLine)
{
    const QString id = entry.id();
    auto* grid = new QGridLayout();
    auto* radio = new QRadioButton(entry.displayName(), myUi->scrollAreaWidgetContens);
    radio->setToolTip(entry.projectFile());
    myRadioGroup->addButton(radio);
    grid->addWidget(radio, 0, 0);
    auto* timestamp = new QLabel(entry.describeTimestamp(), myUi->scrollAreaWidgetContens);
    timestamp->setAlignment(Qt::AlignCenter);
    grid->addWidget(timestamp, 1, 0);
    grid->setColumnStretch(0, 1);
    auto* remove = new QPushButton(QCoreApplication::translate("KXCrashRecoveryDialog", "Löschen", "PUSHBUTTON"),
                                   myUi->scrollAreaWidgetContens);
    grid->addWidget(remove, 0, 1, 2, 1, Qt::AlignTop);
    myUi->verticalLayout_2->addLayout(grid);
    myRadioButtons.insert(id, radio);
    myDeleteButtons.insert(id, remove);

    // The lambdas capture the id by value, since the local variable and the entry reference are
    // gone by the time a button is clicked.
    connect(radio, &QRadioButton::clicked, this, [this, id] { setSelectedEntryId(id); });
    connect(remove, &QPushButton::clicked, remove, &QWidget::hide);
    connect(remove, &QPushButton::clicked, this, [this, id] { deleteEntryId(id); });
    connect(remove, &QPushButton::clicked, radio, &QWidget::hide);
    connect(remove, &QPushButton::clicked, timestamp, &QWidget::hide);
    if (withLine) {
        auto* line = new QFrame(myUi->scrollAreaWidgetContens);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setLineWidth(1);
        line->setMidLineWidth(0);
        myUi->verticalLayout_2->addWidget(line);
        // The line belongs to the entry above it and disappears with that entry.
        connect(remove, &QPushButton::clicked, line, &QWidget::hide);
    }
}

void KXCrashRecoveryDialog::addUnreadableEntry(const KXCrashRecoveryEntry& entry)
{
    const QString id = entry.id();
    auto* grid = new QGridLayout();
    // The three texts are filled in by one arg() call, so a project name that itself contains "%2"
    // is not replaced by the time.
    auto* label = new QLabel(QCoreApplication::translate("KXCrashRecoveryDialog",
                                                         "„%1“ %2 kann nicht wiederhergestellt werden: %3")
                                 .arg(KXShortText::path(entry.displayName()), entry.describeTimestamp(),
                                      entry.reasonForUser()),
                             myUi->scrollAreaWidgetContens);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("unreadableEntry"));
    grid->addWidget(label, 0, 0);
    grid->setColumnStretch(0, 1);
    auto* keep = new QPushButton(QCoreApplication::translate("KXCrashRecoveryDialog", "Beiseitelegen", "PUSHBUTTON"),
                                 myUi->scrollAreaWidgetContens);
    keep->setToolTip(QCoreApplication::translate("KXCrashRecoveryDialog",
                                                 "Die Sicherungskopie wird in den Ordner „%1“ verschoben.")
                         .arg(KXShortText::path(KXCrashRecoveryController::keptCopiesDirectory())));
    grid->addWidget(keep, 0, 1, Qt::AlignTop);
    auto* line = new QFrame(myUi->scrollAreaWidgetContens);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    myUi->verticalLayout_2->addWidget(line);
    myUi->verticalLayout_2->addLayout(grid);
    myKeepAsideButtons.insert(id, keep);
    myUnreadableLabels.insert(id, label);
    connect(keep, &QPushButton::clicked, this, [this, id] { keepAsideEntryId(id); });
}

// Passes the matching entry to the controller and shows the outcome in its label. The entry stays
// in myUnreadable even after success, so the row with the new location remains visible and the
// dialog does not close by itself.
void KXCrashRecoveryDialog::keepAsideEntryId(QString theEntryId)
{
    for (const KXCrashRecoveryEntry& entry : qAsConst(myUnreadable)) {
        if (entry.id() != theEntryId)
            continue;
        const QString kept = KXCrashRecoveryController::instance()->keepAside(entry);
        QLabel* label = myUnreadableLabels.value(theEntryId);
        // An empty path means the copy was not moved. The button stays visible, so the user can
        // try again.
        if (kept.isEmpty()) {
            label->setText(label->text() + QLatin1Char(' ')
                           + QCoreApplication::translate("KXCrashRecoveryDialog",
                                                         "Sie konnte nicht beiseitegelegt werden und bleibt, wo sie "
                                                         "ist."));
            return;
        }
        myKeepAsideButtons.value(theEntryId)->hide();
        label->setText(QCoreApplication::translate("KXCrashRecoveryDialog",
                                                   "„%1“ %2 kann nicht wiederhergestellt werden: %3 Sie liegt nun "
                                                   "unter „%4“.")
                           .arg(KXShortText::path(entry.displayName()), entry.describeTimestamp(),
                                entry.reasonForUser(), KXShortText::path(kept)));
        return;
    }
}

// An unknown id leaves the current selection unchanged.
void KXCrashRecoveryDialog::setSelectedEntryId(QString theEntryId)
{
    for (const KXCrashRecoveryEntry& entry : qAsConst(myEntries)) {
        if (entry.id() == theEntryId) {
            mySelectedEntry = entry;
            return;
        }
    }
}

// Deletes the entry's saved copy for good, then brings buttons and selection in line with what is
// left. Resolving the crash keeps the entry from depending on the folder's removal.
void KXCrashRecoveryDialog::deleteEntryId(QString theEntryId)
{
    for (int i = 0; i < myEntries.size(); ++i) {
        // This is a copy, not a reference, because the entry is still needed after removeAt() has
        // taken it out of the list.
        const KXCrashRecoveryEntry entry = myEntries.at(i);
        if (entry.id() != theEntryId)
            continue;
        myEntries.removeAt(i);
        KXCrashDetector::instance()->markAsResolved(entry.crashDetectorEntry());
        const QString region = QDir(entry.crashDetectorEntry().safeContainerDir()).absolutePath();
        // The recursive removal runs only for a path containing "SafeRegion", so an empty or
        // unexpected container path does not cost the user some other folder.
        if (region.contains(QStringLiteral("SafeRegion")))
            KXFileHandler::recursiveRemove(region, false);
        break;
    }
    updateButtons();
    // Applies only if the deleted entry was the selected one; otherwise the user's choice stays.
    // The selection is cleared first, so with no entry left it is invalid and the caller restores
    // nothing. If others remain, clicking the first one selects it.
    if (!myEntries.contains(mySelectedEntry)) {
        mySelectedEntry = KXCrashRecoveryEntry();
        if (!myEntries.isEmpty())
            myRadioButtons.value(myEntries.first().id())->click();
    }
    // Copies that cannot be restored stay in view until the user is done.
    if (myEntries.isEmpty() && myUnreadable.isEmpty())
        reject();
}

// Shows either OK alone or the pair for starting and cancelling. Only restorable entries count:
// with two unreadable copies and nothing else, the user sees just OK.
void KXCrashRecoveryDialog::updateButtons()
{
    const bool empty = myEntries.isEmpty();
    myUi->okRecoverButton->setVisible(empty);
    myUi->cancelRecoverButton->setVisible(!empty);
    myUi->startRecoverButton->setVisible(!empty);
}

// The dialog keeps ownership of the button, which is hidden while no restorable entry is left.
QAbstractButton* KXCrashRecoveryDialog::startRecoverButton() const
{
    return myUi->startRecoverButton;
}

QAbstractButton* KXCrashRecoveryDialog::okRecoverButton() const
{
    return myUi->okRecoverButton;
}

QAbstractButton* KXCrashRecoveryDialog::cancelRecoverButton() const
{
    return myUi->cancelRecoverButton;
}
