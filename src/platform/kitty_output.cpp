/*
 * Builds kitty graphics escapes for a framebuffer. The image is PNG-encoded at the fast level,
 * base64-encoded, and cut into payloads of at most 4096 characters, each wrapped in its own APC
 * escape. Only the first escape carries the action and format keys, and every escape but the last
 * says that more follows with m=1.
 */
#include "platform/kitty_output.h"

#include <algorithm>

#include "platform/png_snapshot.h"

namespace tvx {
namespace {

constexpr std::size_t kChunk = 4096;  // the largest payload of one escape
constexpr const char* kStart = "\x1b_G";
constexpr const char* kEnd = "\x1b\\";

}  // namespace

std::string base64(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Each full group of three bytes gives four digits, and the loop stops while one or two bytes
    // remain; for example, 5 bytes end it with i = 3.
    for (; i + 2 < data.size(); i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += kDigits[v & 63];
    }
    // One leftover byte yields two digits and "=="; two leftover bytes yield three digits and "=".
    if (i < data.size()) {
        const bool two = i + 1 < data.size();
        const unsigned v = (data[i] << 16) | (two ? data[i + 1] << 8 : 0);
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += two ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string encodeKittyImage(const Framebuffer& framebuffer) {
    const std::string payload = base64(encodeIndexedPng(framebuffer, kPngFastCompression));
    std::string out;
    out.reserve(payload.size() + payload.size() / kChunk * 16 + 64);
    // The offset == 0 test makes an empty payload still produce one escape, marked last.
    for (std::size_t offset = 0; offset < payload.size() || offset == 0; offset += kChunk) {
        // With a 9000-character payload the escapes start at 0, 4096 and 8192, and only the third,
        // holding 808 characters, is marked m=0.
        const bool last = offset + kChunk >= payload.size();
        out += kStart;
        // a=T transmit and show, f=100 PNG, C=1 cursor stays, q=2 no replies at all
        // (repeated on every chunk: the rules allow it and some terminals want it).
        out += offset == 0 ? "a=T,f=100,C=1,q=2," : "q=2,";
        out += last ? "m=0;" : "m=1;";
        out.append(payload, offset, std::min(kChunk, payload.size() - offset));
        out += kEnd;
        if (last) break;
    }
    return out;
}

std::string kittyDeleteImages() {
    return std::string(kStart) + "a=d,q=2" + kEnd;
}

}  // namespace tvx
