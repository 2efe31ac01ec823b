#include <cstdio>

int main() {
    std::fputs("tvx: not built yet\n", stderr);
    return 1;
}
