/*
 * Walks the bytes once and stops at the first piece that exceeds a limit. run() repeats step(),
 * which measures the text up to the next '<' and hands the markup there to the function for its
 * kind; on success that function leaves myPosition just behind it. There are two ways to stop
 * early: fail() records a verdict with its offset, giveUp() only notes that the bytes are no XML,
 * and both end the loop. myOpenText doubles as the stack of open elements, so its size is the
 * depth by which children of the root are recognised.
 */
#include "KXXmlBoundsScan.h"

#include <QHashFunctions>
#include <QVector>

#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

class Scanner
{
public:
    // Keeps a pointer into the bytes, not a copy, so they must outlive the scanner. Bounding the
    // attribute limit also bounds the size of the name table.
    Scanner(const QByteArray& bytes, const KXXmlBoundsScan::Limits& limits, const QByteArray& childName,
            const std::atomic<bool>* stop)
        : myData(bytes.constData()), mySize(bytes.size()), myLimits(limits),
          myMaxAttributes(qBound(0, limits.maxAttributes, KXXmlBoundsScan::MOST_ATTRIBUTES)), myChildName(childName),
          myStop(stop)
    {
    }

    KXXmlBoundsScan::Result run()
    {
        while (myResult.verdict == KXXmlBoundsScan::WithinBounds && !myGivenUp) {
            // Looked at once per piece, so a stop takes effect after the current piece. Relaxed
            // order is enough, as no other data is passed along with the flag.
            if (myStop && myStop->load(std::memory_order_relaxed)) {
                fail(KXXmlBoundsScan::Stopped, myPosition);
                break;
            }
            if (!step())
                break;
        }
        // The loop also ends with WithinBounds after giveUp(), hence the second condition. Ranges
        // from an incomplete pass are dropped, because the last one may lack its real end.
        myResult.complete = myResult.verdict == KXXmlBoundsScan::WithinBounds && !myGivenUp;
        if (!myResult.complete)
            myResult.rootChildren.clear();
        return myResult;
    }

private:
    // One piece: the text up to the next markup, then that markup. False
    // at the end of the bytes.
    bool step()
    {
        const char* next = static_cast<const char*>(std::memchr(myData + myPosition, '<', size_t(mySize - myPosition)));
        const int markup = next ? int(next - myData) : mySize;
        if (!characterData(myPosition, markup - myPosition))
            return false;
        myPosition = markup;
        if (markup >= mySize)
            return false;
        // Comments and CDATA also begin with "<!", so they must be tested before the declaration,
        // which would end them at the wrong '>'.
        if (startsWith("<!--"))
            return skipTo("-->", 4, false);
        if (startsWith("<![CDATA["))
            return skipTo("]]>", 9, true);
        if (startsWith("<?"))
            return skipTo("?>", 2, false);
        if (startsWith("<!"))
            return declaration();
        if (startsWith("</"))
            return endTag();
        return startTag();
    }

    bool startsWith(const char* text) const
    {
        const int length = int(std::strlen(text));
        return mySize - myPosition >= length && std::memcmp(myData + myPosition, text, size_t(length)) == 0;
    }

    void fail(KXXmlBoundsScan::Verdict verdict, qint64 offset)
    {
        myResult.verdict = verdict;
        myResult.offset = offset;
    }

    // Bytes that are no XML: the parser says so at this place.
    bool giveUp()
    {
        myGivenUp = true;
        return false;
    }

    bool checkToken(qint64 length, qint64 offset)
    {
        if (length <= myLimits.maxTokenBytes)
            return true;
        fail(KXXmlBoundsScan::TokenTooLong, offset);
        return false;
    }

    // Text and CDATA count together for the element they lie in: its text
    // is read as one string.
    bool characterData(int from, qint64 length)
    {
        if (length == 0)
            return true;
        if (myOpenText.isEmpty())
            return checkToken(length, from);
        myOpenText.last() += length;
        return checkToken(myOpenText.last(), from);
    }

