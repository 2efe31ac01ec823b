#include <gtest/gtest.h>

#include <string>

#include "platform/text_screen.h"

namespace tvx {
namespace {

// A drawing that prints its current text at row 3 in colour 14, counting its draws.
struct Counter {
    std::string text = "one";
    int draws = 0;
    DeferredDrawing drawing{[this](TextScreen& screen) {
        ++draws;
        screen.setColour(14, 1);
        screen.printAt(3, 10, text);
    }};
};

TEST(DeferredDrawing, OnlyTheLastDeferralIsDrawnWhenTheScreenIsNextLookedAt) {
    TextScreen screen;
    Counter counter;
    for (const char* text : {"one", "two", "six"}) {
        counter.text = text;
        counter.drawing.deferOn(screen);
    }
    EXPECT_EQ(counter.draws, 0);
    EXPECT_EQ(screen.text(3, 10, 3), "six");  // reading settles it
    EXPECT_EQ(counter.draws, 1);
    EXPECT_EQ(screen.cell(3, 10).foreground, 14);
    EXPECT_EQ(screen.cursorColumn(), 13);
    EXPECT_EQ(counter.draws, 1);
}

// Every member that draws or reads sees the deferred drawing first, so the screen's
// cells, colour and cursor are exactly those of drawing at once.
TEST(DeferredDrawing, DrawingAfterwardsComesOnTopAndReadsTheDrawnState) {
    TextScreen deferred;
    TextScreen direct;
    Counter counter;
    counter.drawing.deferOn(deferred);
    direct.setColour(14, 1);
    direct.printAt(3, 10, "one");
    for (TextScreen* screen : {&deferred, &direct}) {
        screen->print("!");  // runs on at the deferred drawing's cursor, in its colour
        screen->printAt(3, 11, "x");
    }
    for (int column = 1; column <= TextScreen::kColumns; ++column)
        EXPECT_EQ(deferred.cell(3, column), direct.cell(3, column)) << column;
}

TEST(DeferredDrawing, DrawingsKeepTheOrderOfTheirLastDeferral) {
    TextScreen screen;
    Counter first;
    Counter second;
    second.text = "TWO";
    first.drawing.deferOn(screen);
    second.drawing.deferOn(screen);
    first.text = "ONE";
    first.drawing.deferOn(screen);  // now drawn after the second, over it
    EXPECT_EQ(screen.text(3, 10, 3), "ONE");
    EXPECT_EQ((std::pair{first.draws, second.draws}), (std::pair{1, 1}));
}

TEST(DeferredDrawing, AGoingDrawingIsDrawnAndACopyShowsIt) {
    TextScreen screen;
    {
        Counter counter;
        counter.drawing.deferOn(screen);
    }
    EXPECT_EQ(screen.text(3, 10, 3), "one");

    Counter counter;
    counter.text = "two";
    counter.drawing.deferOn(screen);
    const TextScreen copy = screen;
    EXPECT_EQ(copy.text(3, 10, 3), "two");
    EXPECT_EQ(counter.draws, 1);
}

TEST(DeferredDrawing, AScreenThatGoesFirstLeavesNothingPending) {
    Counter counter;
    {
        TextScreen screen;
        counter.drawing.deferOn(screen);
    }
    EXPECT_EQ(counter.draws, 0);  // and the drawing's own end touches no screen
}

}  // namespace
}  // namespace tvx
