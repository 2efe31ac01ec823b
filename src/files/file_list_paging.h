// Where the highlight of the design file list goes, apart from any drawing.
//
// The list shows pages of 26 names in three columns of nine rows (the third column
// holds eight: its ninth cell says "More... "). Indexes count from 0 over the whole
// list; a page starts at a multiple of 26.
#pragma once

#include <string>
#include <vector>

namespace tvx {

inline constexpr int kNamesPerPage = 26;
inline constexpr int kRowsPerColumn = 9;
inline constexpr int kFirstListRow = 16;
inline constexpr int kListColumns[3] = {52, 61, 70};

struct FileListCursor {
    int nameCount = 0;
    int page = 0;       // page shown, from 0
    int highlight = 0;  // index of the highlighted name
};

// Screen place of a name's cell on its page.
struct ListCell {
    int row = 0;
    int column = 0;
};
ListCell listCellOf(int index);

int firstOnPage(int page);
// One past the last index shown on the page.
int endOfPage(const FileListCursor& cursor);
bool namesFollowPage(const FileListCursor& cursor);

// The highlight moves; each answers whether the page changed (the whole list must
// then be redrawn). Moves that would leave the list or the three columns do nothing.
bool moveDown(FileListCursor& cursor);
bool moveUp(FileListCursor& cursor);
bool moveRight(FileListCursor& cursor);
bool moveLeft(FileListCursor& cursor);
bool pageDown(FileListCursor& cursor);
bool pageUp(FileListCursor& cursor);

// Dispatches a key text (keys.h) to the moves above; false for other keys.
bool isListMoveKey(const std::string& key);
bool applyListMove(FileListCursor& cursor, const std::string& key);

}  // namespace tvx
