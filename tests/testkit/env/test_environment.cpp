// Linked into every test program: SDL runs on its dummy drivers (no display or sound card in CI)
// and the game finds the repository's data files, unless the caller set these already.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("PELORIN_DATA_DIR", PELORIN_DATA_DIR, 0);
    }
};

const TestEnvironment environment;

}  // namespace
