/*
 * Loads each design file into its own fresh Tvx, analyses it and writes one JSON line per file:
 * the main results on success, or the path and an error text from whichever step failed first.
 * analyseFiles carries on after a failure and reports it only through the value it returns.
 */
#include "frame/batch_analysis.h"

#include <cstdio>
#include <memory>

#include "screen/analyze_design.h"
#include "files/design_file.h"
#include "platform/text_lines.h"
#include "program/tvx.h"

namespace tvx {

namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// %.7g keeps at most seven significant digits: 144.2 stays 144.2 and 0.000012345678 becomes
// 1.234568e-05.
std::string jsonNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

std::string errorLine(const std::string& path, const std::string& error) {
    return "{\"file\":" + jsonString(path) + ",\"error\":" + jsonString(error) + "}";
}

std::string resultLine(const std::string& path, const Tvx& tvx) {
    const Design& d = tvx.design;
    const Results& r = tvx.results;
    const int n = static_cast<int>(d.elementCount);
    return "{\"file\":" + jsonString(path) + ",\"frequency\":" + jsonNumber(d.frequency) +
           ",\"elementCount\":" + std::to_string(n) +
           ",\"forwardGain\":" + jsonNumber(r.forwardGain) +
           ",\"frontToBack\":" + jsonNumber(r.frontToBack) +
           ",\"feedResistance\":" + jsonNumber(r.feedResistance) +
           ",\"feedReactance\":" + jsonNumber(r.feedReactance) +
           ",\"arrayLength\":" + jsonNumber(d.elementPosition[n]) + "}";
}

}  // namespace

std::string analyseFileAsJson(const std::string& path, bool& analysed) {
    analysed = false;
    const auto text = readTextFile(path);
    if (!text) return errorLine(path, "cannot read the file");
    // A fresh Tvx per file keeps one file's design and results out of the next.
    auto tvx = std::make_unique<Tvx>();  // metric, no console
    switch (readDesignFile(*tvx, *text)) {
        case DesignFileRead::empty:
            return errorLine(path, "the file holds no design");
        case DesignFileRead::incomplete:
            return errorLine(path, "the file is incomplete or malformed");
        case DesignFileRead::loaded:
            break;
    }
    switch (analyzeDesign(*tvx)) {
        case AnalysisOutcome::inputError:
            return errorLine(path, "the fed element is too thick for its fold separation");
        case AnalysisOutcome::notAnalysable:
            return errorLine(path, "the design is outside the range of the analysis");
        case AnalysisOutcome::analysed:
            break;
    }
    analysed = true;
    return resultLine(path, *tvx);
}

int analyseFiles(const std::vector<std::string>& paths, std::ostream& out) {
    bool all = true;
    for (const auto& path : paths) {
        bool analysed = false;
        out << analyseFileAsJson(path, analysed) << '\n';
        // Every file gets its line even after a failure; a single failure makes the result 1.
        all = all && analysed;
    }
    // Flushed so every line is out before the caller uses the returned status.
    out.flush();
    return all ? 0 : 1;
}

}  // namespace tvx