    bool skipTo(const char* end, int openLength, bool isText)
    {
        // The search starts behind the opening mark, so the dashes of "<!-->" cannot serve as its
        // end too.
        const int from = myPosition + openLength;
        const int found = QByteArray::fromRawData(myData, mySize).indexOf(end, from);
        // Without an end mark the length is not judged; the bytes count as no XML.
        if (found < 0)
            return giveUp();
        const bool within = isText ? characterData(from, found - from) : checkToken(found - from, from);
        myPosition = found + int(std::strlen(end));
        return within;
    }

    // A document type declaration: to its '>', past quoted literals and an
    // internal subset in brackets.
    bool declaration()
    {
        const int from = myPosition;
        int brackets = 0;
        for (int i = myPosition + 2; i < mySize; ++i) {
            const char c = myData[i];
            if (c == '"' || c == '\'') {
                const char* close = static_cast<const char*>(std::memchr(myData + i + 1, c, size_t(mySize - i - 1)));
                if (!close)
                    return giveUp();
                i = int(close - myData);
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                myPosition = i + 1;
                return checkToken(myPosition - from, from);
            }
        }
        return giveUp();
    }

    // Returns `from` itself when no name starts there, which startTag() takes as no XML.
    int nameEnd(int from) const
    {
        int i = from;
        while (i < mySize && !isSpace(myData[i]) && myData[i] != '>' && myData[i] != '/' && myData[i] != '='
               && myData[i] != '<')
            ++i;
        return i;
    }

    int skipSpace(int from) const
    {
        while (from < mySize && isSpace(myData[from]))
            ++from;
        return from;
    }

    bool endTag()
    {
        const int nameFrom = myPosition + 2;
        const int nameTo = nameEnd(nameFrom);
        if (!checkToken(nameTo - nameFrom, nameFrom))
            return false;
        const int close = skipSpace(nameTo);
        if (close >= mySize || myData[close] != '>' || myOpenText.isEmpty())
            return giveUp();
        // Must move before closeElement(), which takes myPosition as the end of the child's range.
        myPosition = close + 1;
        closeElement();
        return true;
    }

    void closeElement()
    {
        myOpenText.removeLast();
        // With one entry left only the root is open, so the element just closed was its child.
        if (myOpenText.size() == 1 && myInCollectedChild) {
            myResult.rootChildren.last().end = myPosition;
            myInCollectedChild = false;
        }
    }

    // Reads the tag attribute by attribute and enters the element only at its closing '>', so a
    // tag that fails halfway leaves neither a range nor a stack entry.
    bool startTag()
    {
        const int tagFrom = myPosition;
        const int nameFrom = myPosition + 1;
        const int nameTo = nameEnd(nameFrom);
        if (nameTo == nameFrom)
            return giveUp();
        if (!checkToken(nameTo - nameFrom, nameFrom))
            return false;
        clearNames();
        int attributes = 0;
        int i = nameTo;
        for (;;) {
            const int spaced = i;
            i = skipSpace(i);
            if (i >= mySize)
                return giveUp();
            // A '/' without '>' behind it falls through to the checks below, which give up on it.
            if (myData[i] == '>' || (myData[i] == '/' && i + 1 < mySize && myData[i + 1] == '>')) {
                const bool empty = myData[i] == '/';
                myPosition = i + (empty ? 2 : 1);
                openElement(tagFrom, nameFrom, nameTo, empty);
                return true;
            }
            // Attributes are separated from the name and from each other.
            if (spaced == i)
                return giveUp();
            const int attributeFrom = i;
            const int attributeTo = nameEnd(attributeFrom);
            if (attributeTo == attributeFrom)
                return giveUp();
            if (!checkToken(attributeTo - attributeFrom, attributeFrom))
                return false;
            i = skipSpace(attributeTo);
            if (i >= mySize || myData[i] != '=')
                return giveUp();
            i = skipSpace(i + 1);
            if (i >= mySize || (myData[i] != '"' && myData[i] != '\''))
                return giveUp();
            // Looks for the same kind of quote, so the value may hold the other kind as well as
            // '<' and '>'.
            const char* close = static_cast<const char*>(std::memchr(myData + i + 1, myData[i], size_t(mySize - i - 1)));
            if (!close)
                return giveUp();
            const int valueFrom = i + 1;
            const int valueTo = int(close - myData);
            if (!checkToken(valueTo - valueFrom, valueFrom))
                return false;
            // Counted before the name is stored, so the table never holds more than
            // myMaxAttributes names.
            if (++attributes > myMaxAttributes) {
                fail(KXXmlBoundsScan::TooManyAttributes, attributeFrom);
                return false;
            }
            if (!addName(attributeFrom, attributeTo - attributeFrom)) {
                fail(KXXmlBoundsScan::DuplicateAttribute, attributeFrom);
                return false;
            }
            i = valueTo + 1;
        }
    }

