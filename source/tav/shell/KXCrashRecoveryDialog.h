#pragma once

#include "KXCrashRecoveryEntry.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class Ui_KXCrashRecoveryDialog;

// Lists the projects of crashed runs: one can be picked for restoring,
// each can be deleted. Deleting the last one closes the dialog. Copies that
// cannot be restored are named below with the reason, each with the offer
// to keep it aside; they are never deleted here.
class KXCrashRecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    KXCrashRecoveryDialog(QWidget* parent, const KXCrashRecoveryEntryList& entries);
    ~KXCrashRecoveryDialog() override;

    KXCrashRecoveryEntry selectedEntry() const { return mySelectedEntry; }
    // The entries that can be restored.
    KXCrashRecoveryEntryList entries() const { return myEntries; }
    // Those that cannot, as given.
    KXCrashRecoveryEntryList unreadableEntries() const { return myUnreadable; }
    // The button that keeps an unreadable copy aside, and the line that
    // says why it cannot be restored (and, once kept, where it lies).
    QAbstractButton* keepAsideButton(const QString& entryId) const { return myKeepAsideButtons.value(entryId); }
    QLabel* unreadableLabel(const QString& entryId) const { return myUnreadableLabels.value(entryId); }
    // The radio button and the delete button of an entry, by its id.
    QAbstractButton* radioButton(const QString& entryId) const { return myRadioButtons.value(entryId); }
    QAbstractButton* deleteButton(const QString& entryId) const { return myDeleteButtons.value(entryId); }
    QAbstractButton* startRecoverButton() const;
    QAbstractButton* okRecoverButton() const;
    QAbstractButton* cancelRecoverButton() const;

public slots:
    void setSelectedEntryId(QString theEntryId);
    void deleteEntryId(QString theEntryId);
    void keepAsideEntryId(QString theEntryId);

private:
    void addEntry(const KXCrashRecoveryEntry& entry, bool withLine);
    void addUnreadableEntry(const KXCrashRecoveryEntry& entry);
    void updateButtons();

    std::unique_ptr<Ui_KXCrashRecoveryDialog> myUi;
    KXCrashRecoveryEntryList myEntries;
    KXCrashRecoveryEntry mySelectedEntry;
    QButtonGroup* myRadioGroup = nullptr;
    QHash<QString, QAbstractButton*> myRadioButtons;
    QHash<QString, QAbstractButton*> myDeleteButtons;
    KXCrashRecoveryEntryList myUnreadable;
    QHash<QString, QAbstractButton*> myKeepAsideButtons;
    QHash<QString, QLabel*> myUnreadableLabels;
};
