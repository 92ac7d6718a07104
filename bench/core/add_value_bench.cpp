// A lap payment added to the coin balance: the hottest use of the scaled-number arithmetic.
#include <benchmark/benchmark.h>

#include <array>

#include "persistence/helper.h"

namespace {

void BM_AddValue(benchmark::State& state) {
    // Laps paying in several units against a balance that crosses units as it grows.
    constexpr std::array<std::pair<double, int>, 8> laps{{
        {12.5, 0},
        {480.25, 0},
        {3.75, 1},
        {999.0, 0},
        {1.5, 2},
        {250.0, 1},
        {7.125, 0},
        {640.0, 2},
    }};
    double value = 0;
    int unit = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& lap = laps[i++ & 7];
        pelorin::Helper::AddValue(value, unit, lap.first, lap.second);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(unit);
        if (unit > 6) {  // keep the balance within the units a game reaches
            value = 0;
            unit = 0;
        }
    }
}
BENCHMARK(BM_AddValue);

}  // namespace
