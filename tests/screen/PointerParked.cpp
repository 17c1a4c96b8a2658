// Every screen test starts and ends with the pointer in the screen's
// bottom-right corner. Tests make their windows at the top left, and a
// pointer left there by the test before would hover a button that is
// expected to show its normal frame.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

void Park() { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1); }

struct PointerParked : ::testing::Environment {
    void SetUp() override { Park(); }
    void TearDown() override { Park(); }
};

const auto* g_parked = ::testing::AddGlobalTestEnvironment(new PointerParked);

}  // namespace
