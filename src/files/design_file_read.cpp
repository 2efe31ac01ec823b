#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "files/design_file.h"
#include "files/design_values.h"
#include "model/number_text.h"
#include "model/taper_equivalent.h"
#include "model/units.h"
#include "platform/text_lines.h"

namespace tvx {

namespace {

// Whether a token is a number in the plain or the exponent form.
bool isNumberToken(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digits;
    if (digits == 0) return false;
    if (i < t.size() && std::strchr("EeDd", t[i])) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

// The design file's items, one per line, read in order.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : lines_(splitLines(text)) {}

    bool atEnd() const { return next_ >= lines_.size(); }

    // A number: leading blanks skipped, ended by a blank, a comma or the line end; it
    // must fit a single. Nothing when the line is missing or holds no such number.
    std::optional<float> number() {
        if (atEnd()) return std::nullopt;
        std::string_view line = lines_[next_++];
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) return std::nullopt;
        line.remove_prefix(start);
        const std::string_view token = line.substr(0, line.find_first_of(" \t,"));
        if (!isNumberToken(token)) return std::nullopt;
        const double value = readNumber(token);
        if (!std::isfinite(value) || std::fabs(value) > 3.4028234e38) return std::nullopt;
        return static_cast<float>(value);
    }

    // A text: leading blanks skipped, ended by a comma or the line end.
    std::optional<std::string> text() {
        if (atEnd()) return std::nullopt;
        std::string_view line = lines_[next_++];
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) return std::string();
        line.remove_prefix(start);
        return std::string(line.substr(0, line.find(',')));
    }

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

bool isWhole(float v) {
    return std::isfinite(v) && v == std::nearbyint(v);
}

void clearForLoading(Design& d) {
    d.taperSchedule = TaperSchedule{};
    d.taperDiameter = {};
    d.lengthCorrection = {};
    d.compensationState = 0;
    d.boomCompensation = 0;
    d.boomSize = 0;
    d.taperSectionCount = 0;
    d.foldedDipole = 0;
    d.foldSeparation = 0;
}

// Frequency to director spacings: any failure ends the load.
bool readElements(ItemReader& in, Design& d) {
    const auto frequency = in.number();
    if (!frequency) return false;
    d.frequency = *frequency;
    const auto directors = in.number();
    if (!directors || !isWhole(*directors) || *directors < 0 || *directors > kMaxDirectors)
        return false;
    d.directorCount = *directors;
    d.elementCount = *directors + 2;
    const int n = static_cast<int>(*directors) + 2;
    for (auto* column : {&d.elementDiameter, &d.elementLength}) {
        for (int i = 1; i <= n; ++i) {
            const auto v = in.number();
            if (!v) return false;
            (*column)[i] = *v;
        }
    }
    for (int i = 1; i <= n - 2; ++i) {
        const auto v = in.number();
        if (!v) return false;
        d.directorSpacing[i] = *v;
    }
    return true;
}

void readBoomLines(ItemReader& in, Design& d) {
    in.number();  // reserved
    for (float* field : {&d.plateWidth, &d.plateLength, &d.throughBoom})
        if (const auto v = in.number()) *field = *v;
    if (const auto v = in.number(); v && std::fabs(*v) <= 32767)
        d.boomSize = static_cast<std::int16_t>(nearest(*v));
}

void readTaper(ItemReader& in, Design& d) {
    const auto count = in.number();
    if (!count || !isWhole(*count) || *count < 2 || *count > kTaperDiameterSlots - 1) return;
    const int sections = static_cast<int>(*count);
    d.taperSectionCount = static_cast<std::int16_t>(sections);
    for (int s = 1; s <= sections; ++s)
        d.taperDiameter[s] = in.number().value_or(0.0f);
    const int n = static_cast<int>(d.elementCount);
    for (int s = 0; s < sections; ++s)
        for (int e = 1; e <= n; ++e)
            d.taperSchedule[s][e] = in.text().value_or("");
}

// From the reflector spacing on, a missing or unreadable item is taken as 0.
void readTail(ItemReader& in, Design& d) {
    d.elementPosition[2] = in.number().value_or(0.0f);
    d.foldedDipole = in.number().value_or(0.0f);
    d.foldSeparation = in.number().value_or(0.0f);
    d.boomCompensation = in.number().value_or(0.0f);
    if (d.boomCompensation != 0) readBoomLines(in, d);
    readTaper(in, d);
}

// A tapered design's elements are rebuilt from its sections (the file keeps the sections,
// not the corrections), in the units the program holds. The rebuilt values are the ones
// a save writes, so they must pass the same check as the stored ones: the fault, if any.
std::optional<std::string> rebuildTaper(Design& d, bool feet) {
    if (d.compensationState <= 1) return std::nullopt;
    d.elementCount = d.directorCount + 2;
    compensateTaper(d, feet);
    Design metric = d;
    if (feet) convertToMetric(metric);
    if (auto bad = designValueFault(metric)) return *bad + ", as its taper sections make it";
    return std::nullopt;
}

void deriveCompensationState(Design& d) {
    const bool tapered = d.taperSectionCount > 0;
    if (tapered && d.boomCompensation > 0)
        d.compensationState = 3;
    else if (tapered && d.boomCompensation == 0)
        d.compensationState = 2;
    else if (!tapered && d.boomCompensation > 0)
        d.compensationState = 1;
}

}  // namespace

DesignFileRead readDesignFile(Design& design, bool unitsFeet, std::string_view text,
                              std::string* fault) {
    ItemReader in(text);
    // Read into a copy: a file that goes wrong early leaves the design as it was rather
    // than half metric values in a feet design.
    Design d = design;
    clearForLoading(d);
    DesignFileRead outcome = DesignFileRead::empty;
    if (!in.atEnd()) {
        if (!readElements(in, d)) return DesignFileRead::incomplete;
        readTail(in, d);
        if (auto bad = designValueFault(d)) {
            if (fault) *fault = std::move(*bad);
            return DesignFileRead::badValue;
        }
        outcome = DesignFileRead::loaded;
    }
    deriveCompensationState(d);
    if (outcome == DesignFileRead::loaded) {
        if (unitsFeet) convertToFeet(d);
        if (auto bad = rebuildTaper(d, unitsFeet)) {
            if (fault) *fault = std::move(*bad);
            return DesignFileRead::badValue;
        }
    }
    design = std::move(d);
    return outcome;
}

void settleDesignRead(ProgramState& state, AnalysisArrays& analysis, const Design& design,
                      DesignFileRead outcome) {
    if (outcome != DesignFileRead::loaded && outcome != DesignFileRead::empty) return;
    if (outcome == DesignFileRead::loaded && design.compensationState > 1)
        state.pi = kTaperPi;  // the compensation's own
    analysis.lastFrontDistance[1] = 0;
    state.resultsCurrent = false;
    state.diameterElement = 1;
    state.modeCode = EntryMode::manual;
}

DesignFileRead loadDesignText(Tvx& tvx, std::string_view text, std::string* fault) {
    const DesignFileRead outcome =
        readDesignFile(tvx.design, tvx.state.unitsFeet != 0, text, fault);
    settleDesignRead(tvx.state, tvx.analysis, tvx.design, outcome);
    return outcome;
}

}  // namespace tvx
