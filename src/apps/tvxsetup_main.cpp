#include <cstdio>

int main() {
    std::fputs("tvxsetup: not built yet\n", stderr);
    return 1;
}
