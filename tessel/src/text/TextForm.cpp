/*
 * Assembles the text piece by piece in one UTF-16 string. Each field overload first has beginField
 * write the separator and the name, then adds its value and returns the form for chaining. Numbers
 * and booleans go through NumberText, while nested objects supply their own toString.
 */
#include "text/TextForm.h"

#include "text/NumberText.h"

namespace tessel {

TextForm::TextForm(const char* className)
{
    appendAscii(className);
    text_ += u'(';
}

void TextForm::appendAscii(const std::string& ascii)
{
    // Widens char by char without decoding, so the input has to be ASCII.
    text_.append(ascii.begin(), ascii.end());
}

void TextForm::beginField(const char* name)
{
    // The separator goes before a field, so none trails the last one: "A(x=1, y=2)".
    if (!first_)
        text_ += u", ";
    first_ = false;
    appendAscii(name);
    text_ += u'=';
}

TextForm& TextForm::field(const char* name, int32_t value)
{
    beginField(name);
    appendAscii(NumberText::of(value));
    return *this;
}

TextForm& TextForm::field(const char* name, int64_t value)
{
    beginField(name);
    appendAscii(NumberText::of(value));
    return *this;
}

TextForm& TextForm::field(const char* name, float value)
{
    beginField(name);
    appendAscii(NumberText::of(value));
    return *this;
}

TextForm& TextForm::field(const char* name, double value)
{
    beginField(name);
    appendAscii(NumberText::of(value));
    return *this;
}

TextForm& TextForm::field(const char* name, bool value)
{
    beginField(name);
    appendAscii(NumberText::of(value));
    return *this;
}

TextForm& TextForm::field(const char* name, const std::u16string& value)
{
    beginField(name);
    text_ += value;
    return *this;
}

TextForm& TextForm::field(const char* name, const std::optional<std::u16string>& value)
{
    beginField(name);
    text_ += value ? *value : u"null";
    return *this;
}

TextForm& TextForm::field(const char* name, const Object* value)
{
    beginField(name);
    // Null is spelled out, so an absent object still shows its field.
    text_ += value ? value->toString() : u"null";
    return *this;
}

} // namespace tessel
