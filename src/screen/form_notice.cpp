#include "screen/form_notice.h"

#include <algorithm>
#include <utility>

#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// Rows 18 to 21 of the message box, where its messages stand; the hints of the form
// use row 16.
constexpr int kFirstRow = 18;
constexpr int kMaxLines = 4;
constexpr int kColumn = 53;

}  // namespace

void postNotice(Tvx& tvx, std::vector<std::string> lines) {
    if (lines.size() > kMaxLines) lines.resize(kMaxLines);
    tvx.form.notice = std::move(lines);
    tvx.form.noticeDrawn = false;
}

void showPostedNotice(Tvx& tvx) {
    FormState& form = tvx.form;
    if (form.notice.empty() || form.noticeDrawn || tvx.console.screen == nullptr) return;
    TextScreen& screen = screenOf(tvx);
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    for (std::size_t i = 0; i < form.notice.size(); ++i)
        printIn(tvx, i == 0 ? tvx.colours.titleColor : tvx.colours.dataColor, kFirstRow + int(i),
                kColumn, form.notice[i]);
    screen.locate(row, column);  // the cursor stays in the open field
    form.noticeDrawn = true;
}

void dismissNotice(Tvx& tvx) {
    FormState& form = tvx.form;
    if (form.noticeDrawn && tvx.console.screen) {
        TextScreen& screen = screenOf(tvx);
        const int row = screen.cursorRow();
        const int column = screen.cursorColumn();
        const auto lines = static_cast<int>(form.notice.size());
        for (int i = 0; i < lines; ++i)
            printIn(tvx, tvx.colours.textColor, kFirstRow + i, 51, std::string(28, ' '));
        screen.locate(row, column);
    }
    form.notice.clear();
    form.noticeDrawn = false;
}

}  // namespace tvx
