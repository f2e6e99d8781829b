// The one table of why a port did not open: which case an opening calls
// for, and every case in both languages with its facts filled in.
#include <gtest/gtest.h>

#include "exchange/web_serial_opening.h"
#include "texts/port_trouble_texts.h"

using namespace ro400;
using exchange::OpenResult;
using exchange::OpenTrouble;

namespace {

// One row of the parameterised table: the name gtest shows for it, the opening to classify and the
// case portTroubleCase must pick.
struct CaseOf {
    const char* name;
    OpenResult opening;
    PortTroubleCase expected;
};

// Builds a failed opening on /dev/ttyUSB1 with an empty text in its second place. The access and
// holder default to empty, which is how a row says that fact was not found. The text tests below
// search every rendered sentence for this device name.
OpenResult opening(OpenTrouble trouble, exchange::PortAccess access = {},
                   exchange::PortHolder holder = {})
{
    return {trouble, "", "/dev/ttyUSB1", std::move(access), std::move(holder)};
}

class CaseOfAnOpening : public ::testing::TestWithParam<CaseOf> {};

TEST_P(CaseOfAnOpening, FollowsTheFactsOfTheOpening)
{
    // The case follows the whole opening, not only its trouble: the permission rows differ only in
    // their access and the held rows only in their holder.
    EXPECT_EQ(portTroubleCase(GetParam().opening), GetParam().expected);
}

// Read from the rows: for PermissionDenied an empty access gives PermissionNoGroup, a group whose
// second flag is false gives GroupMayNot, and true,true,false gives LogInAgain. True,true,true
// gives AskAdministrator and true,false,false gives JoinGroup. For Held, no holder gives Held,
// process 77 with no name gives HeldByProcess and with a name HeldByProgram. The name generator
// returns each row's name, so names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Openings, CaseOfAnOpening,
    ::testing::Values(
        CaseOf{"Missing", opening(OpenTrouble::Missing), PortTroubleCase::Missing},
        CaseOf{"NoHardware", opening(OpenTrouble::NoHardware), PortTroubleCase::NoHardware},
        CaseOf{"NotATerminal", opening(OpenTrouble::NotATerminal), PortTroubleCase::NotATerminal},
        CaseOf{"GroupNotKnown", opening(OpenTrouble::PermissionDenied),
               PortTroubleCase::PermissionNoGroup},
        CaseOf{"GroupMayNotUseIt",
               opening(OpenTrouble::PermissionDenied, {"root", false, false, false}),
               PortTroubleCase::PermissionGroupMayNot},
        CaseOf{"JoinedButOlderLogin",
               opening(OpenTrouble::PermissionDenied, {"dialout", true, true, false}),
               PortTroubleCase::PermissionLogInAgain},
        CaseOf{"InTheGroupAndStillRefused",
               opening(OpenTrouble::PermissionDenied, {"dialout", true, true, true}),
               PortTroubleCase::PermissionAskAdministrator},
        CaseOf{"NotInTheGroup",
               opening(OpenTrouble::PermissionDenied, {"dialout", true, false, false}),
               PortTroubleCase::PermissionJoinGroup},
        CaseOf{"HeldByWhomNotKnown", opening(OpenTrouble::Held), PortTroubleCase::Held},
        CaseOf{"HeldByAProcess", opening(OpenTrouble::Held, {}, {77, ""}),
               PortTroubleCase::HeldByProcess},
        CaseOf{"HeldByAProgram", opening(OpenTrouble::Held, {}, {77, "minicom"}),
               PortTroubleCase::HeldByProgram},
        CaseOf{"NotGranted", opening(OpenTrouble::NotGranted), PortTroubleCase::NotGranted},
        CaseOf{"Other", opening(OpenTrouble::Other), PortTroubleCase::Other}),
    [](const ::testing::TestParamInfo<CaseOf>& info) { return info.param.name; });

// Every case has its text in both languages, and no blank is left unfilled.
TEST(PortTroubleTable, EveryCaseSpeaksBothLanguagesWithItsFactsFilledIn)
{
    // Walks the enum from zero up to Other, so this relies on the cases being numbered from zero
    // without gaps and on Other being the last; a case added after Other would go unchecked.
    for (int i = 0; i <= static_cast<int>(PortTroubleCase::Other); ++i) {
        const PortTroubleTexts& texts = portTroubleTexts(static_cast<PortTroubleCase>(i));
        EXPECT_FALSE(texts.cause.german.empty()) << i;
        EXPECT_FALSE(texts.cause.english.empty()) << i;
        // A fix may be missing, but then it must be missing in both languages, never in just one.
        EXPECT_EQ(texts.fix.german.empty(), texts.fix.english.empty()) << i;
    }
    // Three openings carrying different facts, a group, a holder and none, rendered to their full
    // sentences.
    for (const OpenResult& o :
         {opening(OpenTrouble::PermissionDenied, {"dialout", true, false, false}),
          opening(OpenTrouble::Held, {}, {77, "minicom"}), opening(OpenTrouble::Missing)}) {
        const BilingualString text = portTroubleText(o);
        for (const std::string& side : {text.german, text.english}) {
            // No '{' left means every placeholder was filled in; the device must appear in both
            // languages.
            EXPECT_EQ(side.find('{'), std::string::npos) << side;
            EXPECT_NE(side.find("/dev/ttyUSB1"), std::string::npos) << side;
        }
    }
}

