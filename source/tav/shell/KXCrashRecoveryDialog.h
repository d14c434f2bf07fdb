#pragma once

#include "KXCrashRecoveryEntry.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class Ui_KXCrashRecoveryDialog;

// Lists the projects of crashed runs: one can be picked for restoring,
// each can be deleted. Deleting the last one closes the dialog.
class KXCrashRecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    KXCrashRecoveryDialog(QWidget* parent, const KXCrashRecoveryEntryList& entries);
    ~KXCrashRecoveryDialog() override;

    KXCrashRecoveryEntry selectedEntry() const { return mySelectedEntry; }
    KXCrashRecoveryEntryList entries() const { return myEntries; }
    // The radio button and the delete button of an entry, by its id.
    QAbstractButton* radioButton(const QString& entryId) const { return myRadioButtons.value(entryId); }
    QAbstractButton* deleteButton(const QString& entryId) const { return myDeleteButtons.value(entryId); }
    QAbstractButton* startRecoverButton() const;
    QAbstractButton* okRecoverButton() const;
    QAbstractButton* cancelRecoverButton() const;

public slots:
    void setSelectedEntryId(QString theEntryId);
    void deleteEntryId(QString theEntryId);

private:
    void addEntry(const KXCrashRecoveryEntry& entry, bool withLine);
    void updateButtons();

    std::unique_ptr<Ui_KXCrashRecoveryDialog> myUi;
    KXCrashRecoveryEntryList myEntries;
    KXCrashRecoveryEntry mySelectedEntry;
    QButtonGroup* myRadioGroup = nullptr;
    QHash<QString, QAbstractButton*> myRadioButtons;
    QHash<QString, QAbstractButton*> myDeleteButtons;
};
