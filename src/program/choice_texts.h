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

}  // namespace tvx
