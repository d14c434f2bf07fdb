/*
 * Checks the customer field kinds against a table: each row builds a field type from its number
 * and compares name, account flag, editor, echo mode, required rule and validator with the
 * expected values. Two plain tests follow, one for suppressed fields and one for the names over
 * everything allKinds() returns. The suppressed list lives in the shared configuration object, so
 * a test that changes it has to put it back. A kind gets the detailed checks only if it has a row
 * in the table.
 */
#include "KXCustomerConfig.h"
#include "KXCustomerFieldType.h"

#include <QLineEdit>
#include <QSet>
#include <QValidator>

#include <gtest/gtest.h>

#include <memory>

namespace {
struct KindCase
{
    int kind;
    const char* name;
    bool account;
    KXCustomerFieldType::EditorKind editor;
    QLineEdit::EchoMode echo;
    bool requiredDefaultLayout;
    // Differs from the column before it only for kind 43, which is optional under layout 0 and
    // required under layout 64.
    bool requiredStateLayout;
    QString accepted; // empty: the field has no validator
    QString refused;
};

class FieldKinds : public ::testing::TestWithParam<KindCase>
{
};

using FT = KXCustomerFieldType;
// An accepted and a refused text differ in one detail, so a failure points at the rule: "A7x9"
// passes for kind 5, "A7 x9" fails by its space alone.
const KindCase KIND_CASES[] = {
    {1, "email", true, FT::LineEditor, QLineEdit::Normal, true, true, "maria@example.de", "maria@example"},
    {2, "password_old", true, FT::LineEditor, QLineEdit::Password, true, true, {}, {}},
    {3, "password", true, FT::LineEditor, QLineEdit::Password, true, true, {}, {}},
    {4, "password_repeat", true, FT::LineEditor, QLineEdit::Password, true, true, {}, {}},
    {5, "doi_code", true, FT::LineEditor, QLineEdit::Normal, true, true, "A7x9", "A7 x9"},
    {6, "doi_mode", true, FT::NoEditor, QLineEdit::Normal, false, false, {}, {}},
    {8, "min_age_accepted", true, FT::CheckBoxEditor, QLineEdit::Normal, true, true, {}, {}},
    {10, "accept_news_letter", true, FT::CheckBoxEditor, QLineEdit::Normal, false, false, {}, {}},
    {30, "salutation", false, FT::ComboBoxEditor, QLineEdit::Normal, true, true, {}, {}},
    {32, "first_name", false, FT::LineEditor, QLineEdit::Normal, true, true, {}, {}},
    {35, "age", false, FT::LineEditor, QLineEdit::Normal, false, false, "42", "4a"},
    {40, "country", false, FT::ComboBoxEditor, QLineEdit::Normal, true, true, {}, {}},
    {43, "state", false, FT::LineEditor, QLineEdit::Normal, false, true, {}, {}},
    {50, "address_trust", false, FT::NoEditor, QLineEdit::Normal, false, false, {}, {}},
    {59, "delete_account_confirmed", true, FT::CheckBoxEditor, QLineEdit::Normal, true, true, {}, {}},
    {61, "email_repeat", true, FT::LineEditor, QLineEdit::Normal, true, true, "a.b@c.de", "a b@c.de"},
};
}

TEST_P(FieldKinds, DescribeTheirEditorAndWhenTheyAreRequired)
{
    const KindCase& c = GetParam();
    const KXCustomerFieldType type(c.kind);
    EXPECT_EQ(type.name(), QLatin1String(c.name));
    // The flag decides whether case counts: "EMAIL" finds kind 1 with false, but with true it
    // matches nothing and gives the value 0.
    EXPECT_EQ(KXCustomerFieldType(QString::fromLatin1(c.name).toUpper(), false), type);
    EXPECT_EQ(KXCustomerFieldType(QString::fromLatin1(c.name).toUpper(), true).value(), 0);
    EXPECT_EQ(type.isAccountField(), c.account);
    EXPECT_EQ(type.editorKind(), c.editor);
    EXPECT_EQ(type.echoMode(), c.echo);
    EXPECT_EQ(type.description().isEmpty(), c.editor == FT::NoEditor);
    EXPECT_EQ(type.isRequiredField(KXAddressLayoutType(0), QString()), c.requiredDefaultLayout);
    EXPECT_EQ(type.isRequiredField(KXAddressLayoutType(64), QString()), c.requiredStateLayout);

    // No parent is passed, so the unique_ptr has to delete the validator.
    const std::unique_ptr<QValidator> validator(type.validator(nullptr));
    // Checked in both directions: a row without an accepted text also fails if the kind does
    // return a validator.
    ASSERT_EQ(validator != nullptr, !c.accepted.isEmpty());
    if (validator) {
        // validate() takes its text by non-const reference and may change it, so it gets copies of
        // the constant row.
        QString accepted = c.accepted, refused = c.refused;
        int position = 0;
        EXPECT_EQ(validator->validate(accepted, position), QValidator::Acceptable);
        // Intermediate counts as refused too, since a text may be merely unfinished rather than
        // invalid.
        EXPECT_NE(validator->validate(refused, position), QValidator::Acceptable);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldKinds, ::testing::ValuesIn(KIND_CASES),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(FieldKinds, ASuppressedFieldIsNeverRequired)
{
    // The field's own name is "first_name", so this spelling also shows that the list is matched
    // without regard to case.
    KXCustomerConfig::instance()->setSuppressedFields({"First_Name"});
    EXPECT_TRUE(KXCustomerFieldType(32).isSuppressedField());
    EXPECT_FALSE(KXCustomerFieldType(32).isRequiredField(KXAddressLayoutType(0), QString()));
    // Left in place, the entry would make the table's row for kind 32 fail if it ran later in the
    // same process.
    KXCustomerConfig::instance()->setSuppressedFields({});
    EXPECT_TRUE(KXCustomerFieldType(32).isRequiredField(KXAddressLayoutType(0), QString()));
}

TEST(FieldKinds, EveryNameIsUnique)
{
    QSet<QString> names;
    for (const KXCustomerFieldType& type : KXCustomerFieldType::allKinds()) {
        EXPECT_TRUE(!type.name().isEmpty() && !names.contains(type.name())) << type.value();
        names.insert(type.name());
    }
}
