// The choices the state records hold, and the one text each choice is known by on the
// screen and at the keyboard. A record keeps the choice; whoever prints, compares with a
// key or lists it asks the function of its enum for the text.
#pragma once

#include <string_view>

namespace tvx {

// The entry mode chosen under F5 (ProgramState::modeCode); none before the first choice.
enum class EntryMode { none, manual, tapered, automatic };
// "M", "Mt", "A", and empty for none.
std::string_view entryModeText(EntryMode mode);

// The kind of automatic design picked in the Select Options dialog
// (CommandState::autoDesignChoice); none until one is picked.
enum class AutoDesignChoice { none, optimised, manual };
// "O", "M", and empty for none.
std::string_view autoDesignChoiceText(AutoDesignChoice choice);
// The choice a key of the Select Options dialog picks; none for any other key.
AutoDesignChoice autoDesignChoiceOf(std::string_view key);

// The scale of the pattern plots as the parameters screen last set it
// (PlotState::plotScaleText); none until it has been set.
enum class PlotScale { none, linear, log };
// " Linear", " Log ", and empty for none.
std::string_view scaleText(PlotScale scale);

// The kind of value in the form's open field (FormState::fieldTag): the frequency, an
// element length, the reflector's spacing, the director count, a diameter or a director's
// spacing; none before a field has been opened.
enum class FieldTag {
    none,
    frequency,
    length,
    reflectorSpacing,
    directorCount,
    diameter,
    directorSpacing
};
// "FREQ", "LEN", "SPAC", "DIRS", "DIA", "SPC", and empty for none: the range hint starts
// with it.
std::string_view fieldTagText(FieldTag tag);

// An answer to a Y/N question (FormState::sameDiameter); none before it was asked.
enum class Answer { none, yes, no };
// "Y", "N", and empty for none.
std::string_view answerText(Answer answer);

}  // namespace tvx
