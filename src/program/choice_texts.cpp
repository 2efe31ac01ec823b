#include "program/choice_texts.h"

namespace tvx {

std::string_view entryModeText(EntryMode mode) {
    switch (mode) {
        case EntryMode::manual:
            return "M";
        case EntryMode::tapered:
            return "Mt";
        case EntryMode::automatic:
            return "A";
        case EntryMode::none:
            break;
    }
    return "";
}

std::string_view autoDesignChoiceText(AutoDesignChoice choice) {
    switch (choice) {
        case AutoDesignChoice::optimised:
            return "O";
        case AutoDesignChoice::manual:
            return "M";
        case AutoDesignChoice::none:
            break;
    }
    return "";
}

AutoDesignChoice autoDesignChoiceOf(std::string_view key) {
    for (const AutoDesignChoice choice : {AutoDesignChoice::optimised, AutoDesignChoice::manual})
        if (key == autoDesignChoiceText(choice)) return choice;
    return AutoDesignChoice::none;
}

}  // namespace tvx
