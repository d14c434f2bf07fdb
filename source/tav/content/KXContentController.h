#pragma once

#include "KXConfiguredTemplate.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Base of the left dock's content panes: one kind of design element (its
// jig type), filtered by a search keyword.
class KXContentController : public QObject
{
    Q_OBJECT

public:
    KXContentController(int jigType, const QString& name, QObject* parent = nullptr);
    int jigType() const { return myJigType; }
    QString keyword() const { return myKeyword; }

    // A design element of the pane as the action rules see it.
    struct Jig
    {
        QString id;
        bool favourite = false;
        bool designStyle = false;
    };
    // The pane shows either its elements or its recycle bin.
    bool weAreShowingTheRecycleBin() const { return myShowingRecycleBin; }
    void showRecycleBin(bool on);
    // The selected elements; the first is the current one.
    QList<Jig> selectedJigs() const { return mySelectedJigs; }
    bool hasCurrentJig() const { return !mySelectedJigs.isEmpty(); }
    Jig currentJig() const { return mySelectedJigs.value(0); }
    // The selected template of a template pane (background, layout, theme content).
    KXConfiguredTemplate currentTemplate() const { return myCurrentTemplate; }
    void select(const QList<Jig>& jigs, const KXConfiguredTemplate& current = KXConfiguredTemplate());
    void changeCategory();
    // The design the download portal installed last, selected when the
    // user comes back from the portal; none until one was installed.
    void setLastDownloaded(const KXConfiguredTemplate& configured) { myLastDownloaded = configured; }
    void activateLastDownloaded();

public slots:
    void searchForKeyWord(const QString& keyword);

signals:
    void resetSearchKeyword();
    void offerSuggestions(const QStringList& suggestions);
    void keywordChanged(const QString& keyword);
    void pleaseCheckActions();
    void categoryChanged();
    void somethingSelected(bool any);
    void selectedChanged(const KXConfiguredTemplate& current);

private:
    int myJigType;
    QString myKeyword;
    bool myShowingRecycleBin = false;
    QList<Jig> mySelectedJigs;
    KXConfiguredTemplate myCurrentTemplate;
    KXConfiguredTemplate myLastDownloaded;
};
