// Reading a key inside a menu or a dialog of the command loop.
#pragma once

#include <string>

namespace tvx {

class Keyboard;

// A waiting read (polled = false) or one turn of a polling loop (polled = true; "" when
// no key came). Letters come upper-cased, and Ctrl+C comes as Ctrl+Q so that a stray
// Ctrl+C asks before anything is lost.
std::string readMenuKey(Keyboard& keyboard, bool polled);

// The key as the menus compare it: single letters upper-cased, Ctrl+C as Ctrl+Q.
std::string menuKey(std::string key);

}  // namespace tvx
