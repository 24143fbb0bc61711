/*
 * Runs tables of texts through the two static checks, one for identity card numbers and one for
 * real names. Both tables share one row type with the text, the expected verdict and the reason,
 * and the reason is what a failure prints.
 */
#include "services/compliance/IDCardValidation.h"

#include <gtest/gtest.h>

#include <ostream>
#include "support/CaseName.h"

using NxaNative::Compliance::IDCardValidation;

namespace {

// The reason should name the one rule a row tests. Rejected rows are most useful when everything
// else in them is right, as in those whose check character is correct but whose birth date is not.
struct Case {
    const char* text;
    bool expected;
    const char* why;
};

// Must stay in the namespace of Case, where GoogleTest looks it up by the argument's type.
void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

// Covers 18-character and 15-digit numbers. The short form has no check character and a two-digit
// year read as 19xx: 960229 is 29 February 1996 and passes, while 000229 would be in 1900, which
// had no such day.
class IDCardNumber : public testing::TestWithParam<Case> {};

TEST_P(IDCardNumber, IsJudged) {
    const Case& c = GetParam();
    // For 11010519491231002X the weighted digits add up to 167, which leaves 2 when divided by 11,
    // and 12 - 2 = 10 is written as X. Changing the last body digit from 2 to 3 gives 169 and
    // remainder 4, which calls for 8, so the X is then wrong.
    EXPECT_EQ(IDCardValidation::CheckIDCard(c.text), c.expected) << c.why << ": " << c.text;
}

// Check characters of the valid numbers were worked out by hand from the weights.
INSTANTIATE_TEST_SUITE_P(
    Table, IDCardNumber,
    testing::Values(
        Case{"11010519491231002X", true, "valid, upper-case x"},
        Case{"11010519491231002x", true, "valid, lower-case x"},
        Case{"440524198001010013", true, "valid, digit check character"},
        Case{"110105190001010028", true, "born on the first day of 1900"},
        Case{"110105189912310023", false, "born before 1900, check character right"},
        Case{"440524188001010014", false, "born in 1880, check character right"},
        Case{"110105209901010020", false, "born in the future, check character right"},
        Case{"320106200002291230", true, "leap day of 2000"},
        Case{"110105194912310021", false, "x replaced by a digit"},
        Case{"11010519491231003X", false, "one body digit changed"},
        Case{"440524198001010014", false, "check digit changed"},
        Case{"100105194912310028", false, "prefix 10 does not exist"}, Case{"110105194913310021", false, "month 13"},
        Case{"110105194902300020", false, "30 February"}, Case{"320106190002291234", false, "1900 was not a leap year"},
        Case{"110105000012310020", false, "year 0000"}, Case{"1101051949123100X2", false, "x inside the body"},
        Case{"11010519491231002Y", false, "letter other than x at the end"}, Case{"+1010519491231002X", false, "sign"},
        Case{" 1010519491231002X", false, "leading blank"}, Case{"01010519491231002X", false, "leading zero"},
        Case{"11010519491231002", false, "17 characters"}, Case{"11010519491231002XX", false, "19 characters"},
        Case{"", false, "empty"}, Case{"110105491231002", true, "15-digit number"},
        Case{"440524800101001", true, "15-digit number, 1980"}, Case{"100105491231002", false, "15-digit, prefix 10"},
        Case{"110105491331002", false, "15-digit, month 13"},
        Case{"110105000229002", false, "15-digit, 29 February 1900"},
        Case{"110105960229002", true, "15-digit, 29 February 1996"},
        Case{"11010549123100X", false, "15 characters ending in x"}, Case{"11010549123100", false, "14 characters"},
        Case{"\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80", false,
             "18 bytes of Chinese text"}),
    testsupport::ReadableName());

class RealName : public testing::TestWithParam<Case> {};

TEST_P(RealName, IsJudged) {
    const Case& c = GetParam();
    // Prints only the reason, as some of these texts are not valid UTF-8.
    EXPECT_EQ(IDCardValidation::CheckRealName(c.text), c.expected) << c.why;
}

// In the broken row, e5 announces a three-byte character but only one more byte follows, so the
// check must not read past the end of the text.
INSTANTIATE_TEST_SUITE_P(Table, RealName,
                         testing::Values(Case{"张三", true, "Chinese name"}, Case{"欧阳娜娜", true, "four characters"},
                                         Case{"买买提·艾力", true, "middle dot of minority names"},
                                         Case{"张a三", false, "a Latin letter inside"},
                                         Case{"张三 ", false, "trailing ASCII blank"},
                                         Case{"Zhang", false, "Latin only"}, Case{"", false, "empty"},
                                         Case{"\xe5\xbc", false, "broken UTF-8"},
                                         Case{"\xff\xfe", false, "bytes that are no UTF-8"}),
                         testsupport::ReadableName());

}  // namespace
