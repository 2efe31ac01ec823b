// The NEC-2 deck of a design, read back card by card: geometry against the design's
// dimensions worked out from the wavelength, the segment rules and NEC-2's kernels, the
// folded fed element, the boom compensation and tapered elements, uniform or stepped.
#include "commands/nec_deck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "commands/nec_test_designs.h"
#include "program/tvx.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

using test::kThreeElementFile;

constexpr double kLambda = 300 / 14.2;

// One card: its name and the numbers after it.
struct Card {
    std::string name;
    std::vector<double> numbers;
    std::string text;
};

std::vector<Card> cardsOf(const std::string& deck) {
    std::vector<Card> cards;
    std::istringstream lines(deck);
    for (std::string line; std::getline(lines, line);) {
        Card card;
        card.text = line;
        std::istringstream words(line);
        words >> card.name;
        if (card.name != "CM") {
            for (double value; words >> value;)
                card.numbers.push_back(value);
        }
        cards.push_back(card);
    }
    return cards;
}

std::vector<Card> named(const std::vector<Card>& cards, const std::string& name) {
    std::vector<Card> found;
    for (const Card& card : cards) {
        if (card.name == name) found.push_back(card);
    }
    return found;
}

std::unique_ptr<LoadedDesign> loaded(const test::TempFolder& folder, const std::string& name,
                                     const std::string& text) {
    folder.write(name, text);
    std::string error;
    auto tvx = loadAnalysedDesign((folder / name).string(), error);
    EXPECT_NE(tvx, nullptr) << error;
    return tvx;
}

NecDeck deckOf(const LoadedDesign& tvx, int segments = kDefaultNecSegments, bool stepped = false) {
    NecDeckFault fault;
    const auto deck = necDeck(tvx.design, "3EL.ANT", {segments, stepped}, fault);
    EXPECT_TRUE(deck.has_value()) << fault.reason;
    return deck.value_or(NecDeck{});
}

// A straight wire along y at boom position x: tag, segments, ends and radius.
void expectElementWire(const Card& gw, int tag, int segments, double x, double half,
                       double radius) {
    ASSERT_EQ(gw.numbers.size(), 9u) << gw.text;
    EXPECT_EQ(gw.numbers[0], tag) << gw.text;
    EXPECT_EQ(gw.numbers[1], segments) << gw.text;
    const double expected[] = {x, -half, 0, x, half, 0, radius};
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(gw.numbers[2 + k], expected[k], 2e-5) << gw.text << " value " << k;
}

TEST(NecDeck, ThreeElementDesignCardByCard) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "3EL.ANT", kThreeElementFile);
    ASSERT_NE(tvx, nullptr);
    const NecDeck deck = deckOf(*tvx);
    const std::vector<Card> cards = cardsOf(deck.text);
    ASSERT_GE(cards.size(), 9u) << deck.text;

    // Comments first, naming the file and the frequency, closed by CE.
    EXPECT_EQ(cards[0].name, "CM");
    EXPECT_NE(cards[0].text.find("3EL.ANT"), std::string::npos) << cards[0].text;
    EXPECT_NE(cards[0].text.find("14.2 MHz"), std::string::npos) << cards[0].text;
    std::size_t at = 0;
    while (at < cards.size() && cards[at].name == "CM")
        ++at;
    ASSERT_LT(at, cards.size());
    EXPECT_EQ(cards[at].name, "CE");

    // One wire per element, reflector at 0, fed element at 0.15 and the director at
    // 0.30 wavelength, 0.5, 0.473 and 0.44 wavelength long, 25 mm thick.
    const std::vector<Card> wires = named(cards, "GW");
    ASSERT_EQ(wires.size(), 3u);
    expectElementWire(wires[0], 1, 21, 0, 0.25 * kLambda, 0.0125);
    expectElementWire(wires[1], 2, 21, 0.15 * kLambda, 0.2365 * kLambda, 0.0125);
    expectElementWire(wires[2], 3, 21, 0.30 * kLambda, 0.22 * kLambda, 0.0125);
    EXPECT_EQ(cards[at + 1].name, "GW");

    // Then free space, the source on the fed element's centre segment, the frequency,
    // the horizontal plane all round, and the end.
    const std::vector<std::string> tail = {"GE", "EX", "FR", "RP", "EN"};
    ASSERT_EQ(cards.size(), at + 4 + tail.size());
    for (std::size_t k = 0; k < tail.size(); ++k)
        EXPECT_EQ(cards[at + 4 + k].name, tail[k]) << deck.text;
    EXPECT_EQ(named(cards, "GE")[0].numbers, std::vector<double>({0}));
    EXPECT_EQ(named(cards, "EX")[0].numbers, std::vector<double>({0, 2, 11, 0, 1, 0}));
    const Card fr = named(cards, "FR")[0];
    ASSERT_EQ(fr.numbers.size(), 6u);
    EXPECT_EQ(fr.numbers[1], 1);
    EXPECT_NEAR(fr.numbers[4], 14.2, 1e-6);
    const Card rp = named(cards, "RP")[0];
    ASSERT_EQ(rp.numbers.size(), 8u);
    EXPECT_EQ(rp.numbers[1], 1);    // one theta
    EXPECT_EQ(rp.numbers[2], 361);  // phi 0..360
    EXPECT_EQ(rp.numbers[4], 90);   // theta 90: the horizontal plane
    EXPECT_EQ(rp.numbers[7], 1);    // in steps of 1 degree
    EXPECT_EQ(deck.feedSegment, 11);
}

