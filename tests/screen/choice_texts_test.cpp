// The Select Options dialog keeps only the choices its keys name; any other key it reads
// leaves no choice behind.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "program/choice_texts.h"

namespace tvx {
namespace {

TEST(ChoiceTexts, OnlyTheSelectOptionsKeysPickAnAutomaticDesign) {
    struct Case {
        std::string key;
        AutoDesignChoice choice;
    };
    for (const Case& c :
         {Case{"O", AutoDesignChoice::optimised}, Case{"M", AutoDesignChoice::manual},
          Case{"", AutoDesignChoice::none}, Case{"X", AutoDesignChoice::none},
          Case{keys::Tab, AutoDesignChoice::none}, Case{keys::CtrlQ, AutoDesignChoice::none}}) {
        const AutoDesignChoice picked = autoDesignChoiceOf(c.key);
        EXPECT_EQ(picked, c.choice) << c.key;
        if (picked != AutoDesignChoice::none) {
            EXPECT_EQ(autoDesignChoiceText(picked), c.key);
        }
    }
}

}  // namespace
}  // namespace tvx
