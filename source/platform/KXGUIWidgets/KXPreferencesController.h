#pragma once

#include "KXPreferencesType.h"

#include <QObject>

class KXPreferencesDialog;

// Runs a preferences dialog that a program builds in createDialog: the
// items read their values when it opens, store them when it is accepted
// and drop their edits when it is cancelled.
class KXPreferencesController : public QObject
{
    Q_OBJECT

public:
    explicit KXPreferencesController(QObject* parent = nullptr) : QObject(parent) {}

public slots:
    virtual int exec(KXPreferencesType type = 0, bool flag = false) { return showDialog(type, flag); }

public:
    // The caller owns the dialog.
    virtual KXPreferencesDialog* createDialog() = 0;
    // 1 when the dialog was accepted, else 0.
    int showDialog(KXPreferencesType type, bool flag);
};