// Elements of half a wavelength need 10 segments of 0.05 wavelength; the count is
// then raised to the next odd number, and a larger request stands.
TEST(NecDeck, SegmentsAreOddAndNeverLongerThanATwentiethWavelength) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "3EL.ANT", kThreeElementFile);
    ASSERT_NE(tvx, nullptr);
    struct Case {
        int requested;
        int segments;
    };
    for (const Case c : {Case{3, 11}, Case{9, 11}, Case{11, 11}, Case{21, 21}, Case{201, 201}}) {
        const NecDeck deck = deckOf(*tvx, c.requested);
        EXPECT_EQ(deck.segments, c.segments) << c.requested;
        EXPECT_EQ(deck.raised, c.requested != c.segments) << c.requested;
        EXPECT_EQ(deck.feedSegment, (c.segments + 1) / 2);
        for (const Card& gw : named(cardsOf(deck.text), "GW")) {
            EXPECT_EQ(gw.numbers[1], c.segments);
            const double length = std::abs(gw.numbers[6] - gw.numbers[3]);
            EXPECT_LE(length / gw.numbers[1], 0.05 * kLambda);
        }
    }
}

TEST(NecDeck, SegmentCountsTheUserMayNotType) {
    for (int bad : {-1, 0, 1, 2, 4, 20, 202, 203, 1001})
        EXPECT_NE(necSegmentCountFault(bad), "") << bad;
    for (int good : {3, 5, 21, 199, 201})
        EXPECT_EQ(necSegmentCountFault(good), "") << good;
}

// The folded dipole: the fed conductor with the source, a second conductor above it at
// the separation, and two end wires joining them.
TEST(NecDeck, FoldedFedElementIsTwoWiresJoinedAtTheirEnds) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "FOLD.ANT", test::kFoldedFile);
    ASSERT_NE(tvx, nullptr);
    const NecDeck deck = deckOf(*tvx);
    const std::vector<Card> wires = named(cardsOf(deck.text), "GW");
    ASSERT_EQ(wires.size(), 6u) << deck.text;
    const double x = 0.15 * kLambda, half = 0.2365 * kLambda, lift = 0.1;
    expectElementWire(wires[1], 2, 21, x, half, 0.0125);
    const std::vector<double> upper = {4, 21, x, -half, lift, x, half, lift, 0.0125};
    const std::vector<double> left = {5, 1, x, -half, 0, x, -half, lift, 0.0125};
    const std::vector<double> right = {6, 1, x, half, 0, x, half, lift, 0.0125};
    const std::vector<double>* expected[] = {&upper, &left, &right};
    for (int w = 0; w < 3; ++w) {
        ASSERT_EQ(wires[3 + w].numbers.size(), 9u);
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(wires[3 + w].numbers[k], (*expected[w])[k], 2e-5) << wires[3 + w].text;
    }
    EXPECT_EQ(named(cardsOf(deck.text), "EX")[0].numbers, std::vector<double>({0, 2, 11, 0, 1, 0}));
}

