#pragma once

#include <QLineF>
#include <QList>

#include <functional>

class QPainter;
class QTextDocument;

// Marks of misspelled words in a laid-out text: a line under each such word
// (per text line it spans), in the document's coordinates. The canvas draws
// them as wavy red lines while spell checking is on; they never reach a
// rendering or the production.
class KXSpellMarks
{
public:
    using WordCheck = std::function<bool(const QString& word)>;

    static QList<QLineF> underlines(const QTextDocument& document, const WordCheck& isCorrect);
    // Draws the lines as red waves two screen pixels high, whatever the
    // painter's scale.
    static void paint(QPainter& painter, const QList<QLineF>& lines);
};
