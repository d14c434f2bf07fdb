#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariant>

// The help that offers itself when the user does something it can help
// with. Its advices are texts with placeholders that the situation fills.
// A tour is a scenario of advices; the stand-in keeps the one started
// last until it is closed, and its advices pending until then.
class KXProactiveHelpController : public QObject, public KXSingleton<KXProactiveHelpController>
{
    Q_OBJECT
    friend class KXSingleton<KXProactiveHelpController>;

public:
    // The advice shows the text in place of the placeholder from now on.
    void updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text);
    QString placeHolderText(int advice, const QString& placeHolder) const;
    // Starts the scenario's tour (the help type and version pick its
    // advices); the last flag forces a tour the user completed already,
    // which the stand-in does not remember.
    void startScenario(int scenarioType, int helpType, double version, bool force);
    // The scenario of the tour shown now; 0 without one.
    int runningScenario() const { return myRunningScenario; }
    int scenariosStarted() const { return myScenariosStarted; }
    // Closes the tour and forgets the advices still to come.
    void resetPendingAdvicesAndClose();
    // An advice that a part of the program gives now (what it holds is the
    // giver's type); shown to whoever listens to adviceShown.
    void showAdvice(const QVariant& advice);
    QVariant lastAdvice() const { return myLastAdvice; }
    // The photo prints mode's discounts as they stand now; the stand-in
    // keeps them for an advice about the next discount step.
    QStringList photoModeDiscounts() const { return myPhotoModeDiscounts; }

public slots:
    void onPhotoModePhotosAmountChanged(const QStringList& discounts) { myPhotoModeDiscounts = discounts; }

signals:
    void scenarioStarted(int scenarioType, int helpType, double version);
    void closed();
    void adviceShown(const QVariant& advice);

private:
    KXProactiveHelpController() = default;

    QHash<QPair<int, QString>, QString> myPlaceHolderTexts;
    int myRunningScenario = 0;
    int myScenariosStarted = 0;
    QVariant myLastAdvice;
    QStringList myPhotoModeDiscounts;
};