// The deck models the bare elements the analysis models: the boom compensation is
// taken off every length, and a tapered element is its equivalent uniform element of
// the centre section's diameter, shorter than the tubes put end to end.
TEST(NecDeck, BoomCompensationAndTaperAsTheAnalysisSeesThem) {
    test::TempFolder folder;
    const auto boom = loaded(folder, "BOOM.ANT", test::kBoomFile);
    ASSERT_NE(boom, nullptr);
    ASSERT_EQ(boom->design.boomCompensation, 0.003f);
    const auto boomWires = named(cardsOf(deckOf(*boom).text), "GW");
    ASSERT_EQ(boomWires.size(), 3u);
    // The file's lengths are those of the plain design plus 3 mm.
    expectElementWire(boomWires[0], 1, 21, 0, 0.25 * kLambda, 0.0125);
    expectElementWire(boomWires[2], 3, 21, 0.30 * kLambda, 0.22 * kLambda, 0.0125);

    const auto tapered = loaded(folder, "TAPER.ANT", test::kTaperedFile);
    ASSERT_NE(tapered, nullptr);
    const NecDeck deck = deckOf(*tapered);
    EXPECT_NE(deck.text.find("equivalent uniform elements"), std::string::npos);
    const auto wires = named(cardsOf(deck.text), "GW");
    ASSERT_EQ(wires.size(), 3u);
    // Half elements of 150 + 200 + tip cm of tubes 32, 25 and 19 mm.
    const double tips[] = {1.78, 1.50, 1.15};
    for (int e = 0; e < 3; ++e) {
        const double physicalHalf = 1.50 + 2.00 + tips[e];
        const double half = wires[e].numbers[6];
        EXPECT_LT(half, physicalHalf) << wires[e].text;
        EXPECT_GT(half, 0.9 * physicalHalf) << wires[e].text;
        EXPECT_NEAR(wires[e].numbers[8], 0.016, 1e-9) << wires[e].text;
    }
}

// The extended kernel below 8 radii, the ratio in the comments, and no count that makes
// a segment shorter than 2 radii: the director of the thick design (0.3056 m, radius
// 3.45 mm) takes at most 43 segments; with 11 they are 8.05 radii long.
TEST(NecDeck, ShortSegmentsTakeTheExtendedKernelAndTooShortOnesAreRefused) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "THICK.ANT", test::kThickFile);
    ASSERT_NE(tvx, nullptr);
    struct Case {
        int segments;
        double radii;
        bool extended;
    };
    for (const Case c : {Case{11, 8.05, false}, Case{21, 4.22, true}, Case{43, 2.06, true}}) {
        const NecDeck deck = deckOf(*tvx, c.segments);
        EXPECT_NEAR(deck.shortestSegmentRadii, c.radii, 0.01) << c.segments;
        EXPECT_EQ(deck.extendedKernel, c.extended) << c.segments;
        const std::vector<Card> cards = cardsOf(deck.text);
        EXPECT_EQ(named(cards, "EK").size(), c.extended ? 1u : 0u) << deck.text;
        if (c.extended) {
            // Among the program cards, after the geometry and before the source.
            EXPECT_EQ(named(cards, "EK")[0].numbers, std::vector<double>({0}));
            EXPECT_LT(deck.text.find("GE 0"), deck.text.find("EK 0"));
            EXPECT_LT(deck.text.find("EK 0"), deck.text.find("EX 0"));
        }
        std::ostringstream ratio;
        ratio << "CM Shortest segment " << c.radii << " radii long";
        EXPECT_NE(deck.text.find(ratio.str()), std::string::npos) << deck.text;
    }
    for (int refused : {45, 101, 201}) {
        NecDeckFault fault;
        EXPECT_FALSE(necDeck(tvx->design, "THICK.ANT", {refused, false}, fault)) << refused;
        EXPECT_EQ(fault.largestSegments, 43) << refused;
        EXPECT_NE(fault.reason.find("at most 43 segments"), std::string::npos) << fault.reason;
    }
    // The 25 mm design at 14.2 MHz: 21 segments of 35 radii keep the thin-wire kernel,
    // 201 of 3.7 radii take the extended one.
    const auto thin = loaded(folder, "3EL.ANT", kThreeElementFile);
    ASSERT_NE(thin, nullptr);
    EXPECT_FALSE(deckOf(*thin, 21).extendedKernel);
    EXPECT_TRUE(deckOf(*thin, 201).extendedKernel);
}

