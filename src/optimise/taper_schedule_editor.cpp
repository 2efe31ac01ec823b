#include "optimise/taper_schedule_editor.h"

#include <algorithm>
#include <optional>

#include "corrections/element_labels.h"
#include "corrections/form_limits.h"
#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "optimise/taper_schedule_rules.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

constexpr std::size_t kCellText = 8;      // characters of a section length shown and kept
constexpr std::size_t kDiameterText = 6;  // characters of a diameter typed with Tab

std::string firstCharacters(const std::string& text, std::size_t count) {
    return text.substr(0, std::min(count, text.size()));
}

std::string withoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

bool isLengthCharacter(const std::string& key) {
    return key.size() == 1 && (key[0] == '.' || (key[0] >= '0' && key[0] <= '9'));
}

class TaperEditor {
  public:
    TaperEditor(Tvx& tvx, TaperGrid grid)
        : tvx_(tvx),
          grid_(std::move(grid)),
          k_(grid_.sections),
          n_(grid_.elements),
          w_(taperColumnWidth(k_)),
          c0_(taperLabelColumn(k_)),
          labels_(makeElementLabels()) {}

    bool run();

  private:
    int sectionColumn(int s) const { return s * w_ - 3; }
    int hintRow() const { return n_ + 7; }

    void drawScreen();
    void drawKeyLine();
    void drawSectionHeader(int s);
    void drawTable();
    void drawHint();
    void drawGridValues();
    void drawHighlightedSection();
    void editDiameter(int s);
    bool diameterAccepted(const std::string& text) const;
    bool lengthsFitTheForm() const;
    bool save();
    void typeLength(const std::string& key);
    void eraseLength();
    void fillSection();

    Tvx& tvx_;
    TaperGrid grid_;
    const int k_;
    const int n_;
    const int w_;
    const int c0_;
    const ElementLabels labels_;
    int section_ = 1;
    int element_ = 1;
    std::string typed_;
};

// Step 2: title, units and key line; then the table.
void TaperEditor::drawScreen() {
    const ColourRoles& c = tvx_.colours;
    TextScreen& screen = screenOf(tvx_);
    useColour(tvx_, c.titleColor);
    screen.clear();
    screen.showCursor(false);
    drawMainFrame(tvx_);
    printIn(tvx_, c.titleColor, 2, 25, "Element Diameter Taper Schedule");
    const bool feet = tvx_.state.unitsFeet != 0;
    printIn(tvx_, c.titleColor, 4, c0_, feet ? "Inches" : "cm    ");
    printIn(tvx_, c.titleColor, 5, c0_, feet ? "Inches" : "mm    ");
    drawKeyLine();
    for (int s = 1; s <= k_; ++s)
        drawSectionHeader(s);
    drawTable();
    drawHint();
    drawGridValues();
}

void TaperEditor::drawKeyLine() {
    printIn(tvx_, tvx_.colours.promptColor, 25, 5,
            " Esc: Cancel   Tab: Edit Diam.   Cursor Keys: Select   F10: Save & exit ");
}

// Step 3: the section's name and number, and its diameter as the header shows it.
void TaperEditor::drawSectionHeader(int s) {
    const ColourRoles& c = tvx_.colours;
    const std::string name = s == 1 ? "Ctr-Sectn" : s == k_ ? "End-Sectn" : "Mid-Sectn";
    printIn(tvx_, c.textColor, 4, sectionColumn(s), name + standardForm(float(s)) + "│");
    float& diameter = tvx_.design.taperDiameter[s];
    diameter = float(readNumber(firstCharacters(numberText(diameter), 7)));
    printIn(tvx_, c.textColor, 5, sectionColumn(s), "Diam");
    useColour(tvx_, c.dataColor);
    screenOf(tvx_).print(standardForm(diameter));
    const int pad = std::max(0, 7 - int(numberText(diameter).size()));
    useColour(tvx_, c.textColor);
    screenOf(tvx_).print(std::string(std::size_t(pad), ' ') + "│");
}

// Step 3: element labels, column rules and the line under the table.
void TaperEditor::drawTable() {
    const int text = tvx_.colours.textColor;
    for (int e = 1; e <= n_; ++e) {
        printIn(tvx_, text, e + 5, c0_, "½ " + labels_[std::size_t(e)]);
        for (int s = 1; s <= k_; ++s)
            printIn(tvx_, text, e + 5, s * w_ + 9, "│");
    }
    int run = k_ + k_ * w_;
    if (k_ == 3) run -= 1;
    if (k_ == 2) run -= 3;
    printIn(tvx_, text, n_ + 6, c0_, repeated("─", run) + "┘");
    for (int s = 1; s < k_; ++s)
        printIn(tvx_, text, n_ + 6, s * w_ + 9, "┴");
}

// Step 4.
void TaperEditor::drawHint() {
    const bool lastGiven = !grid_.at(k_, n_).empty();
    printIn(tvx_, tvx_.colours.titleColor, hintRow(), taperHintColumn(k_),
            std::string(lastGiven ? "Edit" : "Enter") +
                " Lengths... <Return> W/ Hilite @ Refl: Enters all equal");
}

// Step 5: every cell as its text begins.
void TaperEditor::drawGridValues() {
    for (int s = 1; s <= k_; ++s)
        for (int e = 1; e <= n_; ++e)
            printIn(tvx_, tvx_.colours.dataColor, e + 5, sectionColumn(s),
                    firstCharacters(grid_.at(s, e), kCellText));
}

