// The Java bridge's own checks, shared by every bridge: signatures and the arguments that must
// fit them. And the host's language codes that native libraries take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/Device.h"
#include "platform/sdk/JavaBridge.h"

namespace {

using sdk::JavaArgs;

struct SignatureCase {
    // Raw pointers suffice for the texts because each row is built from string literals, which
    // live as long as the program.
    const char* signature;
    std::vector<std::string> parameters;
    const char* result;  // nullptr: not a signature
};

class JavaSignatures : public ::testing::TestWithParam<SignatureCase> {};

// Whether the parse must succeed is read from the row itself: a null result means refusal, and
// then some error text is required but its wording is left open. The parameters of a refused row
// are not compared.
TEST_P(JavaSignatures, SplitIntoParametersAndResult) {
    sdk::JavaSignature sig;
    std::string error;
    const bool ok = sdk::ParseJavaSignature(GetParam().signature, sig, error);
    // This has to stop the test on a mismatch: past it, ok implies a non-null result, so the last
    // comparison cannot be handed a null pointer as text.
    ASSERT_EQ(ok, GetParam().result != nullptr) << error;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(sig.parameters, GetParam().parameters);
    EXPECT_EQ(sig.result, GetParam().result);
}

// Brackets belong to the element after them, so "([[IJD)[B" splits into "[[I", "J" and "D" with
// the result "[B". The refused rows each break one rule, such as an unknown letter, an empty class
// name, a class without its semicolon, a bracket with no element, or no result or two of them.
INSTANTIATE_TEST_SUITE_P(
    Table, JavaSignatures,
    ::testing::Values(
        SignatureCase{"()V", {}, "V"},
        SignatureCase{"(ILjava/lang/String;[Ljava/lang/String;Z)Lcom/x/Y;",
                      {"I", "Ljava/lang/String;", "[Ljava/lang/String;", "Z"}, "Lcom/x/Y;"},
        SignatureCase{"([[IJD)[B", {"[[I", "J", "D"}, "[B"},
        SignatureCase{"", {}, nullptr}, SignatureCase{"I)V", {}, nullptr}, SignatureCase{"(I", {}, nullptr},
        SignatureCase{"(Q)V", {}, nullptr}, SignatureCase{"(L;)V", {}, nullptr},
        SignatureCase{"(Ljava/lang/String)V", {}, nullptr}, SignatureCase{"()", {}, nullptr},
        SignatureCase{"()VV", {}, nullptr}, SignatureCase{"([)V", {}, nullptr}));

struct ArgumentsCase {
    const char* name;
    const char* signature;
    JavaArgs args;
    const char* error;  // a part of the answer; "" when the arguments fit
};

class JavaArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(JavaArguments, FitTheSignature) {
    const std::string why = sdk::CheckJavaArguments(GetParam().signature, GetParam().args);
    // The empty case needs its own exact comparison, since an empty text is found in every string
    // and the search below would pass whatever the answer was.
    if (std::string(GetParam().error).empty())
        EXPECT_EQ(why, "");
    else
        EXPECT_NE(why.find(GetParam().error), std::string::npos) << why;
}

// One object serves both as an argument that fits Lcom/x/Y; and as one that must be refused for a
// String or an int array.
const auto kObject = std::make_shared<sdk::JavaObject>("com.x.Y");

// Null passes for each reference type, even for [I, which refuses an actual object; null for a
// plain int is an error. Positions in the answer count from 1, as in "argument 1 (I)".
INSTANTIATE_TEST_SUITE_P(
    Table, JavaArguments,
    ::testing::Values(
        ArgumentsCase{"Every", "(ZILjava/lang/String;[Ljava/lang/String;Lcom/x/Y;)V",
                      {true, 1, std::string("s"), std::vector<std::string>{"a"}, kObject}, ""},
        ArgumentsCase{"NullForReferences", "(Ljava/lang/String;[Ljava/lang/String;Lcom/x/Y;[I)V",
                      {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}}, ""},
        ArgumentsCase{"NullForInt", "(I)V", {std::monostate{}}, "argument 1 (I) wants int, given null"},
        ArgumentsCase{"BoolForInt", "(I)V", {true}, "wants int, given bool"},
        ArgumentsCase{"IntForBool", "(Z)V", {1}, "wants boolean, given int"},
        ArgumentsCase{"TextForObject", "(Lcom/x/Y;)V", {std::string("s")}, "wants an object, given String"},
        ArgumentsCase{"ObjectForText", "(Ljava/lang/String;)V", {kObject}, "wants String, given object"},
        ArgumentsCase{"TextsForText", "(Ljava/lang/String;)V", {std::vector<std::string>{}}, "given String[]"},
        ArgumentsCase{"LongCannotCross", "(J)V", {1}, "a type the bridge cannot carry"},
        ArgumentsCase{"IntArrayCannotCross", "([I)V", {kObject}, "an array the bridge cannot carry"},
        ArgumentsCase{"TooMany", "(I)V", {1, 2}, "takes 1 arguments, given 2"},
        ArgumentsCase{"BadSignature", "(I", {1}, "bad signature"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The signature follows the method name with no separator, so overloads of one method get
// different names.
TEST(JavaBridgeNames, CallsAreNamedByClassMethodAndSignature) {
    EXPECT_EQ(sdk::JavaCallName("com.x.Y", "Start", "()V"), "com.x.Y.Start()V");
}

TEST(HostLanguages, CodesAndNamesGoBothWays) {
    // "Unknown" makes the round trip too, so it has a code of its own, which the checks below rely
    // on.
    for (const char* name : {"Afrikaans", "English", "German", "Ukrainian", "Vietnamese", "Unknown"})
        EXPECT_EQ(sdk::LanguageName(sdk::LanguageCode(name)), name);
    // A name without a code falls back to the code of "Unknown", and codes below or above the
    // known range fall back to its name, so neither direction fails on strange input.
    EXPECT_EQ(sdk::LanguageCode("Klingon"), sdk::LanguageCode("Unknown"));
    EXPECT_EQ(sdk::LanguageName(-1), "Unknown");
    EXPECT_EQ(sdk::LanguageName(1000), "Unknown");
    EXPECT_NE(sdk::LanguageCode("English"), sdk::LanguageCode("German"));
}

}  // namespace