    // Expects myPosition behind the tag. That is already the final end for an empty element; for
    // others closeElement() sets it later. In <r><p/><p>x</p></r> the ranges for "p" are 3 to 7
    // and 7 to 15.
    void openElement(int tagFrom, int nameFrom, int nameTo, bool empty)
    {
        // The depth is tested before the element itself is pushed, so a deeper element of the same
        // name is not collected.
        const bool collected = myOpenText.size() == 1 && !myChildName.isEmpty()
                               && QByteArray::fromRawData(myData + nameFrom, nameTo - nameFrom) == myChildName;
        if (collected) {
            KXXmlBoundsScan::Range range;
            range.begin = tagFrom;
            range.end = myPosition;
            myResult.rootChildren << range;
            myInCollectedChild = !empty;
        }
        if (!empty)
            myOpenText.append(0);
    }

    // The attribute names of one element in a small open-addressing table
    // (twice the most names, a power of two), found by their hash; it is
    // emptied slot by slot, so an element costs what its names cost.
    void clearNames()
    {
        for (int slot : qAsConst(myUsedSlots))
            mySlots[slot] = Name();
        myUsedSlots.clear();
    }

    // False when the element has the name already.
    bool addName(int from, int length)
    {
        // Allocated at the first attribute and reused for later elements. The default limit of 128
        // asks for at least 258 slots and gets 512.
        if (mySlots.isEmpty()) {
            int size = 16;
            while (size < 2 * (myMaxAttributes + 1))
                size *= 2;
            mySlots.resize(size);
        }
        const int mask = mySlots.size() - 1;
        // The mask works as a modulo because the size is a power of two. A taken slot leads to the
        // next one, and the search ends because at least half the slots stay free.
        for (int slot = int(qHashBits(myData + from, size_t(length)) & uint(mask));; slot = (slot + 1) & mask) {
            Name& name = mySlots[slot];
            if (name.length < 0) {
                name.from = from;
                name.length = length;
                myUsedSlots << slot;
                return true;
            }
            if (name.length == length && std::memcmp(myData + name.from, myData + from, size_t(length)) == 0)
                return false;
        }
    }

    struct Name
    {
        int from = 0;
        // A negative length marks a free slot.
        int length = -1;
    };

    const char* myData;
    const int mySize;
    const KXXmlBoundsScan::Limits myLimits;
    const int myMaxAttributes;
    const QByteArray myChildName;
    const std::atomic<bool>* myStop;
    int myPosition = 0;
    bool myGivenUp = false;
    bool myInCollectedChild = false;
    // Per open element, the text found directly in it so far.
    QVector<qint64> myOpenText;
    QVector<Name> mySlots;
    // The slots filled for the current element, so that clearNames() need not go through the whole
    // table.
    QVector<int> myUsedSlots;
    KXXmlBoundsScan::Result myResult;
};

}

KXXmlBoundsScan::Result KXXmlBoundsScan::scan(const QByteArray& bytes, const Limits& limits,
                                              const QByteArray& rootChildName, const std::atomic<bool>* stop)
{
    return Scanner(bytes, limits, rootChildName, stop).run();
}