// Step 5, at every poll: the cells of the highlighted section, the one under the
// highlight in the highlight colours.
void TaperEditor::drawHighlightedSection() {
    TextScreen& screen = screenOf(tvx_);
    for (int e = 1; e <= n_; ++e) {
        const std::string shown =
            firstCharacters(withoutLeadingBlanks(grid_.at(section_, e)), kCellText);
        if (e == element_)
            useHighlight(tvx_);
        else
            useColour(tvx_, tvx_.colours.dataColor);
        screen.printAt(e + 5, sectionColumn(section_),
                       " " + shown + std::string(11 - shown.size(), ' '));
    }
}

// A typed section diameter Enter takes: none (the old one stays), 0 (no diameter yet,
// which F10 asks for), or one the form takes for an element, as the elements' diameter
// becomes the centre section's and their design file must load again.
bool TaperEditor::diameterAccepted(const std::string& text) const {
    if (text.empty()) return true;
    const float diameter = float(readNumber(text));
    return diameter == 0 || diameterWithinFormLimits(diameter, tvx_.state.unitsFeet != 0);
}

// Tab: a new diameter for section s; Esc or an empty Enter keeps the old one; Enter on a
// diameter out of the form's range beeps and the editing goes on.
void TaperEditor::editDiameter(int s) {
    TextScreen& screen = screenOf(tvx_);
    printIn(tvx_, tvx_.colours.textColor, hintRow(), 2, std::string(78, ' '));
    printIn(tvx_, tvx_.colours.promptColor, 25, 20,
            "              Editing Diameter                 Enter: Ok ");
    std::string text;
    std::string shown = numberText(tvx_.design.taperDiameter[s]);
    std::string key;
    for (;;) {
        shown.resize(7, ' ');
        useHighlight(tvx_);
        screen.printAt(5, s * w_ + 1, shown);
        key = tvx_.console.keyboard->pollKey();
        if (isLengthCharacter(key) && text.size() < kDiameterText) text += key;
        if (key == keys::Backspace && !text.empty()) text.pop_back();
        if (key == keys::Esc) break;
        if (key == keys::Enter) {
            if (diameterAccepted(text)) break;
            screen.beep();
        }
        if (!key.empty()) shown = " " + text;
    }
    Design& design = tvx_.design;
    if (key == keys::Enter && !text.empty()) {
        design.taperDiameter[s] = float(readNumber(text));
        design.elementDiameter[s] = design.taperDiameter[1];
    }
    printIn(tvx_, tvx_.colours.borderColor, 25, 2, repeated("─", 78));
    drawKeyLine();
    drawSectionHeader(s);
    printIn(tvx_, tvx_.colours.textColor, hintRow(), 2, std::string(78, ' '));
    drawHint();
}

void TaperEditor::typeLength(const std::string& key) {
    if (typed_.size() < kCellText) typed_ += key;
    grid_.at(section_, element_) = firstCharacters(typed_, kCellText);
}

void TaperEditor::eraseLength() {
    std::string& cell = grid_.at(section_, element_);
    if (cell.empty()) return;
    cell.pop_back();
    typed_ = cell;
}

// Enter on the reflector row: the typed length for the whole section.
void TaperEditor::fillSection() {
    if (element_ != 1 || typed_.empty()) return;
    for (int e = 1; e <= n_; ++e)
        grid_.at(section_, e) = typed_;
    typed_.clear();
}

// The element lengths the schedule gives once compensated are ones the form takes, so
// that the design can be edited and its file loads again.
bool TaperEditor::lengthsFitTheForm() const {
    const bool feet = tvx_.state.unitsFeet != 0;
    Design trial = tvx_.design;
    compensateTaper(trial, feet);
    return lengthsWithinFormLimits(trial, feet);
}

// Step 7. The schedule is rewritten before the checks, so a refused save has still
// written it.
bool TaperEditor::save() {
    Design& design = tvx_.design;
    writeTaperSchedule(design, grid_);
    const TaperSaveCheck check = checkTaperSave(design, grid_);
    if (!check.lengthsValid) {
        screenOf(tvx_).beep();
        return false;
    }
    if (check.missingDiameter != 0) {
        screenOf(tvx_).beep();
        editDiameter(check.missingDiameter);
        return false;
    }
    if (!lengthsFitTheForm()) {
        screenOf(tvx_).beep();
        return false;
    }
    markTapered(design);
    tvx_.corrections.taperKey.clear();
    return true;
}

bool TaperEditor::run() {
    drawScreen();
    for (;;) {
        drawHighlightedSection();
        const std::string key = tvx_.console.keyboard->pollKey();
        if (key.empty()) continue;
        if (isLengthCharacter(key)) {
            typeLength(key);
        } else if (key == keys::Backspace) {
            eraseLength();
        } else if (key == keys::Down || key == keys::Up) {
            typed_.clear();
            element_ = key == keys::Down ? element_ % n_ + 1 : (element_ + n_ - 2) % n_ + 1;
        } else if (key == keys::Right || key == keys::Left) {
            typed_.clear();
            section_ = key == keys::Right ? section_ % k_ + 1 : (section_ + k_ - 2) % k_ + 1;
        } else if (key == keys::Enter) {
            fillSection();
        } else if (key == keys::Tab) {
            editDiameter(section_);
        } else if (key == keys::Esc) {
            tvx_.corrections.taperKey = keys::Esc;
            return false;
        } else if (key == keys::F10) {
            if (save()) return true;
            drawScreen();
        }
    }
}

}  // namespace

bool editTaperSchedule(Tvx& tvx) {
    std::optional<TaperGrid> grid = loadTaperGrid(tvx.design);
    if (!grid) {
        tvx.corrections.taperKey = keys::Esc;
        return false;
    }
    return TaperEditor(tvx, std::move(*grid)).run();
}

}  // namespace tvx
