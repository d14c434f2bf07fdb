#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text a program prints for --help, in German whatever Qt's
// translations say: the call, a line on what the program does, its options
// with their names and values, its arguments. Descriptions are wrapped to
// 79 columns beside the names.
class KXCommandLineHelp
{
public:
    struct Entry
    {
        // Without dashes: one letter gets "-", a word "--".
        QStringList names;
        QString valueName;
        QString description;
    };

    explicit KXCommandLineHelp(const QString& program);

    void setIntro(const QString& intro) { myIntro = intro; }
    void addOption(const Entry& option) { myOptions.append(option); }
    // name: as the call shows it, e.g. "Datei"; optional ones in brackets.
    void addArgument(const QString& name, const QString& description, bool optional = true);

    QString text() const;

private:
    static QString namesOf(const Entry& entry);
    static QStringList wrapped(const QString& text, int width);

    QString myProgram;
    QString myIntro;
    QList<Entry> myOptions;
    QList<Entry> myArguments;
    QStringList myCall;
};
