#include "shell/panel_directory.h"

#include <gtest/gtest.h>

namespace pelorin {
namespace {

TEST(PanelDirectory, OpensWhatIsOfferedWhileTheOfferLasts) {
    int opened = 0;
    {
        EntryToken shop = PanelDirectory::Offer("shop", [&] { ++opened; });
        EXPECT_TRUE(PanelDirectory::Open("shop"));
        EXPECT_FALSE(PanelDirectory::Open("wheel"));
        EXPECT_EQ(PanelDirectory::Names(), std::vector<std::string>{"shop"});
    }
    EXPECT_FALSE(PanelDirectory::Open("shop"));
    EXPECT_EQ(opened, 1);
}

// A manager of a new scene offers its panel before the old one goes: the old token must not take
// the new offer with it.
TEST(PanelDirectory, ALaterOfferOfTheSameNameOutlivesTheEarlierToken) {
    int first = 0, second = 0;
    EntryToken old = PanelDirectory::Offer("settings", [&] { ++first; });
    EntryToken fresh = PanelDirectory::Offer("settings", [&] { ++second; });
    old.Reset();
    EXPECT_TRUE(PanelDirectory::Open("settings"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PanelDirectory, APanelMayWithdrawItsOfferWhileOpening) {
    EntryToken token;
    bool opened = false;
    token = PanelDirectory::Offer("missions", [&] {
        token.Reset();
        opened = true;
    });
    EXPECT_TRUE(PanelDirectory::Open("missions"));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(PanelDirectory::IsOffered("missions"));
}

}  // namespace
}  // namespace pelorin
