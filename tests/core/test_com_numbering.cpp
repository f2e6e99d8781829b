// The one rule that numbers every front end's ports: placed ports keep
// their numbers, the others take the lowest free one in the order they
// come and keep it while they stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/com_numbering.h"

using ro400::ports::ComNumbering;

namespace {

// The ports on COM1, COM2, ... up to the last one given.
std::vector<std::string> firstPorts(const ComNumbering& numbering, int count)
{
    std::vector<std::string> ports;
    for (int n = 1; n <= count; ++n)
        ports.push_back(numbering.portOn(n));
    return ports;
}

}  // namespace

TEST(ComNumbering, PortsKeepTheirNumbersWhileOthersComeAndGo)
{
    ComNumbering numbering;
    EXPECT_EQ(numbering.add("a"), 1);
    EXPECT_EQ(numbering.add("b"), 2);
    EXPECT_EQ(numbering.add("c"), 3);
    EXPECT_EQ(numbering.add("b"), 2);  // found again: the same number
    numbering.remove("a");
    EXPECT_EQ(firstPorts(numbering, 3), (std::vector<std::string>{"", "b", "c"}));
    EXPECT_EQ(numbering.add("d"), 1);  // the lowest free number
    EXPECT_EQ(numbering.numberOf("c"), 3);
    EXPECT_EQ(numbering.numberOf("a"), 0);
}

TEST(ComNumbering, APlacedPortMovesTheOneThereToTheLowestFreeNumber)
{
    ComNumbering numbering;
    numbering.add("adapter");
    numbering.add("other");
    numbering.place(1, "simulated");
    EXPECT_TRUE(numbering.isPlaced(1));
    EXPECT_FALSE(numbering.isPlaced(3));
    EXPECT_EQ(firstPorts(numbering, 3),
              (std::vector<std::string>{"simulated", "other", "adapter"}));
    // A port added later goes round the placed one.
    numbering.remove("other");
    EXPECT_EQ(numbering.add("new"), 2);
}

TEST(ComNumbering, TwentyNumbersAndNoMore)
{
    ComNumbering numbering;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(numbering.add("port" + std::to_string(i)), i + 1);
    EXPECT_EQ(numbering.add("one too many"), 0);
    numbering.place(21, "nowhere");
    EXPECT_EQ(numbering.numberOf("nowhere"), 0);
    EXPECT_EQ(numbering.portOn(0), "");
}