TEST(PortTroubleTable, TheFactsGoWhereTheTextNamesThem)
{
    // Process 77 and the name minicom become "process 77 (minicom)" inside the cause, followed by
    // the fix after ": ".
    const BilingualString held = portTroubleText(opening(OpenTrouble::Held, {}, {77, "minicom"}));
    EXPECT_EQ(held.english, "port /dev/ttyUSB1 is held by another program (process 77 (minicom)): "
                            "close that program and try again");
    EXPECT_EQ(held.german, "Port /dev/ttyUSB1 ist von einem anderen Programm belegt (Prozess 77 "
                           "(minicom)): dieses Programm schließen und erneut versuchen");
    const BilingualString refused =
        portTroubleText(opening(OpenTrouble::PermissionDenied, {"uucp", false, false, false}));
    EXPECT_EQ(refused.english,
              "permission denied on port /dev/ttyUSB1 (group uucp): the group uucp may not use it "
              "either, so joining it would not help; ask the administrator for access to the port");
    EXPECT_EQ(refused.german,
              "Kein Zugriff auf Port /dev/ttyUSB1 (Gruppe uucp): auch die Gruppe uucp darf ihn "
              "nicht benutzen, ein Beitritt hilft also nicht; den Administrator um Zugriff auf "
              "den Port bitten");
    // The page's number without an adapter names the button that grants one.
    const BilingualString notGranted = portTroubleText(opening(OpenTrouble::NotGranted, {}, {}), {});
    // With empty access, holder and second argument the device still comes from the opening
    // itself.
    EXPECT_EQ(notGranted.german,
              "Port /dev/ttyUSB1 existiert nicht: mit „USB-Adapter verbinden“ den USB-Adapter wählen");
    EXPECT_EQ(notGranted.english,
              "port /dev/ttyUSB1 does not exist: choose the USB adapter with \"Connect USB adapter\"");
}

// The device asked for stands in where the opening named none; the fix may
// go on a line of its own.
TEST(PortTroubleTable, TheCallersDeviceAndSeparatorAreUsed)
{
    // Clearing the opening's device makes the caller's device stand in for it.
    OpenResult o = opening(OpenTrouble::NotATerminal);
    o.device.clear();
    EXPECT_EQ(portTroubleText(o, "/dev/null").english, "/dev/null is not a serial port");
    // The third argument replaces the ": " that otherwise joins cause and fix, so ":\r" puts the
    // fix on a line of its own.
    EXPECT_EQ(portTroubleText(opening(OpenTrouble::Missing), {}, ":\r").english,
              "port /dev/ttyUSB1 does not exist:\rcheck the port name and that the serial adapter "
              "is plugged in");
}

// What the page reports of a Web Serial opening, and the text it calls for.
struct Refusal {
    const char* name;
    const char* refusal;
    PortTroubleCase expected;
};

class WebSerialRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(WebSerialRefusal, NamesItsCause)
{
    // The page's refusal name and the port name go in; every row, whatever the refusal, must give
    // an opening that is not open.
    const OpenResult result = exchange::webSerialOpening(GetParam().refusal, "COM3");
    EXPECT_FALSE(result.open());
    EXPECT_EQ(portTroubleCase(result), GetParam().expected);
}

// "no-port" maps to NotGranted, both NetworkError and InvalidStateError to Held, and a name with
// no case of its own, such as SecurityError, to Other.
INSTANTIATE_TEST_SUITE_P(
    Refusals, WebSerialRefusal,
    ::testing::Values(Refusal{"NoAdapterOnTheNumber", "no-port", PortTroubleCase::NotGranted},
                      Refusal{"HeldByAnotherTabOrProgram", "NetworkError", PortTroubleCase::Held},
                      Refusal{"OpenAlready", "InvalidStateError", PortTroubleCase::Held},
                      Refusal{"Unknown", "SecurityError", PortTroubleCase::Other}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(WebSerialRefusal, AnOpenedPortIsNoTroubleAndAHeldOneSaysSo)
{
    // An empty refusal is an opening that succeeded.
    EXPECT_TRUE(exchange::webSerialOpening("", "COM3").open());
    // A Web Serial refusal carries no holder, so unlike the text for process 77 there is no
    // parenthesised process part.
    EXPECT_EQ(portTroubleText(exchange::webSerialOpening("NetworkError", "COM3")).german,
              "Port COM3 ist von einem anderen Programm belegt: dieses Programm schließen und "
              "erneut versuchen");
}

}  // namespace
