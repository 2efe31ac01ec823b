/*
 * Does the cursor arithmetic for a paged list laid out in columns. highlight indexes all the
 * names, and page picks which kNamesPerPage slice is shown. listCellOf places an index on the
 * screen, filling each column from top to bottom. Each move returns true only when the page
 * changed, telling the caller to redraw the whole page rather than two cells.
 */
#include "files/file_list_paging.h"

#include "platform/keys.h"

namespace tvx {

namespace {

int onPage(const FileListCursor& c) {
    return c.highlight - firstOnPage(c.page);
}

}  // namespace

ListCell listCellOf(int index) {
    // For example, index kNamesPerPage + kRowsPerColumn falls on the first row of the second
    // column.
    const int local = index % kNamesPerPage;
    return {kFirstListRow + local % kRowsPerColumn, kListColumns[local / kRowsPerColumn]};
}

int firstOnPage(int page) {
    return page * kNamesPerPage;
}

int endOfPage(const FileListCursor& c) {
    const int end = firstOnPage(c.page + 1);
    // On the last page, the end is clamped to nameCount.
    return end < c.nameCount ? end : c.nameCount;
}

bool namesFollowPage(const FileListCursor& c) {
    return firstOnPage(c.page + 1) < c.nameCount;
}

bool moveDown(FileListCursor& c) {
    if (c.highlight + 1 >= c.nameCount) return false;
    ++c.highlight;
    // Stepping past the page's last cell puts the highlight on the first name of the next page, so
    // the page turns.
    if (onPage(c) < kNamesPerPage) return false;
    ++c.page;
    return true;
}

bool moveUp(FileListCursor& c) {
    if (c.highlight <= 0) return false;
    // Checked before the decrement: leaving the page's first cell turns back to the previous
    // page's last cell.
    const bool leavesPage = onPage(c) == 0;
    --c.highlight;
    if (!leavesPage) return false;
    --c.page;
    return true;
}

bool moveRight(FileListCursor& c) {
    const int target = onPage(c) + kRowsPerColumn;
    // From the last column, a step right lands just past the page, on the "More..." cell, so it
    // pages down instead.
    if (target == kNamesPerPage) return pageDown(c);  // the "More... " cell
    // The highlight stays put when there is no column or no name to the right.
    if (target > kNamesPerPage || c.highlight + kRowsPerColumn >= c.nameCount) return false;
    c.highlight += kRowsPerColumn;
    return false;
}

bool moveLeft(FileListCursor& c) {
    // There is no column to the left of the first.
    if (onPage(c) < kRowsPerColumn) return false;
    c.highlight -= kRowsPerColumn;
    return false;
}

bool pageDown(FileListCursor& c) {
    if (!namesFollowPage(c)) return false;
    ++c.page;
    c.highlight = firstOnPage(c.page);
    return true;
}

bool pageUp(FileListCursor& c) {
    if (c.page == 0) return false;
    --c.page;
    // Lands on the previous page's last cell. Only the last page can be short, so that cell always
    // holds a name.
    c.highlight = firstOnPage(c.page) + kNamesPerPage - 1;
    return true;
}

bool isListMoveKey(const std::string& key) {
    return key == keys::Down || key == keys::Up || key == keys::Right || key == keys::Left ||
           key == keys::PgDn || key == keys::PgUp;
}

bool applyListMove(FileListCursor& c, const std::string& key) {
    if (key == keys::Down) return moveDown(c);
    if (key == keys::Up) return moveUp(c);
    if (key == keys::Right) return moveRight(c);
    if (key == keys::Left) return moveLeft(c);
    if (key == keys::PgDn) return pageDown(c);
    if (key == keys::PgUp) return pageUp(c);
    // Any other key changes nothing.
    return false;
}

}  // namespace tvx
