#include <cstdio>

int main() {
    std::fputs("tvxcolor: not built yet\n", stderr);
    return 1;
}
