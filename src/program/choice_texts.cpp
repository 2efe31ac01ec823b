/*
 * Gives each choice enum its one screen and key text. A value with no case of its own, none
 * included, leaves the switch and gets an empty text. autoDesignChoiceOf reverses
 * autoDesignChoiceText by trying each real choice in turn.
 */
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
            // Using break rather than return lets none share the empty text with any value not
            // named in the switch.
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
    // The match is exact and case-sensitive; an empty key finds none, since no real choice has an
    // empty text.
    for (const AutoDesignChoice choice : {AutoDesignChoice::optimised, AutoDesignChoice::manual})
        if (key == autoDesignChoiceText(choice)) return choice;
    return AutoDesignChoice::none;
}

std::string_view scaleText(PlotScale scale) {
    switch (scale) {
        case PlotScale::linear:
            // The blanks around the scale names are part of the texts.
            return " Linear";
        case PlotScale::log:
            return " Log ";
        case PlotScale::none:
            break;
    }
    return "";
}

std::string_view fieldTagText(FieldTag tag) {
    switch (tag) {
        case FieldTag::frequency:
            return "FREQ";
        case FieldTag::length:
            return "LEN";
        case FieldTag::reflectorSpacing:
            return "SPAC";
        case FieldTag::directorCount:
            return "DIRS";
        case FieldTag::diameter:
            return "DIA";
        case FieldTag::directorSpacing:
            return "SPC";
        case FieldTag::none:
            break;
    }
    return "";
}

std::string_view answerText(Answer answer) {
    switch (answer) {
        case Answer::yes:
            return "Y";
        case Answer::no:
            return "N";
        case Answer::none:
            break;
    }
    return "";
}

}  // namespace tvx