// When even the fewest segments of a twentieth of a wavelength are under 2 radii, no
// count helps: the design has no deck, and no count is offered.
TEST(NecDeck, ElementsTooThickForAnyCountHaveNoDeck) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "FAT.ANT", test::kTooThickFile);
    ASSERT_NE(tvx, nullptr);
    NecDeckFault fault;
    EXPECT_FALSE(necDeck(tvx->design, "FAT.ANT", {kMinNecSegments, false}, fault));
    EXPECT_EQ(fault.largestSegments, 0);
    EXPECT_NE(fault.reason.find("too thick"), std::string::npos) << fault.reason;
}

// Stepped sections: each element is its tubes end to end (32 mm across the boom, then
// 25 and 19 mm on either side), the boom compensation of 1 cm comes off the tips, the
// folded fed element's second conductor is stepped alike, and no segment is longer
// than the uniform element's would be.
TEST(NecDeck, SteppedSectionsAreTheTubesEndToEnd) {
    test::TempFolder folder;
    const auto tvx = loaded(folder, "TAPER.ANT", test::kTaperedFoldedBoomFile);
    ASSERT_NE(tvx, nullptr);
    const NecDeck deck = deckOf(*tvx, 21, true);
    EXPECT_NE(deck.text.find("CM Tapered elements as their stepped sections"), std::string::npos)
        << deck.text;
    const std::vector<Card> wires = named(cardsOf(deck.text), "GW");
    // Three centre wires, the folded conductor and its two end wires, then two wires
    // per further section of the three elements and of the second conductor.
    ASSERT_EQ(wires.size(), 3u + 3u + 4u * 4u) << deck.text;
    const double tips[] = {1.78 - 0.005, 1.50 - 0.005, 1.15 - 0.005};
    const double x[] = {0, 0.15 * kLambda, 0.30 * kLambda};
    for (int e = 0; e < 3; ++e) {
        expectElementWire(wires[e], e + 1, wires[e].numbers[1], x[e], 1.5, 0.016);
        EXPECT_EQ(static_cast<int>(wires[e].numbers[1]) % 2, 1) << wires[e].text;
    }
    // The further sections, +y side then -y side: 25 mm from 1.5 to 3.5 m, 19 mm on to
    // the tip.
    const auto expectSection = [&](const Card& gw, double xAt, double z, double from, double to,
                                   double radius) {
        ASSERT_EQ(gw.numbers.size(), 9u);
        const double expected[] = {xAt, from, z, xAt, to, z, radius};
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(gw.numbers[2 + k], expected[k], 2e-6) << gw.text << " value " << k;
    };
    for (int e = 0; e < 3; ++e) {
        const Card* section = &wires[6 + 4 * e];
        expectSection(section[0], x[e], 0, 1.5, 3.5, 0.0125);
        expectSection(section[1], x[e], 0, -1.5, -3.5, 0.0125);
        expectSection(section[2], x[e], 0, 3.5, 3.5 + tips[e], 0.0095);
        expectSection(section[3], x[e], 0, -3.5, -3.5 - tips[e], 0.0095);
    }
    expectSection(wires[3], x[1], 0.1, -1.5, 1.5, 0.016);
    // The end wires rise from the fed conductor's tips to the second conductor's.
    const std::vector<double> end = {x[1], -3.5 - tips[1], 0, x[1], -3.5 - tips[1], 0.1, 0.0095};
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(wires[4].numbers[2 + k], end[k], 2e-6) << wires[4].text;
    expectSection(wires[18], x[1], 0.1, 1.5, 3.5, 0.0125);
    expectSection(wires[20], x[1], 0.1, 3.5, 3.5 + tips[1], 0.0095);
    // Segments within the uniform element's: its length over 21.
    for (const Card& gw : wires) {
        const double length =
            std::hypot(gw.numbers[5] - gw.numbers[2], gw.numbers[6] - gw.numbers[3],
                       gw.numbers[7] - gw.numbers[4]);
        EXPECT_LE(length / gw.numbers[1], 2 * (3.5 + 1.78) / 21 + 1e-6) << gw.text;
    }
    // The source on the middle segment of the fed element's centre wire.
    EXPECT_EQ(deck.feedSegment, (static_cast<int>(wires[1].numbers[1]) + 1) / 2);
    EXPECT_EQ(named(cardsOf(deck.text), "EX")[0].numbers[2], deck.feedSegment);
    // Without the option the same design is its equivalent uniform elements.
    EXPECT_EQ(named(cardsOf(deckOf(*tvx, 21).text), "GW").size(), 6u);
}

}  // namespace
}  // namespace tvx
