// The summary line of a headless run is JSON whatever the run's numbers are.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "headless/run_summary.h"

namespace pelorin {
namespace {

// A balance that went bad shows as null, never as a believable 0.
TEST(RunSummary, ACoinValueThatIsNotFiniteShowsAsNull) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        RunSummary s;
        s.coin_value = bad;
        nlohmann::json line = nlohmann::json::parse(s.ToJson("frames"));
        EXPECT_TRUE(line["coin_value"].is_null()) << line.dump();
    }
    RunSummary s;
    s.coin_value = 12.5;
    EXPECT_EQ(nlohmann::json::parse(s.ToJson(""))["coin_value"].get<double>(), 12.5);
}

}  // namespace
}  // namespace pelorin
