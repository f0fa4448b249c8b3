#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// Wayland compositors refuse positions set by the program; every other platform takes them.
// A wrong answer either leaves a Wayland window undraggable or stops X11 drags.
TEST(WindowPlacement, OnlyWaylandPlatformsRefusePositions) {
    const struct {
        const char* platform;
        bool places;
    } cases[] = {{"xcb", true},      {"offscreen", true},    {"minimal", true},
                 {"wayland", false}, {"wayland-egl", false}, {"wayland-brcm", false},
                 {"Wayland", false}, {"eglfs", true},        {"", true}};
    for (const auto& c : cases)
        EXPECT_EQ(PlacesWindows(QString::fromLatin1(c.platform)), c.places) << c.platform;
}

// The tests run on the offscreen platform, which places windows like X11 does.
TEST(WindowPlacement, RunningPlatformIsAsked) {
    EXPECT_TRUE(CanPlaceWindows());
}

} // namespace
