// Key texts as the programs see them: one character, or NUL + scan code for an
// extended key (F1 is "\0;", Up is "\0H" ...). An empty text means no key.
#pragma once

#include <string>

namespace tvx::keys {

inline std::string extended(char scanCode) {
    return std::string(1, '\0') + scanCode;
}

inline const std::string F1 = extended(59);
inline const std::string F2 = extended(60);
inline const std::string F3 = extended(61);
inline const std::string F4 = extended(62);
inline const std::string F5 = extended(63);
inline const std::string F6 = extended(64);
inline const std::string F7 = extended(65);
inline const std::string F10 = extended(68);
inline const std::string Up = extended(72);
inline const std::string Down = extended(80);
inline const std::string Left = extended(75);
inline const std::string Right = extended(77);
inline const std::string PgUp = extended(73);
inline const std::string PgDn = extended(81);
inline const std::string Home = extended(71);
inline const std::string End = extended(79);
inline const std::string Delete = extended(83);
inline const std::string Insert = extended(82);

inline const std::string CtrlA = "\x01";
inline const std::string CtrlC = "\x03";
inline const std::string Backspace = "\x08";
inline const std::string Tab = "\x09";
inline const std::string Enter = "\x0D";
inline const std::string CtrlQ = "\x11";
inline const std::string Esc = "\x1B";

}  // namespace tvx::keys
