// Presenting graphics screens on the curses screen of the running terminal session
// (stdscr is the process's one curses screen while a TerminalSession is alive).
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/graphics_presenter.h"

namespace tvx {

class CursesGraphicsSink : public GraphicsSink {
  public:
    // `holdTextScreen` (the terminal session's holdTextScreen) is told true when a
    // graphics screen goes up, so that waiting for a key does not paint the text screen
    // over it, and false on the way back, which redraws the text screen in full.
    // `colour` false draws attributes only.
    explicit CursesGraphicsSink(std::function<void(bool)> holdTextScreen = {}, bool colour = true);

    // Written straight to the terminal after curses is up to date, with CR LF line
    // ends (curses turns the terminal's own newline translation off).
    void writeRaw(std::string_view bytes) override;
    // Symbols in colour pairs of their own, allocated downwards from the highest pair
    // number so that they stay clear of the text screen's pairs, which count upwards.
    // A terminal of 256 colours shows the picture's palette as the nearest of its
    // fixed colours.
    void drawSymbols(const SymbolGrid& grid) override;
    void restoreTextScreen() override;
    int columns() const override;
    int rows() const override;

  private:
    int attributesOf(int foreground, int background, short& pair);

    std::function<void(bool)> holdTextScreen_;
    void hold(bool held);
    bool colour_;
    std::map<std::pair<int, int>, short> pairs_;
    int nextPair_ = -1;
};

}  // namespace tvx
